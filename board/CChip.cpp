// A player's chip inside a square.
#include "CChip.h"

#include "AccessibleNames.h"
#include "BoardGeometry.h"
#include "CFieldItem.h"
#include "game/Format.h"

namespace {

QRect ChipWindowRect(const CFieldItem& square, int player)
{
    const QRect inSquare = ChipRect(square.Rect().size(), square.Index(), player);
    return inSquare.translated(square.Rect().topLeft());
}

}  // namespace

CChip::CChip(CFieldItem* square, int player)
    : BoardPicture(square, ChipWindowRect(*square, player))
    , m_id(kChipIdBase + square->Index())
    , m_player(player)
{
    setObjectName(QString::fromStdString(Format("chip%d_%d", player, square->Index())));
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
