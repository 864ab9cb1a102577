// The accessible names of the board's pictures: dice, shop markers, chips and squares.
#include "AccessibleNames.h"

#include "game/Format.h"

namespace {

constexpr int kFirstShopMarker = 164;   // no shops; 165..169 for one to five
constexpr int kLastShopMarker = 169;
constexpr int kMortgagedMarker = 170;

}  // namespace

QString DieAccessibleName(std::uint8_t face)
{
    return QString::fromStdString(Format("Кубик: %d", face));
}

QString ShopMarkerAccessibleName(int bitmap)
{
    if (bitmap == kMortgagedMarker)
        return QStringLiteral("Заложено");
    if (bitmap >= kFirstShopMarker && bitmap <= kLastShopMarker)
        return QString::fromStdString(Format("Магазинов: %d", bitmap - kFirstShopMarker));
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
