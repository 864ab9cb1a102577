// Writes the pixel source of the made-up pictures, as zalvora-artgen writes the game's.
#include <exception>
#include <iostream>
#include <vector>

#include "FixtureArtwork.h"
#include "tools/artgen/PixelSource.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: write_fixture_pixels <file.cpp>\n";
        return 2;
    }
    std::vector<Artwork> artwork;
    for (const FixturePicture& picture : FixtureArtwork())
        artwork.push_back(picture.artwork);
    try {
        WritePixelSource(artwork, argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "write_fixture_pixels: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
