// The pictures that are a word or a digit: squares, chips and shop markers.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

Canvas DrawLetteredPicture(const art::LetteredBitmap& bitmap);
