// A soak run: game after game from the first seed, until the games, the time or a failure ends it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "GameModel.h"
#include "SoakSettings.h"

class RandomPlayer;
class SoakTarget;

// Starts a new game for a seed, played by the player.
using SoakTargetFactory = std::function<std::unique_ptr<SoakTarget>(std::uint64_t seed, RandomPlayer& player)>;

struct SoakRunResult {
    long games = 0;
    long actions = 0;
    double seconds = 0;
    Coverage reached;
    std::string failure;  // the first failing game's report
};

// inWindow: the player also uses what only the window has (keys, board squares).
SoakRunResult RunSoak(const char* soak, const SoakSettings& settings, bool inWindow, const SoakTargetFactory& start);

// The run's summary: what it played and what it reached.
std::string DescribeRun(const char* soak, const SoakSettings& settings, const SoakRunResult& result);
