// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a learner's answer: per operation a table of answers with the verdict each gets
// (right ones in their forms, each typical mistake, bad characters, lengths), and for every
// place of some results every other digit there, which must be named at exactly that place.
#include "counting.h"
#include "operation_result.h"
#include "pruefen.h"
#include "rechenweg.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

// Runs learners' answers through pruefen and umrechnungPruefen and compares the verdicts. The
// helper rechnung builds an exercise together with its result, a table pairs it with answers, and
// pruefeFaelle checks the verdict, the part of the answer, the place and the digits for each row.
// Places count from 1 at the right, and 0 stands where a verdict names no single place. After the
// tables, most tests look at the optional details of a verdict, such as the column or the division
// step. The base in stellenwert is shared by all of this and must come out of pruefen unchanged.
struct Fall {
    Pruefrechnung rechnung;
    std::string antwort;
    Befund befund;
    Pruefteil teil = Pruefteil::Zahl;
    std::size_t stelle = 0;
    std::string soll{};
    std::string geschrieben{};
};

// Writes the exercise, the answer and the verdict received into one line for the trace. The enums
// appear as their numbers, because they have no text form here.
std::string gezeigt(const Fall& fall, const Urteil& urteil) {
    return "base " + std::to_string(fall.rechnung.basis) + " " + fall.rechnung.zahl1 + " " +
           rechenzeichen(fall.rechnung.rechenart) + " " + fall.rechnung.zahl2 + ", answer \"" +
           fall.antwort + "\": befund " + std::to_string(static_cast<int>(urteil.befund)) +
           ", teil " + std::to_string(static_cast<int>(urteil.teil)) + ", stelle " +
           std::to_string(urteil.stelle) + ", soll \"" + urteil.soll + "\", geschrieben \"" +
           urteil.geschrieben + "\"";
}

void pruefeFaelle(const std::vector<Fall>& faelle) {
    for (const Fall& fall : faelle) {
        // Read anew for each row, so a base left behind by one answer is reported at that row and
        // not again at the following ones.
        const int vorher = stellenwert;
        const Urteil urteil = pruefen(fall.rechnung, fall.antwort);
        SCOPED_TRACE(gezeigt(fall, urteil));
        EXPECT_EQ(stellenwert, vorher);
        EXPECT_EQ(urteil.befund, fall.befund);
        // For a right answer the other fields are not looked at, so the rows leave them out.
        if (fall.befund == Befund::Richtig) {
            continue;
        }
        EXPECT_EQ(urteil.teil, fall.teil);
        EXPECT_EQ(urteil.stelle, fall.stelle);
        // Naming either digit makes both count, so an empty one beside it is a claim of its own:
        // soll "1" with geschrieben "" says that nothing was written there. Rows that name
        // neither, such as the shifted partial products, leave both unchecked.
        if (!fall.soll.empty() || !fall.geschrieben.empty()) {
            EXPECT_EQ(urteil.soll, fall.soll);
            EXPECT_EQ(urteil.geschrieben, fall.geschrieben);
        }
    }
}

// Builds an exercise with its result. The base is the exercise's own while ergebnisVon computes
// and 8 afterwards, so exercises in another base reach pruefen with a current base that is not
// theirs.
Pruefrechnung rechnung(int basis, const std::string& a, Rechenart art, const std::string& b) {
    stellenwert = basis;
    Pruefrechnung r{a, b, art, basis, ergebnisVon(a, b, art, basis)};
    stellenwert = 8;
    return r;
}

using enum Befund;

