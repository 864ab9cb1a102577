// A compiled-in picture as an image: wrapped in place whichever way it is held, and painted
// exactly as its 32-bit words would be.
#include <QImage>
#include <QPainter>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

#include "res/PictureImage.h"
#include "res/PicturePixels.h"

namespace {

// A 5 x 2 picture, narrower than a word is long at its end: its rows are padded to 8 bytes.
constexpr int kWidth = 5;
constexpr int kHeight = 2;
alignas(4) constexpr std::array<std::uint8_t, 16> kIndices{0, 1, 2, 1, 0, 0, 0, 0,  //
                                                           2, 2, 0, 1, 1, 0, 0, 0};
constexpr std::array<std::uint32_t, 3> kOpaqueColours{0xFF008080u, 0xFFFF0000u, 0xFF808080u};
// Alpha kept as drawn, not premultiplied: a transparent pixel keeps its colour bits, and a half
// transparent one paints as its word would.
constexpr std::array<std::uint32_t, 3> kTransparentColours{0x00FF00FFu, 0xFF00FF00u, 0x80FF4020u};
constexpr std::array<std::uint32_t, 10> kOpaqueWords{0xFF000000u, 0xFF010203u, 0xFFFFFFFFu, 0xFF102030u,
                                                     0xFF000000u, 0xFFABCDEFu, 0xFF00FF00u, 0xFF0000FFu,
                                                     0xFF123456u, 0xFFFEDCBAu};
constexpr std::array<std::uint32_t, 10> kTransparentWords{0x00000000u, 0xFF010203u, 0x00FFFFFFu, 0xFF102030u,
                                                          0x00000000u, 0xFFABCDEFu, 0xFF00FF00u, 0x000000FFu,
                                                          0xFF123456u, 0xFFFEDCBAu};

struct Held {
    const char* name;
    res::PicturePixels picture;
    QImage::Format format;
    bool alpha;
    const void* pixels;  // where the image must read them
};

// The word each pixel of a held picture stands for.
std::uint32_t Expected(const res::PicturePixels& picture, int x, int y)
{
    if (picture.format != res::PixelFormat::Indexed)
        return picture.words[y * picture.width + x];
    return picture.colours[picture.indices[y * res::IndexedRowBytes(picture.width) + x]];
}

const std::vector<Held>& HeldFixtures()
{
    static const std::vector<Held> held{
        {"indexed, opaque",
         {1, kWidth, kHeight, res::PixelFormat::Indexed, kIndices.data(), kOpaqueColours, nullptr},
         QImage::Format_Indexed8, false, kIndices.data()},
        {"indexed, transparent",
         {2, kWidth, kHeight, res::PixelFormat::Indexed, kIndices.data(), kTransparentColours, nullptr},
         QImage::Format_Indexed8, true, kIndices.data()},
        {"words, opaque",
         {3, kWidth, kHeight, res::PixelFormat::Opaque, nullptr, {}, kOpaqueWords.data()},
         QImage::Format_RGB32, false, kOpaqueWords.data()},
        {"words, transparent",
         {4, kWidth, kHeight, res::PixelFormat::Transparent, nullptr, {}, kTransparentWords.data()},
         QImage::Format_ARGB32, true, kTransparentWords.data()},
    };
    return held;
}

TEST(PictureImage, ReadsEachWayOfHoldingInPlace)
{
    for (const Held& held : HeldFixtures()) {
        SCOPED_TRACE(held.name);
        const QImage image = res::PictureImage(&held.picture);
        ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
        EXPECT_EQ(image.format(), held.format);
        EXPECT_EQ(image.hasAlphaChannel(), held.alpha);
        // Nothing copied: not the pixels, and not when the colour table is set.
        EXPECT_EQ(static_cast<const void*>(image.constBits()), held.pixels);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x)
                EXPECT_EQ(image.pixel(x, y), Expected(held.picture, x, y)) << x << "," << y;
        }
    }
    EXPECT_TRUE(res::PictureImage(nullptr).isNull());
}

TEST(PictureImage, AWriteCopiesAndLeavesTheTableAsCompiled)
{
    for (const Held& held : HeldFixtures()) {
        SCOPED_TRACE(held.name);
        QImage image = res::PictureImage(&held.picture);
        // For an indexed image the value is an index, for a 32-bit one a colour.
        const uint value = held.format == QImage::Format_Indexed8 ? 2u : 0xFF445566u;
        image.setPixel(0, 0, value);
        EXPECT_NE(static_cast<const void*>(image.constBits()), held.pixels);
        const QRgb written = held.format == QImage::Format_Indexed8 ? held.picture.colours[2] : value;
        EXPECT_EQ(image.pixel(0, 0), written);
        EXPECT_EQ(res::PictureImage(&held.picture).pixel(0, 0), Expected(held.picture, 0, 0));
    }
}

// The picture as its 32-bit words alone would give it: RGB32 if opaque, ARGB32 otherwise.
QImage AsWords(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

// The picture painted as the static picture control paints it, one pixel to `scale` x `scale`
// device pixels by nearest neighbour, on the dialog ground of an image of the given format.
QImage Painted(const QImage& picture, int scale, QImage::Format target)
{
    QImage surface(picture.width() * scale + 6, picture.height() * scale + 6, target);
    surface.fill(QColor(192, 220, 192));
    QPainter painter(&surface);
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(QPoint(1, 1), picture.size()), picture, picture.rect());
    painter.end();
    return surface;
}

void ExpectPaintedAsWords(const QImage& picture)
{
    ASSERT_FALSE(picture.isNull());
    const QImage words = AsWords(picture);
    ASSERT_NE(words.format(), picture.format());
    for (const int scale : {1, 2}) {
        for (const QImage::Format target : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            EXPECT_EQ(Painted(picture, scale, target), Painted(words, scale, target))
                << "at scale " << scale << " on format " << target;
        }
    }
}

TEST(PictureImage, AnIndexedPicturePaintsAsItsWordsWould)
{
    for (const Held& held : HeldFixtures()) {
        if (held.format != QImage::Format_Indexed8)
            continue;
        SCOPED_TRACE(held.name);
        ExpectPaintedAsWords(res::PictureImage(&held.picture));
    }
    for (const res::PicturePixels& picture : res::EmbeddedBitmaps()) {
        SCOPED_TRACE(picture.number);
        ExpectPaintedAsWords(res::PictureImage(&picture));
    }
    for (const res::PicturePixels& picture : res::EmbeddedIconImages()) {
        SCOPED_TRACE(picture.number);
        SCOPED_TRACE(picture.width);
        ExpectPaintedAsWords(res::PictureImage(&picture));
    }
}

}  // namespace
