// A player's chip inside a square.
#include "CChip.h"

#include "AccessibleNames.h"
#include "BoardGeometry.h"
#include "CFieldItem.h"
#include "game/Format.h"

CChip::CChip(CFieldItem* square, int player, std::uint8_t index)
    : CWindowlessPicture(square)
    , m_id(kChipIdBase + index)
    , m_player(player)
{
    // No notify style: the chip takes no mouse input, so a click on it is the square's.
    SetNotify(false);
    setObjectName(QString::fromStdString(Format("chip%d_%d", player, index)));
    SetAccessibleName(ChipAccessibleName(player));
}

std::int32_t CChip::Id() const
{
    return m_id;
}

int CChip::Player() const
{
    return m_player;
}
