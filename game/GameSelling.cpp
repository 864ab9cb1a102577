// Turning property back into cash: selling, mortgaging and redeeming the selected square.
#include "Game.h"

#include "Format.h"
#include "Money.h"
#include "Texts.h"

namespace {

constexpr std::int32_t kSalePercent = 90;
constexpr std::int32_t kMortgagePercent = 50;

}  // namespace

void Game::OnSell()
{
    const int i = GetSelectedSquare();
    if (i == -1)
        return;
    SquareRecord& square = m_squares[i];
    square.m_owner = kNoOwner;
    std::int32_t proceeds = 0;
    if (square.m_mortgaged) {
        // The mortgage is simply cleared; only the mortgage value leaves the holdings.
        square.m_mortgaged = false;
        const std::int32_t value = money::Percent(square.m_price, kMortgagePercent);
        proceeds = money::Percent(value, kSalePercent);
        m_players.m_cash1 = money::Add(m_players.m_cash1, proceeds);
        m_players.m_holdings1 = money::Sub(m_players.m_holdings1, value);
    } else {
        proceeds = money::Percent(square.m_price, kSalePercent);
        m_players.m_cash1 = money::Add(m_players.m_cash1, proceeds);
        m_players.m_holdings1 = money::Sub(m_players.m_holdings1, square.m_price);
    }
    const std::string line = Format(kSoldFormat, square.m_productName.c_str(), proceeds);
    FillHoldingsList();
    UpdateMoneyLabels();
    HideShopMarker(static_cast<std::uint8_t>(i));
    m_view.AddMessage(line);
}

void Game::OnMortgage()
{
    const int i = GetSelectedSquare();
    if (i != -1) {
        SquareRecord& square = m_squares[i];
        const auto index = static_cast<std::uint8_t>(i);
        const std::int32_t value = money::Percent(square.m_price, kMortgagePercent);
        std::string line;
        if (square.m_mortgaged) {
            if (m_players.m_cash1 < value) {
                m_view.ShowNotice(Format(kRedeemCostFormat, value), kLowCashCaption,
                                  NoticeIcon::Exclamation);
                return;
            }
            m_players.m_cash1 = money::Sub(m_players.m_cash1, value);
            m_players.m_holdings1 = money::Add(m_players.m_holdings1, value);
            square.m_mortgaged = false;
            UpdateShopMarker(index);
            line = Format(kRedeemedFormat, square.m_productName.c_str(), value);
        } else {
            m_players.m_cash1 = money::Add(m_players.m_cash1, value);
            m_players.m_holdings1 = money::Sub(m_players.m_holdings1, value);
            square.m_mortgaged = true;
            UpdateShopMarker(index);
            line = Format(kMortgagedFormat, square.m_productName.c_str(), value);
        }
        m_view.AddMessage(line);
    }
    // Even with no row selected the list and the labels are refreshed.
    FillHoldingsList();
    UpdateMoneyLabels();
}