TEST(Pruefen, Summe) {
    // 432 + 343 = 1330 in base 5: a carry out of every place but the last.
    const Pruefrechnung fuenf = rechnung(5, "432", Rechenart::Summe, "343");
    const Pruefrechnung acht = rechnung(8, "7", Rechenart::Summe, "5");   // 14
    const Pruefrechnung zehn = rechnung(10, "95", Rechenart::Summe, "8"); // 103
    // At place 3 the column is 4 + 3 + 1 = 13 in base 5. Without the carry it is 12, so a written
    // 2 counts as a forgotten carry, while a wrong units digit, which no carry reaches, is a plain
    // Ziffer. In base 8, 7 + 5 is 14, and "12" is the sum as base 10 has it. Leading zeros do not
    // count towards the length: forty of them before 1330 pass, but 41 digits without any are too
    // long.
    pruefeFaelle({
        {fuenf, "1330", Richtig},
        {fuenf, "0001330", Richtig},
        {fuenf, " 1 3 3 0 ", Richtig},
        {fuenf, "\t1330\n", Richtig},
        {fuenf, "1230", Uebertrag, Pruefteil::Zahl, 3, "3", "2"},
        {fuenf, "1320", Uebertrag, Pruefteil::Zahl, 2, "3", "2"},
        {fuenf, "1331", Ziffer, Pruefteil::Zahl, 1, "0", "1"},
        // 5 is no digit of base 5
        {fuenf, "1335", KeineZiffer, Pruefteil::Zahl, 1, "0", "5"},
        {fuenf, "13a0", KeineZiffer, Pruefteil::Zahl, 2, "3", "a"},
        {fuenf, "1 3 ä 0", KeineZiffer, Pruefteil::Zahl, 2, "3", "ä"},
        {fuenf, "330", ZuWenig, Pruefteil::Zahl, 4, "1", ""},
        {fuenf, "21330", ZuViel, Pruefteil::Zahl, 5, "", "2"},
        {fuenf, "", Leer},
        {fuenf, "   ", Leer},
        {fuenf, std::string(41, '1'), ZuLang},
        {fuenf, std::string(40, '0') + "1330", Richtig},
        {fuenf, std::string(37, '1') + "1330", ZuLang},
        {acht, "14", Richtig},
        {acht, "12", WieZehn, Pruefteil::Zahl, 1, "4", "2"},
        {acht, "4", ZuWenig, Pruefteil::Zahl, 2, "1", ""},
        {zehn, "103", Richtig},
        {zehn, "93", Uebertrag, Pruefteil::Zahl, 2, "0", "9"},
        {zehn, "113", Ziffer, Pruefteil::Zahl, 2, "0", "1"},
    });
}

TEST(Pruefen, SummeNenntDenSchrittDerSpalte) {
    // The answer 1230 is wrong at place 3, where 4 and 3 meet the carry 1 from place 2.
    const Pruefrechnung summe = rechnung(5, "432", Rechenart::Summe, "343");
    const Urteil urteil = pruefen(summe, "1230");
    ASSERT_TRUE(urteil.spalte.has_value());
    EXPECT_EQ(urteil.spalte->ziffern, (std::vector<std::string>{"4", "3"}));
    EXPECT_EQ(urteil.spalte->uebertrag, (std::vector<std::string>{"1"}));
    EXPECT_EQ(urteil.spalte->summe, "13");
    // The working's result line " 1 3 3 0": the 3 of place 3 is its fourth character.
    const std::vector<Zeile> weg =
        rechenweg(summe.zahl1, summe.zahl2, summe.rechenart, summe.basis, summe.ergebnis);
    // Both optionals are dereferenced below, so a missing one must stop the test.
    ASSERT_TRUE(urteil.zeile.has_value() && urteil.zeichen.has_value());
    EXPECT_EQ(weg[*urteil.zeile].art, Art::Ergebnis);
    EXPECT_EQ(weg[*urteil.zeile].text.substr(*urteil.zeichen, 1), "3");
    // Measured from the end, so blanks in front of the line do not matter: 8 characters less index
    // 3 leaves 5.
    EXPECT_EQ(weg[*urteil.zeile].text.size() - *urteil.zeichen, 5U);

    // The verdict carries both readings of 7 + 5: 12 as counted in base 10, and 14 as the column
    // gives it in base 8.
    const Urteil wieZehn = pruefen(rechnung(8, "7", Rechenart::Summe, "5"), "12");
    EXPECT_EQ(wieZehn.zehnerSumme, "12");
    ASSERT_TRUE(wieZehn.spalte.has_value());
    EXPECT_EQ(wieZehn.spalte->summe, "14");
}

