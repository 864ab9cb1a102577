// Dialog base units from a font, and dialog units to pixels.
#include "platform/dialogs/DialogUnits.h"

#include <QFont>
#include <QFontMetrics>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/look/DialogFace.h"

DialogBaseUnits DialogBaseUnitsOf(const QFont& font)
{
    static const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Measured in the scale-1 face, so that every rectangle stays put at every ratio.
    const QFontMetrics metrics(platform::LayoutFont(font));
    // The platform halves the width of 26 characters and rounds it up.
    const int averageWidth = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
    return {averageWidth, metrics.height()};
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t half = std::abs(static_cast<std::int64_t>(denominator)) / 2;
    // Round half away from zero: move the product away from zero by half the divisor first.
    const std::int64_t result = (product >= 0 ? product + half : product - half) / denominator;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return -1;
    return static_cast<int>(result);
}

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    return {MulDiv(x, units.x, 4), MulDiv(y, units.y, 8), MulDiv(cx, units.x, 4), MulDiv(cy, units.y, 8)};
}
