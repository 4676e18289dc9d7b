// SPDX-License-Identifier: GPL-3.0-or-later
// README's key table against the list F1 shows, which is made from the one key list: every line
// of F1 in README, in F1's order, none more, and the count README states. A key added to the
// program, or taken away, fails here until README says so.
#include "form_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

class ReadmeKeysTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;

    static QString readme() {
        QFile file(QStringLiteral(QUADRIVELMONTAXIER_SOURCE_DIR "/README.md"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The lines of F1's list, as the dialog that F1 opens shows them.
    QStringList f1Lines() {
        QTest::keyClick(fixture.control(QStringLiteral("Zahl1Edit")), Qt::Key_F1);
        QStringList lines;
        auto* list = fixture.form->findChild<QListWidget*>(QStringLiteral("TastenListe"));
        if (list == nullptr) {
            return lines;
        }
        for (int row = 0; row < list->count(); ++row) {
            lines << list->item(row)->text();
        }
        return lines;
    }

    // The "F1 shows" column of README's key table: the text in backticks of each row.
    static QStringList readmeLines(const QString& text) {
        QStringList lines;
        const qsizetype start = text.indexOf(QStringLiteral("| Key | F1 shows |"));
        if (start < 0) {
            return lines;
        }
        const QStringList rows = text.mid(start).split(u'\n');
        static const QRegularExpression cell(QStringLiteral("^\\|[^|]*\\| `([^`]*)` \\|"));
        for (qsizetype i = 2; i < rows.size() && rows[i].startsWith(u'|'); ++i) {
            const QRegularExpressionMatch match = cell.match(rows[i]);
            lines << (match.hasMatch() ? match.captured(1)
                                       : QStringLiteral("(no F1 line) ") + rows[i]);
        }
        return lines;
    }

  private slots:
    void init() { QVERIFY(fixture.start()); }

    void cleanup() { fixture.stop(); }

    void readmeTableIsTheListOfF1() {
        const QStringList shown = f1Lines();
        QVERIFY(shown.size() > 4);
        const QString text = readme();
        const QStringList written = readmeLines(text);
        QStringList rows;
        for (const QString& line : shown) {
            rows << QStringLiteral("| … | `%1` | … |").arg(line);
        }
        QVERIFY2(written == shown,
                 qPrintable(QStringLiteral("README's key table should have these rows, in this "
                                           "order:\n") +
                            rows.join(u'\n')));
        static const QRegularExpression count(QStringLiteral("F1 shows these (\\d+) keys"));
        const QRegularExpressionMatch stated = count.match(text);
        QVERIFY2(stated.hasMatch(), "README does not say how many keys F1 shows");
        QCOMPARE(stated.captured(1).toInt(), shown.size());
    }
};

QTEST_MAIN(ReadmeKeysTest)
#include "readme_keys_test.moc"
