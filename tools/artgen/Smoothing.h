// The few smoothing pixels of some pictures: a softer colour in the notches of the letters' steps.
#pragma once

#include "Canvas.h"

// Every ground pixel that has ink on exactly two sides, and those two sides at a right angle
// (above and left, above and right, ...), takes the smoothing colour: that is the notch of each
// step of a diagonal or a rounded corner, inside and out.
void SmoothSteps(Canvas& canvas, Pixel ink, Pixel ground, Pixel smoothing);
