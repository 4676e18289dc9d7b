// SPDX-License-Identifier: GPL-3.0-or-later
// The text interface of every text control, as a screen reader asks it: the character, word,
// sentence, line and paragraph at, before and after every offset. Within the text the answers are
// Qt's own, but that a word runs up to the next one; at the end, where Qt's own loops for ever,
// the last piece; outside the text none.
// Every call runs under a watchdog, so a call that never returns ends the test with its name.
#include "AnsweredEdit.h"
#include "MemoZeile.h"
#include "RechenwegMemo.h"
#include "TextBoundary.h"
#include "VerlaufPanel.h"
#include "ZeilenMemo.h"
#include "form_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

Q_DECLARE_METATYPE(Rechenart)
Q_DECLARE_METATYPE(Ergebnis)

using namespace Qt::StringLiterals;

namespace {

// Ends the process when a call takes longer than the limit: a loop cannot be stopped otherwise.
class Watchdog {
  public:
    Watchdog()
        : thread([this] {
              std::unique_lock lock(mutex);
              while (!quit) {
                  if (!armed) {
                      wake.wait(lock);
                      continue;
                  }
                  if (wake.wait_until(lock, deadline) == std::cv_status::timeout && armed &&
                      std::chrono::steady_clock::now() >= deadline) {
                      std::fprintf(stderr, "FAIL: no answer within %lld ms: %s\n",
                                   static_cast<long long>(limit.count()), what.c_str());
                      std::_Exit(1);
                  }
              }
          }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex);
            quit = true;
        }
        wake.notify_one();
        thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    template <typename Call> auto run(const std::string& name, Call call) {
        {
            const std::lock_guard lock(mutex);
            what = name;
            deadline = std::chrono::steady_clock::now() + limit;
            armed = true;
        }
        wake.notify_one();
        auto result = call();
        const std::lock_guard lock(mutex);
        armed = false;
        return result;
    }

  private:
    static constexpr std::chrono::milliseconds limit{2000};
    std::mutex mutex;
    std::condition_variable wake;
    bool armed = false;
    bool quit = false;
    std::chrono::steady_clock::time_point deadline;
    std::string what;
    std::thread thread;
};

// Qt's own answers for a text, from its default implementation.
class QtAnswers : public QAccessibleTextInterface {
  public:
    explicit QtAnswers(QString text) : content(std::move(text)) {}
    QString text(int startOffset, int endOffset) const override {
        return content.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(content.size()); }
    void selection(int, int* s, int* e) const override { *s = *e = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* s, int* e) const override {
        *s = *e = 0;
        return {};
    }

  private:
    QString content;
};

using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*,
                                                    int*) const;

struct Answer {
    QString text;
    int start;
    int end;
    bool operator==(const Answer&) const = default;
};

QString described(const Answer& answer) {
    return QStringLiteral("\"%1\" %2..%3").arg(answer.text).arg(answer.start).arg(answer.end);
}

// For QCOMPARE, which frees what it is given.
char* toString(const Answer& answer) {
    return QTest::toString(described(answer));
}

const QList<QPair<const char*, QAccessible::TextBoundaryType>> boundaries{
    {"character", QAccessible::CharBoundary},      {"word", QAccessible::WordBoundary},
    {"sentence", QAccessible::SentenceBoundary},   {"line", QAccessible::LineBoundary},
    {"paragraph", QAccessible::ParagraphBoundary}, {"whole", QAccessible::NoBoundary}};

} // namespace

class TextInterfaceTest : public QObject {
    Q_OBJECT

  private:
    FormFixture fixture;
    Watchdog watchdog;

    Answer ask(const QAccessibleTextInterface& text, const char* kind, int offset,
               QAccessible::TextBoundaryType boundary, const char* name, bool qtOwn) {
        const QMap<QString, Query> ours{{"before", &QAccessibleTextInterface::textBeforeOffset},
                                        {"at", &QAccessibleTextInterface::textAtOffset},
                                        {"after", &QAccessibleTextInterface::textAfterOffset}};
        const std::string call = std::string(qtOwn ? "Qt's " : "") + kind + " " + name + " " +
                                 std::to_string(offset) + " of \"" +
                                 text.text(0, text.characterCount()).toStdString() + "\"";
        return watchdog.run(call, [&] {
            int start = -7;
            int end = -7;
            QString found;
            if (qtOwn) {
                // Qt's default implementation, named so that the call is not virtual.
                if (qstrcmp(kind, "before") == 0) {
                    found = text.QAccessibleTextInterface::textBeforeOffset(offset, boundary,
                                                                            &start, &end);
                } else if (qstrcmp(kind, "at") == 0) {
                    found =
                        text.QAccessibleTextInterface::textAtOffset(offset, boundary, &start, &end);
                } else {
                    found = text.QAccessibleTextInterface::textAfterOffset(offset, boundary, &start,
                                                                           &end);
                }
            } else {
                found =
                    (text.*ours.value(QString::fromLatin1(kind)))(offset, boundary, &start, &end);
            }
            // Qt's "nothing before the first word" comes as -1..0.
            if (found.isEmpty() && (start == -1 || end == -1)) {
                start = end = -1;
            }
            return Answer{found, start, end};
        });
    }

