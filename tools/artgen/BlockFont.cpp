// The block-letter font: the shape of every character the pictures need, and how a shape is set
// at a letter cell's size.
#include "BlockFont.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Utf8.h"

namespace {

// Characters that look alike share a shape: the Latin and Cyrillic A, C, E, M, O, P, T, X and
// the small letters that have the same form in both alphabets.
const std::array kGlyphs = std::to_array<Glyph>({
    {"AА", {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {"B", {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {"Б", {"#####", "#....", "#....", "####.", "#...#", "#...#", "####."}},
    {"CС", {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {"D", {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {"Д", {"..###", ".#..#", ".#..#", ".#..#", ".#..#", "#####", "#...#"}},
    {"EЕ", {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {"F", {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {"G", {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {"Г", {"#####", "#....", "#....", "#....", "#....", "#....", "#...."}},
    {"НH", {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {"I", {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {"И", {"#...#", "#...#", "#..##", "#.#.#", "##..#", "#...#", "#...#"}},
    {"KК", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {"L", {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {"Л", {"..###", ".#..#", ".#..#", ".#..#", ".#..#", ".#..#", "#...#"}},
    {"MМ", {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {"N", {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {"OО", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"П", {"#####", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#"}},
    {"PР", {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {"R", {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {"S", {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
    {"TТ", {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {"U", {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"У", {"#...#", "#...#", "#...#", ".####", "....#", "#...#", ".###."}},
    {"V", {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {"XХ", {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {"Y", {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {"Ь", {"#....", "#....", "#....", "####.", "#...#", "#...#", "####."}},
    {"Ю", {"#..##.", "#.#..#", "#.#..#", "###..#", "#.#..#", "#.#..#", "#..##."}},
    {"Я", {".####", "#...#", "#...#", ".####", "..#.#", ".#..#", "#...#"}},
    // Small letters: the body in rows 2..6, the dot of the i above it, descenders below.
    {"aа", {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {"cс", {".....", ".....", ".####", "#....", "#....", "#....", ".####"}},
    {"eе", {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {"г", {".....", ".....", "#####", "#....", "#....", "#....", "#...."}},
    {"i", {".#.", "...", "##.", ".#.", ".#.", ".#.", "###"}},
    {"и", {".....", ".....", "#...#", "#..##", "#.#.#", "##..#", "#...#"}},
    {"л", {".....", ".....", ".####", ".#..#", ".#..#", ".#..#", "##..#"}},
    {"н", {".....", ".....", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {"oо", {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {"п", {".....", ".....", "#####", "#...#", "#...#", "#...#", "#...#"}},
    {"r", {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {"р", {".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."}},
    {"у", {".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."}},
    // Digits.
    {"0", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"1", {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {"2", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {"3", {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."}},
    {"4", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {"5", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {"6", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {"7", {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {"8", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {"9", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {"-", {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
});

// The first row gives the width of the whole letter, which is 3 for I, 5 for most letters and 6
// for Ю. SetCharacter checks the other rows against it.
int Columns(const Glyph& glyph)
{
    return static_cast<int>(std::strlen(glyph.rows[0]));
}

// Where grid line `line` of a letter falls, in pixels, when `units` grid lines take `pixels`
// pixels: rounded to the nearest pixel, so that when the scale is not whole the wider rows or
// columns are spread evenly.
int GridToPixels(int line, int pixels, int units)
{
    return (line * pixels + units / 2) / units;
}

}  // namespace

// The result points into the static table, so it stays valid and is not the caller's to free. Null
// means that no shape lists the character.
const Glyph* FindGlyph(char32_t character)
{
    for (const Glyph& glyph : kGlyphs) {
        // An entry may list several characters, and a Cyrillic one takes more than one byte in
        // UTF-8. The list is decoded so that whole characters are compared, not bytes.
        const std::u32string characters = DecodeUtf8(glyph.characters);
        if (characters.find(character) != std::u32string::npos)
            return &glyph;
    }
    return nullptr;
}

// Turns a letter's grid into a mask at the size of the cell. A character without a shape throws,
// and that includes the space, which the table does not have.
Mask SetCharacter(char32_t character, art::LetterCell cell)
{
    const Glyph* glyph = FindGlyph(character);
    if (glyph == nullptr)
        throw std::invalid_argument("the block font has no letter U+" +
                                    std::to_string(static_cast<unsigned long>(character)));
    const int columns = Columns(*glyph);
    Mask mask(GridToPixels(columns, cell.width, kCapitalColumns),
              GridToPixels(kGlyphRows, cell.height, kCapitalRows));
    for (int row = 0; row < kGlyphRows; ++row) {
        const char* text = glyph->rows[static_cast<std::size_t>(row)];
        // Letters without a descender list only 7 rows, and the remaining pointers are null. They
        // must be skipped before strlen; their part of the mask stays blank.
        if (text == nullptr)
            continue;
        // The loop below reads as many characters from each row as the first one has. A shorter
        // row would be read past its end, so a slip in the table is reported here.
        if (static_cast<int>(std::strlen(text)) != columns)
            throw std::logic_error(std::string("uneven rows in the letter ") + glyph->characters);
        for (int column = 0; column < columns; ++column) {
            if (text[column] != '#')
                continue;
            // The end of one column is computed in the same way as the start of the next, so
            // filled squares meet without a gap or an overlap. In a cell smaller than the grid two
            // edges can coincide and the column vanishes: with 5 columns in 3 pixels the edges are
            // 0, 1, 1, 2, 2 and 3, and the second and fourth columns get no pixels.
            const int x0 = GridToPixels(column, cell.width, kCapitalColumns);
            const int x1 = GridToPixels(column + 1, cell.width, kCapitalColumns);
            const int y0 = GridToPixels(row, cell.height, kCapitalRows);
            const int y1 = GridToPixels(row + 1, cell.height, kCapitalRows);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x)
                    mask.Set(x, y);
            }
        }
    }
    // Bold is applied to the finished mask, after scaling, so the thickening works on pixels and
    // not on grid columns.
    return cell.bold ? mask.Emboldened() : mask;
}

// Works in two passes: the first sets every letter and adds up the size of the line, the second
// copies the letters into a mask of that size. An empty line gives a mask of 0 by 0.
Mask SetLine(const std::u32string& line, art::LetterCell cell, int gap)
{
    std::vector<Mask> letters;
    int width = 0;
    int height = 0;
    for (const char32_t character : line) {
        letters.push_back(SetCharacter(character, cell));
        // The width is asked of the finished letter and not of the cell, as letters differ in
        // their columns.
        width += letters.back().Width();
        height = std::max(height, letters.back().Height());
    }
    // Gaps stand only between letters. Without the check an empty line would compute size() - 1 on
    // an unsigned zero. Letters of 10, 6 and 10 pixels with a gap of 2 give 26 + 4 = 30.
    if (!letters.empty())
        width += gap * static_cast<int>(letters.size() - 1);
    Mask mask(width, height);
    int x = 0;
    for (const Mask& letter : letters) {
        // All letters start at the top of the line. Their masks share one grid of rows, so
        // capitals, small letters and descenders fall into line without further adjustment.
        mask.Add(letter, x, 0);
        // With the widths 10, 6 and 10 and a gap of 2, the letters start at 0, 12 and 20, and the
        // last one ends at 30, the width reckoned above.
        x += letter.Width() + gap;
    }
    return mask;
}
