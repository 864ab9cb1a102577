// Writing the drawn pictures as a C++ source of constant pixels, which the program compiles in.
#pragma once

#include <string>
#include <vector>

#include "Artwork.h"

// The source defines the tables of res/PicturePixels.h: each picture's words as the canvas holds
// them, and its format by whether it is opaque. It is written beside the path and renamed into
// place, so that a failed run leaves no half-written source. Throws when it cannot be written.
void WritePixelSource(const std::vector<Artwork>& artwork, const std::string& path);
