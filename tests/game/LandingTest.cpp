// Landing: tax, the quiet squares, buying a product, the charge on another owner's product, income.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

// The tests compare the exact list that LandOn returns. It leaves out the dice, the move and the
// closing labels, so an extra call made by the landing itself fails the test.
class Landing : public GameFixture {};

TEST_F(Landing, TaxTakesFivePercentOfTheHoldingsAndLogsIt)
{
    // The fraction is dropped: 210 x 5 / 100 is 10, and 19 x 5 / 100 is 0. The last case takes 100
    // from 50 and leaves -50.
    const struct {
        std::uint8_t square;
        std::int32_t holdings, cash, tax;
    } cases[] = {
        {3, 0, 2000, 0},
        {22, 210, 2000, 10},
        {3, 19, 2000, 0},     // below $20 the tax is 0, and still logged
        {22, 2000, 50, 100},  // taken even when it makes a debt
    };
    // The cases share one board without a restart, so each sets both amounts anew; LandOn sets the
    // position.
    for (const auto& c : cases) {
        GivenPlayers().m_holdings1 = c.holdings;
        GivenPlayers().m_cash1 = c.cash;
        EXPECT_EQ(LandOn(c.square),
                  (Calls{"AddMessage: Вы заплатили 5% налог в сумме $" + std::to_string(c.tax) +
                         " с ваших $" + std::to_string(c.holdings) + " владений"}))
            << c.holdings;
        EXPECT_EQ(State().m_cash1, c.cash - c.tax);
        EXPECT_EQ(State().m_holdings1, c.holdings);
    }
}

TEST_F(Landing, StartEmptyCornerAndOwnProductDoNothing)
{
    Own(39, 2, false);
    for (const std::uint8_t square : {0, 10, 39}) {
        // A copy, since LandOn rebuilds the game and a reference into the old one would not
        // survive that.
        const Players before = State();
        EXPECT_TRUE(LandOn(square).empty()) << int{square};
        // Reaching the start pays, as the throw does: the landing itself adds nothing.
        EXPECT_EQ(State().m_cash1, before.m_cash1 + (square == 0 ? 200 : 0));
        EXPECT_EQ(State().m_holdings1, before.m_holdings1);
        EXPECT_EQ(State().m_jailTurn1, 0);
        // The count is 1 in each round, not a running total, because LandOn changes the position
        // and so gets a new game.
        EXPECT_EQ(TheGame().ComputerTurnCount(), 1);  // the throw's own turn only
    }
}

// LandOn strips the labels that end the throw, so the UpdateMoneyLabels left in the list is the
// one written by the corner itself.
TEST_F(Landing, SkipTurnCornerLogsRewritesTheLabelsAndRunsTheComputersTurn)
{
    const Calls calls = LandOn(30);
    std::vector<std::string> names;
    // Only the part before the colon is kept, which leaves the amounts in the labels out of this
    // test.
    for (const std::string& call : calls)
        names.push_back(call.substr(0, call.find(':')));
    EXPECT_EQ(names, (Calls{"AddMessage", "UpdateMoneyLabels"}));
    EXPECT_EQ(calls.front(), "AddMessage: Пропуск хода...");
    EXPECT_EQ(TheGame().ComputerTurnCount(), 2);  // the skipped one and the throw's own
}

TEST_F(Landing, BuyingWithExactlyThePriceLeavesNothingAndShowsTheSquareEverywhere)
{
    // The cash equals the price of 39. The holdings of 15 stand for square 1, whose price Own does
    // not add.
    GivenPlayers().m_cash1 = 585;
    GivenPlayers().m_holdings1 = 15;
    Own(1);
    m_view.ScriptAnswers({true});
    // The list is filled after the owner changes, so it already shows Xeon.
    EXPECT_EQ(LandOn(39), (Calls{
                              "AskYesNo: Купить 'Xeon' входящий в состав 'Intel' за $585? / "
                              "Это можно купить... / question",
                              "AddMessage: Купили 'Xeon' от 'Intel' за $585",
                              "UpdateShopMarker: 39, 164",
                              "FillHoldingsList: Mandrake, Xeon",
                          }));
    EXPECT_EQ(State().m_cash1, 0);
    // The full price moves from cash to holdings: 585 - 585 is 0, and 15 + 585 is 600.
    EXPECT_EQ(State().m_holdings1, 600);
    EXPECT_EQ(Square(39).m_owner, kPlayer1Owner);
}

TEST_F(Landing, DecliningLeavesEverythingAndTheSquareIsOfferedAgain)
{
    // One answer for each landing; a refusal adds no log line and is not remembered.
    m_view.ScriptAnswers({false, false});
    const std::string offer =
        "AskYesNo: Купить 'Горячая линия' входящий в состав 'услуги' за $105? / "
        "Это можно купить... / question";
    EXPECT_EQ(LandOn(7), (Calls{offer}));
    EXPECT_EQ(LandOn(7), (Calls{offer}));
    EXPECT_EQ(State().m_cash1, 2000);
    EXPECT_EQ(State().m_holdings1, 0);
    EXPECT_EQ(Square(7).m_owner, kNoOwner);
}

