// zalvora-artgen: draws every picture of the game from the picture table and writes them as PNG
// files, with the resource list that embeds them; also the desktop icons and the contact sheet.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Artwork.h"
#include "ContactSheet.h"
#include "PngFile.h"

namespace {

constexpr const char* kUsage =
    "usage: zalvora-artgen pictures <folder>\n"
    "       zalvora-artgen desktop-icons <folder> <size>...\n"
    "       zalvora-artgen contact-sheet <file.png>\n";

// The resource list is written last: when it is there, so are all the pictures it names.
void WritePictures(const std::string& folder)
{
    const std::vector<Artwork> artwork = DrawAllArtwork();
    for (const Artwork& item : artwork)
        WritePng(item.canvas, folder + "/" + item.file);

    std::ofstream list(folder + "/art.qrc");
    list << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"" << art::kResourcePrefix
         << "\">\n";
    for (const Artwork& item : artwork)
        list << "    <file>" << item.file << "</file>\n";
    list << "</qresource>\n</RCC>\n";
    if (!list.flush())
        throw std::runtime_error("cannot write the resource list in " + folder);
}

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
            WritePictures(arguments[1]);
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
