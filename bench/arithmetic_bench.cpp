// SPDX-License-Identifier: GPL-3.0-or-later
// Each operation at its worst case for operands of 20 digits, beside GMP on the same operands
// read from and written to strings, so that the figures include the text round trip for both.
// The conversions take turns over 64 random inputs of the same length: with one fixed input the
// processor learns its pattern of carries and the figure comes out at less than half.
#include "conversion.h"
#include "counting.h"
#include "operation_result.h"
#include "operations.h"
#include "pruefen.h"
#include "rechenweg.h"
#include "repeated_counting.h"

#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstddef>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string twentyNines(20, '9');
const std::string twentyOnes(20, '1');

// Numbers of exactly that many digits of the base, the same ones in every run.
std::vector<std::string> randomNumbers(int base, std::size_t digits) {
    std::mt19937 random(1729u);
    std::uniform_int_distribution<int> first(1, base - 1), any(0, base - 1);
    std::vector<std::string> numbers(64);
    for (std::string& number : numbers) {
        number += static_cast<char>('0' + first(random));
        while (number.size() < digits) {
            number += static_cast<char>('0' + any(random));
        }
    }
    return numbers;
}

// As long as the longest result; forty digits of base 10 are up to 133 binary digits.
const std::vector<std::string> fortyDigits = randomNumbers(10, 40);

using Operation = std::string (*)(const std::string&, const std::string&);

void counting(benchmark::State& state, int base, Operation operation, const std::string& zahl1,
              const std::string& zahl2) {
    stellenwert = base;
    for (auto _ : state) {
        benchmark::DoNotOptimize(operation(zahl1, zahl2));
    }
}

enum class GmpOperation { add, mul, div };

void gmp(benchmark::State& state, int base, GmpOperation operation, const std::string& zahl1,
         const std::string& zahl2) {
    mpz_t a, b, q, r;
    mpz_inits(a, b, q, r, nullptr);
    for (auto _ : state) {
        mpz_set_str(a, zahl1.c_str(), base);
        mpz_set_str(b, zahl2.c_str(), base);
        std::string text;
        switch (operation) {
        case GmpOperation::add:
            mpz_add(q, a, b);
            break;
        case GmpOperation::mul:
            mpz_mul(q, a, b);
            break;
        case GmpOperation::div:
            mpz_fdiv_qr(q, r, a, b);
            if (mpz_sgn(r) != 0) {
                char* rest = mpz_get_str(nullptr, base, r);
                text = restTrenner + rest;
                std::free(rest);
            }
            break;
        }
        char* digits = mpz_get_str(nullptr, base, q);
        text.insert(0, digits);
        std::free(digits);
        benchmark::DoNotOptimize(text);
    }
    mpz_clears(a, b, q, r, nullptr);
}

void countingConversion(benchmark::State& state, const std::vector<std::string>& zahlen, int von,
                        int nach) {
    stellenwert = 8;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(umrechnen(zahlen[i++ % zahlen.size()], von, nach));
    }
}

void gmpConversion(benchmark::State& state, const std::vector<std::string>& zahlen, int von,
                   int nach) {
    mpz_t a;
    mpz_init(a);
    std::size_t i = 0;
    for (auto _ : state) {
        mpz_set_str(a, zahlen[i++ % zahlen.size()].c_str(), von);
        char* digits = mpz_get_str(nullptr, nach, a);
        std::string text(digits);
        std::free(digits);
        benchmark::DoNotOptimize(text);
    }
    mpz_clear(a);
}

// What the result field's tooltip needs once a result is written: the other eight bases.
void countingEveryOtherBase(benchmark::State& state, const std::vector<std::string>& ergebnisse,
                            int basis) {
    stellenwert = basis;
    std::size_t i = 0;
    for (auto _ : state) {
        const Ergebnis ergebnis{ergebnisse[i++ % ergebnisse.size()]};
        for (int nach = kleinsteBasis; nach <= groessteBasis; ++nach) {
            if (nach != basis) {
                benchmark::DoNotOptimize(umrechnen(ergebnis, basis, nach));
            }
        }
    }
}

