// The soak's seeded random player: what it does next, and how it answers each modal window.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>

#include "SoakAction.h"

class GameModel;

class RandomPlayer {
public:
    // inWindow: the player also uses the keyboard in the holdings list and clicks board squares,
    // which only the window has.
    RandomPlayer(std::uint64_t seed, bool inWindow);

    SoakAction NextAction(const GameModel& model);
    // The answer to a Yes/No box with this caption.
    bool AnswersYes(const std::string& caption);
    // Whether, before answering a box, the player presses the main window's controls through the
    // accessibility bus, as a screen reader can while the box is open.
    bool PressesThroughTheBus();
    // One of count ways, uniformly.
    int Pick(int count);
    // How far the clock moves before the next action: mostly not at all, so that card dialogs
    // opened within one second meet.
    std::time_t ClockStep();

private:
    bool Chance(double probability);

    std::mt19937_64 m_random;
    // Each seed plays with one temperament: how eagerly it buys and pays its way out of jail,
    // and how often it takes each action.
    double m_buyChance = 0.8;
    double m_jailPayChance = 0.5;
    // How often it picks a row on which a shop can be built, rather than any row.
    double m_builderChance = 0;
    std::array<int, 9> m_weights{};
    // A player who has just picked a row mostly goes on to press one of the buttons.
    bool m_rowPicked = false;
};
