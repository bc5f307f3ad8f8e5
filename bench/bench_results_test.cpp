// SPDX-FileCopyrightText: 2026 The vocabulary kit developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/bench_results.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <optional>

namespace vocab::bench {
namespace {

// Google Benchmark's JSON as scripts/bench writes it: aggregates of repeated runs, single runs
// with the settings in their names, a failed run, and counters.
const char kResults[] = R"({"benchmarks": [
  {"run_name": "strip_tick/10000", "aggregate_name": "mean", "real_time": 900, "time_unit": "us"},
  {"run_name": "strip_tick/10000", "aggregate_name": "median", "real_time": 500, "time_unit": "us"},
  {"run_name": "strip_tick/10000", "aggregate_name": "stddev", "real_time": 9, "time_unit": "us"},
  {"run_name": "startup/vocstrip/manual_time", "aggregate_name": "median", "real_time": 30,
   "time_unit": "ms", "peak_MiB": 30.5},
  {"run_name": "tick_memory/vocstrip/iterations:1/repeats:1", "real_time": 2, "time_unit": "s",
   "heap_growth_KiB": 1.5},
  {"run_name": "idle/iterations:1/repeats:1/real_time", "real_time": 30, "time_unit": "s",
   "vocstrip_other_wakeups": 0},
  {"run_name": "editor_post", "real_time": 16000000, "time_unit": "ns", "peak_MiB": 46},
  {"run_name": "editor_page_down", "real_time": 1300000, "time_unit": "ns", "peak_MiB": 44},
  {"run_name": "picture_step", "real_time": 1, "time_unit": "ms", "error_occurred": true}
]})";

class BenchResults : public ::testing::Test {
protected:
    void SetUp() override { readResults(QJsonDocument::fromJson(kResults), results); }

    Results results;
};

TEST_F(BenchResults, ReadsEachRunUnderItsPlainNameInMilliseconds)
{
    struct Case {
        Measure measure;
        std::optional<double> value;
    };
    const Case cases[] = {
        {{"strip_tick/10000"}, 0.5}, // the median, not the mean
        {{"startup/vocstrip"}, 30.0},
        {{"startup/vocstrip", "peak_MiB"}, 30.5},
        {{"tick_memory/vocstrip", "heap_growth_KiB"}, 1.5},
        {{"tick_memory/vocstrip"}, 2000.0},
        {{"idle", "vocstrip_other_wakeups"}, 0.0},
        {{"editor_post"}, 16.0},
        {{"editor_*", "peak_MiB"}, 46.0}, // the largest of the runs the name begins
        {{"picture_step"}, std::nullopt}, // failed
        {{"startup/vocedit"}, std::nullopt},
        {{"startup/vocstrip", "no_such_counter"}, std::nullopt},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(std::string(each.measure.run) + " " + (each.measure.counter ? each.measure.counter : "time"));
        EXPECT_EQ(valueOf(results, each.measure), each.value);
    }
}

TEST_F(BenchResults, LaterFilesAddTheirRuns)
{
    readResults(QJsonDocument::fromJson(
                    R"({"benchmarks": [{"run_name": "raw_jpeg_decode", "real_time": 200,
                                        "time_unit": "us"}]})"),
                results);
    EXPECT_EQ(valueOf(results, {"raw_jpeg_decode"}), 0.2);
    EXPECT_EQ(valueOf(results, {"strip_tick/10000"}), 0.5);
}

TEST(BenchResultsFile, ANumberGoogleBenchmarkCouldNotWorkOutLeavesTheRestOfTheFileReadable)
{
    // The aggregates of a counter that is 0 in every repetition: its coefficient of variation.
    Results results;
    readResults(benchmarkDocument(R"({"benchmarks": [
      {"run_name": "running_tick/floor/10000/repeats:2", "real_time": 1, "time_unit": "ms", "unpainted": 0},
      {"run_name": "running_tick/floor/10000/repeats:2", "real_time": 3, "time_unit": "ms", "unpainted": 0},
      {"run_name": "running_tick/floor/10000/repeats:2", "aggregate_name": "cv", "real_time": 0.5,
       "time_unit": "ms", "unpainted": NaN, "spread": -Infinity}]})"),
                results);
    EXPECT_EQ(valueOf(results, {"running_tick/floor/10000"}), 2.0);
}

TEST(BenchTargets, AFigureMeetsItsRatioAndItsBound)
{
    struct Case {
        std::optional<double> maxRatio;
        std::optional<double> maxValue;
        double figure;
        std::optional<double> baseline;
        bool met;
    };
    const Case cases[] = {
        {1.5, {}, 15.0, 10.0, true},
        {1.5, {}, 15.1, 10.0, false},
        {1.5, {}, 1.0, std::nullopt, false}, // a ratio needs its baseline
        {1.0, {}, 0.0, 0.0, true},           // no more wake-ups than the floor's none
        {1.0, {}, 1.0, 0.0, false},
        {3.0, 1.0, 0.9, 0.5, true},
        {3.0, 1.0, 1.2, 0.5, false}, // within the ratio, beyond the bound
        {{}, 16.0, 16.0, std::nullopt, true},
        {{}, 16.0, 31.0, 0.0, false},
        {{}, {}, 99.0, 1.0, true}, // no target at all
    };
    for (const Case &each : cases) {
        const ReportRow row{"row", {"figure"}, "baseline", {"baseline"}, "ms", each.maxRatio, each.maxValue, "target"};
        EXPECT_EQ(meets(row, each.figure, each.baseline), each.met)
            << each.figure << " against " << each.baseline.value_or(-1);
    }
}

} // namespace
} // namespace vocab::bench