    // Every kind, boundary and offset, from three before the text to one past its end. Where
    // Qt's own answers come at all and make sense (texts that begin with a word), they are the
    // answers; everywhere the pieces must cut the text without gap or overlap. In a memo a
    // character is what one shown character is said as: a word ("mal") or a pause of one blank or
    // comma, never a word with its pause.
    void checkEveryOffset(const QAccessibleTextInterface& text, bool likeQt,
                          bool wordCharacters = false) {
        const QString content = text.text(0, text.characterCount());
        const auto length = static_cast<int>(content.size());
        for (const auto& [name, boundary] : boundaries) {
            for (int offset = -3; offset <= length + 1; ++offset) {
                if (offset == -2) {
                    continue; // the caret, checked by the caller
                }
                const Answer before = ask(text, "before", offset, boundary, name, false);
                const Answer at = ask(text, "at", offset, boundary, name, false);
                const Answer after = ask(text, "after", offset, boundary, name, false);
                const QByteArray where =
                    QStringLiteral("%1 at %2 of \"%3\": before %4, at %5, after %6")
                        .arg(QString::fromLatin1(name))
                        .arg(offset)
                        .arg(content, described(before), described(at), described(after))
                        .toUtf8();
                const Answer none{{}, -1, -1};
                const int position = offset == -1 ? length : offset;
                if (content.isEmpty() || position < 0 || position > length) {
                    QVERIFY2(before == none && at == none && after == none, where);
                    continue;
                }
                for (const Answer& answer : {before, at, after}) {
                    QVERIFY2(
                        answer == none ||
                            (0 <= answer.start && answer.start <= answer.end &&
                             answer.end <= length &&
                             answer.text == content.mid(answer.start, answer.end - answer.start)),
                        where);
                }
                if (boundary == QAccessible::NoBoundary) {
                    QVERIFY2(at == (Answer{content, 0, length}) && before == none && after == none,
                             where);
                    continue;
                }
                const bool lines = boundary == QAccessible::LineBoundary ||
                                   boundary == QAccessible::ParagraphBoundary;
                if (position < length) {
                    // The piece holds the offset; the pieces before and after it touch it.
                    QVERIFY2(at.start <= position && position < at.end, where);
                    QVERIFY2(before == none ? at.start == 0 : before.end == at.start, where);
                    if (lines && content.endsWith(u'\n') && at.end == length) {
                        // After the last line the empty one that its line feed begins.
                        QVERIFY2((after == Answer{{}, length, length}), where);
                    } else {
                        QVERIFY2(after == none ? at.end == length : after.start == at.end, where);
                    }
                    if (boundary == QAccessible::CharBoundary && !wordCharacters) {
                        QVERIFY2(at.end - at.start == 1, where);
                    }
                    if (boundary == QAccessible::CharBoundary && wordCharacters) {
                        const bool pause =
                            at.text == u" "_s || at.text == u","_s || at.text == u"\n"_s;
                        QVERIFY2(pause || (!at.text.contains(u' ') && !at.text.contains(u',') &&
                                           !at.text.contains(u'\n')),
                                 where);
                    }
                    if (lines) {
                        QVERIFY2(!at.text.chopped(1).contains(u'\n'), where);
                    }
                } else if (boundary == QAccessible::CharBoundary) {
                    QVERIFY2(at == none && after == none, where);
                    QVERIFY2(before.end == length && before.start < length, where);
                } else if (lines && content.endsWith(u'\n')) {
                    // The caret on the empty line after the last line feed.
                    QVERIFY2((at == Answer{{}, length, length}) && after == none, where);
                } else {
                    // The piece the caret stands at the end of.
                    QCOMPARE(at, ask(text, "at", length - 1, boundary, name, false));
                    QVERIFY2(after == none, where);
                }
                if (boundary == QAccessible::WordBoundary && position < length) {
                    // A word and what follows it up to the next word; before the first word,
                    // what stands there.
                    const QString piece = at.text;
                    const auto word = std::find_if_not(
                        piece.begin(), piece.end(), [](QChar c) { return c.isLetterOrNumber(); });
                    QVERIFY2(std::none_of(word, piece.end(),
                                          [](QChar c) { return c.isLetterOrNumber(); }),
                             where);
                    QVERIFY2(word != piece.begin() || at.start == 0, where);
                }
                if (likeQt && boundary != QAccessible::WordBoundary &&
                    !(wordCharacters && boundary == QAccessible::CharBoundary)) {
                    // At the end Qt skips a final mark or line feed; the last piece is that.
                    if (position < length || content.back().isLetterOrNumber()) {
                        QCOMPARE(before, ask(text, "before", offset, boundary, name, true));
                    }
                    QCOMPARE(after, ask(text, "after", offset, boundary, name, true));
                    if (position < length) {
                        QCOMPARE(at, ask(text, "at", offset, boundary, name, true));
                    }
                }
            }
        }
    }

