// Where the board's controls lie and which picture each shows: pure functions over fixed tables.
#pragma once

#include <QRect>
#include <QSize>
#include <cstdint>

// Control identifiers of the squares (66600 + index) and of the chips (77700 + index).
inline constexpr int kSquareIdBase = 66600;
inline constexpr int kChipIdBase = 77700;

// The rectangle of square 0..39 in the main window's client area; a null rectangle otherwise.
QRect SquareRect(std::uint8_t index);

// The ring of squares, (3, 3) to (473, 473) of the client area.
QRect BoardRect();

// The square whose rectangle holds the point of the client area, or -1 (the board's interior,
// or off the board).
int SquareIndexAt(QPoint point);

// The 20 x 20 rectangle of player 1's or player 2's chip inside square index, in the square's own
// coordinates, for a square of the given size; a null rectangle for another player or index.
QRect ChipRect(QSize squareSize, std::uint8_t index, int player);

// The inner edge of the band that the squares and the shop markers on their inner edges cover:
// the board's own ground ends there, and the window's controls inside the ring begin.
QRect BoardInterior();

// The 11 x 11 shop marker beside a side square, on the square's inner edge, in client
// coordinates. Markers exist for the ownable squares only; corners give a null rectangle.
QRect ShopMarkerRect(std::uint8_t index);

// The bitmap shown by square 0..39 (134..151); 0 for another index.
int SquareBitmapNumber(std::uint8_t index);

// The bitmap of a die face 1..6 (162, 158, 159, 160, 161, 157); 0 for another value.
int DieBitmapNumber(std::uint8_t face);
// The face a die's bitmap shows on top; 0 for any other bitmap.
std::uint8_t DieFace(int bitmapNumber);