TEST(Pruefen, Differenz) {
    const Pruefrechnung einBuendel = rechnung(10, "52", Rechenart::Differenz, "18"); // 34
    const Pruefrechnung kette = rechnung(10, "1000", Rechenart::Differenz, "1");     // 999
    const Pruefrechnung zwei = rechnung(2, "1010", Rechenart::Differenz, "11");      // 111
    // In 52 − 18 the units are 12 − 8 = 4 and the tens 4 − 1 = 3. A 4 in the tens comes from 5 −
    // 1, a 2 from taking the bundle off twice. In 1000 − 1 the bundle travels from the 1 through
    // the zeros, which turn to 9, and nothing is left in front, hence ZuViel for "1999".
    pruefeFaelle({
        {einBuendel, "34", Richtig},
        {einBuendel, "034", Richtig},
        // 8 − 2 taken as written, the smaller from the larger
        {einBuendel, "36", Entbuendeln, Pruefteil::Zahl, 1, "4", "6"},
        // the bundle given to the units not taken off the 5
        {einBuendel, "44", Entbuendeln, Pruefteil::Zahl, 2, "3", "4"},
        {einBuendel, "24", ZweimalEntbuendelt, Pruefteil::Zahl, 2, "3", "2"},
        {einBuendel, "35", Ziffer, Pruefteil::Zahl, 1, "4", "5"},
        {einBuendel, "134", ZuViel, Pruefteil::Zahl, 3, "", "1"},
        {kette, "999", Richtig},
        {kette, "0999", Richtig},
        // 0 − 0 at a place that passes the bundle on
        {kette, "909", Entbuendeln, Pruefteil::Zahl, 2, "9", "0"},
        {kette, "1999", ZuViel, Pruefteil::Zahl, 4, "", "1"},
        {kette, "99", ZuWenig, Pruefteil::Zahl, 3, "9", ""},
        {zwei, "111", Richtig},
        {zwei, "112", KeineZiffer, Pruefteil::Zahl, 1, "1", "2"},
    });
    const Urteil urteil = pruefen(einBuendel, "44");
    ASSERT_TRUE(urteil.abzug.has_value());
    // The four texts are the digit on top, what it stands at once the bundles have moved, the
    // digit taken off and the outcome: 5 has given one away and is 4, and 4 − 1 = 3.
    EXPECT_EQ(*urteil.abzug, (Abzug{"5", "4", "1", "3"}));
    const Urteil einer = pruefen(einBuendel, "36");
    ASSERT_TRUE(einer.abzug.has_value());
    // Here the units have received a bundle: 2 becomes 12, and 12 − 8 = 4.
    EXPECT_EQ(*einer.abzug, (Abzug{"2", "12", "8", "4"}));
    const Urteil ganz = pruefen(kette, "1999");
    ASSERT_TRUE(ganz.abzug.has_value());
    // The leading 1 is given away and becomes 0. The third text is empty because the second number
    // has no digit at this place.
    EXPECT_EQ(*ganz.abzug, (Abzug{"1", "0", "", "0"}));
}

