// The bitmaps as the game loads them by number: sizes, colours, words and their orientation.
#include <QCoreApplication>
#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "ImageProbe.h"
#include "res/PicturePixels.h"
#include "res/Resources.h"

namespace {

using probe::Colour;

struct Size {
    int number;
    int width;
    int height;
};

// Every bitmap number the game has, at the size the board, the chips, the dice and the markers
// are laid out for.
const std::vector<Size> kSizes{
    {130, 90, 90}, {131, 25, 90}, {132, 90, 25}, {134, 90, 90}, {135, 90, 90}, {136, 90, 90},
    {137, 90, 90}, {138, 25, 90}, {139, 90, 25}, {140, 90, 25}, {141, 90, 25}, {142, 25, 90},
    {143, 25, 90}, {144, 25, 90}, {145, 25, 90}, {146, 90, 25}, {147, 90, 25}, {148, 25, 90},
    {149, 25, 90}, {150, 90, 25}, {151, 90, 25}, {153, 20, 20}, {154, 20, 20}, {155, 20, 20},
    {156, 20, 20}, {157, 64, 64}, {158, 64, 64}, {159, 64, 64}, {160, 64, 64}, {161, 64, 64},
    {162, 64, 64}, {164, 11, 11}, {165, 11, 11}, {166, 11, 11}, {167, 11, 11}, {168, 11, 11},
    {169, 11, 11}, {170, 11, 11},
};

TEST(BitmapLoading, EveryNumberLoadsAtItsSizeWithoutAnApplicationObject)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    for (const Size& size : kSizes) {
        const QImage image = res::LoadBitmap(size.number);
        ASSERT_FALSE(image.isNull()) << size.number;
        EXPECT_EQ(image.size(), QSize(size.width, size.height)) << size.number;
        // A byte a pixel into the picture's own colours, none of them transparent.
        EXPECT_EQ(image.format(), QImage::Format_Indexed8) << size.number;
        EXPECT_FALSE(image.hasAlphaChannel()) << size.number;
    }
}

TEST(BitmapLoading, EveryLoadSharesTheCompiledPixelsAndAWriteCopiesThem)
{
    // Loading is free: no copy, however often a picture is asked for. A caller that draws into
    // its image gets a copy of its own, and the next load shows the picture as compiled.
    const res::PicturePixels* compiled = res::FindBitmapPixels(134);
    ASSERT_NE(compiled, nullptr);
    const QImage first = res::LoadBitmap(134);
    const QImage second = res::LoadBitmap(134);
    EXPECT_EQ(first.constBits(), compiled->indices);
    EXPECT_EQ(second.constBits(), compiled->indices);
    const QRgb corner = first.pixel(0, 0);
    ASSERT_GE(first.colorCount(), 2);
    const int other = first.pixelIndex(0, 0) == 0 ? 1 : 0;
    QImage written = res::LoadBitmap(134);
    written.setPixel(0, 0, static_cast<uint>(other));
    EXPECT_EQ(written.pixel(0, 0), first.color(other));
    EXPECT_NE(written.constBits(), compiled->indices);
    EXPECT_EQ(first.pixel(0, 0), corner);
    EXPECT_EQ(res::LoadBitmap(134).pixel(0, 0), corner);
}

TEST(BitmapLoading, ANumberWithoutABitmapGivesANullImage)
{
    // 133 and 163 hold nothing, 152 is an icon group, 128 an icon, 129 a dialog template.
    for (const int number : {-1, 0, 128, 129, 133, 152, 163, 171, 1000})
        EXPECT_TRUE(res::LoadBitmap(number).isNull()) << number;
}

TEST(BitmapLoading, SixteenColourPicturesUseOnlyTheStandardPalette)
{
    const std::set<QRgb> palette{
        Colour(0, 0, 0),       Colour(128, 0, 0),   Colour(0, 128, 0),   Colour(128, 128, 0),
        Colour(0, 0, 128),     Colour(128, 0, 128), Colour(0, 128, 128), Colour(192, 192, 192),
        Colour(128, 128, 128), Colour(255, 0, 0),   Colour(0, 255, 0),   Colour(255, 255, 0),
        Colour(0, 0, 255),     Colour(255, 0, 255), Colour(0, 255, 255), Colour(255, 255, 255)};
    for (const int number : {130, 131, 132, 134, 135, 136, 137, 138, 153, 154, 155, 156, 164, 165,
                             166, 167, 168, 169, 170}) {
        for (const auto& [colour, count] : probe::CountColours(res::LoadBitmap(number)))
            EXPECT_TRUE(palette.count(colour)) << number << " uses " << std::hex << colour;
    }
}

