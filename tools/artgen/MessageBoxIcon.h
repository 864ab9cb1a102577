// The message boxes' icons: the question, the exclamation, the information and the stop.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

// The icon's 32 x 32 image, on a transparent ground.
Canvas DrawMessageBoxIcon(art::MessageBoxSymbol symbol);
