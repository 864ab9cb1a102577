// Selling, mortgaging and redeeming the selected square.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

// Buy makes the real purchase, with its money moves, while Own only marks the square; tests that
// use Own set the holdings themselves where they matter.
class Selling : public GameFixture {
protected:
    // Buys the square by landing on it and answering Yes.
    void Buy(std::uint8_t index)
    {
        // Queued before the landing, because the question comes up during the throw.
        m_view.ScriptAnswers({true});
        LandOn(index);
    }
};

// Buy, perhaps mortgage, then sell: the money each step moves, and what stays in the holdings.
TEST_F(Selling, SaleAndMortgageFiguresForCheapAndDearSquares)
{
    // A sale pays 90% of the price, or of the mortgage value if mortgaged, with fractions dropped.
    // For square 1 that is 15 x 90 / 100 = 13, or 7 after mortgaging and then 7 x 90 / 100 = 6.
    // The holdings lose 7 twice, so 15 - 7 - 7 leaves 1.
    const struct {
        std::uint8_t square;
        bool mortgage;
        std::int32_t mortgageValue, proceeds, holdingsLeft;
        const char* soldLine;
    } cases[] = {
        {1, false, 0, 13, 0, "Вы продали Mandrake за $13."},
        {1, true, 7, 6, 1, "Вы продали Mandrake за $6."},  // 1 of its 15 stays in the holdings
        {2, true, 15, 13, 0, "Вы продали RedHat за $13."},
        {39, false, 0, 526, 0, "Вы продали Xeon за $526."},
        {39, true, 292, 262, 1, "Вы продали Xeon за $262."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soldLine);
        Restart();
        Buy(c.square);
        // Read after the purchase, not worked out from $2000, because the throw onto square 1 goes
        // round past the start.
        std::int32_t cash = State().m_cash1;
        std::int32_t holdings = State().m_holdings1;
        // Stops the test if the purchase failed, since the later figures all build on it.
        ASSERT_EQ(holdings, Square(c.square).m_price);
        if (c.mortgage) {
            Press(&Game::OnMortgage, c.square);
            EXPECT_EQ(State().m_cash1, cash + c.mortgageValue);
            EXPECT_EQ(State().m_holdings1, holdings - c.mortgageValue);
            EXPECT_TRUE(Square(c.square).m_mortgaged);
            // Read again so that the proceeds of the sale are measured without the mortgage money.
            cash = State().m_cash1;
        }
        // Press selects the row anew, which is needed because the mortgage refilled the list and
        // left nothing selected.
        Press(&Game::OnSell, c.square);
        EXPECT_EQ(State().m_cash1, cash + c.proceeds);
        EXPECT_EQ(State().m_holdings1, c.holdingsLeft);
        EXPECT_EQ(Square(c.square).m_owner, kNoOwner);
        EXPECT_FALSE(Square(c.square).m_mortgaged);
        EXPECT_EQ(m_view.Messages().back(), c.soldLine);
    }
}

TEST_F(Selling, SaleRefillsTheListThenLabelsThenHidesTheMarkerThenLogs)
{
    Own(1);
    Own(39);
    // 600 is 15 + 585, the prices of the two owned squares. The sale takes the full 585 off the
    // holdings but adds only 526 to the cash.
    GivenPlayers().m_holdings1 = 600;
    Press(&Game::OnSell, 39);
    // The list no longer has Xeon, so the owner is cleared before the refill.
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "FillHoldingsList: Mandrake",
                                  "UpdateMoneyLabels: Наличные: $2526 / Владения: $15 / "
                                  "Наличные: $2000 / Владения: $0",
                                  "HideShopMarker: 39",
                                  "AddMessage: Вы продали Xeon за $526.",
                              }));
}

TEST_F(Selling, MortgageAndRedeemMarkTheSquareLogThenRefreshListAndLabels)
{
    // The three shops do not raise the mortgage value: it is 585 x 50 / 100 = 292 with or without
    // them.
    Own(39, 3);
    GivenPlayers().m_holdings1 = 1000;
    Press(&Game::OnMortgage, 39);
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "UpdateShopMarker: 39, 170",
                                  "AddMessage: Вы заложили Xeon за $292.",
                                  "FillHoldingsList: Xeon",
                                  "UpdateMoneyLabels: Наличные: $2292 / Владения: $708 / "
                                  "Наличные: $2000 / Владения: $0",
                              }));
    EXPECT_EQ(Square(39).m_shops, 3);
    EXPECT_EQ(m_view.Rows().front(), (HoldingsRow{"Xeon", "3", "$585", "заложен"}));

    m_view.ClearCalls();
    // The same button redeems a mortgaged square. It takes back exactly the 292 paid out, so cash
    // and holdings return to 2000 and 1000.
    Press(&Game::OnMortgage, 39);
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "UpdateShopMarker: 39, 167",
                                  "AddMessage: Вы выкупили Xeon за $292.",
                                  "FillHoldingsList: Xeon",
                                  "UpdateMoneyLabels: Наличные: $2000 / Владения: $1000 / "
                                  "Наличные: $2000 / Владения: $0",
                              }));
    EXPECT_FALSE(Square(39).m_mortgaged);
}

TEST_F(Selling, RedeemingNeedsHalfThePriceInCash)
{
    Own(39, 0, true);
    // One dollar less than needed: the notice is then the only call, without a refresh of the list
    // or labels.
    GivenPlayers().m_cash1 = 291;
    Press(&Game::OnMortgage, 39);
    EXPECT_EQ(m_view.Calls(),
              (Calls{"ShowNotice: Чтобы выкупить продукт вам нужно $292 / Мало денег / exclamation"}));
    EXPECT_TRUE(Square(39).m_mortgaged);
    EXPECT_EQ(State().m_cash1, 291);
    EXPECT_EQ(State().m_holdings1, 0);

    // Given() copies the game as the refused press left it, so the square is still mortgaged for
    // the second try.
    GivenPlayers().m_cash1 = 292;
    Press(&Game::OnMortgage, 39);
    EXPECT_FALSE(Square(39).m_mortgaged);
    EXPECT_EQ(State().m_cash1, 0);
    EXPECT_EQ(State().m_holdings1, 292);
}

TEST_F(Selling, WithNoRowSelectedSellDoesNothingAndMortgageOnlyRefreshes)
{
    Own(39);
    TheGame().OnSell();
    EXPECT_TRUE(m_view.Calls().empty());

    // The second press of the mortgage button finds the list refilled and nothing selected.
    Press(&Game::OnMortgage, 39);
    m_view.ClearCalls();
    // Called without Press, which would select the row again and redeem the square.
    TheGame().OnMortgage();
    EXPECT_EQ(m_view.CallNames(), (Calls{"FillHoldingsList", "UpdateMoneyLabels"}));
    EXPECT_TRUE(Square(39).m_mortgaged);
    // 2000 + 292 from the first press; the second moved no money.
    EXPECT_EQ(State().m_cash1, 2292);
    EXPECT_EQ(Square(39).m_owner, kPlayer1Owner);
}

// The square is sold while mortgaged, so this also shows that neither the mortgage nor the lower
// proceeds change the price asked afterwards.
TEST_F(Selling, ASoldSquareIsOfferedAgainAtItsFullPrice)
{
    Own(39, 0, true);
    Press(&Game::OnSell, 39);
    m_view.ScriptAnswers({false});
    EXPECT_EQ(LandOn(39), (Calls{"AskYesNo: Купить 'Xeon' входящий в состав 'Intel' за $585? / "
                                     "Это можно купить... / question"}));
}

}  // namespace
