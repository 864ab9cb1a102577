// The accessible names of the board's pictures: dice, shop markers, chips and squares.
#include "AccessibleNames.h"

#include "game/Format.h"
#include "game/Shops.h"
#include "game/SquareRecord.h"

QString DieAccessibleName(std::uint8_t face)
{
    return QString::fromStdString(Format("Кубик: %d", face));
}

QString ShopMarkerAccessibleName(int bitmap)
{
    if (bitmap == kMortgagedMarker)
        return QStringLiteral("Заложено");
    if (bitmap >= kNoShopsMarker && bitmap <= kNoShopsMarker + kMaxShops)
        return QString::fromStdString(Format("Магазинов: %d", bitmap - kNoShopsMarker));
    return QString();
}

QString ChipAccessibleName(int player)
{
    return QString::fromStdString(Format("Фишка игрока %d", player));
}

QString SquareAccessibleName(const SquareFacts& square)
{
    std::string name = square.word.toStdString();
    if (const SquareRecord* record = square.record) {
        const std::string owner = SquareRecord::OwnerName(static_cast<std::uint32_t>(record->m_owner));
        name += Format(", %s от %s, владелец: %s, цена $%d, ", record->m_productName.c_str(),
                       record->m_companyName.c_str(), owner.c_str(), record->m_price);
        name += record->m_mortgaged ? std::string("заложено") : Format("магазинов: %d", record->m_shops);
    }
    for (const int player : square.chips)
        name += Format(", фишка игрока %d", player);
    return QString::fromStdString(name);
}

QString NoInformationText(const QString& word)
{
    return QString::fromStdString(Format("%s: информации нет", word.toStdString().c_str()));
}

QString BoardAccessibleName()
{
    return QStringLiteral("Игровое поле");
}
