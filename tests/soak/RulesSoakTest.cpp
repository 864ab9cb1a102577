// The rules soak: many thousands of seeded random games through the rules alone, every action
// checked against the independent model; and the same soak as long as asked, from any seed.
#include <gtest/gtest.h>

#include <ctime>
#include <iostream>
#include <memory>

#include "RulesTarget.h"
#include "SoakCoverage.h"
#include "SoakRun.h"

namespace {

SoakRunResult RunRules(const SoakSettings& settings)
{
    const SoakRunResult result = RunSoak("rules", settings, false, [](std::uint64_t seed, RandomPlayer& player) {
        return std::make_unique<RulesTarget>(seed, player);
    });
    std::cout << DescribeRun("rules", settings, result);
    return result;
}

// The build's budget (tests/soak/CMakeLists.txt): the same fixed games on every run.
TEST(RulesSoak, ThousandsOfGamesKeepTheBooksAtEveryAction)
{
    SoakSettings settings;
    settings.seed = 1;
    settings.games = ZALVORA_SOAK_RULES_GAMES;
    settings.actions = ZALVORA_SOAK_RULES_ACTIONS;
    const SoakRunResult result = RunRules(settings);
    ASSERT_TRUE(result.failure.empty()) << result.failure;
    // A run whose player never got somewhere checked less than it seems to.
    const std::vector<std::string> missing = Unreached(result.reached, RulesMilestones());
    EXPECT_TRUE(missing.empty()) << "the random player never reached: " << testing::PrintToString(missing);
}

// `make soak SOAK=rules`: as long and from whichever seed the environment says.
TEST(RulesSoak, DISABLED_LongRun)
{
    SoakSettings defaults;
    defaults.seed = static_cast<std::uint64_t>(std::time(nullptr));
    defaults.games = 1'000'000'000;
    defaults.actions = ZALVORA_SOAK_RULES_ACTIONS;
    defaults.seconds = 300;
    const SoakSettings settings = ReadSoakSettings(defaults);
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    const SoakRunResult result = RunRules(settings);
    ASSERT_TRUE(result.failure.empty()) << result.failure;
}

}  // namespace
