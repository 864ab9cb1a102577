// Keeping the benchmark times and forming the ratios.
#include "RatioReporter.h"

#include <unistd.h>

#include <cstdio>

// Passes the runs on to the console report and notes one time in seconds per benchmark name, from
// which Ratio later divides a subject by its baseline. Ask for figures only after the benchmarks
// have run: a name with no time gives 0, which Ratio words as not measured.
RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Repeated benchmarks count by their median alone; one without repetitions has no
        // aggregates, so its single run is taken.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (run.error_occurred || !(median || single))
            continue;
        // The multiplier is units per second: 250 ns becomes 250 / 1e9 = 2.5e-7 s.
        m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

double RatioReporter::SecondsOf(const std::string& name) const
{
    const auto found = m_seconds.find(name);
    return found != m_seconds.end() ? found->second : 0;
}

std::string RatioReporter::Ratio(const std::string& subject, const std::string& baseline, double target,
                                 bool inclusive) const
{
    const double over = SecondsOf(baseline);
    if (over <= 0 || SecondsOf(subject) <= 0)
        return subject + " / " + baseline + ": not measured";
    const double ratio = SecondsOf(subject) / over;
    char text[256];
    if (target > 0) {
        const bool met = inclusive ? ratio <= target : ratio < target;
        std::snprintf(text, sizeof text, "%.3g× (target %s %.3g×: %s)", ratio, inclusive ? "at most" : "below", target,
                      met ? "met" : "not met");
    } else {
        std::snprintf(text, sizeof text, "%.3g×", ratio);
    }
    return subject + " / " + baseline + " = " + text;
}
