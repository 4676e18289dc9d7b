// The calculator window driven through its real widgets: typed keys, mouse clicks and the
// clipboard, read back from the fields.
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"

#include "counting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

#include <memory>

namespace {

// Typed the way an input method delivers text, which also reaches characters that
// QTest::keyClicks cannot send (those outside Latin-1 and control characters).
void typeAsText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void paste(QWidget* widget, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

QString fromBytes(const std::string& bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<TQuadrivelmontaxierForm> form;

    Edit* edit(const QString& name) const {
        auto* found = form->findChild<Edit*>(name);
        if (found == nullptr) {
            qFatal("no edit field %s", qPrintable(name));
        }
        return found;
    }
    QAbstractButton* button(const QString& name) const {
        auto* found = form->findChild<QAbstractButton*>(name);
        if (found == nullptr) {
            qFatal("no button %s", qPrintable(name));
        }
        return found;
    }
    QSpinBox* baseField() const {
        return form->findChild<QSpinBox*>(QStringLiteral("StellenwertSpinEdit"));
    }
    QString result() const { return edit(QStringLiteral("ErgebnisEdit"))->text(); }

    // Replaces a field's text by typing, as a user who selects everything first would.
    void typeInto(const QString& name, const QString& text) {
        Edit* field = edit(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    void setBaseWithArrows(int base) {
        QSpinBox* field = baseField();
        field->setFocus();
        while (field->value() < base) {
            QTest::keyClick(field, Qt::Key_Up);
        }
        while (field->value() > base) {
            QTest::keyClick(field, Qt::Key_Down);
        }
    }

  private slots:
    void initTestCase() {
        QVERIFY(zahl1.empty());
        QVERIFY(zahl2.empty());
    }

    void init() {
        form = std::make_unique<TQuadrivelmontaxierForm>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    void cleanup() { form.reset(); }

    void startState() {
        QCOMPARE(QuadrivelmontaxierForm, form.get());
        QCOMPARE(stellenwert, 8);
        QCOMPARE(baseField()->value(), 8);
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("0"));
        QCOMPARE(edit("Zahl2Edit")->text(), QStringLiteral("0"));
        QCOMPARE(result(), QString());
        QCOMPARE(form->windowTitle(), QStringLiteral("Quadrivelmontaxier"));
        QVERIFY(!form->windowIcon().isNull());
    }

    void commands_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("shown1");
        QTest::addColumn<QString>("shown2");

        const QString plus = "PlusSpeedButton";
        const QString minus = "MinusSpeedButton";
        const QString mal = "MalSpeedButton";
        const QString durch = "DurchSpeedButton";
        const QString nines(20, u'9');
        const QString longSum = "1" + QString(19, u'9') + "8";
        // clang-format off
        auto row = [](const char* name, int base, const QString& f1, const QString& f2,
                      const QString& button, const QString& expected, const QString& shown1,
                      const QString& shown2) {
            QTest::newRow(name) << base << f1 << f2 << button << expected << shown1 << shown2;
        };
        row("sum strips leading zeros",       8, "0012", "0003", plus, "15", "12", "3");
        row("sum carries in base 2",          2, "1", "1", plus, "10", "1", "1");
        row("sum longer than 20 digits",     10, nines, nines, plus, longSum, nines, nines);
        row("bad digit, plus",                8, "9", "1", plus, "Eingabe unkorrekt", "9", "1");
        row("bad digit, minus",               8, "9", "1", minus, "Eingabe unkorrekt", "9", "1");
        row("bad digit, mal",                 8, "9", "1", mal, "Eingabe unkorrekt", "9", "1");
        row("bad digit, durch",               8, "9", "1", durch, "Eingabe unkorrekt", "9", "1");
        row("second field beyond base 2",     2, "1", "2", plus, "Eingabe unkorrekt", "1", "2");
        row("minus with smaller first",      10, "5", "7", minus, "Zahl 2 > Zahl 1", "5", "7");
        row("minus of equals",               10, "7", "7", minus, "0", "7", "7");
        row("minus borrows",                 10, "10", "9", minus, "1", "10", "9");
        row("minus order after stripping",   10, "007", "010", minus, "Zahl 2 > Zahl 1", "7", "10");
        row("minus longer second",           10, "99", "100", minus, "Zahl 2 > Zahl 1", "99", "100");
        row("product",                       10, "12", "12", mal, "144", "12", "12");
        row("product in base 2",              2, "11", "11", mal, "1001", "11", "11");
        row("product longer than 20 digits", 10, nines, "2", mal, longSum, nines, "2");
        row("product by zero",               10, "5", "0", mal, "0", "5", "0");
        row("quotient with remainder",       10, "5", "2", durch, "2  Rest 1", "5", "2");
        row("quotient without remainder",     8, "777", "7", durch, "111", "777", "7");
        row("quotient of zeros",             10, "0", "0", durch, "Division durch 0!", "0", "0");
        row("divisor of zeros",              10, "12", "000", durch, "Division durch 0!", "12", "0");
        row("zero divisor beats bad input",   8, "9", "000", durch, "Division durch 0!", "9", "000");
        row("letter in dividend",            10, "a", "5", durch, "Eingabe unkorrekt", "a", "5");
        row("bad divisor led by zero",       10, "5", "0a", durch, "Eingabe unkorrekt", "5", "0a");
        // An emptied field reads as zero.
        row("empty first, sum",              10, "", "5", plus, "5", "0", "5");
        row("empty both, minus",             10, "", "", minus, "0", "0", "0");
        row("empty both, product",           10, "", "", mal, "0", "0", "0");
        row("empty divisor",                 10, "7", "", durch, "Division durch 0!", "7", "0");
        row("empty divisor beats bad input",  8, "9", "", durch, "Division durch 0!", "9", "");
        row("empty beside bad input",         8, "9", "", plus, "Eingabe unkorrekt", "9", "");
        // clang-format on
    }

    void commands() {
        QFETCH(int, base);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, buttonName);
        QFETCH(QString, expected);
        QFETCH(QString, shown1);
        QFETCH(QString, shown2);

        setBaseWithArrows(base);
        typeInto("Zahl1Edit", field1);
        typeInto("Zahl2Edit", field2);
        click(buttonName);

        QCOMPARE(result(), expected);
        QCOMPARE(edit("Zahl1Edit")->text(), shown1);
        QCOMPARE(edit("Zahl2Edit")->text(), shown2);
        // Raw after a failed check, normalised after a passed one: always what the fields show.
        QCOMPARE(fromBytes(zahl1), shown1);
        QCOMPARE(fromBytes(zahl2), shown2);
    }

    void everyCommandReplacesTheResult() {
        typeInto("Zahl1Edit", "9");
        click("PlusSpeedButton");
        QCOMPARE(result(), QStringLiteral("Eingabe unkorrekt"));
        typeInto("Zahl1Edit", "6");
        typeInto("Zahl2Edit", "3");
        click("DurchSpeedButton");
        QCOMPARE(result(), QStringLiteral("2"));
    }

    void baseFieldArrowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("values");

        QTest::newRow("down to the lower bound")
            << int(Qt::Key_Down) << QList<int>{7, 6, 5, 4, 3, 2, 2};
        QTest::newRow("up to the upper bound") << int(Qt::Key_Up) << QList<int>{9, 10, 10};
    }

    void baseFieldArrowKeys() {
        QFETCH(int, key);
        QFETCH(QList<int>, values);

        typeInto("Zahl1Edit", "17");
        typeInto("Zahl2Edit", "5");
        click("PlusSpeedButton");
        const QString before = result();
        QSpinBox* field = baseField();
        field->setFocus();
        for (int expected : values) {
            QSignalSpy changes(field, &QSpinBox::valueChanged);
            const int old = stellenwert;
            QTest::keyClick(field, Qt::Key(key));
            QCOMPARE(stellenwert, expected);
            QCOMPARE(field->value(), expected);
            // A press at a bound changes nothing and reports nothing.
            QCOMPARE(changes.count(), expected == old ? 0 : 1);
        }
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("17"));
        QCOMPARE(edit("Zahl2Edit")->text(), QStringLiteral("5"));
        QCOMPARE(result(), before);
    }

