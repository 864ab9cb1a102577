// The throw: dice, the move round the ring with the start payment, the debt check and the
// computer's turn.
#include <gtest/gtest.h>

#include <climits>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

const std::string kStartLabels =
    "UpdateMoneyLabels: Наличные: $2000 / Владения: $0 / Наличные: $2000 / Владения: $0";
const std::string kPaidLabels =
    "UpdateMoneyLabels: Наличные: $2200 / Владения: $0 / Наличные: $2000 / Владения: $0";

class Throw : public GameFixture {};

TEST_F(Throw, ShowsTheDiceMovesTheChipLogsTheDistanceAndEndsWithTheComputersTurn)
{
    ThrowFrom(0, 4, 6);  // to the empty corner, where nothing happens
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "ShowDice: 4, 6",
                                  "MoveChip: 0 -> 10",
                                  "AddMessage: Вы двигаетесь на 10 позиций",
                                  kStartLabels,
                              }));
    EXPECT_EQ(State().m_position1, 10);
    EXPECT_EQ(TheGame().ComputerTurnCount(), 1);
    // The first die is drawn first.
    EXPECT_EQ(m_runtime.Events(), (Calls{"Rand", "Rand"}));
}

TEST_F(Throw, DiceAreTheRemainderOfRandBySixPlusOne)
{
    const struct {
        int raw;
        int face;
    } cases[] = {{0, 1}, {5, 6}, {6, 1}, {32767, 2}, {INT_MAX, 2}};
    for (const auto& c : cases) {
        m_view.ClearCalls();
        GivenPlayers().m_position1 = 0;
        Own(static_cast<std::uint8_t>(2 * c.face));  // keeps the landing quiet
        m_runtime.QueueRand(c.raw);
        m_runtime.QueueRand(c.raw);
        TheGame().OnThrow();
        ASSERT_FALSE(m_view.Calls().empty());
        EXPECT_EQ(m_view.Calls().front(),
                  "ShowDice: " + std::to_string(c.face) + ", " + std::to_string(c.face))
            << c.raw;
    }
}

// Moves across the end of the ring. The square reached is player 1's own (or the start), so the
// landing adds nothing.
TEST_F(Throw, PassingOrReachingTheStartPaysTwoHundredAndRewritesTheLabelsBeforeTheChipMoves)
{
    const struct {
        std::uint8_t from;
        int first, second;
        std::uint8_t to;
        bool paid;
    } cases[] = {
        {39, 1, 1, 1, true},   // passes the start
        {38, 1, 1, 0, true},   // reaches it exactly
        {39, 6, 6, 11, true},  // the farthest move
        {35, 3, 4, 2, true},
        {28, 5, 6, 39, false},
        {0, 1, 1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " + " + std::to_string(c.first + c.second));
        Restart();
        m_view.ClearCalls();
        if (IsPurchasable(c.to))
            Own(c.to);

        ThrowFrom(c.from, c.first, c.second);

        Calls expected = {"ShowDice: " + std::to_string(c.first) + ", " + std::to_string(c.second)};
        if (c.paid)
            expected.push_back(kPaidLabels);
        expected.push_back("MoveChip: " + std::to_string(c.from) + " -> " + std::to_string(c.to));
        expected.push_back("AddMessage: Вы двигаетесь на " + std::to_string(c.first + c.second) +
                           " позиций");
        expected.push_back(c.paid ? kPaidLabels : kStartLabels);
        EXPECT_EQ(m_view.Calls(), expected);
        EXPECT_EQ(State().m_position1, c.to);
        EXPECT_EQ(State().m_cash1, c.paid ? 2200 : 2000);
    }
}

TEST_F(Throw, StartPaymentOnTheLargestCashWrapsInsteadOfOverflowing)
{
    GivenPlayers().m_cash1 = INT32_MAX;
    ThrowFrom(38, 1, 1);
    EXPECT_EQ(State().m_cash1, INT32_MIN + 199);
}

TEST_F(Throw, SkipTurnCornerRunsTheComputersTurnTwiceInOneClick)
{
    ThrowFrom(25, 2, 3);
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "ShowDice: 2, 3",
                                  "MoveChip: 25 -> 30",
                                  "AddMessage: Вы двигаетесь на 5 позиций",
                                  "AddMessage: Пропуск хода...",
                                  kStartLabels,
                                  kStartLabels,
                              }));
    EXPECT_EQ(TheGame().ComputerTurnCount(), 2);
    EXPECT_EQ(State().m_position1, 30);
}

// Debt refuses the throw: a notice and nothing more, not even the computer's turn.
TEST_F(Throw, DebtCheckRefusesTheThrowWithOneOfTwoNotices)
{
    const struct {
        std::int32_t cash, holdings;
        const char* notice;  // null: the throw goes ahead
    } cases[] = {
        {-1, 0, "ShowNotice: Вы проиграли! / Банкротство / no icon"},
        {-100, 99, "ShowNotice: Вы проиграли! / Банкротство / no icon"},
        {-100, 100, "ShowNotice: Сначала ликвидируйте задолженность! / Долги / no icon"},
        {-1, 5000, "ShowNotice: Сначала ликвидируйте задолженность! / Долги / no icon"},
        // The absolute value of the most negative cash wraps to itself; no overflow traps.
        {INT32_MIN, 0, "ShowNotice: Вы проиграли! / Банкротство / no icon"},
        {0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cash) + " with holdings " + std::to_string(c.holdings));
        Restart();
        m_view.ClearCalls();
        GivenPlayers().m_cash1 = c.cash;
        GivenPlayers().m_holdings1 = c.holdings;
        const int turnsBefore = TheGame().ComputerTurnCount();

        if (c.notice == nullptr) {
            // No notice: the throw goes ahead, the dice first.
            m_runtime.QueueDice(1, 1);
            TheGame().OnThrow();
            ASSERT_FALSE(m_view.Calls().empty());
            EXPECT_EQ(m_view.Calls().front(), "ShowDice: 1, 1");
            continue;
        }
        // The same notice each time, and nothing else at all.
        TheGame().OnThrow();
        TheGame().OnThrow();
        EXPECT_EQ(m_view.Calls(), (Calls{c.notice, c.notice}));
        EXPECT_EQ(State().m_position1, 0);
        EXPECT_EQ(State().m_cash1, c.cash);
        EXPECT_EQ(TheGame().ComputerTurnCount(), turnsBefore);
    }
}

}  // namespace
