// The start-up benchmark's figures: the spread of a set of runs and the ratios of runs in pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/StartupStatistics.h"

namespace {

struct SpreadCase {
    const char* name;
    std::vector<double> values;
    Spread expected;
};

class SpreadOfRuns : public testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadOfRuns, GivesMedianQuartilesAndRangeOfTheSortedValues)
{
    const Spread spread = SpreadOf(GetParam().values);
    const Spread& expected = GetParam().expected;
    EXPECT_DOUBLE_EQ(spread.median, expected.median);
    EXPECT_DOUBLE_EQ(spread.lowerQuartile, expected.lowerQuartile);
    EXPECT_DOUBLE_EQ(spread.upperQuartile, expected.upperQuartile);
    EXPECT_DOUBLE_EQ(spread.min, expected.min);
    EXPECT_DOUBLE_EQ(spread.max, expected.max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadOfRuns,
    testing::Values(SpreadCase{"one_run", {7}, {7, 7, 7, 7, 7}},
                    // Quartiles fall on runs: positions 1, 2 and 3 of 0 to 4.
                    SpreadCase{"five_runs_unsorted", {50, 10, 40, 20, 30}, {30, 20, 40, 10, 50}},
                    // The median between the middle two; quartiles a quarter and three quarters
                    // of the way from one run to the next.
                    SpreadCase{"four_runs", {4, 1, 3, 2}, {2.5, 1.75, 3.25, 1, 4}},
                    SpreadCase{"an_outlier_moves_the_range_not_the_quartiles",
                               {10, 11, 12, 13, 14, 15, 16, 17, 1000},
                               {14, 12, 16, 10, 1000}}),
    [](const testing::TestParamInfo<SpreadCase>& info) { return std::string(info.param.name); });

TEST(SpreadOfRuns, RefusesNoRuns)
{
    EXPECT_THROW(SpreadOf({}), std::invalid_argument);
}

TEST(PairRatios, DividesEachRunByTheOtherSubjectsRunOfTheSameRound)
{
    // Sorted apart, these would pair 10 with 10 and 40 with 40; in their rounds they do not.
    const std::vector<double> ratios = PairRatios({10, 40, 20}, {40, 10, 20});
    ASSERT_EQ(ratios.size(), 3u);
    EXPECT_DOUBLE_EQ(ratios[0], 0.25);
    EXPECT_DOUBLE_EQ(ratios[1], 4.0);
    EXPECT_DOUBLE_EQ(ratios[2], 1.0);
}

TEST(PairRatios, RefusesRunsThatAreNotInPairs)
{
    EXPECT_THROW(PairRatios({1, 2}, {1}), std::invalid_argument);
}

}  // namespace
