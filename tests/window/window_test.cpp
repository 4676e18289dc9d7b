// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window driven through its real widgets: typed keys, mouse clicks and the
// clipboard, read back from the fields.
#include "ButtonPictures.h"
#include "Contrast.h"
#include "Edit.h"
#include "QuadrivelmontaxierUnit.h"
#include "Refusal.h"
#include "SpinEdit.h"
#include "beep_counter.h"
#include "form_fixture.h"
#include "picture_pixels.h"

#include "counting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPalette>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Typed the way an input method delivers text, which also reaches characters that
// QTest::keyClicks cannot send (those outside Latin-1 and control characters).
void typeAsText(QWidget* widget, const QString& text) {
    // One key event goes out for each UTF-16 unit, so a character outside the BMP would arrive as
    // two separate surrogates. The foreignCharacters table therefore pastes its one such character
    // instead of typing it.
    for (const QChar c : text) {
        // Only the text carries the character; the key code is Key_unknown, since most of the
        // characters sent this way have no key of their own.
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Replaces whatever the clipboard held, then presses Ctrl+V on the widget. The text lands at the
// caret or over the selection, so the caller sets both beforehand.
void paste(QWidget* widget, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// A font 13 pixels high with digits at most 6 pixels wide: the design's metrics.
QFont designFont() {
    // Sized in pixels, not points, so the metrics do not change with the screen's resolution.
    QFont font(QStringLiteral("Nimbus Sans"));
    font.setPixelSize(9);
    return font;
}

// Pixel sizes for the same reason as in designFont. The family is read as Latin-1, which is enough
// for the names used here.
QFont pixelFont(const char* family, int pixels) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    return font;
}

// The design's font with its letters two pixels apart, digits as wide as before: a caption wider
// than the design leaves it, at the design's factor.
QFont wideCaptionFont() {
    // Starts from designFont so that only the spacing differs; the rectangles of column 0 then
    // hold for this font too, except for the caption's own.
    QFont font = designFont();
    font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    return font;
}

// The fonts the window is tried at, and where the window's rectangles stand at each of them
// (a column of the window test's table; a wide caption changes nothing but the caption).
struct TestFont {
    // The name labels the data rows. The column indexes the rectangles of designTable as well as
    // outerSizes and pictureSizes, so it has to stay below fontColumns.
    const char* name;
    QFont font;
    int column;
};

// DejaVu Sans scales by its digits, 8.3 and 13.4 pixels wide, counted as 9 and 14: by 9/6 at
// 10 pt and 14/6 at 16 pt. At 2 pixels its digits would shrink the window to a third; it stops at
// half.
std::vector<TestFont> testFonts() {
    // The order matters: fontChangeRescales takes the entry at index 2 as its large font. The list
    // is built on each call, from inside running tests, so no QFont is made before the application
    // object exists.
    return {{"design font", designFont(), 0},
            {"10 pt", QFont(QStringLiteral("DejaVu Sans"), 10), 1},
            {"16 pt", QFont(QStringLiteral("DejaVu Sans"), 16), 2},
            {"2 px", pixelFont("DejaVu Sans", 2), 3},
            {"wide caption", wideCaptionFont(), 0}};
}

// Five fonts share four columns, because the wide caption uses the design font's. A further column
// needs an entry in every row of designTable, in outerSizes and in pictureSizes; an entry left out
// would still compile and leave a default value there.
constexpr int fontColumns = 4;
using AtEachFont = std::array<QRect, fontColumns>;

// The controls' rectangles, the design's first.
// clang-format off
const std::pair<const char*, AtEachFont> designTable[] = {
    //                      design font         10 pt                16 pt                 2 px
    {"StellenwertSpinEdit", {{{80, 12, 49, 22}, {120, 18, 74, 33}, {187, 28, 114, 51}, {40, 6, 25, 11}}}},
    {"Zahl1Edit",           {{{40, 56, 121, 21}, {60, 84, 182, 32}, {93, 131, 282, 49}, {20, 28, 61, 11}}}},
    {"Zahl2Edit",           {{{40, 96, 121, 21}, {60, 144, 182, 32}, {93, 224, 282, 49}, {20, 48, 61, 11}}}},
    {"PlusSpeedButton",     {{{40, 136, 23, 22}, {60, 204, 35, 33}, {93, 317, 54, 51}, {20, 68, 12, 11}}}},
    {"MinusSpeedButton",    {{{72, 136, 23, 22}, {108, 204, 35, 33}, {168, 317, 54, 51}, {36, 68, 12, 11}}}},
    {"MalSpeedButton",      {{{104, 136, 23, 22}, {156, 204, 35, 33}, {243, 317, 54, 51}, {52, 68, 12, 11}}}},
    {"DurchSpeedButton",    {{{136, 136, 23, 22}, {204, 204, 35, 33}, {317, 317, 54, 51}, {68, 68, 12, 11}}}},
    {"ErgebnisEdit",        {{{40, 184, 121, 21}, {60, 276, 182, 32}, {93, 429, 282, 49}, {20, 92, 61, 11}}}},
};
// clang-format on
// The window's outer size, frame included, and the side of the buttons' pictures, in the same
// columns.
const std::array<QSize, fontColumns> outerSizes = {
    {{227, 276}, {341, 414}, {530, 644}, {114, 138}}};
const std::array<int, fontColumns> pictureSizes = {16, 24, 37, 8};

// Looks up the expected rectangle of a control. The table holds finished numbers, so the test does
// not repeat the window's own scaling. For Zahl1Edit at 10 pt the design's 40, 56, 121, 21 times
// 1.5 is 60, 84, 181.5, 31.5, which stands in the table as 60, 84, 182, 32: halves go up.
QRect atFont(const char* name, int column) {
    for (const auto& [control, rects] : designTable) {
        if (qstrcmp(control, name) == 0) {
            // A column outside the table throws here and does not read past the row.
            return rects.at(std::size_t(column));
        }
    }
    // A misspelt name ends the whole test program. qFatal does not return, so the function needs
    // no value after the loop.
    qFatal("no row %s in the design table", name);
}

// The widest digit's advance, in fractions of a pixel.
qreal widestDigit(const QFont& font) {
    // Fractions matter because nothingCut multiplies the result by 19: a digit of 8.3 pixels
    // rounded to 8 would make the text look almost 6 pixels narrower than it is.
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        // The maximum over all ten digits, for fonts whose digits differ in width.
        widest = std::max(widest, metrics.horizontalAdvance(QChar(d)));
    }
    return widest;
}

// The picture tests loop over this list, so a sign that is missing here is drawn by the program
// but not checked for contrast or symmetry.
constexpr Rechenzeichen allSigns[] = {Rechenzeichen::plus, Rechenzeichen::minus, Rechenzeichen::mal,
                                      Rechenzeichen::durch};

// Every drawn pixel beside an undrawn one is where the picture meets the button face; inside the
// division sign's gaps the face shows between red and red, and the outline stays out.
void verifyEdgeContrast(const QImage& image, const QColor& face) {
    // Counts the edge pixels found, for the check at the end. A failed QVERIFY leaves only this
    // function, so a caller's loop goes on with its next picture.
    int edges = 0;
    // Outside the image counts as undrawn. A sign that reaches the image's border therefore has
    // its edge there checked as well, since the button face lies beyond it.
    auto clear = [&](int x, int y) { return !image.valid(x, y) || qAlpha(image.pixel(x, y)) == 0; };
    // The face proper: undrawn, and not inside one of the division sign's gaps. Without the second
    // condition the pixels along a gap would be held to the contrast too.
    auto ground = [&](int x, int y) { return clear(x, y) && !inGap(image, x, y); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (clear(x, y)) {
                continue;
            }
            // Four neighbours, not eight: a pixel that touches the face only at a corner is not
            // counted as an edge.
            if (ground(x - 1, y) || ground(x + 1, y) || ground(x, y - 1) || ground(x, y + 1)) {
                ++edges;
                // Has to come before the ratio. QColor built from a QRgb drops the alpha, so a
                // half-transparent pixel would be measured as if it were solid and not as the
                // blend the user sees.
                QVERIFY(qAlpha(image.pixel(x, y)) == 255);
                const double ratio = contrastRatio(QColor(image.pixel(x, y)), face);
                QVERIFY2(ratio >= 3.0,
                         qPrintable(QStringLiteral("%1:1 at %2, %3").arg(ratio).arg(x).arg(y)));
            }
        }
    }
    // An empty picture has no edge pixels and would run through the loops without one check; this
    // makes it fail.
    QVERIFY(edges > 0);
}

} // namespace

