// The square control: its id, its click and its accessible name.
#include "CFieldItem.h"

#include <algorithm>
#include <array>

#include "AccessibleNames.h"
#include "BoardGeometry.h"
#include "game/Format.h"
#include "res/Resources.h"

namespace {

// The squares whose click shows nothing, besides the four corners (the multiples of 10): taxes,
// luck and lottery. The square keeps its own list rather than asking the rules.
constexpr std::array<std::uint8_t, 6> kSideSquaresWithoutInfo{3, 13, 17, 22, 33, 37};

bool HasInformation(std::uint8_t index)
{
    if (index % 10 == 0)
        return false;
    return std::find(kSideSquaresWithoutInfo.begin(), kSideSquaresWithoutInfo.end(), index) ==
           kSideSquaresWithoutInfo.end();
}

}  // namespace

CFieldItem::CFieldItem(QWidget* parent, FieldItem& record, std::uint8_t index)
    : CStaticPicture(parent)
    , m_record(record)
    , m_id(kSquareIdBase + index)
{
    SetNotify(true);
    // The window text, the square's index, is never shown: the control shows its picture.
    setText(QString::fromStdString(Format("%d", index)));
    setObjectName(QString::fromStdString(Format("square%d", index)));
    ConnectMessages();
}

void CFieldItem::ConnectMessages()
{
    connect(this, &CStaticPicture::clicked, this, &CFieldItem::OnSquareClicked);
}

FieldItem& CFieldItem::Record()
{
    return m_record;
}

std::uint32_t CFieldItem::Id() const
{
    return m_id;
}

std::uint8_t CFieldItem::IndexFromId(std::uint32_t id)
{
    return static_cast<std::uint8_t>(id - kSquareIdBase);
}

void CFieldItem::OnSquareClicked()
{
    const std::uint8_t index = IndexFromId(m_id);
    if (!HasInformation(index))
        return;
    emit infoRequested(index);
}

void CFieldItem::RefreshAccessibleName()
{
    const std::uint8_t index = IndexFromId(m_id);
    const QString word = res::BitmapWord(SquareBitmapNumber(index));
    setAccessibleName(HasInformation(index) ? SquareAccessibleName(word, m_record.m_productName)
                                            : word);
}
