// Every picture of the game drawn from the picture table.
#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

struct Artwork {
    int number;
    int iconSize;       // the image's size in its icon group; 0 for a bitmap
    std::string label;  // the number as the contact sheet shows it, as "134" or "128-32"
    Canvas canvas;
};

// The bitmaps in the order of their numbers, then each icon group's images, largest first.
// Throws when a 16-colour picture would use a colour outside the standard palette.
std::vector<Artwork> DrawAllArtwork();

// Icon 128's dollar sign at a desktop icon size: the icon group's own image at 16 and 32,
// the large image's design with smooth edges at any other size.
Canvas DrawDesktopIcon(int size);
