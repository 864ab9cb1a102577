// Shops: building and demolishing them on the selected square, and the marker's picture.
#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

using Calls = std::vector<std::string>;

class Shops : public GameFixture {
protected:
    void AddShop(std::uint8_t index)
    {
        Select(index);
        m_game.OnAddShop();
    }
    void RemoveShop(std::uint8_t index)
    {
        Select(index);
        m_game.OnRemoveShop();
    }
};

// Mandrake, price 15: the k-th shop costs 3k; demolishing the k-th credits 90% of 3k.
TEST_F(Shops, EachShopCostsAFifthOfThePriceTimesItsNumberAndDemolishingRefundsNinetyPercent)
{
    Own(1);
    State().m_holdings1 = 15;
    const std::int32_t costs[] = {3, 6, 9, 12, 15};
    std::int32_t cash = 2000;
    for (int k = 1; k <= 5; ++k) {
        AddShop(1);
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
        RemoveShop(1);
        cash += refunds[5 - k];
        EXPECT_EQ(Square(1).m_shops, k - 1);
        EXPECT_EQ(State().m_cash1, cash);
        EXPECT_EQ(State().m_holdings1, holdings - costs[k - 1]);
        EXPECT_EQ(m_view.Messages().back(),
                  "Вы продали магазин для Mandrake за $" + std::to_string(refunds[5 - k]) + ".");
    }
    EXPECT_EQ(State().m_holdings1, 15);
}

TEST_F(Shops, AddingRewritesLabelsListAndMarkerBeforeTheLogLine)
{
    Own(39);
    State().m_cash1 = 117;
    State().m_holdings1 = 585;
    AddShop(39);
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "UpdateMoneyLabels: Наличные: $0 / Владения: $702 / "
                                  "Наличные: $2000 / Владения: $0",
                                  "FillHoldingsList: Xeon",
                                  "UpdateShopMarker: 39, 165",
                                  "AddMessage: Вы добавили магазин для Xeon за $117.",
                              }));
    EXPECT_EQ(m_view.Rows().front(), (HoldingsRow{"Xeon", "1", "$585", "$117"}));
}

TEST_F(Shops, TooLittleCashForAShopShowsTheCostAndChangesNothing)
{
    Own(39);
    State().m_cash1 = 116;
    AddShop(39);
    EXPECT_EQ(m_view.Calls(),
              (Calls{"ShowNotice: Для магазина вам нужно $117. / Мало денег / exclamation"}));
    EXPECT_EQ(Square(39).m_shops, 0);
    EXPECT_EQ(State().m_cash1, 116);
    EXPECT_EQ(State().m_holdings1, 0);
}

TEST_F(Shops, DemolishingRewritesLabelsListAndMarkerBeforeTheLogLine)
{
    Own(39, 1);
    State().m_cash1 = 0;
    State().m_holdings1 = 702;
    RemoveShop(39);
    EXPECT_EQ(m_view.Calls(), (Calls{
                                  "UpdateMoneyLabels: Наличные: $105 / Владения: $585 / "
                                  "Наличные: $2000 / Владения: $0",
                                  "FillHoldingsList: Xeon",
                                  "UpdateShopMarker: 39, 164",
                                  "AddMessage: Вы продали магазин для Xeon за $105.",
                              }));
}

TEST_F(Shops, AddingAndDemolishingAShopKeepsTheHoldingsAndCostsTheDifference)
{
    Own(39);
    State().m_holdings1 = 585;
    AddShop(39);
    RemoveShop(39);
    EXPECT_EQ(State().m_holdings1, 585);
    EXPECT_EQ(State().m_cash1, 2000 - 117 + 105);
}

TEST_F(Shops, WithNoRowSelectedNeitherButtonDoesAnything)
{
    Own(39, 2);
    m_game.OnAddShop();
    m_game.OnRemoveShop();
    EXPECT_TRUE(m_view.Calls().empty());
    EXPECT_EQ(Square(39).m_shops, 2);
    EXPECT_EQ(State().m_cash1, 2000);

    // A refilled list has no selection: a second press finds nothing.
    AddShop(39);
    m_view.ClearCalls();
    m_game.OnAddShop();
    EXPECT_TRUE(m_view.Calls().empty());
    EXPECT_EQ(Square(39).m_shops, 3);
}

TEST_F(Shops, MarkerShowsTheShopCountOrTheCrossWhileMortgaged)
{
    const struct {
        std::int32_t shops;
        bool mortgaged;
        int bitmap;
    } cases[] = {
        {0, false, 164}, {1, false, 165}, {2, false, 166}, {3, false, 167},
        {4, false, 168}, {5, false, 169}, {0, true, 170},  {3, true, 170},
    };
    for (const auto& c : cases) {
        m_view.ClearCalls();
        Own(5, c.shops, c.mortgaged);
        EXPECT_EQ(m_game.MarkerBitmap(5), c.bitmap);
        m_game.UpdateShopMarker(5);
        EXPECT_EQ(m_view.Calls(), (Calls{"UpdateShopMarker: 5, " + std::to_string(c.bitmap)}));
    }
    m_view.ClearCalls();
    m_game.HideShopMarker(5);
    EXPECT_EQ(m_view.Calls(), (Calls{"HideShopMarker: 5"}));
}

}  // namespace
