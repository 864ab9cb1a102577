// Dialog units to pixels: the platform's rounding, and the base units of the dialog font.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <climits>
#include <gtest/gtest.h>

#include "platform/dialogs/DialogUnits.h"
#include "platform/look/Look.h"

namespace {

struct MulDivCase {
    const char* name;
    int number, numerator, denominator;
    int expected;
};

const MulDivCase kMulDivCases[] = {
    {"exact", 10, 6, 4, 15},
    {"half rounds up", 7, 6, 4, 11},
    {"below half rounds down", 3, 13, 8, 5},
    {"above half rounds up", 1, 13, 8, 2},
    {"half of y rounds up", 4, 13, 8, 7},
    {"negative number rounds away from zero", -7, 6, 4, -11},
    {"negative numerator", 7, -6, 4, -11},
    {"negative denominator", 7, 6, -4, -11},
    {"two negatives", -7, -6, 4, 11},
    {"zero denominator", 7, 6, 0, -1},
    {"beyond int", INT_MAX, 4, 2, -1},
};

TEST(MulDivTest, RoundsHalfAwayFromZeroLikeThePlatform)
{
    for (const MulDivCase& c : kMulDivCases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected) << c.name;
}

TEST(DialogUnitsToPixelsTest, ScalesXByAQuarterAndYByAnEighthOfTheBaseUnits)
{
    const DialogBaseUnits units{6, 13};
    // The card dialogs' edit, the "угу" button and the main template's client size.
    EXPECT_EQ(DialogUnitsToPixels(units, 7, 24, 172, 64), QRect(11, 39, 258, 104));
    EXPECT_EQ(DialogUnitsToPixels(units, 129, 7, 50, 14), QRect(194, 11, 75, 23));
    EXPECT_EQ(DialogUnitsToPixels(units, 0, 0, 392, 177), QRect(0, 0, 588, 288));
}

TEST(DialogUnitsToPixelsTest, RoundsPositionAndSizeEachOnItsOwn)
{
    // 1.5 + 1.5 du: both halves round up, so the right edge is at 4 px, not at round(4.5) = 5.
    const QRect rect = DialogUnitsToPixels({6, 13}, 1, 1, 1, 1);
    EXPECT_EQ(rect, QRect(2, 2, 2, 2));
}

TEST(DialogBaseUnitsTest, MsSansSerifAtEightPointsIsSixByThirteen)
{
    if (!QFile::exists(QString::fromUtf8(platform::kDialogFontFile)))
        GTEST_SKIP() << "the dialog font is not installed";
    const QFont font(QString::fromUtf8(platform::kDialogFontFamily), platform::kDialogFontPointSize);
    EXPECT_EQ(DialogBaseUnitsOf(font), (DialogBaseUnits{6, 13}));
}

TEST(DialogBaseUnitsTest, TheFaceDrawnAtAHigherScaleGivesTheUnitsOfTheScaleOneFace)
{
    if (!QFile::exists(QString::fromUtf8(platform::kDialogFontFile)))
        GTEST_SKIP() << "the dialog font is not installed";
    // Tahoma's own units are narrower and shorter; the rectangles must not move with the face.
    platform::RegisterScalableFace();
    const QFont drawn(QString::fromUtf8(platform::kScalableFontFamily), platform::kDialogFontPointSize);
    ASSERT_NE(QFontMetrics(drawn).height(), 13);
    EXPECT_EQ(DialogBaseUnitsOf(drawn), (DialogBaseUnits{6, 13}));
}

TEST(DialogBaseUnitsTest, GrowWithTheFont)
{
    QFont small(QStringLiteral("Sans Serif"));
    small.setPixelSize(10);
    QFont large = small;
    large.setPixelSize(30);
    const DialogBaseUnits a = DialogBaseUnitsOf(small);
    const DialogBaseUnits b = DialogBaseUnitsOf(large);
    EXPECT_GT(b.x, 2 * a.x);
    EXPECT_GT(b.y, 2 * a.y);
}

}  // namespace
