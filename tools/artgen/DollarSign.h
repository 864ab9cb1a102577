// The application's icon: a dollar sign on a transparent ground, at any size.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

// The sign drawn from its outline at any size. With samplesPerAxis 1 every pixel is wholly the
// sign or wholly transparent, as an icon image with a transparency mask is; with more, a pixel's
// opacity is the share of its samples inside the sign, for the larger desktop icons.
Canvas DrawDollarSign(int size, const art::DollarIcon& icon, int samplesPerAxis = 1);

// The 16 x 16 image: the same sign with thinner strokes, set pixel by pixel, since at that size
// an outline drawn by rule gives lumps instead of curves.
Canvas DrawSmallDollarSign(const art::DollarIcon& icon);
