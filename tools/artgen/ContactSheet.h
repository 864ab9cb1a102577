// The contact sheet: every picture at its own size and enlarged, labelled with its number, on
// one image, for looking the art over.
#pragma once

#include <vector>

#include "Artwork.h"
#include "Canvas.h"

Canvas DrawContactSheet(const std::vector<Artwork>& artwork);
