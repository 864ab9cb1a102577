// The pictures of two diagonals: the placeholders and the mortgaged square's marker.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

Canvas DrawCrossPicture(const art::CrossBitmap& bitmap);
