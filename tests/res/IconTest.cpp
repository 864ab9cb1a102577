// The icon images: the dollar sign of group 128 and the button of group 152, on a transparent
// ground; and the dollar sign at the desktop's icon sizes.
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "ImageProbe.h"
#include "res/Resources.h"

namespace {

using probe::Colour;

const QRgb kBrightGreen = Colour(0, 255, 0);
using probe::kRed;
const QRgb kDarkRed = Colour(128, 0, 0);
using probe::kWhite;
using probe::kBlack;
const QRgb kTransparent = 0;

void ExpectTransparentCorners(const QImage& image)
{
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
}

// Every pixel wholly opaque or wholly transparent, as a transparency mask allows.
void ExpectOneBitMask(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int alpha = qAlpha(image.pixel(x, y));
            EXPECT_TRUE(alpha == 0 || alpha == 255) << x << "," << y;
        }
    }
}

TEST(IconImages, BothSizesOfBothGroupsAndNothingElse)
{
    for (const int number : {128, 152}) {
        for (const int size : {32, 16}) {
            const QImage image = res::LoadIconImage(number, size);
            ASSERT_FALSE(image.isNull()) << number << " at " << size;
            EXPECT_EQ(image.size(), QSize(size, size));
            // A byte a pixel into the image's own colours, transparency among them, not
            // premultiplied.
            EXPECT_EQ(image.format(), QImage::Format_Indexed8);
            EXPECT_TRUE(image.hasAlphaChannel());
        }
    }
    EXPECT_TRUE(res::LoadIconImage(128, 48).isNull());
    EXPECT_TRUE(res::LoadIconImage(128, 0).isNull());
    EXPECT_TRUE(res::LoadIconImage(129, 32).isNull());
    EXPECT_TRUE(res::LoadIconImage(134, 32).isNull());
}

TEST(IconImages, DollarSignIsBrightGreenOnTransparentAndThinnerWhenSmall)
{
    double share[2] = {};
    int i = 0;
    for (const int size : {32, 16}) {
        SCOPED_TRACE(size);
        const QImage image = res::LoadIconImage(128, size);
        ExpectTransparentCorners(image);
        ExpectOneBitMask(image);
        const auto colours = probe::CountColours(image);
        ASSERT_EQ(colours.size(), 2u);
        ASSERT_EQ(colours.count(kBrightGreen), 1u);
        ASSERT_EQ(colours.count(kTransparent), 1u);
        share[i] = probe::Share(image, kBrightGreen);
        EXPECT_GT(share[i], 0.10);
        EXPECT_LT(share[i], 0.50);
        // An S with a bar through it: one mark, and it reaches nearly from top to bottom.
        EXPECT_EQ(probe::CountMarks(image, kBrightGreen), 1);
        EXPECT_GE(probe::InkBox(image, kTransparent).height(), size * 3 / 4);
        ++i;
    }
    EXPECT_LT(share[1], share[0]) << "the small dollar sign is not thinner";
}

TEST(IconImages, ButtonIsLitFromTheUpperLeftWithASunkenRing)
{
    const QImage image = res::LoadIconImage(152, 32);
    ExpectTransparentCorners(image);
    ExpectOneBitMask(image);
    const auto colours = probe::CountColours(image);
    EXPECT_EQ(colours.size(), 5u);  // the four colours of the button, and transparency
    for (const QRgb colour : {kRed, kDarkRed, kWhite, kBlack})
        EXPECT_GT(colours.count(colour) ? colours.at(colour) : 0, 0) << std::hex << colour;
    EXPECT_EQ(image.pixel(16, 16) | 0xFF000000u, kRed | 0xFF000000u);
    // On the diagonal from the upper left to the lower right: the white rim, then the dark red
    // of the ring before the middle; after it the ring's white and the black rim.
    std::vector<QRgb> along;
    for (int k = 0; k < 32; ++k) {
        const QRgb pixel = image.pixel(k, k);
        const QRgb colour = qAlpha(pixel) == 0 ? kTransparent : (pixel & 0xFFFFFFu) | 0xFF000000u;
        if (along.empty() || along.back() != colour)
            along.push_back(colour);
    }
    const std::vector<QRgb> expected{kTransparent, kWhite, kRed, kDarkRed, kRed,
                                     kWhite,       kRed,   kBlack, kTransparent};
    EXPECT_EQ(along, expected);
}

TEST(IconImages, SmallButtonImageIsAThinRedCross)
{
    const QImage image = res::LoadIconImage(152, 16);
    ExpectTransparentCorners(image);
    ExpectOneBitMask(image);
    const auto colours = probe::CountColours(image);
    EXPECT_EQ(colours.size(), 2u);
    EXPECT_EQ(probe::CountMarks(image, kRed), 1);
    // Both diagonals, and thin: no row holds more than one pixel of each.
    for (int k = 4; k < 12; ++k) {
        EXPECT_EQ(qAlpha(image.pixel(k, k)), 255) << k;
        EXPECT_EQ(qAlpha(image.pixel(15 - k, k)), 255) << k;
        int opaque = 0;
        for (int x = 0; x < 16; ++x)
            opaque += qAlpha(image.pixel(x, k)) != 0 ? 1 : 0;
        EXPECT_LE(opaque, 2) << "row " << k;
    }
}

QImage DesktopIcon(int size)
{
    return QImage(QString::fromUtf8(ZALVORA_DESKTOP_ICON_DIR) + QStringLiteral("/zalvora-") +
                  QString::number(size) + QStringLiteral(".png"));
}

TEST(DesktopIcons, TheDollarSignAtEveryDesktopSize)
{
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage image = DesktopIcon(size);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(size, size));
        ExpectTransparentCorners(image);
        // Every visible pixel is the sign's green, however opaque.
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (qAlpha(pixel) != 0) {
                    ASSERT_EQ(pixel & 0xFFFFFFu, kBrightGreen & 0xFFFFFFu) << x << "," << y;
                }
            }
        }
        const double opaque = probe::Share(image.convertToFormat(QImage::Format_ARGB32), kBrightGreen);
        EXPECT_GT(opaque, 0.10);
    }
    // The icon group's own images are the two smallest.
    for (const int size : {16, 32}) {
        EXPECT_EQ(DesktopIcon(size).convertToFormat(QImage::Format_ARGB32),
                  res::LoadIconImage(128, size).convertToFormat(QImage::Format_ARGB32))
            << size;
    }
}

}  // namespace
