// The square control: its id and its accessible name.
#include "CFieldItem.h"

#include "AccessibleNames.h"
#include "BoardGeometry.h"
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

void CFieldItem::RefreshAccessibleName()
{
    const std::uint8_t index = Index();
    const QString word = res::BitmapWord(SquareBitmapNumber(index));
    SetAccessibleName(IsPurchasable(index) ? SquareAccessibleName(word, m_record.m_productName) : word);
}
