// The accessible names of the board's pictures: dice, shop markers, chips and squares.
#include "AccessibleNames.h"

#include "game/Format.h"
#include "game/Shops.h"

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

QString SquareAccessibleName(const QString& word, const std::string& productName)
{
    return QString::fromStdString(Format("%s, %s", word.toStdString().c_str(), productName.c_str()));
}

QString BoardAccessibleName()
{
    return QStringLiteral("Игровое поле");
}
