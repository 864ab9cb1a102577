// How the generator holds a picture, a byte a pixel or a word, and the source it writes read back
// through the catalogue's wrapping, for made-up pictures of each kind: no picture of the game has
// more colours than a byte indexes.
#include <QImage>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "FixtureArtwork.h"
#include "res/PictureImage.h"
#include "res/PicturePixels.h"
#include "tools/artgen/PixelSource.h"

namespace {

std::size_t ColourCount(const Canvas& canvas)
{
    return std::set<Pixel>(canvas.Pixels().begin(), canvas.Pixels().end()).size();
}

struct HoldCase {
    const char* name;
    Canvas canvas;
    std::size_t colours;
    res::PixelFormat format;
};

TEST(HoldPixels, ABytePerPixelUpTo256ColoursAndWordsBeyond)
{
    Canvas cut(5, 3, 0x00FF00FFu);  // transparent, its colour bits kept
    cut.Set(1, 1, 0x00000000u);     // transparent too, and a colour of its own
    cut.Set(4, 2, 0x80FF4020u);
    const std::vector<HoldCase> cases{
        {"one colour", Canvas(3, 1, Opaque({4, 4, 4})), 1, res::PixelFormat::Indexed},
        {"transparent colours kept apart, rows padded", cut, 3, res::PixelFormat::Indexed},
        {"256 colours", ManyColours(16, 16, 256, false), 256, res::PixelFormat::Indexed},
        {"257 colours", ManyColours(257, 1, 257, false), 257, res::PixelFormat::Opaque},
        // And the ground.
        {"258 colours with transparency", ManyColours(19, 14, 257, true), 258, res::PixelFormat::Transparent},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas& canvas = c.canvas;
        ASSERT_EQ(ColourCount(canvas), c.colours) << "the case is not what it says";
        const HeldPixels held = HoldPixels(canvas);
        ASSERT_EQ(held.format, c.format);
        if (held.format != res::PixelFormat::Indexed) {
            EXPECT_TRUE(held.colours.empty());
            EXPECT_TRUE(held.indices.empty());
            continue;
        }
        // Every colour once, exactly as drawn, and each pixel's index gives its colour back.
        EXPECT_EQ(held.colours.size(), c.colours);
        EXPECT_EQ(std::set<Pixel>(held.colours.begin(), held.colours.end()).size(), held.colours.size());
        const int rowBytes = res::IndexedRowBytes(canvas.Width());
        EXPECT_EQ(rowBytes % 4, 0);
        ASSERT_EQ(held.indices.size(), static_cast<std::size_t>(rowBytes * canvas.Height()));
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < rowBytes; ++x) {
                const std::uint8_t index = held.indices[static_cast<std::size_t>(y * rowBytes + x)];
                if (x >= canvas.Width()) {
                    EXPECT_EQ(index, 0) << "padding at " << x << "," << y;
                    continue;
                }
                ASSERT_LT(index, held.colours.size());
                EXPECT_EQ(held.colours[index], canvas.At(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(PixelSource, TheWrittenSourceGivesBackEveryPictureInItsFormat)
{
    std::set<std::pair<int, int>> drawn;  // number, icon size (0 for a bitmap)
    for (const FixturePicture& fixture : FixtureArtwork()) {
        const Artwork& item = fixture.artwork;
        SCOPED_TRACE(item.label);
        drawn.emplace(item.number, item.iconSize);
        const res::PicturePixels* picture = item.iconSize == 0 ? res::FindBitmapPixels(item.number)
                                                               : res::FindIconPixels(item.number, item.iconSize);
        ASSERT_NE(picture, nullptr) << "not written";
        const QImage image = res::PictureImage(picture);
        ASSERT_EQ(image.size(), QSize(item.canvas.Width(), item.canvas.Height()));
        EXPECT_EQ(image.format(), fixture.format);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), item.canvas.At(x, y)) << x << "," << y;
        }
    }
    std::set<std::pair<int, int>> written;
    for (const res::PicturePixels& picture : res::EmbeddedBitmaps())
        written.emplace(picture.number, 0);
    for (const res::PicturePixels& picture : res::EmbeddedIconImages())
        written.emplace(picture.number, picture.width);
    EXPECT_EQ(written, drawn);
}

}  // namespace