TEST_F(Landing, APurchaseBuysAndMarksTheSquareAskedAboutWhereverThePlayerStandsAfterwards)
{
    // The throw from 0 with 3 and 4 asks about square 7; before the answer, a second throw moves
    // player 1 on, to the corner 10, which has no marker, or to square 9, which is bought too.
    struct Case {
        const char* name;
        int first, second;  // the second throw
        // The order matters because the second throw runs to its end inside the first question.
        std::vector<bool> answers;  // the inner question, if any, is answered first
        std::uint8_t position;
        Calls markers;
        std::vector<std::uint8_t> owned;
    };
    // From 7, a throw of 1 and 2 reaches 10, and 1 and 1 reaches 9. In the second case the inner
    // purchase finishes first, so marker 9 comes before marker 7.
    const Case cases[] = {
        {"a second throw to the corner", 1, 2, {true}, 10, {"UpdateShopMarker: 7, 164"}, {7}},
        {"a second throw that buys square 9", 1, 1, {true, true}, 9,
         {"UpdateShopMarker: 9, 164", "UpdateShopMarker: 7, 164"}, {7, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_view.ClearCalls();
        for (const bool answer : c.answers)
            m_view.ScriptAnswers({answer});
        // The callback must not change the position through Given(): TheGame() would then replace
        // the game while its first OnThrow is still running. As it stands, both throws act on the
        // same game.
        m_view.WhileAsking([this, &c] {
            m_runtime.QueueDice(c.first, c.second);
            TheGame().OnThrow();
        });

        ThrowFrom(0, 3, 4);

        Calls markers;
        for (const std::string& call : m_view.Calls()) {
            if (call.rfind("UpdateShopMarker", 0) == 0)
                markers.push_back(call);
        }
        EXPECT_EQ(markers, c.markers);
        EXPECT_EQ(State().m_position1, c.position);
        std::vector<std::uint8_t> owned;
        // The prices are summed from the squares owned at the end, so a purchase charged twice, or
        // paid for without getting the square, breaks the cash or holdings check.
        std::int32_t paid = 0;
        for (std::uint8_t i = 0; i < kSquareCount; ++i) {
            if (Square(i).m_owner == kPlayer1Owner) {
                owned.push_back(i);
                paid += Square(i).m_price;
            }
        }
        // The loop goes by index, so 7 comes before 9 here although 9 was bought first.
        EXPECT_EQ(owned, c.owned);
        EXPECT_EQ(State().m_cash1, 2000 - paid);
        EXPECT_EQ(State().m_holdings1, paid);
    }
}

// $584 is one dollar short of the price. No answer is scripted, as the purchase must end before
// asking.
TEST_F(Landing, TooLittleCashToBuyIsLoggedWithoutAQuestion)
{
    GivenPlayers().m_cash1 = 584;
    EXPECT_EQ(LandOn(39), (Calls{"AddMessage: Недостаточно денег для покупки 'Xeon' от 'Intel' за $585"}));
    EXPECT_EQ(Square(39).m_owner, kNoOwner);
    EXPECT_EQ(State().m_cash1, 584);
}

// Another owner's product: the income is charged to player 1 and goes to nobody.
TEST_F(Landing, AnotherOwnersProductChargesItsIncomeUnlessMortgaged)
{
    // With the price at 585, no shops give 58, one gives 117 and five give 351, which takes the
    // cash down to -251. Owners 2 and 3 are treated alike.
    const struct {
        std::int32_t owner, shops;
        bool mortgaged;
        std::int32_t cashAfter;
        const char* line;
    } cases[] = {
        {2, 0, false, 100 - 58, "Вы заплатили $58 за попадание на Xeon."},
        {2, 5, false, 100 - 351, "Вы заплатили $351 за попадание на Xeon."},
        {3, 1, false, 100 - 117, "Вы заплатили $117 за попадание на Xeon."},
        {2, 5, true, 100, "На ваше счастье, Xeon заложен."},
    };
    for (const auto& c : cases) {
        // Reset for each case, or the debt left by the $351 charge would carry over into the next
        // throw.
        GivenPlayers().m_cash1 = 100;
        GivenSquare(39).m_owner = c.owner;
        GivenSquare(39).m_shops = c.shops;
        GivenSquare(39).m_mortgaged = c.mortgaged;
        EXPECT_EQ(LandOn(39), (Calls{std::string("AddMessage: ") + c.line}));
        EXPECT_EQ(State().m_cash1, c.cashAfter) << c.line;
        EXPECT_EQ(State().m_cash2, 2000);
        EXPECT_EQ(Square(39).m_owner, c.owner);
    }
}

TEST_F(Landing, IncomeIsATenthOfPriceTimesShopsPlusOneWithTheFractionDropped)
{
    // Square 1 with 2 shops gives 15 x 3 = 45, then 45 x 10 / 100 = 4.
    const struct {
        std::uint8_t square;
        std::int32_t price, shops, income;
    } cases[] = {
        {1, 15, 0, 1},    {1, 15, 2, 4},      {5, 75, 0, 7},
        {39, 585, 0, 58}, {39, 585, 5, 351},
        // A price no table has: (2^31 - 1) x 2 wraps to -2, x 10 is -20, / 100 is 0.
        {39, INT_MAX, 1, 0},
    };
    for (const auto& c : cases) {
        // The income is asked for directly, without a landing, so the owner does not have to be
        // set.
        GivenSquare(c.square).m_price = c.price;
        GivenSquare(c.square).m_shops = c.shops;
        EXPECT_EQ(TheGame().ComputeIncome(c.square), c.income) << c.price << " with " << c.shops;
    }
}

}  // namespace
