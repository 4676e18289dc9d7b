// SPDX-License-Identifier: GPL-3.0-or-later
// A paste from a clipboard whose owner hangs, on a real X server (dead_clipboard_test.sh starts
// Xvfb): the owner, dead_clipboard_owner.py, takes CLIPBOARD and PRIMARY and never answers. Qt
// alone waited 15 s for it, the window standing still; the paste now ends within about a second,
// refused with its reason, the field as it was, and the next key is handled.
#include "Refusal.h"
#include "SpinEdit.h"
#include "beep_counter.h"
#include "form_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <memory>

class DeadClipboardTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;
    std::unique_ptr<QProcess> owner;

    // The hanging owner takes both selections over; it says so once it holds them.
    void startOwner() {
        owner = std::make_unique<QProcess>();
        owner->start(QStringLiteral("/usr/bin/python3"),
                     {qEnvironmentVariable("DEAD_CLIPBOARD_OWNER")});
        QVERIFY(owner->waitForStarted());
        while (!owner->canReadLine()) {
            QVERIFY2(owner->waitForReadyRead(10000), owner->readAllStandardError().constData());
        }
        QCOMPARE(owner->readLine().trimmed(), QByteArray("owning"));
    }

  private slots:
    void cleanup() {
        if (owner) {
            owner->kill();
            owner->waitForFinished();
            owner.reset();
        }
        fixture.stop();
    }

    void pasteFromAHangingOwner_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("middleButton");
        for (const char* field : {"Zahl1Edit", "StellenwertSpinEdit"}) {
            QTest::addRow("%s, Strg+V", field) << QString::fromLatin1(field) << false;
            QTest::addRow("%s, middle button", field) << QString::fromLatin1(field) << true;
        }
    }

    void pasteFromAHangingOwner() {
        QFETCH(QString, field);
        QFETCH(bool, middleButton);
        QVERIFY(fixture.start());
        QWidget* control = fixture.control(field);
        auto* spin = qobject_cast<SpinEdit*>(control);
        QLineEdit* editor = spin != nullptr ? spin->lineEdit() : qobject_cast<QLineEdit*>(control);
        control->setFocus();
        const QString before = editor->text();
        startOwner();

        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        BeepCounter counter;
        QElapsedTimer answered;
        answered.start();
        if (middleButton) {
            QTest::mouseClick(editor, Qt::MiddleButton, Qt::NoModifier, editor->rect().center());
        } else {
            QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
        }
        // Told, not asserted: a loaded machine may take longer. Qt's own wait ends in silence,
        // so the reason below is what shows that the window's own short question was asked.
        qInfo("the paste ended after %lld ms", answered.elapsed());

        const QString reason = QStringLiteral("Die Zwischenablage antwortet nicht");
        QCOMPARE(editor->text(), before);
        QCOMPARE(BeepCounter::count, 1);
        QCOMPARE(refusals.count(), 1);
        QCOMPARE(refusals.first().at(0).value<QWidget*>(), control);
        QCOMPARE(refusals.first().at(1).toString(), reason);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), reason);
        QCOMPARE(control->toolTip(), reason);

        // The next key is the field's again.
        editor->selectAll();
        QTest::keyClicks(control, QStringLiteral("7"));
        QCOMPARE(editor->text(), QStringLiteral("7"));
    }

    // What the window copied itself it pastes at once: asked while the window waits for the
    // answer, it would answer only after the wait.
    void pasteOfItsOwnCopy() {
        QVERIFY(fixture.start());
        QGuiApplication::clipboard()->setText(QStringLiteral("123"));
        QVERIFY(QGuiApplication::clipboard()->ownsClipboard());
        auto* other = fixture.control<QLineEdit>(QStringLiteral("Zahl2Edit"));
        other->setFocus();
        other->selectAll();
        QTest::keyClick(other, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(other->text(), QStringLiteral("123"));
    }
};

QTEST_MAIN(DeadClipboardTest)
#include "dead_clipboard_test.moc"