    void baseFieldTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("bases"); // the base after each key

        QTest::newRow("ten") << "10" << QList<int>{8, 10};
        QTest::newRow("one alone is no base") << "1" << QList<int>{8};
        QTest::newRow("zero refused") << "0" << QList<int>{8};
        QTest::newRow("second digit past ten refused") << "99" << QList<int>{9, 9};
        QTest::newRow("eleven refused") << "11" << QList<int>{8, 8};
        QTest::newRow("letters refused") << "x5" << QList<int>{8, 5};
        QTest::newRow("minus sign refused") << "-3" << QList<int>{8, 3};
    }

    void baseFieldTyping() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, bases);
        QCOMPARE(bases.size(), typed.size());

        QSpinBox* field = baseField();
        field->setFocus();
        field->selectAll();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QTest::keyClicks(field, typed.mid(i, 1));
            QCOMPARE(stellenwert, bases[i]);
            QVERIFY(stellenwert >= 2 && stellenwert <= 10);
        }
        // Leaving the field brings its text back to the value the arithmetic has.
        edit("Zahl1Edit")->setFocus();
        QCOMPARE(field->text(), QString::number(stellenwert));
    }

    void baseArrowButtonTakesFocus() {
        QSpinBox* field = baseField();
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = field->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxUp, field);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, up.center());
        QCOMPARE(stellenwert, 9);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    void baseArrowRepeatTiming() {
        QSpinBox* field = baseField();
        QCOMPARE(
            field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, field),
            400);
        QCOMPARE(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, field),
                 100);
        QVERIFY(field->style() != QApplication::style());
    }

    // The new base counts from the next click on; what is shown stays until then.
    void baseChangeTakesEffectWithNextClick_data() {
        QTest::addColumn<int>("firstBase");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("firstResult");
        QTest::addColumn<int>("secondBase");
        QTest::addColumn<QString>("secondResult");

        // clang-format off
        auto row = [](const char* name, int firstBase, const QString& f1, const QString& f2,
                      const QString& button, const QString& first, int secondBase,
                      const QString& second) {
            QTest::newRow(name) << firstBase << f1 << f2 << button << first << secondBase << second;
        };
        row("octal then decimal difference",     8, "10", "7", "MinusSpeedButton", "1", 10, "3");
        row("decimal sum then invalid in octal", 10, "9", "1", "PlusSpeedButton", "10", 8, "Eingabe unkorrekt");
        row("binary then ternary sum",           2, "11", "1", "PlusSpeedButton", "100", 3, "12");
        // clang-format on
    }

    void baseChangeTakesEffectWithNextClick() {
        QFETCH(int, firstBase);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, buttonName);
        QFETCH(QString, firstResult);
        QFETCH(int, secondBase);
        QFETCH(QString, secondResult);

        setBaseWithArrows(firstBase);
        typeInto("Zahl1Edit", field1);
        typeInto("Zahl2Edit", field2);
        click(buttonName);
        QCOMPARE(result(), firstResult);

        setBaseWithArrows(secondBase);
        QCOMPARE(stellenwert, secondBase);
        QCOMPARE(result(), firstResult);
        QCOMPARE(edit("Zahl1Edit")->text(), field1);
        QCOMPARE(edit("Zahl2Edit")->text(), field2);

        click(buttonName);
        QCOMPARE(result(), secondResult);
    }

    void operandLengthLimit_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("selectStart");
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");

        const QString digits25 = "1234567890123456789012345";
        for (const QString& name : {QStringLiteral("Zahl1Edit"), QStringLiteral("Zahl2Edit")}) {
            const QByteArray n = name.toLatin1();
            QTest::addRow("%s typed 25", n.data())
                << name << "" << false << false << digits25 << digits25.left(20);
            QTest::addRow("%s typed past 19", n.data())
                << name << QString(19, u'7') << false << false << "12" << (QString(19, u'7') + "1");
            QTest::addRow("%s pasted 25", n.data())
                << name << "" << false << true << digits25 << digits25.left(20);
            QTest::addRow("%s pasted after 15", n.data())
                << name << QString(15, u'7') << false << true << digits25
                << (QString(15, u'7') + "12345");
            QTest::addRow("%s pasted over all", n.data())
                << name << QString(20, u'7') << true << true << digits25 << digits25.left(20);
            QTest::addRow("%s pasted into full", n.data())
                << name << QString(20, u'7') << false << true << "1" << QString(20, u'7');
        }
    }

    void operandLengthLimit() {
        QFETCH(QString, fieldName);
        QFETCH(QString, start);
        QFETCH(bool, selectStart);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, expected);

        typeInto(fieldName, start);
        Edit* field = edit(fieldName);
        if (selectStart) {
            field->selectAll();
        }
        if (pasted) {
            paste(field, input);
        } else {
            QTest::keyClicks(field, input);
        }
        QCOMPARE(field->text(), expected);
    }

    void resultFieldRefusesEditing_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("typing") << "typing";
        QTest::newRow("paste") << "paste";
        QTest::newRow("backspace") << "backspace";
        QTest::newRow("delete") << "delete";
        QTest::newRow("cut") << "cut";
    }

    void resultFieldRefusesEditing() {
        QFETCH(QString, action);

        typeInto("Zahl1Edit", "100");
        typeInto("Zahl2Edit", "7");
        click("DurchSpeedButton");
        const QString shown = result();
        QCOMPARE(shown, QStringLiteral("11  Rest 1"));

        Edit* field = edit("ErgebnisEdit");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End);
        if (action == "typing") {
            QTest::keyClicks(field, "123");
        } else if (action == "paste") {
            paste(field, "42");
        } else if (action == "backspace") {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (action == "delete") {
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (action == "cut") {
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
        }
        QCOMPARE(field->text(), shown);
    }

    void resultFieldCopiesLongText() {
        const QString nines(20, u'9');
        setBaseWithArrows(10);
        typeInto("Zahl1Edit", nines);
        typeInto("Zahl2Edit", nines);
        click("MalSpeedButton");
        const QString product = QString(19, u'9') + "8" + QString(19, u'0') + "1";
        QCOMPARE(result(), product);

        Edit* field = edit("ErgebnisEdit");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), product.size()); // scrolls to the end of the text
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), product);
    }

    void labelFitsBesideTheBaseField() {
        auto* label = form->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label != nullptr);
        QCOMPARE(label->text(), QStringLiteral("Stellenwert:"));
        QVERIFY(label->width() >= label->sizeHint().width());
        // A few pixels of air, or the colon touches the base field's frame.
        QVERIFY(label->geometry().right() + 3 < baseField()->geometry().left());
        QVERIFY(label->x() >= 0);
    }

    void startFocus() {
        QCOMPARE(QApplication::focusWidget(), edit("Zahl1Edit"));
        QCOMPARE(edit("Zahl1Edit")->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(edit("Zahl1Edit"), "5");
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("5"));
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        const QStringList forwards{"Zahl2Edit", "ErgebnisEdit", "StellenwertSpinEdit", "Zahl1Edit"};
        const QStringList back{"StellenwertSpinEdit", "ErgebnisEdit", "Zahl2Edit", "Zahl1Edit"};
        QTest::newRow("tab") << false << forwards;
        QTest::newRow("backtab") << true << back;
    }

    void tabOrder() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);

        for (const QString& name : visited) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab);
            QVERIFY(QApplication::focusWidget() != nullptr);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void buttonsLeaveFocusAlone_data() {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("accessibleName");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("plus") << "PlusSpeedButton"
                              << "Summe"
                              << "Summe (Strg+Plus)";
        QTest::newRow("minus") << "MinusSpeedButton"
                               << "Differenz"
                               << "Differenz (Strg+Minus)";
        QTest::newRow("mal") << "MalSpeedButton"
                             << "Produkt"
                             << "Produkt (Strg+*)";
        QTest::newRow("durch") << "DurchSpeedButton"
                               << "Quotient mit Rest"
                               << "Quotient mit Rest (Strg+/)";
    }

    void buttonsLeaveFocusAlone() {
        QFETCH(QString, buttonName);
        QFETCH(QString, accessibleName);
        QFETCH(QString, toolTip);

        edit("Zahl2Edit")->setFocus();
        click(buttonName);
        QCOMPARE(QApplication::focusWidget(), edit("Zahl2Edit"));
        QAbstractButton* b = button(buttonName);
        QCOMPARE(b->accessibleName(), accessibleName);
        QCOMPARE(b->toolTip(), toolTip);
        QVERIFY(b->text().isEmpty());
        QVERIFY(!b->icon().isNull());
    }

    void foreignCharacters_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QByteArray>("bytes1"); // zahl1 as the check saw it
        QTest::addColumn<QString>("expected");

        // Characters whose UTF-16 code ends in the byte of a digit: a conversion that kept
        // that low byte would turn them into digits.
        const QString dotlessI(QChar(0x0131));  // low byte '1'
        const QString oWithDots(QChar(0x0230)); // low byte '0'
        const QString arabicThree(QChar(0x0663));
        const QString fullwidthFive(QChar(0xFF15));
        const QString rabbit = QString::fromUtf8("\xF0\x9F\x90\xB0"); // U+1F430, low unit 0xDC30
        const QString nul(QChar(0));

        const QString plus = "PlusSpeedButton";
        const QString bad = "Eingabe unkorrekt";
        const QByteArray nulBytes("1\0"
                                  "2",
                                  3);
        // clang-format off
        auto row = [](const char* name, const QString& how, const QString& f1, const QString& f2,
                      const QString& button, const QByteArray& bytes1, const QString& expected) {
            QTest::newRow(name) << how << f1 << f2 << button << bytes1 << expected;
        };
        row("dotless i",        "typed",  "1" + dotlessI, "1", plus, "1?", bad);
        row("arabic digit",     "typed",  arabicThree, "1", plus, "?", bad);
        row("fullwidth digit",  "pasted", fullwidthFive, "1", "MalSpeedButton", "?", bad);
        row("outside the BMP",  "pasted", "2" + rabbit, "1", "MinusSpeedButton", "2??", bad);
        row("superscript two",  "typed",  QString(QChar(0xB2)), "1", plus, "\xB2", bad);
        row("foreign zero is no zero divisor", "pasted", "x", oWithDots, "DurchSpeedButton", "x", bad);
        row("embedded NUL",     "pasted", "1" + nul + "2", "1", plus, nulBytes, bad);
        row("NUL divisor",      "pasted", "5", nul, "DurchSpeedButton", "5", bad);
        row("newline",          "pasted", "1\n2", "1", plus, "1\n2", bad);
        row("tab and escape",   "pasted", "\t1\x1b", "1", plus, "\t1\x1b", bad);
        row("delete character", "pasted", "1\x7f", "1", plus, "1\x7f", bad);
        row("plain digits",     "typed",  "12", "3", plus, "12", "15");
        // clang-format on
    }

    void foreignCharacters() {
        QFETCH(QString, how);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, buttonName);
        QFETCH(QByteArray, bytes1);
        QFETCH(QString, expected);

        for (const auto& [name, text] : {std::pair{QStringLiteral("Zahl1Edit"), field1},
                                         std::pair{QStringLiteral("Zahl2Edit"), field2}}) {
            Edit* field = edit(name);
            field->setFocus();
            field->clear();
            if (how == "typed") {
                typeAsText(field, text);
            } else {
                paste(field, text);
            }
            QCOMPARE(field->text(), text);
        }
        click(buttonName);

        QCOMPARE(result(), expected);
        QCOMPARE(QByteArray::fromStdString(zahl1), bytes1);
        if (expected == "Eingabe unkorrekt") {
            QCOMPARE(edit("Zahl1Edit")->text(), field1);
            QCOMPARE(edit("Zahl2Edit")->text(), field2);
        }
    }

    // No UTF-16 unit but the ten digits themselves may come out as a digit byte.
    void eightBitConversionMakesNoDigits() {
        for (int code = 0; code <= 0xFFFF; ++code) {
            const QChar c(static_cast<char16_t>(code));
            const std::string bytes = toEightBit(QString(c));
            QCOMPARE(bytes.size(), std::size_t{1});
            const bool digit = bytes[0] >= '0' && bytes[0] <= '9';
            if (digit != (code >= '0' && code <= '9')) {
                QFAIL(qPrintable(
                    QStringLiteral("U+%1 became a digit").arg(code, 4, 16, QChar(u'0'))));
            }
        }
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
