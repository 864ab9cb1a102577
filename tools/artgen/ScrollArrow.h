// The scroll bars' arrows: solid triangles of whole pixels.
#pragma once

#include "Canvas.h"
#include "res/PictureTable.h"

// The arrow pointing the given way in a square of size.square pixels, on a transparent ground.
Canvas DrawScrollArrow(art::ArrowDirection direction, art::ArrowSize size);
