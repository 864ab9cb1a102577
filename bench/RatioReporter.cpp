// Keeping the benchmark times and forming the ratios.
#include "RatioReporter.h"

#include <unistd.h>

#include <cstdio>

namespace {

// Whether a run failed or was skipped: Google Benchmark 1.8 replaced the run's error_occurred
// (Debian 12's 1.7) by skipped (Debian 13's 1.9).
template <typename Run>
bool DidNotRun(const Run& run)
{
    // Because run has a template parameter's type, the branch naming a member this library version
    // lacks is discarded uncompiled. A value-initialised skipped means the run did take place.
    if constexpr (requires { run.skipped; })
        return run.skipped != decltype(run.skipped){};
    else
        return run.error_occurred;
}

}  // namespace

RatioReporter::RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (DidNotRun(run) || !(median || single))
            continue;
        // Keyed by the bare function name, without the iteration and repetition suffixes, so
        // "ThrowAt10Lines" is found as registered. Dividing by the unit's count per second gives
        // seconds: 250 µs / 1e6 = 0.00025.
        m_seconds[run.run_name.function_name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    }
}

double RatioReporter::SecondsOf(const std::string& name) const
{
    const auto found = m_seconds.find(name);
    return found != m_seconds.end() ? found->second : 0;
}

std::string RatioReporter::Ratio(const std::string& subject, const std::string& baseline) const
{
    const double over = SecondsOf(baseline);
    // SecondsOf gives 0 for an unrecorded name, so this also prevents a division by zero.
    if (over <= 0 || SecondsOf(subject) <= 0)
        return subject + " / " + baseline + ": not measured";
    char text[64];
    // Three significant digits: 0.00025 s over 0.001 s gives "0.25×", 1234.5 gives "1.23e+03×".
    std::snprintf(text, sizeof text, "%.3g×", SecondsOf(subject) / over);
    return subject + " / " + baseline + " = " + text;
}
