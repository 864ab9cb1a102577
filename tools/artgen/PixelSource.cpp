// The pictures' pixels as the source of constant tables that the resource catalogue reads.
#include "PixelSource.h"

#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int kWordsPerLine = 8;

std::string ArrayName(const Artwork& item)
{
    return item.iconSize == 0 ? "kBitmap" + std::to_string(item.number)
                              : "kIcon" + std::to_string(item.number) + "_" + std::to_string(item.iconSize);
}

void WriteWords(std::ostream& out, const Artwork& item)
{
    const Canvas& canvas = item.canvas;
    out << "// " << item.label << ": " << canvas.Width() << " x " << canvas.Height() << ".\n"
        << "const std::uint32_t " << ArrayName(item) << "[] = {";
    const std::vector<Pixel>& pixels = canvas.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        char word[16];
        std::snprintf(word, sizeof word, "0x%08x,", static_cast<unsigned>(pixels[i]));
        out << (i % kWordsPerLine == 0 ? "\n    " : " ") << word;
    }
    out << "\n};\n\n";
}

void WriteTable(std::ostream& out, const std::vector<Artwork>& artwork, const char* name, bool icons)
{
    out << "const PicturePixels " << name << "[] = {\n";
    for (const Artwork& item : artwork) {
        if ((item.iconSize != 0) != icons)
            continue;
        out << "    {" << item.number << ", " << item.canvas.Width() << ", " << item.canvas.Height()
            << ", PixelFormat::" << (item.canvas.IsOpaque() ? "Opaque" : "Transparent") << ", "
            << ArrayName(item) << "},\n";
    }
    out << "};\n\n";
}

void WriteSource(std::ostream& out, const std::vector<Artwork>& artwork)
{
    out << "// The game's pictures as constant pixels, written by zalvora-artgen from the picture "
           "table.\n"
           "#include \"res/PicturePixels.h\"\n\n"
           "namespace res {\n\nnamespace {\n\n";
    for (const Artwork& item : artwork)
        WriteWords(out, item);
    WriteTable(out, artwork, "kBitmaps", false);
    WriteTable(out, artwork, "kIconImages", true);
    out << "}  // namespace\n\n"
           "std::span<const PicturePixels> EmbeddedBitmaps()\n{\n    return kBitmaps;\n}\n\n"
           "std::span<const PicturePixels> EmbeddedIconImages()\n{\n    return kIconImages;\n}\n\n"
           "}  // namespace res\n";
}

}  // namespace

void WritePixelSource(const std::vector<Artwork>& artwork, const std::string& path)
{
    const std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path partial(path + ".partial");
    {
        std::ofstream out(partial, std::ios::binary);
        WriteSource(out, artwork);
        if (!out.flush())
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file);
}