    // -2 stands for the caret.
    static void checkCaret(QAccessibleTextInterface& text, QAccessible::TextBoundaryType boundary) {
        int start = 0;
        int end = 0;
        int caretStart = 0;
        int caretEnd = 0;
        QCOMPARE(text.textAtOffset(-2, boundary, &start, &end),
                 text.textAtOffset(text.cursorPosition(), boundary, &caretStart, &caretEnd));
        QCOMPARE(start, caretStart);
        QCOMPARE(end, caretEnd);
    }

    // Texts that begin with a word: Qt's own answers come, except at the end.
    static bool qtAnswers(const QString& text) {
        return !text.isEmpty() && text.front().isLetterOrNumber() && !text.contains(u'!');
    }

    static void addTexts() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "7", "0012", "12 34", "11  Rest 1", "Division durch 0!",
                                 "Zahl 2 > Zahl 1", " a,  b. C d! ", "1-2"}) {
            QTest::addRow("\"%s\"", text) << QString::fromUtf8(text);
        }
    }

  private slots:
    void initTestCase() { QVERIFY(fixture.start()); }

    void cleanupTestCase() { fixture.stop(); }

    void everyField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        for (const char* field : {"Zahl1Edit", "Zahl2Edit", "ErgebnisEdit"}) {
            for (const char* text : {"", "7", "0012", "12 34", "11  Rest 1", "Division durch 0!",
                                     "Zahl 2 > Zahl 1", " a,  b. C d! "}) {
                QTest::addRow("%s: \"%s\"", field, text) << field << QString::fromUtf8(text);
            }
        }
    }

    void everyField() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        // In base 10 a field's text is the number a screen reader reads; outside it, see below.
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(10);
        auto* edit = fixture.control<QLineEdit>(field);
        edit->setText(text);
        edit->setCursorPosition(static_cast<int>(text.size() / 2));
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(edit)->textInterface();
        QVERIFY(accessible != nullptr);
        checkEveryOffset(*accessible, qtAnswers(text));
        QCOMPARE(accessible->cursorPosition(), edit->cursorPosition());
        checkCaret(*accessible, QAccessible::WordBoundary);
    }

    // Outside base 10 a screen reader gets the digits one by one, however it reads the field; the
    // caret, the selection and each character are the shown ones, at their places in those
    // words. The result field is in the base its command worked in.
    void digitsOutsideBase10_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Zahl 1, base 5") << "Zahl1Edit" << 5 << "1234"
                                        << "1 2 3 4" << QStringList{u"1 2 3 4"_s};
        QTest::newRow("Zahl 2, base 2, two words") << "Zahl2Edit" << 2 << "10 01"
                                                   << "1 0 0 1" << QStringList{u"1 0 "_s, u"0 1"_s};
        QTest::newRow("Zahl 1, base 8, a letter") << "Zahl1Edit" << 8 << "7a77"
                                                  << "7a7 7" << QStringList{u"7a7 7"_s};
        QTest::newRow("Ergebnis, base 5") << "ErgebnisEdit" << 5 << "2142"
                                          << "2 1 4 2" << QStringList{u"2 1 4 2"_s};
    }

    void digitsOutsideBase10() {
        QFETCH(QString, field);
        QFETCH(int, base);
        QFETCH(QString, text);
        QFETCH(QString, spoken);
        QFETCH(QStringList, words);
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(base);
        auto* edit = fixture.control<QLineEdit>(field);
        if (field == u"ErgebnisEdit"_s) {
            // 2142 of base 5 as a sum, worked out by the command itself.
            fixture.control<QLineEdit>(QStringLiteral("Zahl1Edit"))->setText(u"2142"_s);
            fixture.control<QLineEdit>(QStringLiteral("Zahl2Edit"))->setText(u"0"_s);
            fixture.control<QAbstractButton>(QStringLiteral("PlusSpeedButton"))->click();
            QCOMPARE(edit->text(), text);
        } else {
            edit->setText(text);
        }
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* textInterface = accessible->textInterface();
        QCOMPARE(textInterface->text(0, textInterface->characterCount()), spoken);
        QCOMPARE(accessible->text(QAccessible::Value), spoken);
        // Each shown character, and nothing but it, where the caret before it stands.
        for (int shown = 0; shown < text.size(); ++shown) {
            edit->setCursorPosition(shown);
            int start = -1;
            int end = -1;
            QCOMPARE(textInterface->textAtOffset(textInterface->cursorPosition(),
                                                 QAccessible::CharBoundary, &start, &end),
                     text.mid(shown, 1));
            QCOMPARE(spoken.mid(start, end - start), text.mid(shown, 1));
            // Back from the spoken place to the same shown one.
            textInterface->setCursorPosition(textInterface->cursorPosition());
            QCOMPARE(edit->cursorPosition(), shown);
        }
        edit->setCursorPosition(static_cast<int>(text.size()));
        QCOMPARE(textInterface->cursorPosition(), spoken.size());
        // Word by word, as Ctrl+Right moves over the shown words.
        QStringList heard;
        for (int offset = 0; offset < textInterface->characterCount();) {
            int start = -1;
            int end = -1;
            heard << textInterface->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
            offset = end;
        }
        QCOMPARE(heard, words);
        // The whole text selected, as Tab leaves it: all of the spoken words.
        edit->selectAll();
        int start = -1;
        int end = -1;
        textInterface->selection(0, &start, &end);
        QCOMPARE(textInterface->text(start, end), spoken);
        textInterface->setSelection(0, 0, 1);
        QCOMPARE(edit->selectedText(), text.left(1));
    }

    void baseField_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("8") << "8";
        QTest::newRow("10") << "10";
        QTest::newRow("emptied") << "";
    }

    // The base field's editor, through the spin box a screen reader sees.
    void baseField() {
        QFETCH(QString, text);
        auto* base = fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"));
        base->setFocus();
        base->selectAll();
        QTest::keyClick(base, Qt::Key_Delete);
        QTest::keyClicks(base, text);
        QCOMPARE(base->text(), text);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(base);
        QCOMPARE(accessible->role(), QAccessible::SpinBox);
        QVERIFY(accessible->textInterface() != nullptr);
        QVERIFY(accessible->valueInterface() != nullptr);
        checkEveryOffset(*accessible->textInterface(), qtAnswers(text));
    }

    void everyMemo_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<Rechenart>("rechenart");
        for (const char* memo : {"BasenMemo", "UmrechnungswegMemo", "RechenwegMemo"}) {
            QTest::addRow("%s: 1000 - 1 in base 5", memo) << memo << 5 << "1000"
                                                          << "1" << Rechenart::Differenz;
            QTest::addRow("%s: 12 * 7 in base 8", memo) << memo << 8 << "12"
                                                        << "7" << Rechenart::Produkt;
            QTest::addRow("%s: 1234 / 7 in base 10", memo) << memo << 10 << "1234"
                                                           << "7" << Rechenart::Quotient;
        }
    }

    // The Verlauf's bases, way of conversion and working, as a screen reader gets them: their
    // spoken lines.
    void everyMemo() {
        QFETCH(QString, memo);
        QFETCH(int, basis);
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(Rechenart, rechenart);
        TVerlaufPanel* panel = fixture.form->VerlaufPanel;
        const Ergebnis ergebnis = rechenart == Rechenart::Differenz ? Ergebnis{"444"}
                                  : rechenart == Rechenart::Produkt ? Ergebnis{"106"}
                                                                    : Ergebnis{"176", "2"};
        panel->hinzufuegen({zahl1.toStdString(), zahl2.toStdString(), rechenart, basis, ergebnis});
        if (!panel->isVisible()) {
            QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        }
        auto* control = fixture.control<ZeilenMemo>(memo);
        QVERIFY(!control->toPlainText().isEmpty());
        QTextCursor caret = control->textCursor();
        caret.setPosition(static_cast<int>(control->toPlainText().size() / 2));
        control->setTextCursor(caret);
        QAccessibleTextInterface* accessible =
            QAccessible::queryAccessibleInterface(control)->textInterface();
        QVERIFY(accessible != nullptr);
        checkEveryOffset(*accessible, qtAnswers(accessible->text(0, accessible->characterCount())),
                         true);
        checkCaret(*accessible, QAccessible::LineBoundary);
        checkCaret(*accessible, QAccessible::CharBoundary);
    }

    void heardByCharacter_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("basis");
        QTest::addColumn<QString>("zahl1");
        QTest::addColumn<QString>("zahl2");
        QTest::addColumn<Rechenart>("rechenart");
        QTest::addColumn<Ergebnis>("ergebnis");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QStringList>("heard");
        const QString durch = zusammen(u"geteilt durch"_s);
        // "Aufgabe   1 2 3 4 : 7 = 1 7 6  Rest 2  in Basis 10": at the line's start its word,
        // then each sign a word, "Rest" one, no blank heard; the base's name spelt.
        QTest::newRow("the task of a quotient")
            << "RechenwegMemo" << 10 << "1234"
            << "7" << Rechenart::Quotient << Ergebnis{"176", "2"} << 0
            << QStringList{"Aufgabe", "1", "2", "3", "4", durch, "7", "ist", "1", "7", "6", "Rest",
                           "2",       "i", "n", "B", "a", "s",   "i", "s",   "1", "0", "\n"};
        // "Vielfaches  −4 9": the minus a word.
        QTest::newRow("a multiple taken away")
            << "RechenwegMemo" << 10 << "1234"
            << "7" << Rechenart::Quotient << Ergebnis{"176", "2"} << 4
            << QStringList{"Vielfaches", "minus", "4", "9", "\n"};
        // "Probe   2 · 5 + 1 = 1 2 + 1 = 1 3", the working's last line: nothing after its end.
        QTest::newRow("the Probe")
            << "RechenwegMemo" << 8 << "13"
            << "5" << Rechenart::Quotient << Ergebnis{"2", "1"} << 4
            << QStringList{"Probe", "2",    "mal", "5",   "plus", "1", "ist", "1",
                           "2",     "plus", "1",   "ist", "1",    "3", ""};
        // "Strich  ──────": one stop, heard as its word, then the line's end.
        QTest::newRow("a rule") << "RechenwegMemo" << 8 << "12"
                                << "7" << Rechenart::Summe << Ergebnis{"21"} << 4
                                << QStringList{"Strich", "\n"};
        // "Entbündeln        4 10": a mark of two digits one stop, heard digit by digit.
        QTest::newRow("a borrowed bundle's mark") << "RechenwegMemo" << 5 << "1000"
                                                  << "1" << Rechenart::Differenz << Ergebnis{"444"}
                                                  << 2 << QStringList{"Entbündeln", "4", "1", "\n"};
        // "Stelle  8¹  8⁰": the exponent heard with its base's power, no blank.
        QTest::newRow("the table's powers")
            << "UmrechnungswegMemo" << 8 << "12"
            << "1" << Rechenart::Produkt << Ergebnis{"12"} << 1
            << QStringList{"Stelle", zusammen(u"hoch 1"_s), "8", zusammen(u"hoch 0"_s), "\n"};
        // "Summe  8 + 2 = 10"
        QTest::newRow("the table's sum") << "UmrechnungswegMemo" << 8 << "12"
                                         << "1" << Rechenart::Produkt << Ergebnis{"12"} << 5
                                         << QStringList{"Summe", "plus", "2", "ist", "10", "\n"};
        // "Ablesen  Reste von unten nach oben gelesen: 1 0 1": the colon passed over, not
        // heard as a pause ("Komma").
        QTest::newRow("the remainders read upwards")
            << "UmrechnungswegMemo" << 10 << "5"
            << "1" << Rechenart::Produkt << Ergebnis{"5"} << 4
            << QStringList{"Ablesen", "Reste", "von", "unten", "nach", "oben",
                           "gelesen", "1",     "0",   "1",     "\n"};
        // "Basis 8 (gerechnet): 6  Rest 1": each word once, the bracket and colon passed over.
        QTest::newRow("the bases' head, the entry's own")
            << "BasenMemo" << 8 << "15"
            << "2" << Rechenart::Quotient << Ergebnis{"6", "1"} << 6
            << QStringList{"Basis", "8", "gerechnet", "6", "Rest", "1", "\n"};
        // "Basis 2: 110  Rest 1"
        QTest::newRow("the bases' head")
            << "BasenMemo" << 8 << "15"
            << "2" << Rechenart::Quotient << Ergebnis{"6", "1"} << 0
            << QStringList{"Basis", "2", "1", "1", "0", "Rest", "1", "\n"};
        // "Ergebnis  Basis 10: 6  Rest 1", the way's last line: "Rest" heard by character too.
        QTest::newRow("the way's result with its remainder")
            << "UmrechnungswegMemo" << 8 << "15"
            << "2" << Rechenart::Quotient << Ergebnis{"6", "1"} << 12
            << QStringList{"Ergebnis", "Basis", "10", "6", "Rest", "1", ""};
        // "Basis 8 (gerechnet): 1  Rest 5": "Rest" a word.
        QTest::newRow("a remainder among all the bases")
            << "BasenMemo" << 8 << "15"
            << "2" << Rechenart::Quotient << Ergebnis{"6", "1"} << 6 << QStringList{};
    }

    // By character, as Orca reads it at each Right from the line's start: the piece at the
    // caret, each shown character said as its words.
    void heardByCharacter() {
        QFETCH(QString, memo);
        QFETCH(int, basis);
        QFETCH(QString, zahl1);
        QFETCH(QString, zahl2);
        QFETCH(Rechenart, rechenart);
        QFETCH(Ergebnis, ergebnis);
        QFETCH(int, zeile);
        QFETCH(QStringList, heard);
        TVerlaufPanel* panel = fixture.form->VerlaufPanel;
        panel->hinzufuegen({zahl1.toStdString(), zahl2.toStdString(), rechenart, basis, ergebnis});
        if (!panel->isVisible()) {
            QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        }
        if (memo == u"UmrechnungswegMemo"_s) {
            // The way into base 10, or from it into base 2, whatever an earlier row chose.
            auto* basen = fixture.control<ZeilenMemo>(u"BasenMemo"_s);
            QTextCursor ziel = basen->textCursor();
            ziel.setPosition(basen->document()->findBlockByNumber(basis == 10 ? 0 : 8).position());
            basen->setTextCursor(ziel);
        }
        auto* control = fixture.control<ZeilenMemo>(memo);
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(control)->textInterface();
        control->setFocus();
        QTextCursor caret = control->textCursor();
        caret.setPosition(control->document()->findBlockByNumber(zeile).position());
        control->setTextCursor(caret);
        QStringList said;
        const auto say = [&] {
            int start = 0;
            int end = 0;
            said << text->textAtOffset(text->cursorPosition(), QAccessible::CharBoundary, &start,
                                       &end);
        };
        say();
        if (heard.isEmpty()) {
            // Among all the bases every character is a stop: "Rest" is one word at each.
            const QString shown = control->document()->findBlockByNumber(zeile).text();
            const qsizetype rest = shown.indexOf(u"Rest"_s);
            QVERIFY(rest > 0);
            for (qsizetype i = rest; i < rest + 4; ++i) {
                caret.setPosition(control->document()->findBlockByNumber(zeile).position() +
                                  static_cast<int>(i));
                control->setTextCursor(caret);
                said.clear();
                say();
                QCOMPARE(said, QStringList{u"Rest"_s});
            }
            return;
        }
        while (control->textCursor().block().blockNumber() == zeile &&
               !control->textCursor().atBlockEnd()) {
            QTest::keyClick(control, Qt::Key_Right);
            say();
        }
        QVERIFY2(said == heard, qPrintable(u"heard: "_s + said.join(u'|')));
    }

    // Where a screen reader's review or a magnifier looks for a character: each shown one, by
    // its spoken offset, on the screen where the control draws it, and a point a quarter into it
    // back to the same offset.
    void charactersStandWhereTheyAreShown_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("Zahl 1, base 5") << "Zahl1Edit";
        QTest::newRow("base field") << "StellenwertSpinEdit";
        QTest::newRow("working") << "RechenwegMemo";
    }

    void charactersStandWhereTheyAreShown() {
        QFETCH(QString, control);
        fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"))->setValue(5);
        fixture.control<QLineEdit>(QStringLiteral("Zahl1Edit"))->setText(u"1234"_s);
        TVerlaufPanel* panel = fixture.form->VerlaufPanel;
        panel->hinzufuegen({"1234", "3", Rechenart::Produkt, 5, Ergebnis{"4312"}});
        if (!panel->isVisible()) {
            QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        }
        if (control == u"StellenwertSpinEdit"_s) {
            fixture.control<QSpinBox>(control)->setValue(10); // two characters
        }
        auto* widget = fixture.control<QWidget>(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QAccessibleTextInterface* text = accessible->textInterface();
        // The shown characters of the first line and where the caret before each stands.
        QList<std::function<void()>> caretTo;
        QString shown;
        if (auto* memo = qobject_cast<ZeilenMemo*>(widget)) {
            shown = memo->document()->firstBlock().text();
            for (int place = 0; place < shown.size(); ++place) {
                caretTo << [memo, place] {
                    QTextCursor cursor = memo->textCursor();
                    cursor.setPosition(place);
                    memo->setTextCursor(cursor);
                };
            }
        } else {
            QLineEdit* line = widget->findChild<QLineEdit*>();
            line = line != nullptr ? line : qobject_cast<QLineEdit*>(widget);
            shown = line->text();
            for (int place = 0; place < shown.size(); ++place) {
                caretTo << [line, place] { line->setCursorPosition(place); };
            }
        }
        QVERIFY(shown.size() >= 2);
        const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        int previousLeft = -1;
        for (int place = 0; place < shown.size(); ++place) {
            caretTo.at(place)();
            const int offset = text->cursorPosition();
            const QByteArray where = QStringLiteral("\"%1\" at %2, spoken %3")
                                         .arg(shown)
                                         .arg(place)
                                         .arg(offset)
                                         .toUtf8();
            const QRect character = text->characterRect(offset);
            QVERIFY2(!character.isEmpty() && onScreen.contains(character.center()), where);
            QVERIFY2(character.left() > previousLeft, where);
            previousLeft = character.left();
            if (shown.at(place) != u' ' && character.width() >= 4) {
                const QPoint inside(character.left() + character.width() / 4,
                                    character.center().y());
                QVERIFY2(text->offsetAtPoint(inside) == offset, where);
            }
        }
        QCOMPARE(text->characterRect(text->characterCount()), QRect());
        QCOMPARE(text->characterRect(-1), QRect());
        QCOMPARE(text->offsetAtPoint(onScreen.topLeft() - QPoint(5, 5)), -1);
    }

    // A screen reader's edits, selections and scrolls in the spoken offsets reach the shown
    // characters they stand for.
    void editsReachTheShownCharacters() {
        auto* base = fixture.control<QSpinBox>(QStringLiteral("StellenwertSpinEdit"));
        base->setValue(5);
        auto* zahl1 = fixture.control<QLineEdit>(QStringLiteral("Zahl1Edit"));
        zahl1->setText(u"1234"_s);
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(zahl1);
        QAccessibleEditableTextInterface* editable = field->editableTextInterface();
        QAccessibleTextInterface* text = field->textInterface();
        QCOMPARE(text->text(0, text->characterCount()), u"1 2 3 4"_s);
        auto* answering = dynamic_cast<AnsweredEdit*>(field);
        QVERIFY(answering != nullptr);
        QCOMPARE(answering->copiedText(2, 5), u"23"_s); // "2 3": the digits, no blank
        editable->deleteText(2, 3);                     // the 2
        QCOMPARE(zahl1->text(), u"134"_s);
        editable->insertText(text->characterCount(), u"0"_s);
        QCOMPARE(zahl1->text(), u"1340"_s);
        text->addSelection(2, 5); // "3 4"
        QCOMPARE(zahl1->selectedText(), u"34"_s);
        text->removeSelection(0);
        QVERIFY(!zahl1->hasSelectedText());
        text->scrollToSubstring(4, 5); // the 4
        QCOMPARE(zahl1->cursorPosition(), 2);
        int start = -1;
        int end = -1;
        QCOMPARE(text->attributes(3, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, text->characterCount());

        // The base field: its value's bounds, and its editor's edits by the field's own rule.
        QAccessibleInterface* spin = QAccessible::queryAccessibleInterface(base);
        QAccessibleValueInterface* value = spin->valueInterface();
        QCOMPARE(value->currentValue().toInt(), 5);
        QCOMPARE(value->minimumValue().toInt(), 2);
        QCOMPARE(value->maximumValue().toInt(), 10);
        QCOMPARE(value->minimumStepSize().toInt(), 1);
        value->setCurrentValue(7);
        QCOMPARE(base->value(), 7);
        QVERIFY(spin->state().editable);
        QCOMPARE(spin->text(QAccessible::Value), u"7"_s);
        // The caption's key is in the description already; the caption, "Stellenwert:", would be
        // read before the name, colon and all.
        QVERIFY(spin->text(QAccessible::Accelerator).isEmpty());
        QVERIFY(!spin->text(QAccessible::Description).isEmpty());
        for (const auto& relation : spin->relations(QAccessible::AllRelations)) {
            QVERIFY(relation.second != QAccessible::Label);
        }
        QCOMPARE(dynamic_cast<AnsweredEdit*>(spin)->copiedText(0, 1), u"7"_s);
        spin->editableTextInterface()->insertText(0, u"1"_s); // 17: no base
        QCOMPARE(base->text(), u"7"_s);
        spin->editableTextInterface()->replaceText(0, 1, u"10"_s);
        QCOMPARE(base->text(), u"10"_s);

        // The working's lines: a selection in the spoken words is the shown one, and back.
        TVerlaufPanel* panel = fixture.form->VerlaufPanel;
        panel->hinzufuegen({"1234", "3", Rechenart::Produkt, 5, Ergebnis{"4312"}});
        if (!panel->isVisible()) {
            QTest::keyClick(fixture.form.get(), Qt::Key_H, Qt::ControlModifier);
        }
        auto* memo = fixture.control<ZeilenMemo>(QStringLiteral("RechenwegMemo"));
        QAccessibleTextInterface* lines =
            QAccessible::queryAccessibleInterface(memo)->textInterface();
        const int second = memo->gesprochenBei(memo->document()->firstBlock().next().position());
        lines->addSelection(0, second);
        QCOMPARE(lines->selectionCount(), 1);
        QCOMPARE(memo->textCursor().selectionStart(), 0);
        QCOMPARE(memo->textCursor().selectionEnd(),
                 memo->document()->firstBlock().next().position());
        lines->selection(0, &start, &end);
        QCOMPARE(start, 0);
        QVERIFY(end <= second && end > second - 3);
        lines->removeSelection(0);
        QCOMPARE(lines->selectionCount(), 0);
        lines->scrollToSubstring(second, second + 1);
        QCOMPARE(memo->textCursor().position(), memo->document()->firstBlock().next().position());
        QCOMPARE(lines->attributes(second, &start, &end), QString());
        QCOMPARE(end, lines->characterCount());
        QCOMPARE(QAccessible::queryAccessibleInterface(memo)->text(QAccessible::Value),
                 lines->text(0, lines->characterCount()));
    }

    // Any text, with lines, as a multi-line panel hands it over.
    void anyText_data() {
        addTexts();
        QTest::newRow("lines") << "Basis 2: 1010\nBasis 3: 101";
        QTest::newRow("final line feed") << "Basis 2: 1010\nBasis 3: 101\n";
        QTest::newRow("empty lines") << "\n\nx\n";
        QTest::newRow("sentences") << "Eingabe unkorrekt. Zeichen 3: kein Ziffer.\nNoch eins!";
    }

    void anyText() {
        QFETCH(QString, text);
        // The text interface a panel would have, over textSpan.
        class Panel : public QtAnswers {
          public:
            using QtAnswers::QtAnswers;
            QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                     int* end) const override {
                return answer(offset, boundary, Relative::before, start, end);
            }
            QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                 int* end) const override {
                return answer(offset, boundary, Relative::at, start, end);
            }
            QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                    int* end) const override {
                return answer(offset, boundary, Relative::after, start, end);
            }

          private:
            QString answer(int offset, QAccessible::TextBoundaryType boundary, Relative where,
                           int* start, int* end) const {
                const TextSpan span =
                    textSpan(text(0, characterCount()), offset, boundary, where, 0);
                *start = span.start;
                *end = span.end;
                return span.text;
            }
        };
        checkEveryOffset(Panel(text), qtAnswers(text));
    }
};

QTEST_MAIN(TextInterfaceTest)
#include "text_interface_test.moc"
