// The money arithmetic that wraps instead of overflowing, and the text formatting helper.
#include <gtest/gtest.h>

#include <climits>

#include "game/Format.h"
#include "game/Money.h"

namespace {

TEST(Money, PercentMultipliesFirstAndDropsTheRemainder)
{
    const struct {
        std::int32_t amount, percent, result;
    } cases[] = {
        {210, 5, 10}, {19, 5, 0}, {15, 90, 13}, {585, 50, 292}, {3, 90, 2},
        // Truncation is toward zero, as 32-bit integer division does.
        {-150, 5, -7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(money::Percent(c.amount, c.percent), c.result) << c.amount << " x " << c.percent;
}

// Out-of-range sums wrap in two's complement; under the undefined-behaviour sanitizer these
// would abort if they were done in plain int arithmetic.
TEST(Money, ArithmeticOutOfRangeWrapsAround)
{
    EXPECT_EQ(money::Add(INT32_MAX, 200), INT32_MIN + 199);
    EXPECT_EQ(money::Sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(money::Mul(INT32_MAX, 2), -2);
    EXPECT_EQ(money::Percent(INT32_MAX, 20), money::Mul(INT32_MAX, 20) / 100);
    EXPECT_EQ(money::Abs(-5), 5);
    EXPECT_EQ(money::Abs(INT32_MIN), INT32_MIN);
}

TEST(Format, FillsTheFormatWithoutCuttingLongOrCyrillicText)
{
    EXPECT_EQ(Format("Наличные: $%d", -150), "Наличные: $-150");
    EXPECT_EQ(Format("%d%% налог", 5), "5% налог");
    // Cyrillic letters take two bytes each; the text must come through whole at any length.
    std::string longName;
    for (int i = 0; i < 2000; ++i)
        longName += "Ж";
    const std::string text = Format("Вы продали %s за $%d.", longName.c_str(), 13);
    EXPECT_EQ(text, "Вы продали " + longName + " за $13.");
    EXPECT_EQ(Format("%s", ""), "");
}

}  // namespace
