// Google Benchmark's console report, keeping each benchmark's time so that the run can give its
// subjects as ratios against the baselines measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // In colour on a terminal only: the report may go to a file.
    RatioReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of the named benchmark: the median of its repetitions when it has
    // them; 0 when it did not run.
    double SecondsOf(const std::string& name) const;
    // "subject / baseline = 0.42×".
    std::string Ratio(const std::string& subject, const std::string& baseline) const;

private:
    std::map<std::string, double> m_seconds;
};