// The written working of a result, as a panel would ask for it once the result is written.
void countingWorking(benchmark::State& state, int basis, Rechenart rechenart,
                     const std::string& zahl1, const std::string& zahl2) {
    stellenwert = basis;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            rechenweg(zahl1, zahl2, rechenart, basis, ergebnisVon(zahl1, zahl2, rechenart, basis)));
    }
}

// The quotient's text, as GMP's side writes its quotient out as a string too.
std::string quotientText(const std::string& zahl1, const std::string& zahl2) {
    return ergebnistext(teilen(zahl1, zahl2));
}

// A learner's 40-digit answer to twenty nines squared, wrong at its highest place, so that the
// check reads every column: against the working the Verlauf shows, and with the working written
// too.
void checkingAnswer(benchmark::State& state, bool withWorking) {
    const Pruefrechnung rechnung{twentyNines, twentyNines, Rechenart::Produkt, 10,
                                 Ergebnis{std::string(19, '9') + "8" + std::string(19, '0') + "1"}};
    const std::vector<Zeile> weg =
        rechenweg(rechnung.zahl1, rechnung.zahl2, rechnung.rechenart, 10, rechnung.ergebnis);
    const std::string antwort = "8" + rechnung.ergebnis.zahl.substr(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(withWorking ? pruefen(rechnung, antwort)
                                             : pruefen(rechnung, weg, antwort));
    }
}

} // namespace

BENCHMARK_CAPTURE(counting, Base10_20Nines_Times_20Nines, 10, produkt, twentyNines, twentyNines);
BENCHMARK_CAPTURE(gmp, Base10_20Nines_Times_20Nines, 10, GmpOperation::mul, twentyNines,
                  twentyNines);
BENCHMARK_CAPTURE(counting, Base2_20Ones_Times_20Ones, 2, produkt, twentyOnes, twentyOnes);
BENCHMARK_CAPTURE(gmp, Base2_20Ones_Times_20Ones, 2, GmpOperation::mul, twentyOnes, twentyOnes);
BENCHMARK_CAPTURE(counting, Base10_20Nines_By_1, 10, quotientText, twentyNines, std::string("1"));
BENCHMARK_CAPTURE(gmp, Base10_20Nines_By_1, 10, GmpOperation::div, twentyNines, std::string("1"));
BENCHMARK_CAPTURE(counting, Base10_20Nines_Plus_20Nines, 10, summe, twentyNines, twentyNines);
BENCHMARK_CAPTURE(gmp, Base10_20Nines_Plus_20Nines, 10, GmpOperation::add, twentyNines,
                  twentyNines);
BENCHMARK_CAPTURE(counting, Base10_20Nines_Times_99999, 10, produkt, twentyNines,
                  std::string("99999"));
BENCHMARK_CAPTURE(counting, Base10_20Nines_Times_99999_RepeatedAddition, 10,
                  produktByRepeatedAddition, twentyNines, std::string("99999"));
BENCHMARK_CAPTURE(countingConversion, Base10_40Digits_Into_Base2, fortyDigits, 10, 2);
BENCHMARK_CAPTURE(gmpConversion, Base10_40Digits_Into_Base2, fortyDigits, 10, 2);
BENCHMARK_CAPTURE(countingEveryOtherBase, Base10_40Digits_Into_8_Bases, fortyDigits, 10);
BENCHMARK_CAPTURE(countingWorking, Base10_20Nines_Times_20Nines, 10, Rechenart::Produkt,
                  twentyNines, twentyNines);

BENCHMARK_CAPTURE(checkingAnswer, Base10_40Digits_Wrong_At_Place_40, false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(checkingAnswer, Base10_40Digits_Wrong_At_Place_40_With_Working, true)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
