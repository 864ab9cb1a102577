// The game's pictures as data: every bitmap and icon by number, with its size, colours and words.
// The art generator draws from these tables and the resource catalogue answers from them, so a
// colour or a word is changed here and nowhere else.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/Shops.h"

namespace art {

// The numbers the program loads by name: the chips of players 1 to 4, and the application's
// icon. The shop markers' numbers are the rules' (game/Shops.h), which choose among them.
inline constexpr std::array<int, 4> kChipBitmaps{153, 154, 155, 156};
inline constexpr int kAppIcon = 128;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// The size in pixels of a capital letter's cell, five columns by seven rows of the block font.
// A bold cell also thickens every upright stroke by one pixel, for letters too small for the
// scale alone to make them bold.
struct LetterCell {
    int width = 0;
    int height = 0;
    bool bold = false;
};

// A picture that is a word (or a digit) in block letters of one colour on a plain ground.
// A picture taller than wide is upright: its word is set along the long side and turned a quarter
// turn anticlockwise, so that it reads from bottom to top.
struct LetteredBitmap {
    int number = 0;
    int width = 0;
    int height = 0;
    int colours = 0;           // 16 or 256, the depth the picture is drawn for
    const char* word = "";     // UTF-8, as the player reads it; '\n' between two lines
    Rgb ink;
    Rgb ground;
    std::optional<Rgb> smoothing;  // the few pixels that soften the letters' steps, if any
    LetterCell letters;
};

inline constexpr std::array<LetteredBitmap, 28> kLetteredBitmaps{{
    // The board's squares: corners, then the upright pictures of the top and bottom rows and the
    // lying pictures of the left and right columns.
    {134, 90, 90, 16, "СТАРТ", {255, 0, 0}, {0, 128, 128}, Rgb{128, 128, 128}, {15, 21}},
    {135, 90, 90, 16, "ПУСТО", {255, 0, 0}, {0, 128, 128}, Rgb{128, 128, 128}, {15, 21}},
    {136, 90, 90, 16, "ТЮРЬМА", {255, 0, 0}, {0, 128, 128}, std::nullopt, {10, 21}},
    {137, 90, 90, 16, "ПРОПУСК\nХОДА", {255, 0, 0}, {0, 128, 128}, std::nullopt, {10, 21}},
    {138, 25, 90, 16, "НАЛОГИ", {0, 0, 0}, {255, 0, 255}, std::nullopt, {10, 14}},
    {139, 90, 25, 256, "СУДЬБА", {4, 4, 4}, {166, 202, 240}, std::nullopt, {10, 14}},
    {140, 90, 25, 256, "ЛОТЕРЕЯ", {255, 255, 0}, {4, 4, 4}, std::nullopt, {10, 14}},
    {141, 90, 25, 256, "персонал", {51, 51, 102}, {173, 169, 144}, std::nullopt, {10, 14}},
    {142, 25, 90, 256, "персонал", {51, 51, 102}, {173, 169, 144}, std::nullopt, {10, 14}},
    {143, 25, 90, 256, "услуги", {51, 204, 255}, {153, 102, 204}, std::nullopt, {10, 14}},
    {144, 25, 90, 256, "LiNUX", {0, 153, 51}, {51, 204, 51}, std::nullopt, {10, 14}},
    {145, 25, 90, 256, "SYMANTEC", {255, 102, 0}, {0, 0, 255}, std::nullopt, {10, 14}},
    {146, 90, 25, 256, "ADOBE", {102, 204, 255}, {255, 0, 0}, std::nullopt, {10, 14}},
    {147, 90, 25, 256, "MS", {22, 22, 22}, {0, 153, 153}, std::nullopt, {10, 14}},
    {148, 25, 90, 256, "CREATIVE", {153, 0, 102}, {204, 255, 51}, std::nullopt, {10, 14}},
    {149, 25, 90, 256, "GeForce", {102, 204, 51}, {153, 102, 51}, std::nullopt, {10, 14}},
    {150, 90, 25, 256, "AMD", {51, 204, 0}, {165, 0, 33}, std::nullopt, {10, 14}},
    {151, 90, 25, 256, "INTEL", {255, 0, 0}, {0, 0, 128}, std::nullopt, {10, 14}},
    // The chips, one large digit each.
    {kChipBitmaps[0], 20, 20, 16, "1", {0, 0, 128}, {255, 0, 0}, std::nullopt, {15, 18}},
    {kChipBitmaps[1], 20, 20, 16, "2", {0, 255, 255}, {0, 128, 0}, std::nullopt, {15, 18}},
    {kChipBitmaps[2], 20, 20, 16, "3", {255, 255, 0}, {0, 0, 255}, Rgb{192, 192, 192}, {15, 18}},
    {kChipBitmaps[3], 20, 20, 16, "4", {0, 255, 0}, {0, 0, 0}, std::nullopt, {15, 18}},
    // The shop markers: the number of shops on the square, 0 to kMaxShops.
    {kNoShopsMarker + 0, 11, 11, 16, "0", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
    {kNoShopsMarker + 1, 11, 11, 16, "1", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
    {kNoShopsMarker + 2, 11, 11, 16, "2", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
    {kNoShopsMarker + 3, 11, 11, 16, "3", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
    {kNoShopsMarker + 4, 11, 11, 16, "4", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
    {kNoShopsMarker + kMaxShops, 11, 11, 16, "5", {0, 0, 0}, {255, 0, 0}, std::nullopt, {5, 7, true}},
}};

// A picture of two one-pixel diagonals from corner to corner on a plain ground.
struct CrossBitmap {
    int number = 0;
    int width = 0;
    int height = 0;
    int colours = 0;
    Rgb cross;
    Rgb ground;
};

inline constexpr std::array<CrossBitmap, 4> kCrossBitmaps{{
    // Placeholders, one per square shape; no square shows them.
    {130, 90, 90, 16, {255, 0, 0}, {255, 255, 255}},
    {131, 25, 90, 16, {0, 255, 0}, {255, 255, 255}},
    {132, 90, 25, 16, {255, 0, 255}, {255, 255, 255}},
    // The shop marker of a mortgaged square.
    {kMortgagedMarker, 11, 11, 16, {0, 0, 0}, {255, 0, 0}},
}};

// The ground of every dialog and message box; the dice stand on it without a frame.
inline constexpr Rgb kDialogGround{192, 220, 192};

// A die seen from above at an angle: the value thrown on the top face, and the adjacent values
// of a real die on the two side faces in view.
struct DieBitmap {
    int number = 0;
    int top = 0;
    int left = 0;
    int right = 0;
};

inline constexpr std::array<DieBitmap, 6> kDieBitmaps{{
    {162, 1, 3, 5},
    {158, 2, 1, 4},
    {159, 3, 2, 6},
    {160, 4, 6, 2},
    {161, 5, 4, 1},
    {157, 6, 5, 3},
}};

struct DieColours {
    Rgb ground;
    Rgb top;
    Rgb right;
    Rgb left;
    Rgb outline;
    Rgb pips;
};

inline constexpr int kDieSize = 64;
inline constexpr int kDieColourDepth = 256;
inline constexpr DieColours kDieColours{
    kDialogGround, {255, 255, 255}, {255, 255, 255}, {192, 192, 192}, {0, 0, 0}, {0, 0, 0}};

// Icon groups: each holds one image per size, 16 colours with a transparency mask.
inline constexpr std::array<int, 2> kIconSizes{32, 16};

// The application's icon: a dollar sign, thinner in the small image.
struct DollarIcon {
    int number = 0;
    Rgb colour;
};
inline constexpr DollarIcon kDollarIcon{kAppIcon, {0, 255, 0}};

// Group 152: a raised round red button in the large image, a thin red cross in the small one.
struct ButtonIcon {
    int number = 0;
    Rgb face;
    Rgb light;       // the outer rim at the upper left and the inner ring at the lower right
    Rgb shadow;      // the outer rim at the lower right
    Rgb innerShade;  // the inner ring at the upper left, so that the ring looks sunken
};
inline constexpr ButtonIcon kButtonIcon{152, {255, 0, 0}, {255, 255, 255}, {0, 0, 0}, {128, 0, 0}};

// The platform's own pictures, which the classic style shows in place of those of the Qt it runs
// on, so that the look stays the same on every Qt. Each is an icon group under the platform's
// number, 16 colours with a transparency mask.
//
// The message boxes' icons: one 32 x 32 image, and the same enlarged pixel for pixel to 64 x 64
// for a ratio of 2. The question and the information are a white speech bubble with a grey shadow
// and a blue mark; the exclamation a yellow triangle edged in black with a black mark; the stop a
// red disc with a white cross.
enum class MessageBoxSymbol : std::uint8_t { Question, Exclamation, Information, Stop };
struct MessageBoxIcon {
    int number = 0;
    MessageBoxSymbol symbol = MessageBoxSymbol::Question;
};
inline constexpr int kStopIcon = 32513;
inline constexpr int kQuestionIcon = 32514;
inline constexpr int kExclamationIcon = 32515;
inline constexpr int kInformationIcon = 32516;
inline constexpr std::array<MessageBoxIcon, 4> kMessageBoxIcons{{
    {kStopIcon, MessageBoxSymbol::Stop},
    {kQuestionIcon, MessageBoxSymbol::Question},
    {kExclamationIcon, MessageBoxSymbol::Exclamation},
    {kInformationIcon, MessageBoxSymbol::Information},
}};
inline constexpr int kMessageBoxIconSize = 32;
inline constexpr int kMessageBoxIconEnlargement = 2;

struct MessageBoxColours {
    Rgb outline;
    Rgb bubble;
    Rgb shadow;
    Rgb mark;      // the question mark and the letter i
    Rgb warning;   // the triangle
    Rgb stop;      // the disc
    Rgb cross;
};
inline constexpr MessageBoxColours kMessageBoxColours{
    {0, 0, 0}, {255, 255, 255}, {128, 128, 128}, {0, 0, 255}, {255, 255, 0}, {255, 0, 0}, {255, 255, 255}};

// The scroll bars' arrows: a solid triangle in black, which the style paints in the palette's
// colour, one group per direction with an image for each square (in device pixels) that the
// scroll buttons give it at the ratios 1, 1.5 and 2. A triangle of n rows is 1, 3, 5 ... 2n - 1
// pixels wide, its apex pointing the arrow's way, its bounding box centred in the square and
// rounded to the upper left.
enum class ArrowDirection : std::uint8_t { Up, Down, Left, Right };
struct ScrollArrow {
    int number = 0;
    ArrowDirection direction = ArrowDirection::Up;
};
inline constexpr std::array<ScrollArrow, 4> kScrollArrows{{
    {32753, ArrowDirection::Up},
    {32752, ArrowDirection::Down},
    {32750, ArrowDirection::Left},
    {32751, ArrowDirection::Right},
}};
struct ArrowSize {
    int square = 0;
    int rows = 0;
};
// Largest first, as every icon group lists its images.
inline constexpr std::array<ArrowSize, 3> kArrowSizes{{{16, 7}, {12, 5}, {8, 4}}};
inline constexpr Rgb kArrowInk{0, 0, 0};

constexpr const ScrollArrow* FindScrollArrow(ArrowDirection direction)
{
    for (const ScrollArrow& arrow : kScrollArrows) {
        if (arrow.direction == direction)
            return &arrow;
    }
    return nullptr;
}

// The standard 16-colour palette; a 16-colour picture uses no other colour.
inline constexpr std::array<Rgb, 16> kStandard16Colours{{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

constexpr const LetteredBitmap* FindLetteredBitmap(int number)
{
    for (const LetteredBitmap& bitmap : kLetteredBitmaps) {
        if (bitmap.number == number)
            return &bitmap;
    }
    return nullptr;
}

}  // namespace art