TEST(Pruefen, Produkt) {
    const Pruefrechnung zehn = rechnung(10, "123", Rechenart::Produkt, "45"); // 492, 615: 5535
    const Pruefrechnung fuenf = rechnung(5, "1234", Rechenart::Produkt, "43");
    const Pruefrechnung einstellig = rechnung(8, "17", Rechenart::Produkt, "5"); // 113
    const Pruefrechnung null = rechnung(10, "123", Rechenart::Produkt, "405");   // 492, 0, 615
    // An answer may be the result alone or the partial products followed by it. 492 belongs one
    // place to the left, so both 492 and 4920 are right, but 49200 and 6150 have one zero too
    // many. Wrong totals are traced to such shifts as well: 492 + 615 = 1107 and 4920 + 6150 =
    // 11070. Single digits with blanks between them can also be one number, so "1 2 3 4" is read
    // as 1234. With the factor 405 the line for the 0 is written out as 0 or 000.
    pruefeFaelle({
        {zehn, "5535", Richtig},
        {zehn, "5 5 3 5", Richtig},
        {zehn, "492 615 5535", Richtig},
        {zehn, "492\n615\n5535", Richtig},
        {zehn, "4920 615 5535", Richtig},
        {zehn, "4 9 2  6 1 5  5 5 3 5", Richtig},
        {zehn, "492 625 5535", Teilprodukt, Pruefteil::Teilprodukt, 2, "1", "2"},
        {zehn, "482 615 5535", Teilprodukt, Pruefteil::Teilprodukt, 3, "9", "8"},
        {zehn, "92 615 5535", ZuWenig, Pruefteil::Teilprodukt, 4, "4", ""},
        {zehn, "492 6150 5535", Verschoben, Pruefteil::Teilprodukt, 1},
        {zehn, "49200 615 5535", Verschoben, Pruefteil::Teilprodukt, 2},
        {zehn, "492 615 5545", Ziffer, Pruefteil::Zahl, 2, "3", "4"},
        {zehn, "4535", Uebertrag, Pruefteil::Zahl, 4, "5", "4"},
        // 492 added at the units, as 615 is, or 615 one place left, as 492 is
        {zehn, "1107", Verschoben, Pruefteil::Zahl, 1, "5", "7"},
        {zehn, "11070", Verschoben, Pruefteil::Zahl, 1, "5", "0"},
        {zehn, "492 5535", Anzahl},
        {zehn, "1 2 3 4", Ziffer, Pruefteil::Zahl, 1, "5", "4"},
        {fuenf, rechnung(5, "1234", Rechenart::Produkt, "43").ergebnis.zahl, Richtig},
        {einstellig, "113", Richtig},
        {einstellig, "103", Ziffer, Pruefteil::Zahl, 2, "1", "0"},
        {null, "49815", Richtig},
        {null, "492 0 615 49815", Richtig},
        {null, "492 000 615 49815", Richtig},
        {null, "492 1 615 49815", Teilprodukt, Pruefteil::Teilprodukt, 2, "0", "1"},
    });
    const Urteil mal = pruefen(zehn, "492 625 5535");
    ASSERT_TRUE(mal.mal.has_value());
    // The second partial product is 123 times the digit 5. The numbering starts at 1 with the
    // leftmost digit of the second factor.
    EXPECT_EQ(*mal.mal, (Mal{"123", "5", "615"}));
    EXPECT_EQ(mal.nummer, 2U);
    const Urteil verschoben = pruefen(zehn, "492 6150 5535");
    // nullen is the count of zeros found behind the partial product, sollNullen the count that
    // belongs there. The units line needs none.
    EXPECT_EQ(verschoben.nullen, 1U);
    EXPECT_EQ(verschoben.sollNullen, 0U);
    // From the total alone the check has to infer the shift: 11070 fits 4920 + 6150, so the second
    // line is the one displaced.
    const Urteil links = pruefen(zehn, "11070");
    EXPECT_EQ(links.nummer, 2U);
    EXPECT_EQ(links.nullen, 1U);
    EXPECT_EQ(links.sollNullen, 0U);
    // 1107 fits 492 + 615, so the first line lacks its one zero.
    const Urteil rechts = pruefen(zehn, "1107");
    EXPECT_EQ(rechts.nummer, 1U);
    EXPECT_EQ(rechts.nullen, 0U);
    EXPECT_EQ(rechts.sollNullen, 1U);
    // In 4920 + 615 the hundreds are 9 + 6 = 15, so the thousands are 4 and a carry of 1.
    const Urteil spalte = pruefen(zehn, "4535");
    ASSERT_TRUE(spalte.spalte.has_value());
    EXPECT_EQ(spalte.spalte->ziffern, (std::vector<std::string>{"4"}));
    EXPECT_EQ(spalte.spalte->uebertrag, (std::vector<std::string>{"1"}));
}

