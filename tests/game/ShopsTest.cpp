// Shops: building and demolishing them on the selected square, and the marker's picture.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

class Shops : public GameFixture {};

// Mandrake, price 15: the k-th shop costs 3k; demolishing the k-th credits 90% of 3k.
TEST_F(Shops, EachShopCostsAFifthOfThePriceTimesItsNumberAndDemolishingRefundsNinetyPercent)
{
    Own(1);
    GivenPlayers().m_holdings1 = 15;
    const std::int32_t costs[] = {3, 6, 9, 12, 15};
    std::int32_t cash = 2000;
    for (int k = 1; k <= 5; ++k) {
        Press(&Game::OnAddShop, 1);
        cash -= costs[k - 1];
        EXPECT_EQ(Square(1).m_shops, k);
        EXPECT_EQ(State().m_cash1, cash);
        EXPECT_EQ(m_view.Messages().back(),
                  "Вы добавили магазин для Mandrake за $" + std::to_string(costs[k - 1]) + ".");
    }
    EXPECT_EQ(State().m_holdings1, 15 + 45);

    const std::int32_t refunds[] = {13, 10, 8, 5, 2};  // from 5 shops down to the last one
    for (int k = 5; k >= 1; --k) {
        const std::int32_t holdings = State().m_holdings1;
        Press(&Game::OnRemoveShop, 1);
        cash += refunds[5 - k];
        EXPECT_EQ(Square(1).m_shops, k - 1);
        EXPECT_EQ(State().m_cash1, cash);
        EXPECT_EQ(State().m_holdings1, holdings - costs[k - 1]);
        EXPECT_EQ(m_view.Messages().back(),
                  "Вы продали магазин для Mandrake за $" + std::to_string(refunds[5 - k]) + ".");
    }
    EXPECT_EQ(State().m_holdings1, 15);
}

// Either button on Xeon (price 585) rewrites the labels, the list and the marker, then logs.
TEST_F(Shops, BuildingAndDemolishingRewriteLabelsListAndMarkerBeforeTheLogLine)
{
    const struct {
        const char* name;
        void (Game::*button)();
        std::int32_t shops, cash, holdings;
        Calls calls;
        HoldingsRow row;
    } cases[] = {
        {"build", &Game::OnAddShop, 0, 117, 585,
         {"UpdateMoneyLabels: Наличные: $0 / Владения: $702 / Наличные: $2000 / Владения: $0",
          "FillHoldingsList: Xeon", "UpdateShopMarker: 39, 165", "AddMessage: Вы добавили магазин для Xeon за $117."},
         {"Xeon", "1", "$585", "$117"}},
        {"demolish", &Game::OnRemoveShop, 1, 0, 702,
         {"UpdateMoneyLabels: Наличные: $105 / Владения: $585 / Наличные: $2000 / Владения: $0",
          "FillHoldingsList: Xeon", "UpdateShopMarker: 39, 164", "AddMessage: Вы продали магазин для Xeon за $105."},
         {"Xeon", "0", "$585", "$58"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        m_view.ClearCalls();
        Own(39, c.shops);
        GivenPlayers().m_cash1 = c.cash;
        GivenPlayers().m_holdings1 = c.holdings;
        Press(c.button, 39);
        EXPECT_EQ(m_view.Calls(), c.calls);
        ASSERT_EQ(m_view.Rows().size(), 1u);
        EXPECT_EQ(m_view.Rows().front(), c.row);
    }
}

TEST_F(Shops, TooLittleCashForAShopShowsTheCostAndChangesNothing)
{
    Own(39);
    GivenPlayers().m_cash1 = 116;
    Press(&Game::OnAddShop, 39);
    EXPECT_EQ(m_view.Calls(),
              (Calls{"ShowNotice: Для магазина вам нужно $117. / Мало денег / exclamation"}));
    EXPECT_EQ(Square(39).m_shops, 0);
    EXPECT_EQ(State().m_cash1, 116);
    EXPECT_EQ(State().m_holdings1, 0);
}

TEST_F(Shops, AddingAndDemolishingAShopKeepsTheHoldingsAndCostsTheDifference)
{
    Own(39);
    GivenPlayers().m_holdings1 = 585;
    Press(&Game::OnAddShop, 39);
    Press(&Game::OnRemoveShop, 39);
    EXPECT_EQ(State().m_holdings1, 585);
    EXPECT_EQ(State().m_cash1, 2000 - 117 + 105);
}

TEST_F(Shops, WithNoRowSelectedNeitherButtonDoesAnything)
{
    Own(39, 2);
    TheGame().OnAddShop();
    TheGame().OnRemoveShop();
    EXPECT_TRUE(m_view.Calls().empty());
    EXPECT_EQ(Square(39).m_shops, 2);
    EXPECT_EQ(State().m_cash1, 2000);

    // A refilled list has no selection: a second press finds nothing.
    Press(&Game::OnAddShop, 39);
    m_view.ClearCalls();
    TheGame().OnAddShop();
    EXPECT_TRUE(m_view.Calls().empty());
    EXPECT_EQ(Square(39).m_shops, 3);
}

// The marker's picture by the square's state; the view is given the picture of the state the
// mortgage button leaves, whichever way it toggles.
TEST_F(Shops, MarkerShowsTheShopCountOrTheCrossWhileMortgaged)
{
    const struct {
        std::int32_t shops;
        bool mortgaged;
        int bitmap;
    } cases[] = {
        {0, false, 164}, {1, false, 165}, {2, false, 166}, {3, false, 167},
        {4, false, 168}, {5, false, 169}, {0, true, 170},  {3, true, 170},
        {-1, false, 164}, {6, false, 169},  // counts the buttons never make still show a marker
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shops << (c.mortgaged ? " mortgaged" : ""));
        Own(5, c.shops, c.mortgaged);
        EXPECT_EQ(TheGame().MarkerBitmap(5), c.bitmap);

        m_view.ClearCalls();
        Press(&Game::OnMortgage, 5);
        ASSERT_FALSE(m_view.Calls().empty());
        EXPECT_EQ(m_view.Calls().front(), "UpdateShopMarker: 5, " + std::to_string(TheGame().MarkerBitmap(5)));
        EXPECT_NE(TheGame().MarkerBitmap(5) == 170, c.mortgaged);
    }
}

}  // namespace