enum class Shape { Corner, Upright, Lying, Square };

struct WordPicture {
    int number;
    QRgb ink;
    QRgb ground;
    QRgb smoothing;  // 0 when the picture has none
    Shape shape;
    int marks;  // separate marks of ink: one a letter, two for an i with its dot
};

const QRgb kNone = 0;
using probe::kRed;
const QRgb kTeal = Colour(0, 128, 128);
const QRgb kGrey = Colour(128, 128, 128);

const std::vector<WordPicture> kWordPictures{
    {134, kRed, kTeal, kGrey, Shape::Corner, 5},                 // СТАРТ
    {135, kRed, kTeal, kGrey, Shape::Corner, 5},                 // ПУСТО
    {136, kRed, kTeal, kNone, Shape::Corner, 6},                 // ТЮРЬМА
    {137, kRed, kTeal, kNone, Shape::Corner, 11},                // ПРОПУСК ХОДА
    {138, Colour(0, 0, 0), Colour(255, 0, 255), kNone, Shape::Upright, 6},
    {139, Colour(4, 4, 4), Colour(166, 202, 240), kNone, Shape::Lying, 6},
    {140, Colour(255, 255, 0), Colour(4, 4, 4), kNone, Shape::Lying, 7},
    {141, Colour(51, 51, 102), Colour(173, 169, 144), kNone, Shape::Lying, 8},
    {142, Colour(51, 51, 102), Colour(173, 169, 144), kNone, Shape::Upright, 8},
    {143, Colour(51, 204, 255), Colour(153, 102, 204), kNone, Shape::Upright, 6},
    {144, Colour(0, 153, 51), Colour(51, 204, 51), kNone, Shape::Upright, 6},  // LiNUX
    {145, Colour(255, 102, 0), Colour(0, 0, 255), kNone, Shape::Upright, 8},
    {146, Colour(102, 204, 255), Colour(255, 0, 0), kNone, Shape::Lying, 5},
    {147, Colour(22, 22, 22), Colour(0, 153, 153), kNone, Shape::Lying, 2},
    {148, Colour(153, 0, 102), Colour(204, 255, 51), kNone, Shape::Upright, 8},
    {149, Colour(102, 204, 51), Colour(153, 102, 51), kNone, Shape::Upright, 7},
    {150, Colour(51, 204, 0), Colour(165, 0, 33), kNone, Shape::Lying, 3},
    {151, Colour(255, 0, 0), Colour(0, 0, 128), kNone, Shape::Lying, 5},
    // Chips.
    {153, Colour(0, 0, 128), Colour(255, 0, 0), kNone, Shape::Square, 1},
    {154, Colour(0, 255, 255), Colour(0, 128, 0), kNone, Shape::Square, 1},
    {155, Colour(255, 255, 0), Colour(0, 0, 255), Colour(192, 192, 192), Shape::Square, 1},
    {156, Colour(0, 255, 0), Colour(0, 0, 0), kNone, Shape::Square, 1},
    // Shop markers.
    {164, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
    {165, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
    {166, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
    {167, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
    {168, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
    {169, Colour(0, 0, 0), kRed, kNone, Shape::Square, 1},
};

TEST(WordPictures, InkOnGroundInTheRightColoursAndProportion)
{
    for (const WordPicture& picture : kWordPictures) {
        SCOPED_TRACE(picture.number);
        const QImage image = res::LoadBitmap(picture.number);
        for (const auto& [colour, count] : probe::CountColours(image)) {
            const bool known = colour == picture.ink || colour == picture.ground ||
                               (picture.smoothing != kNone && colour == picture.smoothing);
            EXPECT_TRUE(known) << "stray colour " << std::hex << colour;
        }
        // The ground is most of the picture; the word is a clear, solid part of it.
        EXPECT_GT(probe::Share(image, picture.ground), 0.55);
        EXPECT_GT(probe::Share(image, picture.ink), 0.03);
        EXPECT_LT(probe::Share(image, picture.ink), 0.40);
        if (picture.smoothing != kNone) {
            // A few pixels, not a blur.
            EXPECT_GT(probe::Share(image, picture.smoothing), 0.0);
            EXPECT_LT(probe::Share(image, picture.smoothing), 0.25 * probe::Share(image, picture.ink));
        }
    }
}

TEST(WordPictures, WordRunsAlongTheLongSideAndIsCentred)
{
    for (const WordPicture& picture : kWordPictures) {
        SCOPED_TRACE(picture.number);
        const QImage image = res::LoadBitmap(picture.number);
        const QRect ink = probe::InkBox(image, picture.ground);
        ASSERT_FALSE(ink.isEmpty());
        if (picture.shape == Shape::Upright) {
            EXPECT_GT(ink.height(), ink.width());
        } else if (picture.shape == Shape::Lying || picture.shape == Shape::Corner) {
            EXPECT_GT(ink.width(), ink.height());
        }
        const int left = ink.left();
        const int right = image.width() - 1 - ink.right();
        const int top = ink.top();
        const int bottom = image.height() - 1 - ink.bottom();
        EXPECT_LE(std::abs(left - right), 1) << left << " left, " << right << " right";
        EXPECT_LE(std::abs(top - bottom), 1) << top << " above, " << bottom << " below";
        EXPECT_GE(std::min({left, right, top, bottom}), 1) << "ink touches the edge";
    }
}

TEST(WordPictures, LettersStandApart)
{
    // Letters that run together, or a letter missing, change the number of separate marks.
    for (const WordPicture& picture : kWordPictures) {
        EXPECT_EQ(probe::CountMarks(res::LoadBitmap(picture.number), picture.ink), picture.marks)
            << picture.number;
    }
}

TEST(WordPictures, UprightWordReadsFromBottomToTop)
{
    // 142 is 141's word in the same letters and colours, set upright: turned back a quarter turn
    // clockwise, its letters must stand exactly as 141's, tops up and reading left to right.
    const QImage upright = res::LoadBitmap(142).convertToFormat(QImage::Format_ARGB32);
    const QImage lying = res::LoadBitmap(141).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(probe::TurnedClockwise(upright), lying);
}

TEST(ShopMarkers, EveryMarkerLooksDifferent)
{
    std::vector<QImage> markers;
    for (int number = 164; number <= 170; ++number)
        markers.push_back(res::LoadBitmap(number).convertToFormat(QImage::Format_ARGB32));
    for (std::size_t a = 0; a < markers.size(); ++a) {
        for (std::size_t b = a + 1; b < markers.size(); ++b)
            EXPECT_NE(markers[a], markers[b]) << 164 + a << " and " << 164 + b;
    }
}

struct CrossPicture {
    int number;
    QRgb cross;
    QRgb ground;
};

TEST(CrossPictures, TwoOnePixelDiagonalsFromCornerToCorner)
{
    const std::vector<CrossPicture> pictures{
        {130, Colour(255, 0, 0), Colour(255, 255, 255)},
        {131, Colour(0, 255, 0), Colour(255, 255, 255)},
        {132, Colour(255, 0, 255), Colour(255, 255, 255)},
        {170, Colour(0, 0, 0), Colour(255, 0, 0)},  // a mortgaged square's marker
    };
    for (const CrossPicture& picture : pictures) {
        SCOPED_TRACE(picture.number);
        const QImage image = res::LoadBitmap(picture.number);
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_EQ(image.pixel(corner) & 0xFFFFFF, picture.cross & 0xFFFFFF);
        const auto colours = probe::CountColours(image);
        EXPECT_EQ(colours.size(), 2u);
        // Two lines one pixel thick: each row (of a picture wider than tall, each column)
        // crosses one or two pixels of them.
        const bool tall = image.height() >= image.width();
        const int along = tall ? image.height() : image.width();
        const int across = tall ? image.width() : image.height();
        for (int i = 0; i < along; ++i) {
            int pixels = 0;
            for (int j = 0; j < across; ++j) {
                const QRgb pixel = tall ? image.pixel(j, i) : image.pixel(i, j);
                pixels += (pixel | 0xFF000000u) == picture.cross ? 1 : 0;
            }
            EXPECT_GE(pixels, 1) << i;
            EXPECT_LE(pixels, 2) << i;
        }
        // The cross is one connected mark through the middle.
        EXPECT_EQ(probe::CountMarks(image, picture.cross), 1);
    }
}

}  // namespace