TEST(Pruefen, Quotient) {
    // 2301 : 43 in base 5: 230 : 43 = 2 leaves 34, 341 : 43 = 4 leaves 4.
    const Pruefrechnung fuenf = rechnung(5, "2301", Rechenart::Quotient, "43");
    ASSERT_EQ(fuenf.ergebnis, (Ergebnis{"24", "4"}));
    const Pruefrechnung ohneRest = rechnung(10, "1234", Rechenart::Quotient, "2"); // 617
    const Pruefrechnung klein = rechnung(10, "5", Rechenart::Quotient, "9");       // 0 Rest 5
    // The word Rest splits the answer, in any of the spellings here and with or without blanks. A
    // lone R does not, so "24 R 4" is read as one quotient with a bad character at place 2. A
    // remainder is judged as a whole, at place 0: 44 is not below the divisor 43 and is
    // RestZuGross, 3 is merely wrong. Bare Rest is the verdict, Pruefteil::Rest the part of the
    // answer.
    pruefeFaelle({
        {fuenf, "24 Rest 4", Richtig},
        {fuenf, "24Rest4", Richtig},
        {fuenf, "  2 4   rest   0 4 ", Richtig},
        {fuenf, "024 REST 4", Richtig},
        {fuenf, "34 Rest 4", ZuGross, Pruefteil::Quotient, 2, "2", "3"},
        {fuenf, "14 Rest 4", ZuKlein, Pruefteil::Quotient, 2, "2", "1"},
        {fuenf, "23 Rest 4", ZuKlein, Pruefteil::Quotient, 1, "4", "3"},
        {fuenf, "244 Rest 4", ZuViel, Pruefteil::Quotient, 3, "", "2"},
        {fuenf, "4 Rest 4", ZuWenig, Pruefteil::Quotient, 2, "2", ""},
        {fuenf, "24 Rest 44", RestZuGross, Pruefteil::Rest, 0, "4", "44"},
        {fuenf, "24 Rest 3", Rest, Pruefteil::Rest, 0, "4", "3"},
        {fuenf, "24", Rest, Pruefteil::Rest, 0, "4", ""},
        {fuenf, "24 Rest", Rest, Pruefteil::Rest, 0, "4", ""},
        {fuenf, "24 Rest x", KeineZiffer, Pruefteil::Rest, 1, "4", "x"},
        {fuenf, "2x Rest 4", KeineZiffer, Pruefteil::Quotient, 1, "4", "x"},
        {fuenf, "24 R 4", KeineZiffer, Pruefteil::Quotient, 2, "2", "R"},
        {ohneRest, "617", Richtig},
        {ohneRest, "617 Rest 0", Richtig},
        {ohneRest, "617 Rest 1", Rest, Pruefteil::Rest, 0, "0", "1"},
        {ohneRest, "617 Rest 2", RestZuGross, Pruefteil::Rest, 0, "0", "2"},
        {ohneRest, "627", ZuGross, Pruefteil::Quotient, 2, "1", "2"},
        {klein, "0 Rest 5", Richtig},
        {klein, "Rest 5", ZuWenig, Pruefteil::Quotient, 1, "0", ""},
        {klein, "1 Rest 5", ZuGross, Pruefteil::Quotient, 1, "0", "1"},
    });
    const Urteil gross = pruefen(fuenf, "34 Rest 4");
    ASSERT_TRUE(gross.teilung.has_value());
    // The step in base 5: 230 by 43 goes 2 times, 2 times 43 is 141, and 34 is left.
    EXPECT_EQ(*gross.teilung, (Teilung{"230", "43", "2", "141", "34"}));
    // The trial with the written digit: 3 times 43 is 234, more than the 230 there is.
    EXPECT_EQ(gross.probe, "234");
    const Urteil zuKlein = pruefen(fuenf, "14 Rest 4");
    // The written 1 takes away 43 and leaves 132, in which 43 still fits.
    EXPECT_EQ(zuKlein.probe, "43");
    EXPECT_EQ(zuKlein.probeRest, "132");
    // A wrong remainder points to the last step of the division, where 341 less 332 leaves the 4.
    const Urteil rest = pruefen(fuenf, "24 Rest 3");
    ASSERT_TRUE(rest.teilung.has_value());
    EXPECT_EQ(*rest.teilung, (Teilung{"341", "43", "4", "332", "4"}));
}

