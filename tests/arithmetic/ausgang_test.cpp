// SPDX-License-Identifier: GPL-3.0-or-later
#include "ausgang.h"
#include "counting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Table tests of a whole calculation as a command runs it: two typed texts, an operation and a
// base go into ausrechnen, and the Rechnung that comes back is compared field by field. Each row
// holds the inputs first, then the operands as they should come back, normalised or left as typed,
// and the text that ausgangText makes of the outcome. A second test looks behind that text at the
// quotient and remainder themselves.
struct CommandCase {
    Rechenart rechenart;
    std::string text1;
    std::string text2;
    int basis;
    bool gelesen;
    std::string zahl1; // as the command read it
    std::string zahl2;
    std::string shown; // the result field's text
};

TEST(Ausrechnen, ChecksEachRuleOnceAndRunsTheOperationOnlyThen) {
    using R = Rechenart;
    const std::vector<CommandCase> cases = {
        {R::Summe, "007", "1", 8, true, "7", "1", "10"},
        {R::Summe, "", "", 10, true, "0", "0", "0"},
        {R::Produkt, "12", "", 10, true, "12", "0", "0"},
        {R::Summe, "8", "1", 8, false, "8", "1", "Eingabe unkorrekt"},
        {R::Produkt, "1\n", "01", 10, false, "1\n", "01", "Eingabe unkorrekt"},
        {R::Differenz, "012", "13", 10, true, "12", "13", "Zahl 2 > Zahl 1"},
        {R::Differenz, "13", "013", 10, true, "13", "13", "0"},
        {R::Differenz, "9", "10", 10, true, "9", "10", "Zahl 2 > Zahl 1"},
        {R::Differenz, "9", "a", 10, false, "9", "a", "Eingabe unkorrekt"},
        {R::Quotient, "100", "7", 10, true, "100", "7", "14  Rest 2"},
        {R::Quotient, "5", "000", 10, true, "5", "0", "Division durch 0!"},
        {R::Quotient, "5", "", 10, true, "5", "0", "Division durch 0!"},
        // A second field of zeros names the division by 0 even beside a bad first field...
        {R::Quotient, "x", "00", 10, false, "x", "00", "Division durch 0!"},
        // ...and only in a division.
        {R::Produkt, "x", "00", 10, false, "x", "00", "Eingabe unkorrekt"},
        {R::Quotient, "0", "0x", 10, false, "0", "0x", "Eingabe unkorrekt"},
    };
    for (const auto& c : cases) {
        // No guard sets the base here, so the value found before the call is what must be there
        // after it. The rows use both 8 and 10, so one of them differs from the current base
        // whatever that is.
        const int before = stellenwert;
        const Rechnung rechnung = ausrechnen(c.rechenart, c.text1, c.text2, c.basis);
        const std::string where = rechenzeichen(c.rechenart) + " of \"" + c.text1 + "\", \"" +
                                  c.text2 + "\" in base " + std::to_string(c.basis);
        EXPECT_EQ(rechnung.gelesen, c.gelesen) << where;
        EXPECT_EQ(rechnung.zahl1, c.zahl1) << where;
        EXPECT_EQ(rechnung.zahl2, c.zahl2) << where;
        EXPECT_EQ(ausgangText(rechnung.ausgang), c.shown) << where;
        EXPECT_EQ(rechnung.ausgang.basis, c.basis) << where;
        EXPECT_EQ(stellenwert, before) << where << ": the base it borrowed leaked";
    }
}

TEST(Ausrechnen, KeepsTheQuotientAndItsRemainderApart) {
    // Ten by three in binary digits: 1010 : 11 gives 11 and leaves 1.
    const Rechnung rechnung = ausrechnen(Rechenart::Quotient, "1010", "11", 2);
    // The next line dereferences the pointer, so a null one has to end the test here.
    ASSERT_NE(rechnung.ausgang.ergebnis(), nullptr);
    EXPECT_EQ(*rechnung.ausgang.ergebnis(), (Ergebnis{"11", "1"}));
    EXPECT_FALSE(rechnung.ausgang.ist(Meldung::DivisionDurchNull));
}

} // namespace
