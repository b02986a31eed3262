#pragma once

#include <benchmark/benchmark.h>
#include <string>
#include <utility>
#include <vector>

namespace hixbench {

// The console's table, then one summary line per benchmark: each single run, or the median of
// repetitions, handed to Summarize with its real time per iteration in milliseconds.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) {
                continue;
            }
            mRuns.push_back({run.benchmark_name(), run.GetAdjustedRealTime() * 1000 /
                                                       benchmark::GetTimeUnitMultiplier(run.time_unit)});
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [name, ms] : mRuns) {
            Summarize(name, ms);
        }
    }

protected:
    virtual void Summarize(const std::string& name, double ms) = 0;

private:
    std::vector<std::pair<std::string, double>> mRuns;
};

} // namespace hixbench
