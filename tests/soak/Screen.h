// What the player sees after an action, read from the view the game drew on.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "game/GameView.h"

struct Screen {
    // The log's line count, and its lines from logFirst on: a window reads only the lines that
    // have not been checked yet.
    std::size_t logCount = 0;
    std::size_t logFirst = 0;
    std::vector<std::string> logLines;
    // Whether the newest line is the log's current one, as every new line makes it.
    bool newestLineCurrent = true;
    MoneyLabels labels;
    std::vector<HoldingsRow> rows;
    // The squares on which each player's chip is visible; player 2's only where a window shows it.
    std::vector<int> chips1;
    std::optional<std::vector<int>> chips2;
    // The bitmap each square's shop marker shows, 0 while it is hidden, -1 for a picture that is
    // none of the markers'.
    std::array<int, kSquareCount> markers{};
    // The holdings buttons and whether the mortgage button is enabled.
    ButtonStates buttons;
    bool mortgageEnabled = true;
    // The dice faces shown; 0 for a picture that is none of the dice's.
    std::pair<int, int> dice{0, 0};
    // What the view was told to do that it cannot do (a chip moved from a square where it is not,
    // a marker for a square that has none).
    std::vector<std::string> faults;
};
