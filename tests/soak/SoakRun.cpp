// The soak run's loop over games, and its summary.
#include "SoakRun.h"

#include <chrono>

#include "CrashNote.h"
#include "RandomPlayer.h"
#include "SoakCoverage.h"
#include "SoakGame.h"
#include "SoakTarget.h"

// Plays one game per seed, counting up from the settings' seed, each with a new player and target,
// and adds their actions and coverage into one result. A single deadline, fixed before the first
// game, covers the whole run and is passed to each game. The first failing game ends the run, with
// its actions and its report kept.
SoakRunResult RunSoak(const char* soak, const SoakSettings& settings, bool inWindow, const SoakTargetFactory& start)
{
    crash_note::Install();
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = SoakDeadline(settings);
    SoakRunResult result;
    for (long game = 0; game < settings.games; ++game) {
        const std::uint64_t seed = settings.seed + static_cast<std::uint64_t>(game);
        RandomPlayer player(seed, inWindow);
        // Declared after the player it is given, so it is destroyed first.
        const std::unique_ptr<SoakTarget> target = start(seed, player);
        const SoakOutcome outcome = PlaySoakGame(soak, *target, player, seed, settings.actions, deadline, result.reached);
        ++result.games;
        result.actions += outcome.actions;
        if (!outcome.failure.empty()) {
            result.failure = outcome.failure;
            break;
        }
        // A game that ran out of time returns without a failure; this keeps the loop from starting
        // another.
        if (deadline && std::chrono::steady_clock::now() > *deadline)
            break;
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

std::string DescribeRun(const char* soak, const SoakSettings& settings, const SoakRunResult& result)
{
    return std::string("the ") + soak + " soak, " + DescribeSettings(settings) + ": played " +
           std::to_string(result.games) + " game(s), " + std::to_string(result.actions) + " actions in " +
           std::to_string(result.seconds) + " s; reached:\n" + DescribeCoverage(result.reached);
}
