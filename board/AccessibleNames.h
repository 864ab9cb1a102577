// What assistive technology reads for the board's pictures, in the game's language.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

struct SquareRecord;

// A die showing face: "Кубик: 4".
QString DieAccessibleName(std::uint8_t face);

// A shop marker showing the picture of 0 to 5 shops ("Магазинов: 2") or of a mortgaged square
// ("Заложено"); empty for any other picture.
QString ShopMarkerAccessibleName(int bitmap);

// Player 1's or player 2's chip: "Фишка игрока 1".
QString ChipAccessibleName(int player);

// What a square shows a sighted player, and what its record adds: its owner, price, shops or
// mortgage, and the players whose chips stand on it.
struct SquareFacts {
    QString word;               // the word on its picture
    const SquareRecord* record; // an ownable square's record; null for the other squares
    std::vector<int> chips;     // the players whose chips stand on it, in order
};

// An ownable square: the word on its picture, its product and company, owner, price, and shops
// or mortgage ("ADOBE, Acrobat от Adobe, владелец: игрок 1, цена $140, магазинов: 2"); the
// other squares by their word alone; then the chips on it ("фишка игрока 1").
QString SquareAccessibleName(const SquareFacts& square);

// What a square without information says when it is asked for some: "СТАРТ: информации нет".
QString NoInformationText(const QString& word);

// The board as a whole, the pane that holds the squares: "Игровое поле".
QString BoardAccessibleName();
