// The rules soak: many thousands of seeded random games through the rules alone, every action
// checked against the independent model.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "CrashNote.h"
#include "RandomPlayer.h"
#include "RulesTarget.h"
#include "SoakCoverage.h"
#include "SoakGame.h"
#include "SoakSettings.h"

namespace {

// The build's defaults (tests/soak/CMakeLists.txt); the environment may replace them.
SoakSettings RulesSettings()
{
    SoakSettings defaults;
    defaults.seed = ZALVORA_SOAK_RULES_SEED;
    defaults.games = ZALVORA_SOAK_RULES_GAMES;
    defaults.actions = ZALVORA_SOAK_RULES_ACTIONS;
    defaults.seconds = ZALVORA_SOAK_RULES_SECONDS;
    return ReadSoakSettings(defaults);
}

TEST(RulesSoak, EveryActionOfEveryGameKeepsTheBooks)
{
    const SoakSettings settings = RulesSettings();
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    crash_note::Install();
    const auto started = std::chrono::steady_clock::now();
    const auto deadline = SoakDeadline(settings);
    Coverage reached;
    long games = 0;
    long actions = 0;
    for (long game = 0; game < settings.games; ++game) {
        const std::uint64_t seed = settings.seed + static_cast<std::uint64_t>(game);
        RandomPlayer player(seed, false);
        RulesTarget target(seed, player);
        const SoakOutcome outcome = PlaySoakGame("rules", target, player, seed, settings.actions, deadline, reached);
        ASSERT_TRUE(outcome.failure.empty()) << outcome.failure;
        ++games;
        actions += outcome.actions;
        if (deadline && std::chrono::steady_clock::now() > *deadline)
            break;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    std::cout << "rules soak, " << DescribeSettings(settings) << ": " << games << " games, " << actions
              << " actions in " << took.count() << " s\n"
              << DescribeCoverage(reached);
    // The build's own run is long enough to meet every milestone; a short run from the command
    // line (one seed again, a few actions) is not held to them.
    if (games >= ZALVORA_SOAK_RULES_GAMES && settings.actions >= ZALVORA_SOAK_RULES_ACTIONS) {
        const std::vector<std::string> missing = Unreached(reached, RulesMilestones());
        EXPECT_TRUE(missing.empty()) << "the random player never reached: " << testing::PrintToString(missing);
    }
}

}  // namespace
