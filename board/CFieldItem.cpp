// The square control: its id and its accessible name.
#include "CFieldItem.h"

#include "AccessibleNames.h"
#include "BoardGeometry.h"
#include "CChip.h"
#include "game/Format.h"
#include "game/Squares.h"
#include "res/Resources.h"

CFieldItem::CFieldItem(QWidget* board, const SquareRecord& record, std::uint8_t index)
    : BoardPicture(board, SquareRect(index))
    , m_record(record)
    , m_id(kSquareIdBase + index)
{
    setObjectName(QString::fromStdString(Format("square%d", index)));
    RefreshAccessibleName();
}

std::uint32_t CFieldItem::Id() const
{
    return m_id;
}

std::uint8_t CFieldItem::Index() const
{
    return IndexFromId(m_id);
}

std::uint8_t CFieldItem::IndexFromId(std::uint32_t id)
{
    return static_cast<std::uint8_t>(id - kSquareIdBase);
}

QString CFieldItem::Word() const
{
    return res::BitmapWord(SquareBitmapNumber(Index()));
}

void CFieldItem::RefreshAccessibleName()
{
    SquareFacts facts{Word(), IsPurchasable(Index()) ? &m_record : nullptr, {}};
    for (const BoardPicture* picture : Children()) {
        const auto* chip = qobject_cast<const CChip*>(picture);
        if (chip != nullptr && chip->IsVisible())
            facts.chips.push_back(chip->Player());
    }
    SetAccessibleName(SquareAccessibleName(facts));
}
