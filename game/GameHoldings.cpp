// The holdings list: its rows, the selected square, the whole-group test and the button rules.
#include "Game.h"

#include "Format.h"
#include "Texts.h"

void Game::FillHoldingsList()
{
    std::vector<HoldingsRow> rows;
    for (int i = 0; i < kSquareCount; ++i) {
        const SquareRecord& square = m_squares[i];
        if (square.m_owner != kPlayer1Owner)
            continue;
        rows.push_back({
            square.m_productName,
            Format(kCountFormat, square.m_shops),
            Format(kMoneyFormat, square.m_price),
            square.m_mortgaged ? std::string(kMortgagedIncome)
                               : Format(kMoneyFormat, ComputeIncome(static_cast<std::uint8_t>(i))),
        });
    }
    m_view.FillHoldingsList(rows);
}

int Game::GetSelectedSquare() const
{
    const std::optional<std::string> product = m_view.SelectedRowText();
    if (!product)
        return -1;
    // A row carries only its texts: the product name leads back to the first square of that name.
    for (int i = 0; i < kSquareCount; ++i) {
        if (m_squares[i].m_productName == *product)
            return i;
    }
    return -1;
}

bool Game::OwnsWholeGroup(std::uint8_t index) const
{
    const std::string& company = m_squares[index].m_companyName;
    int members = 0;
    int owned = 0;
    for (const SquareRecord& square : m_squares) {
        if (square.m_companyName != company)
            continue;
        ++members;
        if (square.m_owner == kPlayer1Owner)
            ++owned;
    }
    return members == owned;
}

void Game::OnHoldingsClick()
{
    const int i = GetSelectedSquare();
    if (i == -1)
        return;  // no row: the buttons keep their states and the label
    const auto index = static_cast<std::uint8_t>(i);
    m_view.UpdateHoldingsButtons(ButtonRules(m_squares[index], OwnsWholeGroup(index)));
}
