// One soak game: the random player's actions, each checked against the model as it is taken.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "GameModel.h"

class RandomPlayer;
class SoakTarget;

// Where a seed's clock starts: the same for every run of that seed.
std::time_t SoakStartTime(std::uint64_t seed);

// What a game came to: the actions taken and, when an invariant broke, the report: the seed,
// the action that broke it and those before it, what differed, and how to run it again.
struct SoakOutcome {
    long actions = 0;
    std::string failure;
};

// Plays up to `actions` actions (fewer once a deadline has passed) on a target that has just
// started, checking after the start and after every action that the game's state and the screen
// agree with the model. Adds what the game reached to `reached`. Should the process die during an
// action, the crash note (crash_note::Install) names it. soak names the soak ("rules",
// "window") in the report.
SoakOutcome PlaySoakGame(const char* soak, SoakTarget& target, RandomPlayer& player, std::uint64_t seed,
                         long actions, std::optional<std::chrono::steady_clock::time_point> deadline,
                         Coverage& reached);
