// SPDX-License-Identifier: GPL-3.0-or-later
// The four operations as tables of the cases that carry, borrow across places, grow a product to
// the sum of the lengths and leave a remainder or none, and their needs as death tests. Random
// operands against GMP and against the literal counting are in gmp_agreement_test.cpp and
// counting_reference_test.cpp.
#include "base_guard.h"
#include "operations.h"

#include "vorbedingung.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tables of worked examples check the four operations on normalised operands, from single digits
// up to twenty places. Each test hands its operation and table to one shared runner, which sets
// the base for a case, calls the operation and compares the text. The results must be normalised
// too, so no padding zeros may show. A final test, present only with assertions on, expects broken
// preconditions to end the process.
struct OperationCase {
    int base;
    std::string zahl1;
    std::string zahl2;
    std::string result;
};

// Parentheses matter: with braces, 20 and '9' would be taken as two characters.
const std::string twentyNines(20, '9');
const std::string twentyOnes(20, '1');

// The four operations share one signature, so a plain function pointer is enough; sign only serves
// the failure message.
void expectAll(std::string (*operation)(const std::string&, const std::string&), const char* sign,
               const std::vector<OperationCase>& cases) {
    for (const auto& c : cases) {
        BaseGuard base(c.base);
        EXPECT_EQ(operation(c.zahl1, c.zahl2), c.result)
            << "base " << c.base << ": " << c.zahl1 << " " << sign << " " << c.zahl2;
    }
}

TEST(Summe, CarriesIntoANewPlace) {
    // The longer operand may stand on either side. Twenty nines doubled need a 21st place, and in
    // base 3 the carry from 2222 + 1 runs through every place to 10000.
    expectAll(summe, "+",
              {
                  {8, "7", "1", "10"},
                  {2, "1", "1", "10"},
                  {10, "99", "1", "100"},
                  {10, "1", "99", "100"},
                  {10, "0", "0", "0"},
                  {10, twentyNines, twentyNines, "1" + std::string(19, '9') + "8"},
                  {2, twentyOnes, "1", "1" + std::string(20, '0')},
                  {3, "2222", "1", "10000"},
              });
}

TEST(Differenz, BorrowsAcrossPlacesAndStripsZeros) {
    // With 1 and twenty zeros minus 1, the borrow crosses all twenty zeros and empties the first
    // place, which must then vanish from the result.
    expectAll(differenz, "-",
              {
                  {8, "10", "7", "1"},
                  {10, "10", "7", "3"},
                  {10, "7", "7", "0"},
                  {2, "100", "1", "11"},
                  {10, "10", "9", "1"},
                  {10, "1" + std::string(20, '0'), "1", std::string(20, '9')},
                  {10, twentyNines, twentyNines, "0"},
                  {6, "5", "0", "5"},
              });
}

TEST(Produkt, GrowsToTheSumOfTheLengths) {
    // In base 8, 7 * 7 is 49 = 6 * 8 + 1, hence "61". Zero on either side must give a single "0",
    // not a row of zeros.
    expectAll(
        produkt, "*",
        {
            {10, "12", "12", "144"},
            {10, "0", "5", "0"},
            {10, "5", "0", "0"},
            {2, "11", "11", "1001"},
            {8, "7", "7", "61"},
            {10, twentyNines, "2", "1" + std::string(19, '9') + "8"},
            {10, "2", twentyNines, "1" + std::string(19, '9') + "8"},
            // (10^20 - 1)^2 = 10^40 - 2 * 10^20 + 1: all forty places in use
            {10, twentyNines, twentyNines, std::string(19, '9') + "8" + std::string(19, '0') + "1"},
            {2, twentyOnes, twentyOnes, std::string(19, '1') + "0" + std::string(19, '0') + "1"},
            {10, "100", "1000", "100000"},
        });
}

// The quotient as the result field writes it.
std::string quotientText(const std::string& zahl1, const std::string& zahl2) {
    return ergebnistext(teilen(zahl1, zahl2));
}

TEST(Quotient, WritesTheRestOnlyWhenThereIsOne) {
    expectAll(quotientText, "/",
              {
                  {10, "5", "2", "2  Rest 1"},
                  {10, "4", "2", "2"},
                  {10, "3", "5", "0  Rest 3"},
                  {10, "0", "5", "0"},
                  {10, "100", "7", "14  Rest 2"},
                  {2, "1010", "11", "11  Rest 1"},
                  {8, "100", "10", "10"},
                  {8, "777", "7", "111"},
                  {10, twentyNines, "1", twentyNines},
                  {10, "12", "345", "0  Rest 12"},
                  {10, twentyNines, twentyNines, "1"},
                  {10, "1" + std::string(19, '0'), twentyNines, "0  Rest 1" + std::string(19, '0')},
                  {10, twentyNines, "7", "14285714285714285714  Rest 1"},
              });
}

// Each at the operation's own entry, before a counting step could stop it later or not at all.
TEST(OperationPreconditionsDeathTest, FireOnMisuse) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    BaseGuard base(10);
    const std::string entry = std::string(vorbedingungVerletztText) + ": beideNormalisiert";
    EXPECT_DEATH(teilen("5", "0"), entry + ".*zahl2 != \"0\""); // would never end
    EXPECT_DEATH(differenz("5", "7"), entry + ".*!kleiner");    // would borrow past the first place
    EXPECT_DEATH(summe("007", "1"), entry);                     // operands come normalised
    EXPECT_DEATH(produkt("", "1"), entry);
}

} // namespace