// Every place of a result, given every other digit of the base there, is named at that place,
// and the result itself is right: the places counted as the working goes.
TEST(Pruefen, JedeStelleJedeZiffer) {
    const std::vector<Pruefrechnung> rechnungen{
        rechnung(5, "432", Rechenart::Summe, "343"),
        rechnung(8, "77777", Rechenart::Summe, "1"),
        rechnung(2, "101101", Rechenart::Differenz, "111"),
        rechnung(10, "70004", Rechenart::Differenz, "6789"),
        rechnung(5, "1234", Rechenart::Produkt, "43"),
        rechnung(10, "99999", Rechenart::Produkt, "909"),
        rechnung(7, "654321", Rechenart::Quotient, "5"),
        rechnung(3, "2102", Rechenart::Quotient, "21"),
    };
    for (const Pruefrechnung& r : rechnungen) {
        const std::string& zahl = r.ergebnis.zahl;
        // The right remainder goes along with each answer, so that the altered digit is the one
        // mistake in it.
        const std::string rest = r.ergebnis.rest.empty() ? "" : " Rest " + r.ergebnis.rest;
        EXPECT_TRUE(pruefen(r, zahl + rest).richtig()) << zahl + rest;
        for (std::size_t i = 0; i < zahl.size(); ++i) {
            // The loop runs over characters, which works because the bases here go no higher than
            // 10.
            for (char d = '0'; d < '0' + r.basis; ++d) {
                // The right digit is no mistake. A 0 in front would be dropped as a leading zero,
                // and the verdict would then be about a missing place and not about a written 0.
                if (d == zahl[i] || (i == 0 && d == '0' && zahl.size() > 1)) {
                    continue;
                }
                std::string falsch = zahl;
                falsch[i] = d;
                const Urteil urteil = pruefen(r, falsch + rest);
                // Index 0 is the highest place: in a result of four digits it is place 4, and
                // index 3 is place 1.
                const std::size_t stelle = zahl.size() - i;
                SCOPED_TRACE(falsch + rest);
                EXPECT_FALSE(urteil.richtig());
                EXPECT_EQ(urteil.stelle, stelle);
                EXPECT_EQ(urteil.soll, std::string(1, zahl[i]));
                EXPECT_EQ(urteil.geschrieben, std::string(1, d));
                EXPECT_TRUE(urteil.zeile.has_value());
            }
        }
    }
}