// Each test drives a freshly started window: set the base, fill the operand fields, click or press
// a shortcut, then compare the fields with the program's globals stellenwert, zahl1 and zahl2.
// Functions ending in _data supply the rows for the test of the same name. QtTest pairs the two by
// name, and QFETCH finds a column by its name and type, so both have to be changed together.
class WindowTest : public QObject {
    Q_OBJECT

  private:
    // Owns the window under test. init starts it and cleanup stops it; tests that need another
    // font or locale stop and start it again in between.
    FormFixture fixture;

    // Serves the two operand fields and the result field alike, since all three are of type Edit.
    Edit* edit(const QString& name) const { return fixture.control<Edit>(name); }
    // The common base class is enough, as the tests only click the buttons and read their names,
    // tooltips and icons.
    QAbstractButton* button(const QString& name) const {
        return fixture.control<QAbstractButton>(name);
    }
    // Typed as QSpinBox, so the tests see the field through Qt's interface; only the repeat
    // timings are taken from SpinEdit itself.
    QSpinBox* baseField() const {
        return fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"));
    }
    // Read from the widget each time, so it is what the user sees at that moment.
    QString result() const { return edit(QStringLiteral("ErgebnisEdit"))->text(); }

    // Replaces a field's text by typing, as a user who selects everything first would.
    void typeInto(const QString& name, const QString& text) {
        // The text goes in as key events, so the field's limit of 20 characters applies to it.
        // Afterwards this field has the focus and the caret stands behind the text.
        Edit* field = edit(name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        // Deletes separately, so that an empty text empties the field. With the selection alone,
        // typing nothing would leave the old number standing.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // init has already started a window in the default font, so that one has to go before the
    // window in the wanted font is built.
    void restartWithFont(const QFont& font) {
        fixture.stop();
        QVERIFY(fixture.start(font));
    }

    // A real mouse press and release, so a button that took the focus on a click would show it in
    // buttonsLeaveFocusAlone.
    void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }

    // Moves the base one step per key press, for example six times Down from 8 to 2. The base has
    // to lie between 2 and 10: the field stops at those bounds, and a loop waiting for a value
    // beyond them would not end. The focus stays in the base field.
    void setBaseWithArrows(int base) {
        QSpinBox* field = baseField();
        field->setFocus();
        // The steps are of one, so this loop ends exactly on the base and the next one then has
        // nothing to do.
        while (field->value() < base) {
            QTest::keyClick(field, Qt::Key_Up);
        }
        while (field->value() > base) {
            QTest::keyClick(field, Qt::Key_Down);
        }
    }

  private slots:
    // QtTest calls this before every test function and, where there is a table, before every row
    // of it. No row sees the text, base or focus another row left.
    void init() { QVERIFY(fixture.start()); }

    // Also called after a failed row, so the next one does not meet a window left over.
    void cleanup() { fixture.stop(); }

    // Checks the state every other test starts from: base 8 and "0" in both operand fields. Tests
    // that do not set a base rely on the 8.
    void startState() {
        // The program reaches its window through this global pointer, which has to point at the
        // window the fixture owns.
        QCOMPARE(QuadrivelmontaxierForm, fixture.form.get());
        // The arithmetic's base and the field's value are held in two places, hence a check for
        // each.
        QCOMPARE(stellenwert, 8);
        QCOMPARE(baseField()->value(), 8);
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("0"));
        QCOMPARE(edit("Zahl2Edit")->text(), QStringLiteral("0"));
        QCOMPARE(result(), QString());
        QCOMPARE(fixture.form->windowTitle(), QStringLiteral("Quadrivelmontaxier"));
        QVERIFY(!fixture.form->windowIcon().isNull());
    }

    // shown1 and shown2 are what the operand fields hold after the click. Once both operands have
    // passed the check they are shown without leading zeros, and an empty one as "0"; if either
    // fails, both stay exactly as typed.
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
        // Twice twenty nines is 199999999999999999998: a one, nineteen nines and an eight. The sum
        // of the two numbers and the product with 2 share it, and with 21 digits it is longer than
        // an operand field takes.
        const QString longSum = "1" + QString(19, u'9') + "8";
        // clang-format off
        auto row = [](const char* name, int base, const QString& f1, const QString& f2,
                      const QString& button, const QString& expected, const QString& shown1,
                      const QString& shown2) {
            QTest::newRow(name) << base << f1 << f2 << button << expected << shown1 << shown2;
        };
        // In base 8, 12 and 3 are ten and three, and thirteen is written 15: no carry, so the row
        // is about the zeros alone.
        row("sum strips leading zeros",       8, "0012", "0003", plus, "15", "12", "3");
        row("sum carries in base 2",          2, "1", "1", plus, "10", "1", "1");
        row("sum longer than 20 digits",     10, nines, nines, plus, longSum, nines, nines);
        row("bad digit, plus",                8, "9", "1", plus, "Eingabe unkorrekt", "9", "1");
        row("bad digit, minus",               8, "9", "1", minus, "Eingabe unkorrekt", "9", "1");
        row("bad digit, mal",                 8, "9", "1", mal, "Eingabe unkorrekt", "9", "1");
        row("bad digit, durch",               8, "9", "1", durch, "Eingabe unkorrekt", "9", "1");
        // The digit 2 does not exist in base 2, and it stands in the second field: the check has
        // to cover both operands.
        row("second field beyond base 2",     2, "1", "2", plus, "Eingabe unkorrekt", "1", "2");
        row("minus with smaller first",      10, "5", "7", minus, "Zahl 2 > Zahl 1", "5", "7");
        row("minus of equals",               10, "7", "7", minus, "0", "7", "7");
        row("minus borrows",                 10, "10", "9", minus, "1", "10", "9");
        // Compared as typed, both numbers have three digits; stripped they are 7 and 10. The
        // message goes with the stripped forms, which the fields then show.
        row("minus order after stripping",   10, "007", "010", minus, "Zahl 2 > Zahl 1", "7", "10");
        // The longer number is the larger one, although 99 begins with the larger digit. A
        // comparison digit by digit from the left would get this row wrong.
        row("minus longer second",           10, "99", "100", minus, "Zahl 2 > Zahl 1", "99", "100");
        row("product",                       10, "12", "12", mal, "144", "12", "12");
        // Three times three is nine, in base 2 1001: the partial products 11 and 110 add up with
        // carries.
        row("product in base 2",              2, "11", "11", mal, "1001", "11", "11");
        row("product longer than 20 digits", 10, nines, "2", mal, longSum, nines, "2");
        row("product by zero",               10, "5", "0", mal, "0", "5", "0");
        row("quotient with remainder",       10, "5", "2", durch, "2  Rest 1", "5", "2");
        // In base 8, 777 is 511, and 511 divided by 7 is 73, written 111. With nothing left over,
        // the result has no "Rest" part.
        row("quotient without remainder",     8, "777", "7", durch, "111", "777", "7");
        row("quotient of zeros",             10, "0", "0", durch, "Division durch 0!", "0", "0");
        // Both operands are valid here, so the fields are normalised although the command ends in
        // a message: "000" becomes "0".
        row("divisor of zeros",              10, "12", "000", durch, "Division durch 0!", "12", "0");
        // The divisor is tested for zero before the dividend's digits are tested. The 9 is still
        // no digit in base 8, so the fields keep their text, "000" included.
        row("zero divisor beats bad input",   8, "9", "000", durch, "Division durch 0!", "9", "000");
        row("letter in dividend",            10, "a", "5", durch, "Eingabe unkorrekt", "a", "5");
        // The leading zero must not make the divisor count as zero, nor is it stripped, since the
        // "a" fails the check.
        row("bad divisor led by zero",       10, "5", "0a", durch, "Eingabe unkorrekt", "5", "0a");
        // An emptied field reads as zero.
        row("empty first, sum",              10, "", "5", plus, "5", "0", "5");
        row("empty both, minus",             10, "", "", minus, "0", "0", "0");
        row("empty both, product",           10, "", "", mal, "0", "0", "0");
        // An empty divisor is zero and is shown as "0", because the dividend is valid. The next
        // row has a bad dividend and leaves the divisor empty.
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

        // The base is set first, but the operand fields take digits beyond it all the same; what
        // is invalid shows only at the click.
        setBaseWithArrows(base);
        typeInto("Zahl1Edit", field1);
        typeInto("Zahl2Edit", field2);
        click(buttonName);

