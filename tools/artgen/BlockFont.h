// The block-letter font all the art is lettered in: capitals, the few small letters the pictures
// use, and the digits, each drawn on a grid five columns wide (narrower or wider for a few
// letters) and seven rows tall, with two more rows below the line for descenders.
#pragma once

#include <array>
#include <string>

#include "Mask.h"
#include "res/PictureTable.h"

inline constexpr int kGlyphRows = 9;      // rows 0..6 hold a capital; 7 and 8 the descenders
inline constexpr int kCapitalRows = 7;
inline constexpr int kCapitalColumns = 5;

struct Glyph {
    const char* characters;                 // UTF-8: every character drawn with this shape
    std::array<const char*, kGlyphRows> rows;  // '#' ink, '.' ground; rows left out are empty
};

// The shape of one character, or null when the font has none.
const Glyph* FindGlyph(char32_t character);

// One character in a letter cell; throws when the font has no shape for it.
Mask SetCharacter(char32_t character, art::LetterCell cell);

// One line of characters in letter cells, gap pixels apart, the top of the capitals at row 0.
Mask SetLine(const std::u32string& line, art::LetterCell cell, int gap);
