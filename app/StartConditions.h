// What the process must have before anything of it starts: its three standard descriptors, room
// for the files it opens, and a scale factor Qt can lay a window out at.
#pragma once

#include <optional>
#include <string>

namespace app {

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that the first files the
// program opens (its display's connection) are never taken for its input or its messages. False
// when /dev/null cannot be opened.
bool OpenStandardDescriptors();

// Raises the limit of open files to the most allowed; why the game cannot start when even that
// is too few for it.
std::optional<std::string> RaiseOpenFileLimit();

// Why QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS cannot be used, when either is set to anything
// else than positive numbers: Qt would lay the window out at no size, and never show it.
std::optional<std::string> CheckScaleFactors();

}  // namespace app
