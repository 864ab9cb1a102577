// Filling the squares from the square table.
#include "Game.h"

namespace {

// Every price on the board is this many dollars per step from the start.
constexpr std::int32_t kPricePerIndex = 15;

}  // namespace

void Game::InitSquareTable()
{
    for (int i = 0; i < kSquareCount; ++i) {
        SquareRecord& square = m_squares[i];
        const SquareEntry& entry = kSquareTable[static_cast<std::size_t>(i)];
        square.m_price = kPricePerIndex * i;
        if (entry.product != nullptr)
            square.m_productName = entry.product;
        if (entry.company != nullptr)
            square.m_companyName = entry.company;
    }
}
