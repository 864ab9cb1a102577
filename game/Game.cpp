// The game's start-up state and the money labels.
#include "Game.h"

#include "Format.h"
#include "Texts.h"

Game::Game(GameView& view, Runtime& runtime) : m_view(view), m_runtime(runtime) {}

Game::Game(GameView& view, Runtime& runtime, const Position& position)
    : m_view(view), m_runtime(runtime), m_squares(position.squares), m_players(position.players)
{
}

void Game::SetStartState()
{
    m_players = Players{};
}

void Game::SeedRandom()
{
    m_runtime.Srand(static_cast<unsigned>(m_runtime.Time()));
}

void Game::UpdateMoneyLabels()
{
    m_view.UpdateMoneyLabels({
        Format(kCashLabelFormat, m_players.m_cash1),
        Format(kHoldingsLabelFormat, m_players.m_holdings1),
        Format(kCashLabelFormat, m_players.m_cash2),
        Format(kHoldingsLabelFormat, m_players.m_holdings2),
    });
}
