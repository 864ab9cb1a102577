// How long a soak runs and from which seed: the build's defaults, or the environment's.
#pragma once

#include <cstdint>
#include <string>

struct SoakSettings {
    std::uint64_t seed = 1;  // the first game's seed; game g plays with seed + g
    long games = 1;
    long actions = 100;      // per game
    double seconds = 10;     // for the whole run: it stops after the game that passes this
    std::string error;       // an environment value that is not a number
};

// The defaults, each replaced by ZALVORA_SOAK_SEED, ZALVORA_SOAK_GAMES, ZALVORA_SOAK_ACTIONS or
// ZALVORA_SOAK_SECONDS when that is set.
SoakSettings ReadSoakSettings(SoakSettings defaults);

// The settings as one line for the run's report.
std::string DescribeSettings(const SoakSettings& settings);
