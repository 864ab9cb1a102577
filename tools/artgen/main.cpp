// zalvora-artgen: draws every picture of the game from the picture table and writes their pixels
// as a C++ source the program compiles in; also the desktop icons and the contact sheet, as PNG.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Artwork.h"
#include "ContactSheet.h"
#include "PixelSource.h"
#include "PngFile.h"

namespace {

constexpr const char* kUsage =
    "usage: zalvora-artgen pictures <file.cpp>\n"
    "       zalvora-artgen desktop-icons <folder> <size>...\n"
    "       zalvora-artgen contact-sheet <file.png>\n";

void WriteDesktopIcons(const std::string& folder, const std::vector<std::string>& sizes)
{
    for (const std::string& size : sizes)
        WritePng(DrawDesktopIcon(std::stoi(size)), folder + "/zalvora-" + size + ".png");
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "pictures") {
            WritePixelSource(DrawAllArtwork(), arguments[1]);
            return EXIT_SUCCESS;
        }
        if (arguments.size() >= 3 && arguments[0] == "desktop-icons") {
            WriteDesktopIcons(arguments[1], {arguments.begin() + 2, arguments.end()});
            return EXIT_SUCCESS;
        }
        if (arguments.size() == 2 && arguments[0] == "contact-sheet") {
            WritePng(DrawContactSheet(DrawAllArtwork()), arguments[1]);
            return EXIT_SUCCESS;
        }
    } catch (const std::exception& error) {
        std::cerr << "zalvora-artgen: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cerr << kUsage;
    return 2;
}
