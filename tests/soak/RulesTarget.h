// The rules soak's target: a started game over the recording view, driven as the window drives it.
#pragma once

#include <cstdint>

#include "RecordingView.h"
#include "ScriptedRuntime.h"
#include "SoakTarget.h"
#include "game/Game.h"

class RandomPlayer;

class RulesTarget final : public SoakTarget {
public:
    // Starts the game as the main window's initialisation does.
    RulesTarget(std::uint64_t seed, RandomPlayer& player);

    bool StartsWithHintLine() const override { return false; }
    Performed Perform(const SoakAction& action) override;
    std::vector<Interaction> TakeInteractions() override;
    const Screen& Look(std::size_t logFrom) override;
    const Game& GetGame() const override { return m_game; }
    ScriptedRuntime& GetRuntime() override { return m_runtime; }

private:
    // The selected row's index in the list, -1 for none.
    int SelectedRow() const;

    ScriptedRuntime m_runtime;
    RecordingView m_view;
    Game m_game;
    // What the view's calls have shown, read into the form both soaks check.
    Screen m_screen;
};
