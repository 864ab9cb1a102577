// The application's icon: a dollar sign on a transparent ground, at any size.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

enum class DollarStroke {
    Bold,  // the 32 x 32 image and the desktop icons
    Thin,  // the 16 x 16 image
};

// With samplesPerAxis 1 every pixel is wholly the sign or wholly transparent, as an icon image
// with a transparency mask is; with more, a pixel's opacity is the share of its samples inside
// the sign, for the larger desktop icons.
Canvas DrawDollarSign(int size, DollarStroke stroke, const art::DollarIcon& icon,
                      int samplesPerAxis = 1);