TEST(Pruefen, Umrechnung) {
    // 139 into base 2 is 10001011: 139 : 2 = 69 Rest 1, 69 : 2 = 34 Rest 1, 34 : 2 = 17 Rest 0.
    const Ergebnis zahl{"139", ""};
    EXPECT_TRUE(umrechnungPruefen(zahl, 10, 2, "10001011").richtig());
    EXPECT_TRUE(umrechnungPruefen(zahl, 10, 2, "0 1000 1011").richtig());
    // The third digit from the right is the remainder of the third division, 34 : 2 = 17 Rest 0,
    // where the answer has a 1.
    const Urteil dritte = umrechnungPruefen(zahl, 10, 2, "10001111");
    EXPECT_EQ(dritte.befund, Befund::Ziffer);
    EXPECT_EQ(dritte.stelle, 3U);
    ASSERT_TRUE(dritte.wegschritt.has_value());
    EXPECT_EQ(*dritte.wegschritt,
              (Wegschritt{Wegart::Teilen, {"34", "2", "17", "0"}, Ergebnisteil::Zahl}));
    EXPECT_EQ(umrechnungPruefen(zahl, 10, 2, "1011").befund, Befund::ZuWenig);
    EXPECT_EQ(umrechnungPruefen(zahl, 10, 2, "10001021").befund, Befund::KeineZiffer);

    // 123 of base 8 is 64 + 16 + 3 = 83: 67 misses the line of 8.
    const Urteil zeile = umrechnungPruefen({"123", ""}, 8, 10, "67");
    EXPECT_EQ(zeile.befund, Befund::Stellenzeile);
    EXPECT_EQ(zeile.stelle, 1U);
    ASSERT_TRUE(zeile.wegschritt.has_value());
    EXPECT_EQ(zeile.wegschritt->art, Wegart::Stelle);
    EXPECT_EQ(zeile.wegschritt->zahlen.back(), "16");
    const Urteil summe = umrechnungPruefen({"123", ""}, 8, 10, "84");
    EXPECT_EQ(summe.befund, Befund::Ziffer);
    ASSERT_TRUE(summe.wegschritt.has_value());
    EXPECT_EQ(summe.wegschritt->art, Wegart::Summe);

    // A quotient part by part: 14 Rest 2 of base 10 into base 3 is 112 Rest 2.
    const Ergebnis quotient{"14", "2"};
    EXPECT_TRUE(umrechnungPruefen(quotient, 10, 3, "112 Rest 2").richtig());
    // Unlike in a division, the remainder is itself a converted number, so its wrong digit has a
    // place.
    const Urteil rest = umrechnungPruefen(quotient, 10, 3, "112 Rest 1");
    EXPECT_EQ(rest.teil, Pruefteil::Rest);
    EXPECT_EQ(rest.stelle, 1U);
    EXPECT_EQ(umrechnungPruefen(quotient, 10, 3, "112").befund, Befund::Rest);
    // Into the own base, the number itself; a way through base 10 between two others.
    EXPECT_TRUE(umrechnungPruefen({"777", ""}, 8, 8, "777").richtig());
    // 777 of base 8 is 511, and 511 is 200221 in base 3.
    EXPECT_TRUE(umrechnungPruefen({"777", ""}, 8, 3, "200221").richtig());
    EXPECT_EQ(umrechnungPruefen({"777", ""}, 8, 3, "200211").stelle, 2U);
    // A number of forty decimal digits fits in 133 binary ones, as 10^40 is below 2^133. The
    // answer here has one more.
    EXPECT_EQ(umrechnungPruefen({"1", ""}, 10, 2, std::string(134, '1')).befund, Befund::ZuLang);
}

TEST(Pruefen, ZuLangeAntwortenGanzAbgelehnt) {
    EXPECT_FALSE(antwortZuLang(std::string(hoechstensZeichen, '1')));
    // Blanks count towards this limit, although pruefen ignores them when it reads the digits.
    EXPECT_TRUE(antwortZuLang(std::string(hoechstensZeichen + 1, ' ')));
    // Characters, not bytes: "ä" is two bytes.
    std::string umlaute;
    // Appended one by one, because the repeating constructor of std::string takes a single char
    // and "ä" is two.
    for (std::size_t i = 0; i < hoechstensZeichen; ++i) {
        umlaute += "ä";
    }
    EXPECT_FALSE(antwortZuLang(umlaute));
}

} // namespace
