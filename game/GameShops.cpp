// Shops: building and demolishing them, and the marker that shows a square's shops on the board.
#include "Game.h"

#include <algorithm>

#include "Format.h"
#include "Money.h"
#include "Shops.h"
#include "Texts.h"

namespace {

constexpr std::int32_t kShopPercent = 20;     // of the price, per shop counted
constexpr std::int32_t kRefundPercent = 90;   // of a demolished shop's value

}  // namespace

void Game::OnAddShop()
{
    const int i = GetSelectedSquare();
    if (i == -1)
        return;
    SquareRecord& square = m_squares[i];
    const std::int32_t cost =
        money::Percent(money::Mul(money::Add(square.m_shops, 1), square.m_price), kShopPercent);
    if (cost > m_players.m_cash1) {
        m_view.ShowNotice(Format(kShopCostFormat, cost), kLowCashCaption, NoticeIcon::Exclamation);
        return;
    }
    square.m_shops = money::Add(square.m_shops, 1);
    m_players.m_cash1 = money::Sub(m_players.m_cash1, cost);
    m_players.m_holdings1 = money::Add(m_players.m_holdings1, cost);
    ShowShopChange(static_cast<std::uint8_t>(i), Format(kShopAddedFormat, square.m_productName.c_str(), cost));
}

void Game::OnRemoveShop()
{
    const int i = GetSelectedSquare();
    if (i == -1)
        return;
    SquareRecord& square = m_squares[i];
    const std::int32_t value =
        money::Percent(money::Mul(square.m_price, square.m_shops), kShopPercent);
    const std::int32_t refund = money::Percent(value, kRefundPercent);
    square.m_shops = money::Sub(square.m_shops, 1);
    m_players.m_cash1 = money::Add(m_players.m_cash1, refund);
    m_players.m_holdings1 = money::Sub(m_players.m_holdings1, value);
    ShowShopChange(static_cast<std::uint8_t>(i), Format(kShopSoldFormat, square.m_productName.c_str(), refund));
}

void Game::ShowShopChange(std::uint8_t index, const std::string& line)
{
    UpdateMoneyLabels();
    FillHoldingsList();
    UpdateShopMarker(index);
    m_view.AddMessage(line);
}

int Game::MarkerBitmap(std::uint8_t index) const
{
    const SquareRecord& square = m_squares[index];
    if (square.m_mortgaged)
        return kMortgagedMarker;
    // The button rules keep the count within 0..5; should it ever leave that range, the marker
    // still shows one of its own pictures rather than some other resource.
    return kNoShopsMarker + std::clamp(square.m_shops, 0, kMaxShops);
}

void Game::UpdateShopMarker(std::uint8_t index)
{
    m_view.UpdateShopMarker(index, MarkerBitmap(index));
}

void Game::HideShopMarker(std::uint8_t index)
{
    m_view.HideShopMarker(index);
}
