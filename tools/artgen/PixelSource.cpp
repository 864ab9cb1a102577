// The pictures' pixels as the source of constant tables that the resource catalogue reads.
#include "PixelSource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace {

// Turns drawn pictures into C++ array definitions and two tables that point at them.
// WritePixelSource opens a temporary file and hands it to WriteSource, which first converts every
// canvas through HoldPixels, then writes the arrays, the tables and the functions returning them.
// The artwork and the held pixels are parallel lists, so one index must find a picture in both.
// Arrays and table entries meet only by name, and both sides take it from ArrayName.
constexpr int kWordsPerLine = 8;

// An icon size of 0 marks a bitmap. Number 152 gives kBitmap152, or kIcon152_32 at size 32; the
// size keeps the images of one icon number apart.
std::string ArrayName(const Artwork& item)
{
    return item.iconSize == 0 ? "kBitmap" + std::to_string(item.number)
                              : "kIcon" + std::to_string(item.number) + "_" + std::to_string(item.iconSize);
}

std::string Hex(Pixel word)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", static_cast<unsigned>(word));
    return text;
}

const char* FormatName(res::PixelFormat format)
{
    switch (format) {
    case res::PixelFormat::Indexed:
        return "Indexed";
    case res::PixelFormat::Opaque:
        return "Opaque";
    case res::PixelFormat::Transparent:
        return "Transparent";
    }
    throw std::logic_error("a picture format without a name");
}

void WriteWordList(std::ostream& out, const std::vector<Pixel>& words)
{
    // Breaks before words 0, 8, 16 and so on; the comma after the last word is valid in an
    // initialiser.
    for (std::size_t i = 0; i < words.size(); ++i)
        out << (i % kWordsPerLine == 0 ? "\n    " : " ") << Hex(words[i]) << ',';
}

// An indexed picture's rows a line each, the indices in decimal without spaces: with a few
// colours the source stays small and each line reads as a row of the picture.
void WriteIndices(std::ostream& out, const Artwork& item, const HeldPixels& held)
{
    const std::string name = ArrayName(item);
    const auto rowBytes = static_cast<std::size_t>(res::IndexedRowBytes(item.canvas.Width()));
    out << "alignas(4) const std::uint8_t " << name << "[] = {";
    // rowBytes counts the padding too, so a line is a whole stored row. Without the cast the
    // stream would print each byte as a character.
    for (std::size_t i = 0; i < held.indices.size(); ++i)
        out << (i % rowBytes == 0 ? "\n    " : "") << static_cast<unsigned>(held.indices[i]) << ',';
    out << "\n};\nconst std::uint32_t " << name << "Colours[] = {";
    WriteWordList(out, held.colours);
    out << "\n};\n\n";
}

void WriteWords(std::ostream& out, const Artwork& item)
{
    out << "const std::uint32_t " << ArrayName(item) << "[] = {";
    WriteWordList(out, item.canvas.Pixels());
    out << "\n};\n\n";
}

void WritePicture(std::ostream& out, const Artwork& item, const HeldPixels& held)
{
    out << "// " << item.label << ": " << item.canvas.Width() << " x " << item.canvas.Height();
    if (held.format == res::PixelFormat::Indexed) {
        out << ", " << held.colours.size() << " colours.\n";
        WriteIndices(out, item, held);
    } else {
        out << ", more colours than a byte indexes.\n";
        WriteWords(out, item);
    }
}

void WriteTable(std::ostream& out, const std::vector<Artwork>& artwork, const std::vector<HeldPixels>& held,
                const char* name, bool icons)
{
    out << "const PicturePixels " << name << "[] = {\n";
    for (std::size_t i = 0; i < artwork.size(); ++i) {
        const Artwork& item = artwork[i];
        // Both tables are picked from the full list, so i still matches held[i] when entries are
        // skipped.
        if ((item.iconSize != 0) != icons)
            continue;
        const std::string array = ArrayName(item);
        const bool indexed = held[i].format == res::PixelFormat::Indexed;
        // The values are positional: indices, colours, words. An indexed picture fills the first
        // two, any other only the last.
        out << "    {" << item.number << ", " << item.canvas.Width() << ", " << item.canvas.Height()
            << ", PixelFormat::" << FormatName(held[i].format) << ", "
            << (indexed ? array + ", " + array + "Colours, nullptr" : "nullptr, {}, " + array) << "},\n";
    }
    out << "};\n\n";
}

void WriteSource(std::ostream& out, const std::vector<Artwork>& artwork)
{
    std::vector<HeldPixels> held;
    for (const Artwork& item : artwork)
        held.push_back(HoldPixels(item.canvas));
    out << "// The game's pictures as constant pixels, written by zalvora-artgen from the picture "
           "table.\n"
           "#include \"res/PicturePixels.h\"\n\n"
           "namespace res {\n\nnamespace {\n\n";
    // The arrays come first because the table entries refer to them by name.
    for (std::size_t i = 0; i < artwork.size(); ++i)
        WritePicture(out, artwork[i], held[i]);
    WriteTable(out, artwork, held, "kBitmaps", false);
    WriteTable(out, artwork, held, "kIconImages", true);
    out << "}  // namespace\n\n"
           "std::span<const PicturePixels> EmbeddedBitmaps()\n{\n    return kBitmaps;\n}\n\n"
           "std::span<const PicturePixels> EmbeddedIconImages()\n{\n    return kIconImages;\n}\n\n"
           "}  // namespace res\n";
}

}  // namespace

// Makes one pass, giving each new colour the next free index, and gives up on indexing at the
// first colour over the limit.
HeldPixels HoldPixels(const Canvas& canvas)
{
    HeldPixels held;
    std::map<Pixel, std::uint8_t> indexOf;
    const auto width = static_cast<std::size_t>(canvas.Width());
    const auto rowBytes = static_cast<std::size_t>(res::IndexedRowBytes(canvas.Width()));
    // The zero fill is what leaves the row padding at 0, since the loop writes only real pixels.
    held.indices.assign(rowBytes * static_cast<std::size_t>(canvas.Height()), 0);
    const std::vector<Pixel>& pixels = canvas.Pixels();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        auto found = indexOf.find(pixels[i]);
        if (found == indexOf.end()) {
            // Tested before the colour is added, so a picture with exactly the maximum stays
            // indexed.
            if (held.colours.size() == static_cast<std::size_t>(res::kMaxIndexedColours))
                return {canvas.IsOpaque() ? res::PixelFormat::Opaque : res::PixelFormat::Transparent, {}, {}};
            found = indexOf.emplace(pixels[i], static_cast<std::uint8_t>(held.colours.size())).first;
            held.colours.push_back(pixels[i]);
        }
        // Steps over the padding: with width 3 and 4-byte rows, pixel 5 is row 1, column 2, and
        // goes to byte 1 * 4 + 2 = 6.
        held.indices[i / width * rowBytes + i % width] = found->second;
    }
    return held;
}

void WritePixelSource(const std::vector<Artwork>& artwork, const std::string& path)
{
    const std::filesystem::path file(path);
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path partial(path + ".partial");
    {
        // Binary mode keeps line ends the same on every platform. The enclosing block closes the
        // file before it is renamed.
        std::ofstream out(partial, std::ios::binary);
        WriteSource(out, artwork);
        // A failed open or an earlier failed write leaves the stream in error, so this one test
        // covers them all.
        if (!out.flush())
            throw std::runtime_error("cannot write " + partial.string());
    }
    std::filesystem::rename(partial, file);
}
