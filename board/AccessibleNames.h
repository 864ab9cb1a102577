// What assistive technology reads for the board's pictures, in the game's language.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

// A die showing face: "Кубик: 4".
QString DieAccessibleName(std::uint8_t face);

// A shop marker showing the picture of 0 to 5 shops ("Магазинов: 2") or of a mortgaged square
// ("Заложено"); empty for any other picture.
QString ShopMarkerAccessibleName(int bitmap);

// Player 1's or player 2's chip: "Фишка игрока 1".
QString ChipAccessibleName(int player);

// An ownable square: the word on its picture, then its product ("ADOBE, Acrobat"). The other
// squares are named by their word alone.
QString SquareAccessibleName(const QString& word, const std::string& productName);

// The board as a whole, the pane that holds the squares: "Игровое поле".
QString BoardAccessibleName();
