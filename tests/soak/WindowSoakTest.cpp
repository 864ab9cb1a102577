// The window soak: seeded random players drive the real main window on the offscreen platform,
// every action checked against the independent model; a few fixed seeds in every test run, and
// a long run from any seed on demand.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>

#include "SoakRun.h"
#include "WindowTarget.h"

namespace {

SoakRunResult RunWindow(const SoakSettings& settings)
{
    const SoakRunResult result = RunSoak("window", settings, true, [](std::uint64_t seed, RandomPlayer& player) {
        return std::make_unique<WindowTarget>(seed, player);
    });
    std::cout << DescribeRun("window", settings, result);
    return result;
}

// Each fixed seed is one game, bounded by the build's budget (tests/soak/CMakeLists.txt): so
// many actions or so many seconds, whichever comes first.
class WindowSoak : public testing::TestWithParam<std::uint64_t> {};

TEST_P(WindowSoak, EveryActionKeepsTheWindowTrueToTheBooks)
{
    SoakSettings settings;
    settings.seed = GetParam();
    settings.games = 1;
    settings.actions = ZALVORA_SOAK_WINDOW_ACTIONS;
    settings.seconds = ZALVORA_SOAK_WINDOW_SECONDS;
    const SoakRunResult result = RunWindow(settings);
    ASSERT_TRUE(result.failure.empty()) << result.failure;
    // The player pressed the window through the accessibility bus while boxes were open.
    const auto busPresses = std::count_if(result.reached.begin(), result.reached.end(),
                                          [](const auto& reached) { return reached.first.rfind("bus presses", 0) == 0; });
    EXPECT_GT(busPresses, 0) << "the player never pressed through the bus during a box";
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, WindowSoak, testing::Values(1u, 2u, 3u),
                         [](const testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

// `make soak SOAK=window`: as long and from whichever seed the environment says.
TEST(WindowSoakLong, DISABLED_LongRun)
{
    SoakSettings defaults;
    defaults.seed = static_cast<std::uint64_t>(std::time(nullptr));
    defaults.games = 1'000'000'000;
    defaults.actions = 2000;
    defaults.seconds = 300;
    const SoakSettings settings = ReadSoakSettings(defaults);
    ASSERT_TRUE(settings.error.empty()) << settings.error;
    const SoakRunResult result = RunWindow(settings);
    ASSERT_TRUE(result.failure.empty()) << result.failure;
}

}  // namespace
