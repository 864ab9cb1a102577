// The soak's invariants: the model against the game's state and against what the screen shows.
#pragma once

#include <cstddef>
#include <string>

#include "GameModel.h"
#include "Screen.h"
#include "game/Game.h"

// The first difference between the game's players, squares and computer turns and the model's,
// or an empty string.
std::string FindGameDifference(const GameModel& model, const Game& game);

// The first difference between the screen and the model: log lines (from line logFrom on, the
// earlier ones having been checked), labels, holdings rows, chips, markers, buttons and dice; or
// an empty string.
std::string FindScreenDifference(const GameModel& model, const Screen& screen, std::size_t logFrom);
