// Icon group 152: a raised round red button, and a thin red cross for the small image.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

Canvas DrawRoundButton(int size, const art::ButtonIcon& icon);
Canvas DrawThinCross(int size, const art::ButtonIcon& icon);
