// A player's chip: a small picture inside a square, transparent to the mouse.
#pragma once

#include <cstdint>

#include "BoardPicture.h"

class CFieldItem;

// One chip per player and square, inside the square where the geometry table puts it; the dialog
// gives it its picture and shows only the one where the player stands. Without the notify style
// a click on it is the square's. Both players' chips on a square share the id 77700 + index.
class CChip : public BoardPicture {
    Q_OBJECT

public:
    CChip(CFieldItem* square, int player);

    // The control id the dialog platform gives the chip, and whose it is: test seams, read by the
    // tests alone.
    std::int32_t Id() const;
    int Player() const;

private:
    std::int32_t m_id;
    int m_player;
};
