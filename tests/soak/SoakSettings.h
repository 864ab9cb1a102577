// How long a soak runs and from which seed: the build's defaults, or the environment's.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct SoakSettings {
    std::uint64_t seed = 1;  // the first game's seed; game g plays with seed + g
    long games = 1;
    long actions = 100;      // per game
    double seconds = 0;      // for the whole run, 0 for no limit: it stops once this has passed
    std::string error;       // an environment value that is not a number
};

// The defaults, each replaced by ZALVORA_SOAK_SEED, ZALVORA_SOAK_GAMES, ZALVORA_SOAK_ACTIONS or
// ZALVORA_SOAK_SECONDS when that is set.
SoakSettings ReadSoakSettings(SoakSettings defaults);

// When a run that starts now must stop: nothing when it has no limit.
std::optional<std::chrono::steady_clock::time_point> SoakDeadline(const SoakSettings& settings);

// The settings as one line for the run's report.
std::string DescribeSettings(const SoakSettings& settings);
