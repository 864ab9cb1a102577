// A player's chip: a small picture inside a square, transparent to the mouse.
#pragma once

#include <cstdint>

#include "platform/WindowlessPicture.h"

class CFieldItem;

// One chip per player and square, a child of the square; the dialog places it, gives it its
// picture and shows only the one where the player stands. Without the notify style a click on it
// reaches the square beneath. Both players' chips on a square share the id 77700 + index.
class CChip : public CWindowlessPicture {
    Q_OBJECT

public:
    CChip(CFieldItem* square, int player, std::uint8_t index);

    std::int32_t Id() const;
    int Player() const;

private:
    std::int32_t m_id;
    int m_player;
};
