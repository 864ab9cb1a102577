// The die faces: a cube seen from above, whose top face shows the value thrown.
#include <QImage>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "ImageProbe.h"
#include "res/Resources.h"

namespace {

using probe::Colour;

const QRgb kDialogGround = Colour(192, 220, 192);
using probe::kWhite;
const QRgb kLightGrey = Colour(192, 192, 192);
using probe::kBlack;

struct Die {
    int number;
    int top;
    int left;
    int right;
};

// Value 1 is 162 and value 6 is 157, not the other way round.
const std::vector<Die> kDice{
    {162, 1, 3, 5}, {158, 2, 1, 4}, {159, 3, 2, 6}, {160, 4, 6, 2}, {161, 5, 4, 1}, {157, 6, 5, 3},
};

QRgb At(const QImage& image, int x, int y)
{
    return (image.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u;
}

// The first pixel of `colour` met going from `from` in steps of `step` after the outline.
std::optional<QPoint> FirstAfterOutline(const QImage& image, QPoint from, QPoint step, QRgb colour)
{
    bool crossedOutline = false;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        crossedOutline = crossedOutline || At(image, p.x(), p.y()) == kBlack;
        if (crossedOutline && At(image, p.x(), p.y()) == colour)
            return p;
    }
    return std::nullopt;
}

int PipsOnFace(const QImage& image, std::optional<QPoint> seed)
{
    if (!seed)
        return -1;
    return probe::CountMarksInside(image, probe::FloodRegion(image, *seed), kBlack);
}

TEST(DiePictures, PipsOnEachVisibleFace)
{
    // Seen from above, the top face lies just inside the outline below the middle of the top
    // edge; the side faces just inside it above the bottom edge, left and right of the middle.
    for (const Die& die : kDice) {
        SCOPED_TRACE(die.number);
        const QImage image = res::LoadBitmap(die.number);
        const int middle = image.width() / 2;
        const int bottom = image.height() - 1;
        EXPECT_EQ(PipsOnFace(image, FirstAfterOutline(image, {middle, 0}, {0, 1}, kWhite)), die.top);
        EXPECT_EQ(PipsOnFace(image, FirstAfterOutline(image, {middle / 2, bottom}, {0, -1}, kLightGrey)),
                  die.left);
        EXPECT_EQ(PipsOnFace(image, FirstAfterOutline(image, {middle + middle / 2, bottom}, {0, -1}, kWhite)),
                  die.right);
    }
}

TEST(DiePictures, StandsOnTheDialogGroundWithoutAFrame)
{
    for (const Die& die : kDice) {
        SCOPED_TRACE(die.number);
        const QImage image = res::LoadBitmap(die.number);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (int i = 0; i < image.width(); ++i) {
            EXPECT_EQ(At(image, i, 0), kDialogGround) << "top edge at " << i;
            EXPECT_EQ(At(image, i, bottom), kDialogGround) << "bottom edge at " << i;
            EXPECT_EQ(At(image, 0, i), kDialogGround) << "left edge at " << i;
            EXPECT_EQ(At(image, right, i), kDialogGround) << "right edge at " << i;
        }
        // The ground is one piece round the die: nothing of another colour floats in it.
        EXPECT_EQ(probe::CountMarks(image, kDialogGround), 1);
    }
}

TEST(DiePictures, WhiteTopAndRightGreyLeftBlackOutlineAndPips)
{
    for (const Die& die : kDice) {
        SCOPED_TRACE(die.number);
        const QImage image = res::LoadBitmap(die.number);
        const auto colours = probe::CountColours(image);
        ASSERT_EQ(colours.size(), 4u);
        EXPECT_GT(colours.at(kDialogGround), 0);
        EXPECT_GT(colours.at(kLightGrey), 0);
        // The two white faces outweigh the grey one, which is a third of the cube.
        EXPECT_GT(colours.at(kWhite), colours.at(kLightGrey));
        EXPECT_GT(colours.at(kBlack), 0);
    }
}

}  // namespace
