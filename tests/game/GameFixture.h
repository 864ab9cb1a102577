// A game at its start-up state over a recording view and a scripted runtime, driven by the
// window's operations; a test sets up the position it needs between them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "RecordingView.h"
#include "ScriptedRuntime.h"
#include "game/Game.h"

class GameFixture : public testing::Test {
protected:
    GameFixture()
    {
        m_game.emplace(m_view, m_runtime);
        m_game->InitSquareTable();
        m_game->SetStartState();
    }

    // The position to change before the next operation: the game goes on from it as changed,
    // over the same view and runtime (the count of computer turns starts again at 0).
    Position& Given()
    {
        if (!m_given)
            m_given = Current();
        return *m_given;
    }
    Players& GivenPlayers() { return Given().players; }
    SquareRecord& GivenSquare(std::uint8_t index) { return Given().squares[index]; }

    // The game, with the position set up so far.
    Game& TheGame()
    {
        if (m_given) {
            m_game.emplace(m_view, m_runtime, *m_given);
            m_given.reset();
        }
        return *m_game;
    }
    const Players& State() { return TheGame().State(); }
    const SquareRecord& Square(std::uint8_t index) { return TheGame().Square(index); }

    // Back to the position the window starts with.
    void Restart()
    {
        m_given.reset();
        m_game.emplace(m_view, m_runtime);
        m_game->InitSquareTable();
        m_game->SetStartState();
    }

    // Gives a square to player 1 as it stands, without touching the money.
    void Own(std::uint8_t index, std::int32_t shops = 0, bool mortgaged = false)
    {
        SquareRecord& square = GivenSquare(index);
        square.m_owner = kPlayer1Owner;
        square.m_shops = shops;
        square.m_mortgaged = mortgaged;
    }

    // Selects the square's row in the holdings list.
    void Select(std::uint8_t index) { m_view.SelectRow(Square(index).m_productName); }

    // Selects the square's row and presses one of the holdings buttons: &Game::OnSell,
    // &Game::OnMortgage, &Game::OnAddShop or &Game::OnRemoveShop.
    void Press(void (Game::*button)(), std::uint8_t index)
    {
        Select(index);
        (TheGame().*button)();
    }

    // One click on the throw button from the given square with the given dice.
    void ThrowFrom(std::uint8_t position, int first, int second)
    {
        GivenPlayers().m_position1 = position;
        m_runtime.QueueDice(first, second);
        TheGame().OnThrow();
    }

    // A throw of 1 and 1 (1 and 2 onto square 1) that lands on the square, with the card of the
    // given index queued for a card square; gives the calls of the landing alone: those after
    // the line of the move, without the labels that end every throw.
    std::vector<std::string> LandOn(std::uint8_t index, std::optional<int> card = std::nullopt)
    {
        const int second = index == 1 ? 2 : 1;
        const std::size_t before = m_view.Calls().size();
        GivenPlayers().m_position1 = static_cast<std::uint8_t>((index + kSquareCount - 1 - second) % kSquareCount);
        m_runtime.QueueDice(1, second);
        if (card)
            m_runtime.QueueCard(*card);
        TheGame().OnThrow();
        const std::vector<std::string>& calls = m_view.Calls();
        const std::string move = "AddMessage: Вы двигаетесь на " + std::to_string(1 + second) + " позиций";
        auto first = std::find(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end(), move);
        if (first == calls.end() || calls.back().rfind("UpdateMoneyLabels: ", 0) != 0) {
            ADD_FAILURE() << "the throw onto " << int{index} << " did not move and end with the labels";
            return {};
        }
        return {first + 1, calls.end() - 1};
    }

    RecordingView m_view;
    ScriptedRuntime m_runtime;

private:
    Position Current() const
    {
        Position position;
        for (std::uint8_t i = 0; i < kSquareCount; ++i)
            position.squares[i] = m_game->Square(i);
        position.players = m_game->State();
        return position;
    }

    std::optional<Game> m_game;
    std::optional<Position> m_given;
};