        QCOMPARE(result(), expected);
        QCOMPARE(edit("Zahl1Edit")->text(), shown1);
        QCOMPARE(edit("Zahl2Edit")->text(), shown2);
        // Raw after a failed check, normalised after a passed one: always what the fields show.
        QCOMPARE(QByteArray::fromStdString(zahl1), shown1.toLatin1());
        // zahl1 and zahl2 are the operands as the command keeps them, in 8-bit strings. The rows
        // hold only Latin-1 characters, so the comparison by bytes is exact.
        QCOMPARE(QByteArray::fromStdString(zahl2), shown2.toLatin1());
    }

    // A message must not stay beside or in front of the next result. In base 8 the 9 is refused,
    // then 6 divided by 3 gives a bare 2.
    void everyCommandReplacesTheResult() {
        typeInto("Zahl1Edit", "9");
        click("PlusSpeedButton");
        QCOMPARE(result(), QStringLiteral("Eingabe unkorrekt"));
        typeInto("Zahl1Edit", "6");
        typeInto("Zahl2Edit", "3");
        click("DurchSpeedButton");
        QCOMPARE(result(), QStringLiteral("2"));
    }

    // Each list gives the base after every press, starting from 8. The last value appears twice:
    // that press is made at the bound and must change nothing.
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

        // In base 8 this is 17 + 5 = 24. On the way down to 2 both numbers stop being valid in the
        // new base, and still neither they nor the result may change before the next click.
        typeInto("Zahl1Edit", "17");
        typeInto("Zahl2Edit", "5");
        click("PlusSpeedButton");
        const QString before = result();
        QSpinBox* field = baseField();
        field->setFocus();
        for (int expected : values) {
            // A new spy for each press, so its count belongs to that press alone.
            QSignalSpy changes(field, &QSpinBox::valueChanged);
            // Read before the key, to tell a step from a press at the bound.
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

        // The 1 is only the beginning of a 10, so the base stays 8 after the first key and changes
        // with the second.
        QTest::newRow("ten") << "10" << QList<int>{8, 10};
        QTest::newRow("one alone is no base") << "1" << QList<int>{8};
        QTest::newRow("zero refused") << "0" << QList<int>{8};
        // The first 9 is a base at once. The second would make 99 and is refused, so the 9 stays
        // in force.
        QTest::newRow("second digit past ten refused") << "99" << QList<int>{9, 9};
        QTest::newRow("eleven refused") << "11" << QList<int>{8, 8};
        QTest::newRow("letters refused") << "x5" << QList<int>{8, 5};
        QTest::newRow("minus sign taken, no base") << "-3" << QList<int>{8, 8};
        // The 9 counts as soon as it is typed. The point and the 5 go into the field but give no
        // number it could use, so the base remains 9.
        QTest::newRow("decimal point taken, no base") << "9.5" << QList<int>{9, 9, 9};
        QTest::newRow("comma taken, no base") << ",7" << QList<int>{8, 8};
        QTest::newRow("plus sign taken, no base") << "+7" << QList<int>{8, 8};
        QTest::newRow("plus sign after, no base") << "7+" << QList<int>{7, 7};
    }

    void baseFieldTyping() {
        QFETCH(QString, typed);
        QFETCH(QList<int>, bases);
        // One expected base for each key; a shorter list would be read past its end in the loop
        // below.
        QCOMPARE(bases.size(), typed.size());

        QSpinBox* field = baseField();
        field->setFocus();
        // The first key then replaces the 8. Without the selection a typed 5 would stand beside
        // it.
        field->selectAll();
        for (qsizetype i = 0; i < typed.size(); ++i) {
            // Key by key, because the base has to be right after each of them and not only at the
            // end.
            QTest::keyClicks(field, typed.mid(i, 1));
            QCOMPARE(stellenwert, bases[i]);
        }
        // Leaving the field brings its text back to the value the arithmetic has, and reads no
        // base from a text with a sign or separator in it.
        edit("Zahl1Edit")->setFocus();
        // For the row "1" the field shows 8 again here, and for "9.5" it shows 9.
        QCOMPARE(field->text(), QString::number(stellenwert));
        QCOMPARE(stellenwert, bases.last());
    }

    // The base in the digits every other number of the window has, whatever the desktop's
    // language.
    void baseFieldDigitsInEveryLocale_data() {
        // The Arabic and the Persian locale write numbers with digits of their own, which a spin
        // box would use by default. German and C are there as locales with the ordinary digits.
        QTest::addColumn<QString>("locale");
        for (const char* name : {"ar_EG", "fa_IR", "de_DE", "C"}) {
            QTest::newRow(name) << name;
        }
    }

    void baseFieldDigitsInEveryLocale() {
        QFETCH(QString, locale);
        // Widgets take up the default locale when they are created, so the window from init is of
        // no use here: it has to be stopped and a new one built after the default is changed.
        fixture.stop();
        const QLocale before;
        QLocale::setDefault(QLocale(locale));
        QVERIFY(fixture.start());
        // Set back as soon as the window stands, so that the checks below and later tests run in
        // the former locale.
        QLocale::setDefault(before);

        QSpinBox* field = baseField();
        QCOMPARE(field->text(), QStringLiteral("8"));
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Up);
        QTest::keyClick(field, Qt::Key_Up);
        // Two digits now, to see that the text is written the same way after a step as at the
        // start.
        QCOMPARE(field->text(), QStringLiteral("10"));
        QCOMPARE(stellenwert, 10);
    }

    // Clicks the real up arrow. The focus starts in the first operand field, so the last check
    // shows that the click moved it.
    void baseArrowButtonTakesFocus() {
        QSpinBox* field = baseField();
        QStyleOptionSpinBox option;
        // The option describes the field to its style, its size above all; the style then tells
        // where the up arrow lies. The position is asked for because it differs from style to
        // style.
        option.initFrom(field);
        option.subControls = QStyle::SC_SpinBoxUp;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up = field->style()->subControlRect(QStyle::CC_SpinBox, &option,
                                                        QStyle::SC_SpinBoxUp, field);
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, up.center());
        QCOMPARE(stellenwert, 9);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Asks the field's style with the field as the widget, as the spin box does when an arrow is
    // held down.
    void baseArrowRepeatTiming() {
        QSpinBox* field = baseField();
        QCOMPARE(
            field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold, nullptr, field),
            SpinEdit::repeatDelayMs);
        QCOMPARE(field->style()->styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate, nullptr, field),
                 SpinEdit::repeatIntervalMs);
        // Only the timing is the field's own: it looks as the application's style draws it.
        auto* proxy = qobject_cast<QProxyStyle*>(field->style());
        // The timing comes from a proxy style laid over another style; without the proxy there
        // would be no base style to compare in the next line.
        QVERIFY(proxy != nullptr);
        QCOMPARE(proxy->baseStyle()->name(), QApplication::style()->name());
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
        // In base 8, 10 less 7 is eight less seven, so 1. The same texts in base 10 give 3.
        row("octal then decimal difference",     8, "10", "7", "MinusSpeedButton", "1", 10, "3");
        row("decimal sum then invalid in octal", 10, "9", "1", "PlusSpeedButton", "10", 8, "Eingabe unkorrekt");
        // In base 2, 11 + 1 is three plus one, written 100. In base 3, 11 is four, and five is
        // written 12.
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
        // The new base is in force already, but nothing has been calculated with it, so the result
        // and the operands have to be the old ones in the checks that follow.
        QCOMPARE(stellenwert, secondBase);
        QCOMPARE(result(), firstResult);
        QCOMPARE(edit("Zahl1Edit")->text(), field1);
        QCOMPARE(edit("Zahl2Edit")->text(), field2);

        // The same button with untouched operands: only the base can account for a different
        // result.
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
        QTest::addColumn<int>("beeps");

        // Each character typed past the limit is refused; a paste that would pass it is refused
        // whole, since its first 20 digits are another number.
        const QString digits25 = "1234567890123456789012345";
        // Both operand fields get the same rows, so a limit set on only one of them would be
        // noticed.
        for (const QString& name : {QStringLiteral("Zahl1Edit"), QStringLiteral("Zahl2Edit")}) {
            const QByteArray n = name.toLatin1();
            // Of 25 keys the first 20 are taken and 5 refused, each with its own beep.
            QTest::addRow("%s typed 25", n.data())
                << name << "" << false << false << digits25 << digits25.left(20) << 5;
            // One place is left after the nineteen sevens: the 1 fills it and the 2 is refused,
            // which makes one beep.
            QTest::addRow("%s typed past 19", n.data())
                << name << QString(19, u'7') << false << false << "12" << (QString(19, u'7') + "1")
                << 1;
            // A paste is one action and so beeps once, however many digits it is over the limit.
            QTest::addRow("%s pasted 25", n.data())
                << name << "" << false << true << digits25 << "" << 1;
            QTest::addRow("%s pasted after 15", n.data())
                << name << QString(15, u'7') << false << true << digits25 << QString(15, u'7') << 1;
            // With all of the old text selected the paste would have room for 20 digits, yet 25
            // are too many. The refusal must leave the old number and not the emptied field.
            QTest::addRow("%s pasted over all", n.data())
                << name << QString(20, u'7') << true << true << digits25 << QString(20, u'7') << 1;
            QTest::addRow("%s pasted into full", n.data())
                << name << QString(20, u'7') << false << true << "1" << QString(20, u'7') << 1;
        }
    }

    void operandLengthLimit() {
        QFETCH(QString, fieldName);
        QFETCH(QString, start);
        QFETCH(bool, selectStart);
        QFETCH(bool, pasted);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QFETCH(int, beeps);

        // Goes in before the beeps are counted. The start texts have at most 20 characters, so
        // none of them is refused.
        typeInto(fieldName, start);
        Edit* field = edit(fieldName);
        if (selectStart) {
            field->selectAll();
        }
        // Placed directly before the input. The count is static and read through the class, and
        // rows that expect no beep rely on a new counter starting from zero.
        BeepCounter counter;
        if (pasted) {
            paste(field, input);
        } else {
            QTest::keyClicks(field, input);
        }
        QCOMPARE(field->text(), expected);
        QCOMPARE(BeepCounter::count, beeps);
        // The limit's explanation is at the field whether or not something was refused.
        QCOMPARE(field->toolTip(), QStringLiteral("Höchstens 20 Stellen"));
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

        // In base 8, 100 is sixty-four; divided by 7 that is nine, written 11, with 1 left over. A
        // result with a remainder has more to damage than a single digit.
        typeInto("Zahl1Edit", "100");
        typeInto("Zahl2Edit", "7");
        click("DurchSpeedButton");
        const QString shown = result();
        QCOMPARE(shown, QStringLiteral("11  Rest 1"));

        Edit* field = edit("ErgebnisEdit");
        field->setFocus();
        // With the caret behind the last character, Backspace has something it could delete.
        QTest::keyClick(field, Qt::Key_End);
        if (action == "typing") {
            QTest::keyClicks(field, "123");
        } else if (action == "paste") {
            paste(field, "42");
        } else if (action == "backspace") {
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (action == "delete") {
            // Delete takes the character after the caret, so the caret first has to go to the
            // front; at the end the key would do nothing in a writable field either.
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_Delete);
        } else if (action == "cut") {
            // Cutting needs a selection, or the field would stay the same for lack of anything to
            // cut.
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
        // Twenty nines are 10^20 - 1, and the square is 10^40 - 2 * 10^20 + 1: nineteen nines, an
        // eight, nineteen zeros and a one, 40 digits in all.
        const QString product = QString(19, u'9') + "8" + QString(19, u'0') + "1";
        QCOMPARE(result(), product);

        Edit* field = edit("ErgebnisEdit");
        field->setFocus();
        // To the front first, so that End really has to travel through the whole text.
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(field->cursorPosition(), product.size()); // scrolls to the end of the text
        // Emptied, so that a text copied by an earlier test cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), product);
    }

    void labelFitsBesideTheBaseField() {
        auto* label = fixture.form->findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label != nullptr);
        // The mnemonic's ampersand is not drawn: the caption reads "Stellenwert:".
        QCOMPARE(label->text(), QStringLiteral("&Stellenwert:"));
        // The size hint is the room the caption needs in the font in use; a narrower label would
        // cut it off.
        QVERIFY(label->width() >= label->sizeHint().width());
        // A few pixels of air, or the colon touches the base field's frame.
        QVERIFY(label->geometry().right() + 3 < baseField()->geometry().left());
        // A caption too wide for its place is moved to the left, and it must not leave the window
        // by that.
        QVERIFY(label->x() >= 0);
    }

    // The selection is what makes the first key replace the 0: typing 5 right after the start
    // gives "5" and not "05" or "50".
    void startFocus() {
        QCOMPARE(QApplication::focusWidget(), edit("Zahl1Edit"));
        QCOMPARE(edit("Zahl1Edit")->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(edit("Zahl1Edit"), "5");
        QCOMPARE(edit("Zahl1Edit")->text(), QStringLiteral("5"));
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("backwards");
        QTest::addColumn<QStringList>("visited");
        // Starting from Zahl1Edit, four steps lead back to it, so the list also shows that the
        // circle is closed and that the buttons are not in it.
        const QStringList forwards{"Zahl2Edit", "ErgebnisEdit", "StellenwertSpinEdit", "Zahl1Edit"};
        const QStringList back{"StellenwertSpinEdit", "ErgebnisEdit", "Zahl2Edit", "Zahl1Edit"};
        QTest::newRow("tab") << false << forwards;
        QTest::newRow("backtab") << true << back;
    }

    void tabOrder() {
        QFETCH(bool, backwards);
        QFETCH(QStringList, visited);

        for (const QString& name : visited) {
            // Asked for anew at each step, since the key has to go to the widget that the previous
            // step reached.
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

        // Not the field that has the focus at the start, so a window that merely put the focus
        // back there would fail.
        edit("Zahl2Edit")->setFocus();
        click(buttonName);
        QCOMPARE(QApplication::focusWidget(), edit("Zahl2Edit"));
        QAbstractButton* b = button(buttonName);
        QCOMPARE(b->accessibleName(), accessibleName);
        QCOMPARE(b->toolTip(), toolTip);
        // The button has a picture and no text, which makes the accessible name the only thing a
        // screen reader can say.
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
        // This one and the next are digits by Unicode's classification, though their low bytes,
        // 0x63 and 0x15, are none. They would get through a check that asked Unicode what a digit
        // is.
        const QString arabicThree(QChar(0x0663));
        const QString fullwidthFive(QChar(0xFF15));
        // One character, but two UTF-16 units. Each becomes a byte of its own, so the row below
        // expects two question marks after the 2.
        const QString rabbit = QString::fromUtf8("\xF0\x9F\x90\xB0"); // U+1F430, low unit 0xDC30
        const QString nul(QChar(0));

        const QString plus = "PlusSpeedButton";
        const QString bad = "Eingabe unkorrekt";
        // The literal is split because "\02" would be read as a single octal escape. The length is
        // given because the constructor would otherwise stop at the NUL.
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
        // Latin-1 has this character, so its byte is kept and no question mark takes its place. It
        // must still not count as a 2.
        row("superscript two",  "typed",  QString(QChar(0xB2)), "1", plus, "\xB2", bad);
        // Were the divisor cut down to its low byte it would be "0", and the message would be the
        // one for a division by zero. The message for bad input shows that it was not.
        row("foreign zero is no zero divisor", "pasted", "x", oWithDots, "DurchSpeedButton", "x", bad);
        row("embedded NUL",     "pasted", "1" + nul + "2", "1", plus, nulBytes, bad);
        // A NUL is neither an empty field nor a zero: the divisor has one character, and that
        // character is bad.
        row("NUL divisor",      "pasted", "5", nul, "DurchSpeedButton", "5", bad);
        row("newline",          "pasted", "1\n2", "1", plus, "1\n2", bad);
        row("tab and escape",   "pasted", "1\t\x1b", "1", plus, "1\t\x1b", bad);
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
            // Cleared directly, as only the way the new text arrives matters here.
            field->clear();
            if (how == "typed") {
                typeAsText(field, text);
            } else {
                paste(field, text);
            }
            // The field has to take the text unchanged; otherwise a filter in the field could hide
            // what the conversion does with it.
            QCOMPARE(field->text(), text);
        }
        click(buttonName);

        QCOMPARE(result(), expected);
        // After a failed check these are the bytes the command tested, one for each UTF-16 unit of
        // the field's text.
        QCOMPARE(QByteArray::fromStdString(zahl1), bytes1);
        if (expected == "Eingabe unkorrekt") {
            // The fields keep the characters the user put in, not the question marks of the 8-bit
            // copy.
            QCOMPARE(edit("Zahl1Edit")->text(), field1);
            QCOMPARE(edit("Zahl2Edit")->text(), field2);
        }
    }

    // The window as designed, rectangle by rectangle, at the design's font and scaled by one
    // factor at larger ones.
    void geometry_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column"); // of the design table

        // Five fonts times eight controls make 40 rows, each with its own window, so a wrong
        // rectangle is reported by font and name.
        for (const TestFont& font : testFonts()) {
            for (const auto& [name, rects] : designTable) {
                QTest::addRow("%s, %s", font.name, name)
                    << font.font << QString::fromLatin1(name) << font.column;
            }
        }
    }

    void geometry() {
        QFETCH(QFont, font);
        QFETCH(QString, name);
        QFETCH(int, column);

        restartWithFont(font);
        QCOMPARE(fixture.control(name)->geometry(), atFont(qPrintable(name), column));
        // Frame included; the window can be made no smaller.
        const auto at = std::size_t(column);
        // The inner size alone would not do: the table gives the window as it stands on the
        // screen.
        QCOMPARE(fixture.form->frameGeometry().size(), outerSizes.at(at));
        // The size at the start is also the smallest one, so the controls cannot be cut off by
        // making the window smaller.
        QCOMPARE(fixture.form->minimumSize(), fixture.form->size());
        QCOMPARE(button("PlusSpeedButton")->iconSize(),
                 QSize(pictureSizes.at(at), pictureSizes.at(at)));
    }

    // A wider font's caption may need more than the design's 55 pixels; the design font's does
    // not. One that does starts further left, so that it ends where the design's gap of 4 pixels
    // before the base field (at 80) begins: 71 pixels from 5.
    void caption_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QRect>("expected");
        // From 16 the caption reaches up to 71, 9 pixels before the base field, so it does not
        // have to move.
        QTest::newRow("design font") << designFont() << QRect(16, 16, 55, 13);
        // 5 and 71 make 76, and 80 less 4 is 76 as well: the label grows to the left and its right
        // end stops at the gap.
        QTest::newRow("wide caption") << wideCaptionFont() << QRect(5, 16, 71, 13);
    }

    void caption() {
        QFETCH(QFont, font);
        QFETCH(QRect, expected);
        restartWithFont(font);
        QCOMPARE(fixture.control(QStringLiteral("Label1"))->geometry(), expected);
    }

    void nothingCut_data() {
        QTest::addColumn<QFont>("font");
        for (const TestFont& font : testFonts()) {
            QTest::newRow(font.name) << font.font;
        }
    }

    void nothingCut() {
        QFETCH(QFont, font);
        restartWithFont(font);
        const QRect window = fixture.form->rect();
        // Direct children only, because geometry() is relative to the parent. The line edit inside
        // the spin box has coordinates that mean nothing in the window's rectangle.
        for (QWidget* child : fixture.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(window.contains(child->geometry()), qPrintable(child->objectName()));
        }
        auto* label = fixture.control<QLabel>(QStringLiteral("Label1"));
        QVERIFY(label->width() >= label->sizeHint().width());
        QVERIFY(label->height() >= label->sizeHint().height());
        QVERIFY(label->geometry().right() < baseField()->geometry().left());
        // About 20 digits in view: at least 19 of the widest digit.
        const qreal widest = widestDigit(font);
        Edit* field = edit("Zahl1Edit");
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        // The text's room is the field's width without the frame on both sides and 4 pixels more.
        // At 10 pt the field is 182 pixels wide and nineteen digits of 8.3 need 157.7.
        QVERIFY2(field->width() - 2 * frame - 4 >= 19 * widest,
                 qPrintable(QStringLiteral("%1 px for digits %2 px wide")
                                .arg(field->width() - 2 * frame - 4)
                                .arg(widest)));
    }

    // A font change while the program runs scales the window as a start at that font does.
    void fontChangeRescales() {
        // Index 2 is the 16 pt entry. It is copied, since the list it comes from is gone after
        // this line.
        const TestFont large = testFonts().at(2);
        fixture.form->setFont(large.font);
        // The lowest control, where a wrong factor shows most: its top goes from 184 to 429.
        QCOMPARE(edit("ErgebnisEdit")->geometry(), atFont("ErgebnisEdit", large.column));
        QCOMPARE(fixture.form->frameGeometry().size(), outerSizes.at(std::size_t(large.column)));
        QCOMPARE(fixture.form->minimumSize(), fixture.form->size());
    }

    void widerWindowWidensTheFields_data() {
        QTest::addColumn<int>("widening");
        QTest::newRow("by 1") << 1;
        QTest::newRow("by 300") << 300;
        // The window is already at its minimum, so asking for 50 pixels less must change nothing.
        QTest::newRow("narrower than the smallest") << -50;
    }

    void widerWindowWidensTheFields() {
        QFETCH(int, widening);
        QMap<QString, QRect> before;
        for (QWidget* child : fixture.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Kept by object name, to find the same widget again after the resize.
            before[child->objectName()] = child->geometry();
        }
        const QSize smallest = fixture.form->size();
        // Taller by 40 as well: the expected rectangles take no account of it, so the added height
        // must neither move nor stretch a control.
        fixture.form->resize(smallest.width() + widening, smallest.height() + 40);
        // With a widening of -50 the window stays as it was, and 0 is the growth to expect.
        const int grown = std::max(0, widening);
        QCOMPARE(fixture.form->width(), smallest.width() + grown);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The name of the base field ends in "Edit" too and has to be left out by hand. The
            // operand and result fields remain, and only these grow.
            const bool widens = it.key().endsWith(QStringLiteral("Edit")) &&
                                it.key() != QStringLiteral("StellenwertSpinEdit");
            // Only the right side moves, by the window's full growth, so each field keeps its
            // distance from the window's right edge.
            const QRect expected = widens ? it.value().adjusted(0, 0, grown, 0) : it.value();
            QCOMPARE(fixture.control(it.key())->geometry(), expected);
        }
        // Far below the minimum: the window must come back to its first size, not stay at the
        // widened one.
        fixture.form->resize(10, 10);
        QCOMPARE(fixture.form->size(), smallest);
    }

    // A rewritten operand field has its caret at the end, where typing goes on; the result
    // field, at its first character, so a long result shows its beginning. Nothing selected,
    // and each field shows its text from the first character. A field whose text stays is not
    // written.
    void fieldsShowTheirStart_data() {
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QStringList>("rewritten");
        QTest::addColumn<QStringList>("kept");

        // Both fields stay unwritten in the first row because twenty nines without leading zeros
        // are already in their final form.
        const QString nines(20, u'9');
        const QStringList both{"Zahl1Edit", "Zahl2Edit"};
        // clang-format off
        QTest::newRow("40-digit product")   << nines << nines << "MalSpeedButton"
                                            << QStringList{"ErgebnisEdit"} << both;
        QTest::newRow("zeros stripped")     << "000000000000000000012" << "00003" << "PlusSpeedButton"
                                            << QStringList{"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit"} << QStringList{};
        // Only the first number has zeros to lose, so one field is rewritten and the other keeps
        // its caret and history in the same command.
        QTest::newRow("one stripped")       << "0012" << "3" << "MinusSpeedButton"
                                            << QStringList{"Zahl1Edit", "ErgebnisEdit"} << QStringList{"Zahl2Edit"};
        QTest::newRow("message")            << "9" << "1" << "DurchSpeedButton"
                                            << QStringList{"ErgebnisEdit"} << both;
        // clang-format on
    }

    void fieldsShowTheirStart() {
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, buttonName);
        QFETCH(QStringList, rewritten);
        QFETCH(QStringList, kept);

        setBaseWithArrows(10);
        // The division stands for the message row here. It needs base 8, where 9 is no digit; in
        // base 10, 9 divided by 1 would give a result. A further row with this button would be
        // calculated in base 8 too.
        if (buttonName == "DurchSpeedButton") {
            setBaseWithArrows(8);
        }
        // Cut to what the field takes, so the typing causes no refusals; the field would end up
        // with the same text either way.
        typeInto("Zahl1Edit", field1.left(20));
        typeInto("Zahl2Edit", field2);
        // The caret at the end of each field, as typing leaves it, and the result selected.
        edit("ErgebnisEdit")->setText(QStringLiteral("alt"));
        // A selection and an old text that the command has to clear away; without them the check
        // for no selection would pass by itself.
        edit("ErgebnisEdit")->selectAll();
        QMap<QString, int> carets;
        for (const QString& name : kept) {
            // Read before the click, because the test is whether the command moves them.
            carets[name] = edit(name)->cursorPosition();
        }
        // The focus is then in an operand field, as it would be for a user who has just typed the
        // second number.
        edit("Zahl2Edit")->setFocus();
        click(buttonName);

        for (const QString& name : rewritten) {
            Edit* field = edit(name);
            // The read-only field is the result, whose caret belongs at the front. In an operand
            // field the caret belongs behind the last digit.
            QCOMPARE(field->cursorPosition(), field->isReadOnly() ? 0 : field->text().size());
            QVERIFY(!field->hasSelectedText());
            // Not scrolled: the first character stands at the field's left.
            field->grab();
            // The grab() before this paints the field, and a QLineEdit settles its scroll position
            // when it paints. Asked earlier, it could answer from the position before the command.
            const int frame =
                field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
            // A point just inside the left frame has to belong to the first character. In a field
            // scrolled to its end a later position would be found there.
            QVERIFY2(field->cursorPositionAt(QPoint(frame + 2, field->height() / 2)) == 0,
                     qPrintable(name));
        }
        for (const QString& name : kept) {
            QCOMPARE(edit(name)->cursorPosition(), carets[name]);
            // Never written, so what the user typed can still be undone.
            QVERIFY2(edit(name)->isUndoAvailable(), qPrintable(name));
        }
    }

    void undoInAFieldTheCommandLeft() {
        setBaseWithArrows(10);
        typeInto("Zahl1Edit", "12");
        typeInto("Zahl2Edit", "3");
        click("PlusSpeedButton");
        QCOMPARE(result(), QStringLiteral("15"));
        // Rewritten, even with the same text, the field would have forgotten its history.
        Edit* field = edit("Zahl2Edit");
        // Undoing may take more than one step, since the old text was deleted before the new one
        // was typed. The bound of five keeps the loop finite.
        for (int i = 0; i < 5 && field->isUndoAvailable(); ++i) {
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        }
        // All the way back to the text from the start of the window, which is further than the
        // command.
        QCOMPARE(field->text(), QStringLiteral("0"));
    }

    void resultToolTip_data() {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("field1");
        QTest::addColumn<QString>("field2");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("description");

        const QString nines(20, u'9');
        const QString product = QString(19, u'9') + "8" + QString(19, u'0') + "1";
        // Appended to the tooltip after every command, whether it gave a number or a message.
        const QString key = "\nStrg+H: Verlauf und alle Basen";
        // clang-format off
        QTest::newRow("40 digits")    << 10 << nines << nines << "MalSpeedButton" << product + "\n40 Stellen, Basis 10" + key << "40 Stellen, Basis 10";
        // The singular "Stelle" goes with a single digit.
        QTest::newRow("one digit")    << 10 << "4" << "3" << "MinusSpeedButton" << "1\n1 Stelle, Basis 10" + key << "1 Stelle, Basis 10";
        // Outside base 10 each digit is heard, and with them their number.
        QTest::newRow("base 2")       << 2 << "1" << "1" << "PlusSpeedButton" << "10\n2 Stellen, Basis 2" + key << "Basis 2";
        QTest::newRow("no remainder") << 10 << "100" << "4" << "DurchSpeedButton" << "25\n2 Stellen, Basis 10" + key << "2 Stellen, Basis 10";
        // Quotient and remainder are two numbers, so no count of digits is given, only the base.
        // 100 is 14 times 7 and 2 more.
        QTest::newRow("remainder")    << 10 << "100" << "7" << "DurchSpeedButton" << "14  Rest 2\nBasis 10" + key << "Basis 10";
        // A message is not a number in any base: the tooltip names neither digits nor base, and
        // the description is empty.
        QTest::newRow("message")      << 8 << "9" << "1" << "PlusSpeedButton" << "Eingabe unkorrekt" + key << "";
        QTest::newRow("order")        << 10 << "1" << "2" << "MinusSpeedButton" << "Zahl 2 > Zahl 1" + key << "";
        QTest::newRow("by zero")      << 10 << "1" << "0" << "DurchSpeedButton" << "Division durch 0!" + key << "";
        // clang-format on
    }

    // The whole text, its digits and its base, and the key for the other bases, which are in
    // the Verlauf; before the first command, the key alone.
    void resultToolTip() {
        QFETCH(int, base);
        QFETCH(QString, field1);
        QFETCH(QString, field2);
        QFETCH(QString, buttonName);
        QFETCH(QString, toolTip);
        QFETCH(QString, description);

        Edit* field = edit("ErgebnisEdit");
        // Before the first command there is no result to describe. It is the same line as below
        // the results, without the line break.
        QCOMPARE(field->toolTip(), QStringLiteral("Strg+H: Verlauf und alle Basen"));
        setBaseWithArrows(base);
        typeInto("Zahl1Edit", field1);
        typeInto("Zahl2Edit", field2);
        click(buttonName);
        QCOMPARE(field->toolTip(), toolTip);
        // Asked for in the way a screen reader gets it, so the description counts as it arrives
        // there and not as the field stores it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    // The same digits in another base are another number: the tooltip names the base of the
    // command, although the field's text stays as it was.
    void resultToolTipFollowsTheBaseOfTheCommand() {
        typeInto("Zahl1Edit", "7");
        typeInto("Zahl2Edit", "1");
        click("PlusSpeedButton");
        QCOMPARE(result(), QStringLiteral("10"));
        setBaseWithArrows(10);
        // The base field is at 10 now, but the result shown was calculated in base 8 and its
        // tooltip has to keep saying so.
        QVERIFY(edit("ErgebnisEdit")->toolTip().contains(QStringLiteral("Basis 8")));
        typeInto("Zahl1Edit", "9");
        // In base 10, 9 + 1 is 10 again: the text is the same as before, so a tooltip renewed only
        // on a change of text would stay wrong.
        click("PlusSpeedButton");
        QCOMPARE(result(), QStringLiteral("10"));
        // Split into lines so that the next check compares a whole line and not some part of the
        // text.
        const QStringList lines = edit("ErgebnisEdit")->toolTip().split(u'\n');
        QVERIFY(lines.contains(QStringLiteral("2 Stellen, Basis 10")));
        QVERIFY(!edit("ErgebnisEdit")->toolTip().contains(QStringLiteral("Basis 8")));
    }

    // Whatever the user left in the base field, a command shows the base it works in.
    void baseFieldShowsTheBaseOfTheResult_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("expectedBase");
        QTest::addColumn<QString>("expected"); // 7 + 1

        // clang-format off
        QTest::newRow("unfinished 1")  << QList<int>{Qt::Key_1} << "8" << "10";
        QTest::newRow("emptied")       << QList<int>{Qt::Key_Delete} << "8" << "10";
        // After the Backspace the field holds an unfinished 1, while the last valid base was 10.
        // In that base 7 + 1 is 8, and the field has to show 10 again.
        QTest::newRow("10 then back")  << QList<int>{Qt::Key_1, Qt::Key_0, Qt::Key_Backspace} << "10" << "8";
        QTest::newRow("finished 9")    << QList<int>{Qt::Key_9} << "9" << "8";
        // clang-format on
    }

    void baseFieldShowsTheBaseOfTheResult() {
        QFETCH(QList<int>, keys);
        QFETCH(QString, expectedBase);
        QFETCH(QString, expected);

        typeInto("Zahl1Edit", "7");
        typeInto("Zahl2Edit", "1");
        QSpinBox* field = baseField();
        field->setFocus();
        // The first key acts on the selected 8: a digit replaces it and Delete empties the field.
        field->selectAll();
        for (int key : keys) {
            QTest::keyClick(field, Qt::Key(key));
        }
        // From the field itself, by shortcut, the focus staying there.
        QTest::keyClick(field, Qt::Key_Plus, Qt::ControlModifier);
        // Waits for the result within a time limit, as the command need not be finished when the
        // key press returns.
        QTRY_COMPARE(result(), expected);
        // The command writes its base back into the field, so a 1 or an empty text left there
        // becomes 8 again.
        QCOMPARE(field->text(), expectedBase);
        QCOMPARE(QString::number(stellenwert), expectedBase);
    }

    void baseFieldBeeps_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("overSelection"); // typed over the selected "8", not into nothing
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("text");

        // clang-format off
        QTest::newRow("a digit")            << "5" << false << 0 << "5";
        QTest::newRow("ten")                << "10" << false << 0 << "10";
        QTest::newRow("one, unfinished")    << "1" << false << 0 << "1";
        // The first 1 could become a 10 and is taken; the second would make 11 and is refused,
        // leaving one digit.
        QTest::newRow("past ten")           << "11" << false << 1 << "1";
        QTest::newRow("99")                 << "99" << false << 1 << "9";
        QTest::newRow("letter")             << "x" << false << 1 << "";
        // Two refusals, then a key that is taken: the reason must be gone from the field at the
        // end although there were beeps.
        QTest::newRow("letters and digit")  << "ab3" << false << 2 << "3";
        QTest::newRow("minus")              << "-" << false << 0 << "-";
        // With a sign in front the digits are no longer held to the bound of ten. The text is let
        // in without a beep and, as baseFieldTyping shows, gives no base.
        QTest::newRow("minus and digits")   << "-12" << false << 0 << "-12";
        QTest::newRow("plus")               << "+" << false << 0 << "+";
        QTest::newRow("blank")              << " " << false << 1 << "";
        QTest::newRow("decimal point")      << "." << false << 0 << ".";
        QTest::newRow("comma")              << "," << false << 0 << ",";
        QTest::newRow("digit and comma")    << "8,5" << false << 0 << "8,5";
        // Refused, the selected text stays as long as it was: a beep all the same.
        QTest::newRow("letter over 8")      << "x" << true << 1 << "8";
        // The sign is taken and replaces the selected 8, so the length stays the same here too,
        // this time without a refusal.
        QTest::newRow("minus over 8")       << "-" << true << 0 << "-";
        // clang-format on
    }

    void baseFieldBeeps() {
        QFETCH(QString, typed);
        QFETCH(bool, overSelection);
        QFETCH(int, beeps);
        QFETCH(QString, text);

        QSpinBox* field = baseField();
        field->setFocus();
        field->selectAll();
        // An emptied field shows what each key does by itself; over the selection a key replaces
        // the 8.
        if (!overSelection) {
            QTest::keyClick(field, Qt::Key_Delete);
        }
        BeepCounter counter;
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        // All but the last key, which for a single character is nothing. The count between the two
        // parts tells whether the last key was the one refused: for "11" it was, for "ab3" it was
        // not.
        QTest::keyClicks(field, typed.chopped(1));
        const int beepsBefore = BeepCounter::count;
        QTest::keyClicks(field, typed.right(1));
        QCOMPARE(field->text(), text);
        QCOMPARE(BeepCounter::count, beeps);
        // The signal and the beep belong together: one of each for every refused key.
        QCOMPARE(refusals.count(), beeps);
        const QString reason = QStringLiteral("Stellenwert: nur 2 bis 10");
        for (const QList<QVariant>& refusal : refusals) {
            // The refusal names the spin box and not the line edit inside it.
            QCOMPARE(refusal.at(0).value<QWidget*>(), field);
            QCOMPARE(refusal.at(1).toString(), reason);
        }
        // A refused key's reason shows at the field, where a muted bell tells nothing, until a
        // key is taken.
        const bool lastRefused = BeepCounter::count > beepsBefore;
        // Compared in both directions: the reason has to be there after a refused key and gone
        // after a taken one.
        QCOMPARE(field->toolTip() == reason, lastRefused);
        if (lastRefused) {
            QVERIFY(QToolTip::isVisible());
            QCOMPARE(QToolTip::text(), reason);
        }
        // Editing keys never beep.
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_End);
        // This one changes the text, or finds nothing to delete where the field is empty; neither
        // is a refusal.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(BeepCounter::count, beeps);
    }

    // An input method's text in the base field goes where the input method names it, and of a
    // replacement past the end of the text nothing is made up: Qt padded the text with a blank
    // there, and the field showed "8 ". What the field refuses is refused as a refused key is:
    // with a beep and the field's reason, the text as it stood, the composition ended.
    void baseFieldInputMethod_data() {
        // The replacement's start counts from the caret. With the caret behind the 8, -1 and a
        // length of 1 mean the 8 itself.
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<int>("replaceFrom");
        QTest::addColumn<int>("replaceLength");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        // clang-format off
        QTest::newRow("in place of the 8")           << 1 << "5" << -1 << 1 << "5" << 0;
        // Would make 18, which is no base, so the 8 stays and the field reports a refusal.
        QTest::newRow("1 before the 8, past 10")     << 0 << "1" << 0 << 0 << "8" << 1;
        // The start is one behind the caret, which is already at the end, so there is nothing to
        // replace and nothing to insert: the text has to remain without a beep.
        QTest::newRow("past the end")                << 1 << "" << 1 << 1 << "8" << 0;
        // The sign goes directly behind the 8, not one place further with a blank between.
        QTest::newRow("a sign one past the end")     << 1 << "-" << 1 << 0 << "8-" << 0;
        QTest::newRow("a letter")                    << 1 << "x" << 0 << 0 << "8" << 1;
        // Refusing the new digit must also keep the old one: the 8 it was to replace may not be
        // removed.
        QTest::newRow("Arabic digit for the 8")      << 1 << "\u0663" << -1 << 1 << "8" << 1;
        QTest::newRow("a composed é")                << 1 << "\u00e9" << 0 << 0 << "8" << 1;
        // An event that commits nothing is no input, so there is nothing to refuse.
        QTest::newRow("only the composition")        << 1 << "" << 0 << 0 << "8" << 0;
        // clang-format on
    }

    void baseFieldInputMethod() {
        QFETCH(int, caret);
        QFETCH(QString, committed);
        QFETCH(int, replaceFrom);
        QFETCH(int, replaceLength);
        QFETCH(QString, expected);
        QFETCH(int, beeps);

        QSpinBox* field = baseField();
        // The caret and the selection belong to the line edit inside the spin box; the event
        // itself goes to the spin box.
        auto* line = field->findChild<QLineEdit*>();
        field->setFocus();
        // A selection would be replaced by the committed text and hide where the replacement was
        // meant to go.
        line->deselect();
        line->setCursorPosition(caret);
        BeepCounter counter;
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        QInputMethodEvent composition;
        composition.setCommitString(committed, replaceFrom, replaceLength);
        QApplication::sendEvent(field, &composition);
        QCOMPARE(line->text(), expected);
        QCOMPARE(BeepCounter::count, beeps);
        QCOMPARE(refusals.count(), beeps);
        const QString reason = QStringLiteral("Stellenwert: nur 2 bis 10");
        for (const QList<QVariant>& refusal : refusals) {
            QCOMPARE(refusal.at(0).value<QWidget*>(), field);
            QCOMPARE(refusal.at(1).toString(), reason);
        }
        QCOMPARE(field->toolTip() == reason, beeps > 0);
    }

    // A key the base field refuses leaves it as it stood, also where an input method's text it
    // did not take left a selection that the spin box then handles on its own: the "0" typed
    // there once gave "08", with the beep and the reason of a refusal all the same.
    void baseFieldRefusalLeavesItAsItWas() {
        QSpinBox* field = baseField();
        auto* line = field->findChild<QLineEdit*>();
        field->setFocus();
        line->setCursorPosition(0);
        QInputMethodEvent composition;
        // Two characters are to be replaced where the field has one, by two digits the field does
        // not take. This is the input that can leave a selection behind.
        composition.setCommitString(QStringLiteral("\u0663\u0663"), 0, 2);
        QApplication::sendEvent(line, &composition);
        // Read after the composition, since the typed 0 is to be measured against the state it
        // found.
        const QString before = line->text();
        BeepCounter counter;
        QSignalSpy refusals(&Refusals::all(), &Refusals::refused);
        QTest::keyClick(field, Qt::Key_0);
        // Either outcome is accepted as long as it is a whole one: refused, with the text as
        // before, or taken, with the 0 alone. A mixture such as "08" fails in both branches.
        if (refusals.count() > 0) {
            QCOMPARE(line->text(), before);
        } else {
            QCOMPARE(line->text(), QStringLiteral("0"));
        }
        // Holds for both branches: a beep if the key was refused, none if it was taken.
        QCOMPARE(BeepCounter::count, refusals.count());
    }

    // Alt with a letter is a key for a menu or a label, never a character typed into the field.
    void altKeysInTheBaseFieldDoNotBeep_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Alt+X") << int(Qt::Key_X) << int(Qt::AltModifier);
        // With Shift the letter is a capital, which must make no difference.
        QTest::newRow("Alt+Umschalt+X")
            << int(Qt::Key_X) << int(Qt::AltModifier | Qt::ShiftModifier);
        QTest::newRow("Alt+D") << int(Qt::Key_D) << int(Qt::AltModifier);
    }

    void altKeysInTheBaseFieldDoNotBeep() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QSpinBox* field = baseField();
        field->setFocus();
        BeepCounter counter;
        // Without Alt the X would be refused with a beep, as in baseFieldBeeps; the modifier alone
        // makes the difference.
        QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(BeepCounter::count, 0);
        QCOMPARE(field->text(), QStringLiteral("8"));
    }

    void wheelOnlyWithFocus_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("expected");
        QTest::newRow("focus elsewhere") << false << 8;
        QTest::newRow("focus in the field") << true << 9;
    }

    void wheelOnlyWithFocus() {
        QFETCH(bool, focused);
        QFETCH(int, expected);

        QSpinBox* field = baseField();
        // The other case puts the focus in an operand field, so the wheel turns over a field that
        // does not have it.
        QWidget* focus = focused ? static_cast<QWidget*>(field) : edit("Zahl2Edit");
        focus->setFocus();
        const QPointF inside = QRectF(field->rect()).center();
        // An angle of 120 is one notch of an ordinary wheel, turned upwards, and so one step: from
        // 8 to 9.
        QWheelEvent wheel(inside, field->mapToGlobal(inside), QPoint(), QPoint(0, 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // Sent straight to the field, as if the pointer were over it; the focus plays no part in
        // the delivery.
        QApplication::sendEvent(field, &wheel);
        QCOMPARE(field->value(), expected);
        QCOMPARE(stellenwert, expected);
        // Turning the wheel over the field must not bring the focus there, or the next notch would
        // change the base after all.
        QCOMPARE(QApplication::focusWidget(), focus);
    }

    // The red signs stand out from the button face by at least 3:1 wherever they meet it, on
    // light and dark faces, at the design's size and scaled.
    void pictureContrast_data() {
        QTest::addColumn<QColor>("face");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("pixels");

        // clang-format off
        const std::pair<const char*, std::pair<QColor, QColor>> palettes[] = {
            {"light",                {QColor(0xef, 0xef, 0xef), Qt::black}},
            {"classic grey",         {QColor(0xd4, 0xd0, 0xc8), Qt::black}},
            {"dark",                 {QColor(0x35, 0x35, 0x35), Qt::white}},
            {"mid dark",             {QColor(0x60, 0x60, 0x60), Qt::white}},
            {"dark, dim text",       {QColor(0x50, 0x50, 0x50), QColor(0x70, 0x70, 0x70)}},
            {"red face",             {QColor(0xff, 0x00, 0x00), Qt::white}},
            {"qt6ct darker",         {QColor(0x42, 0x42, 0x45), Qt::white}},
        };
        // clang-format on
        for (const auto& [name, colours] : palettes) {
            // Each palette at four sizes, because scaling changes which pixels lie at the edge.
            for (int pixels : {16, 21, 32, 64}) {
                QTest::addRow("%s, %d px", name, pixels)
                    << colours.first << colours.second << pixels;
            }
        }
    }

    void pictureContrast() {
        QFETCH(QColor, face);
        QFETCH(QColor, text);
        QFETCH(int, pixels);

        // All four signs in each row, so a failure names the palette and the size but not the
        // sign.
        for (Rechenzeichen zeichen : allSigns) {
            const QImage image = drawButtonPicture(zeichen, pixels, ButtonFace{{face}, text});
            verifyEdgeContrast(image, face);
        }
    }

    // What the button shows, after the palette changes to a dark one.
    void buttonPictureFollowsThePalette() {
        // A copy of the window's palette, so that only the button's two colours change.
        QPalette dark = fixture.form->palette();
        const QColor face(0x60, 0x60, 0x60);
        dark.setColor(QPalette::Button, face);
        dark.setColor(QPalette::ButtonText, Qt::white);
        // Set on the window, not on the buttons: they have to get it from there and draw their
        // pictures anew.
        fixture.form->setPalette(dark);
        for (const char* name :
             {"PlusSpeedButton", "MinusSpeedButton", "MalSpeedButton", "DurchSpeedButton"}) {
            QAbstractButton* b = button(name);
            // Taken from the button's own icon at the size it shows. A picture drawn here would
            // say nothing about whether the button was updated.
            verifyEdgeContrast(b->icon().pixmap(b->iconSize()).toImage(), face);
        }
    }

    // Each sign is its own mirror image left to right and top to bottom, at every size.
    void picturesAreSymmetric_data() {
        QTest::addColumn<int>("pixels");
        for (int pixels : {16, 20, 21, 32, 37, 64}) {
            QTest::addRow("%d px", pixels) << pixels;
        }
    }

    void picturesAreSymmetric() {
        QFETCH(int, pixels);
        for (Rechenzeichen zeichen : allSigns) {
            const QImage image =
                drawButtonPicture(zeichen, pixels, ButtonFace{{Qt::white}, Qt::black});
            // Grows to the smallest rectangle that holds every drawn pixel, faint ones included.
            QRect box;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) != 0) {
                        box |= QRect(x, y, 1, 1);
                    }
                }
            }
            // An empty picture would equal its mirror image and pass.
            QVERIFY(!box.isEmpty());
            // Cut out first, because the sign need not stand in the middle of the image: at 16
            // pixels one column is free on its left and two on its right, and the whole image
            // would not equal its mirror image.
            const QImage sign = image.copy(box);
            QVERIFY2(sign == sign.mirrored(true, false), "left to right");
            QVERIFY2(sign == sign.mirrored(false, true), "top to bottom");
        }
    }

    // The design's pictures: a bar three pixels high across 13 pixels, and where each sign
    // adds to it.
    void picturesAtTheDesignSize_data() {
        QTest::addColumn<int>("sign");
        QTest::addColumn<QStringList>("rows"); // rows 1 to 13, columns 1 to 13
        const QString bar(13, u'#');
        const QString none(13, u'.');
        const QString stem = ".....###.....";
        // Five rows of the stem, three of the bar and five of the stem make the 13; the stem is
        // three pixels wide, with five free on either side.
        QTest::newRow("plus") << int(Rechenzeichen::plus)
                              << (QStringList(5, stem) + QStringList(3, bar) +
                                  QStringList(5, stem));
        QTest::newRow("minus") << int(Rechenzeichen::minus)
                               << (QStringList(5, none) + QStringList(3, bar) +
                                   QStringList(5, none));
        // One empty row, a dot of three, a gap of one, the bar, a gap of one, a dot of three and
        // one empty row: again 13.
        QTest::newRow("durch") << int(Rechenzeichen::durch)
                               << (QStringList{none} + QStringList(3, stem) + QStringList{none} +
                                   QStringList(3, bar) + QStringList{none} + QStringList(3, stem) +
                                   QStringList{none});
        // clang-format off
        QTest::newRow("mal") << int(Rechenzeichen::mal) << QStringList{
            "##.........##",
            "###.......###",
            ".###.....###.",
            "..###...###..",
            "...###.###...",
            bar, bar, bar,
            "...###.###...",
            "..###...###..",
            ".###.....###.",
            "###.......###",
            "##.........##",
        };
        // clang-format on
    }

    void picturesAtTheDesignSize() {
        QFETCH(int, sign);
        QFETCH(QStringList, rows);
        // On this light face the sign is expected in plain red; the pixel check below allows no
        // second colour.
        const QImage image = drawButtonPicture(Rechenzeichen(sign), 16,
                                               ButtonFace{{QColor(0xef, 0xef, 0xef)}, Qt::black});
        QStringList drawn;
        for (int y = 0; y < 16; ++y) {
            QString row;
            for (int x = 0; x < 16; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) == 0) {
                    row += u'.';
                } else {
                    // qRgb gives full opacity, so this also rules out softened edges at the
                    // design's size.
                    QCOMPARE(pixel, qRgb(255, 0, 0));
                    row += u'#';
                }
            }
            drawn.append(row);
        }
        // The table leaves out the margins, which are added here: one empty row above, one column
        // on the left, and two of each on the other sides. 1 + 13 + 2 is 16.
        QStringList expected{QString(16, u'.')};
        for (const QString& row : rows) {
            expected.append(u'.' + row + QStringLiteral(".."));
        }
        expected.append(QString(16, u'.'));
        expected.append(QString(16, u'.'));
        QCOMPARE(drawn, expected);
    }

    // No UTF-16 unit but the ten digits themselves may come out as a digit byte.
    void eightBitConversionMakesNoDigits() {
        // Counted in an int: a 16-bit counter would go from 0xFFFF back to 0 and the loop would
        // not end.
        for (int code = 0; code <= 0xFFFF; ++code) {
            const QChar c(static_cast<char16_t>(code));
            const std::string bytes = toEightBit(QString(c));
            // One byte for every unit, surrogates and NUL included, so that the bytes keep the
            // positions of the characters.
            QCOMPARE(bytes.size(), std::size_t{1});
            const bool digit = bytes[0] >= '0' && bytes[0] <= '9';
            // Works both ways: a foreign character must not become a digit, and a real digit must
            // not stop being one.
            if (digit != (code >= '0' && code <= '9')) {
                QFAIL(qPrintable(
                    QStringLiteral("U+%1 became a digit").arg(code, 4, 16, QChar(u'0'))));
            }
        }
    }
};

// Creates the application object and runs the test slots. The moc file is included below because
// the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
