// A game at its start-up state over a recording view and a scripted runtime.
#pragma once

#include <gtest/gtest.h>

#include "RecordingView.h"
#include "ScriptedRuntime.h"
#include "game/Game.h"

class GameFixture : public testing::Test {
protected:
    GameFixture()
    {
        m_game.InitSquareTable();
        m_game.SetStartState();
    }

    Players& State() { return m_game.State(); }
    FieldItem& Square(std::uint8_t index) { return m_game.Square(index); }

    // Gives a square to player 1 as it stands, without touching the money.
    void Own(std::uint8_t index, std::int32_t shops = 0, bool mortgaged = false)
    {
        FieldItem& square = Square(index);
        square.m_owner = kPlayer1Owner;
        square.m_shops = shops;
        square.m_mortgaged = mortgaged;
    }

    // Selects the square's row in the holdings list.
    void Select(std::uint8_t index) { m_view.SelectRow(Square(index).m_productName); }

    // One click on the throw button from the given square with the given dice.
    void ThrowFrom(std::uint8_t position, int first, int second)
    {
        State().m_position1 = position;
        m_runtime.QueueDice(first, second);
        m_game.OnThrow();
    }

    RecordingView m_view;
    ScriptedRuntime m_runtime;
    Game m_game{m_view, m_runtime};
};
