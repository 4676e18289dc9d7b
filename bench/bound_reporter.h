// SPDX-License-Identifier: GPL-3.0-or-later
// A benchmark's console report that prints, after the median of each run with a bound (or its
// one run, without repetitions), that bound and whether it holds, as HACKING.md states them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <span>
#include <utility>
#include <vector>

#include <unistd.h>

// What a benchmark must stay under: the run's name and milliseconds.
struct Bound {
    const char* run;
    const char* what;
    double ms;
};

class BoundReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only for a terminal, as Google Benchmark's own report has them.
    explicit BoundReporter(std::span<const Bound> bounds)
        : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular), bounds_(bounds) {
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (!(median || single)) {
                continue;
            }
            for (const Bound& bound : bounds_) {
                if (run.run_name.str() != bound.run) {
                    continue;
                }
                const double ms = run.GetAdjustedRealTime() /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
                GetOutputStream() << "bound: " << bound.what << " " << ms << " ms, at most "
                                  << bound.ms << " ms: " << (ms <= bound.ms ? "holds" : "EXCEEDED")
                                  << "\n";
            }
        }
    }

  private:
    std::span<const Bound> bounds_;
};
