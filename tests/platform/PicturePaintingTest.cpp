// Drawing a picture kept as indices: turned once into the words it stands for, it draws the same
// pixels as they do, on either kind of window surface, at scale 1 and 2.
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/controls/PicturePainting.h"
#include "res/PictureTable.h"
#include "res/Resources.h"

namespace {

// A picture of the given size whose pixel (x, y) is colour (x + 3y) % count of the table.
QImage IndexedPicture(int width, int height, const QList<QRgb>& colours)
{
    QImage picture(width, height, QImage::Format_Indexed8);
    picture.setColorTable(colours);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, static_cast<uint>((x + 3 * y) % colours.size()));
    return picture;
}

// The words the picture stands for, made from its table pixel by pixel, in the format its kind of
// picture is drawn in.
QImage WordsOfPicture(const QImage& indexed)
{
    const QList<QRgb> colours = indexed.colorTable();
    const bool opaque = std::all_of(colours.begin(), colours.end(), [](QRgb colour) { return qAlpha(colour) == 255; });
    QImage words(indexed.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            reinterpret_cast<QRgb*>(words.scanLine(y))[x] = colours[indexed.pixelIndex(x, y)];
    return words;
}

// A surface of the window's kind at a ratio, grey, with the picture drawn at (3, 2) by draw.
template <typename Draw>
QImage DrawnOnSurface(QImage::Format surfaceFormat, qreal ratio, const QImage& picture, Draw draw)
{
    QImage surface(QSize(40, 30) * ratio, surfaceFormat);
    surface.setDevicePixelRatio(ratio);
    surface.fill(QColor(192, 220, 192));
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    draw(painter, QRect(QPoint(3, 2), picture.size()), picture);
    painter.end();
    return surface;
}

struct PaintCase {
    const char* name;
    QImage::Format surface;
    qreal ratio;
    QList<QRgb> colours;
};

class PicturePaintingTest : public ::testing::TestWithParam<PaintCase> {};

TEST_P(PicturePaintingTest, IndicesDrawAsTheirWords)
{
    const PaintCase& c = GetParam();
    // An odd width, so that the rows are padded, and a second, smaller picture after a larger
    // one, so that nothing of the first is drawn with the second.
    for (const QSize size : {QSize(17, 11), QSize(5, 3)}) {
        const QImage picture = IndexedPicture(size.width(), size.height(), c.colours);
        const QImage words = WordsOfPicture(picture);
        const QImage expected = DrawnOnSurface(c.surface, c.ratio, words, [](QPainter& painter, const QRect& target,
                                                                    const QImage& image) {
            painter.drawImage(target, image, image.rect());
        });
        const QImage drawn = DrawnOnSurface(c.surface, c.ratio, picture, [](QPainter& painter, const QRect& target,
                                                                               const QImage& image) {
            platform::DrawPicture(painter, target, platform::DrawableBitmap(image));
        });
        EXPECT_EQ(drawn, expected) << size.width() << " x " << size.height();
    }
}

const QList<QRgb> kOpaqueTable{0xFF008080u, 0xFFFF0000u, 0xFF808080u, 0xFF000000u, 0xFFFFFFFFu};
// Alpha as drawn, not premultiplied: fully transparent, opaque and half transparent colours.
const QList<QRgb> kTransparentTable{0x00FF00FFu, 0xFF00FF00u, 0x80FF4020u};

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePaintingTest,
    ::testing::Values(PaintCase{"OpaqueOnRgb32", QImage::Format_RGB32, 1, kOpaqueTable},
                      PaintCase{"OpaqueOnPremultipliedAtTwo", QImage::Format_ARGB32_Premultiplied, 2, kOpaqueTable},
                      PaintCase{"TransparentOnRgb32", QImage::Format_RGB32, 1, kTransparentTable},
                      PaintCase{"TransparentOnPremultiplied", QImage::Format_ARGB32_Premultiplied, 1, kTransparentTable},
                      PaintCase{"TransparentAtTwo", QImage::Format_RGB32, 2, kTransparentTable}),
    [](const ::testing::TestParamInfo<PaintCase>& info) { return std::string(info.param.name); });

TEST(PicturePainting, AnIndexPastTheTableDrawsNothingOfAnotherPicture)
{
    // First a picture whose colours fill a table of 200, then one of two colours whose pixels
    // point past its own table: they must not take the first one's colours.
    QList<QRgb> many;
    for (int i = 0; i < 200; ++i)
        many << (0xFF000000u | static_cast<QRgb>(i * 0x010101));
    const QImage first = IndexedPicture(8, 8, many);
    QImage second = IndexedPicture(8, 8, {0xFFFF0000u, 0xFF0000FFu});
    second.setPixel(4, 4, 150);
    QImage surface(20, 20, QImage::Format_RGB32);
    surface.fill(Qt::white);
    QPainter painter(&surface);
    platform::DrawPicture(painter, QRect(0, 0, 8, 8), platform::DrawableBitmap(first));
    platform::DrawPicture(painter, QRect(10, 10, 8, 8), platform::DrawableBitmap(second));
    painter.end();
    EXPECT_NE(surface.pixel(14, 14), many[150]);
    EXPECT_EQ(surface.pixel(10, 10), 0xFFFF0000u);
}

TEST(PicturePainting, APictureIsTurnedOnceAndSharedByItsCopies)
{
    const QImage picture = IndexedPicture(6, 4, {0xFF112233u, 0xFF445566u});
    const QImage copy = picture;
    const QImage drawable = platform::DrawableBitmap(picture);
    EXPECT_EQ(drawable.format(), QImage::Format_RGB32);
    // The same words, not a second turning of the same picture.
    EXPECT_EQ(platform::DrawableBitmap(copy).constBits(), drawable.constBits());
    // A picture in words already is drawn as it is.
    const QImage words = WordsOfPicture(picture);
    EXPECT_EQ(platform::DrawableBitmap(words).constBits(), words.constBits());
    // A changed picture is a picture of its own.
    QImage changed = picture;
    changed.setPixel(0, 0, 1);
    EXPECT_EQ(platform::DrawableBitmap(changed).pixel(0, 0), 0xFF445566u);
    EXPECT_EQ(platform::DrawableBitmap(picture).pixel(0, 0), 0xFF112233u);
}

// However often a window that shows a resource's picture opens, the picture is loaded as the
// same image and turned into words once: a fresh image at each load would be turned and kept
// again at every opening.
TEST(PicturePainting, EveryLoadOfAResourcePictureDrawsFromTheSameWords)
{
    struct Load {
        const char* name;
        std::function<QImage()> load;
    };
    const Load loads[] = {
        {"a square's bitmap", [] { return res::LoadBitmap(134); }},
        {"a die's bitmap", [] { return res::LoadBitmap(157); }},
        {"the About box's icon", [] { return res::LoadIconImage(art::kAppIcon, 32); }},
        {"the small icon", [] { return res::LoadIconImage(art::kAppIcon, 16); }},
        {"a message box's icon", [] { return res::LoadIconImage(art::kQuestionIcon, art::kMessageBoxIconSize); }},
        {"a scroll arrow",
         [] {
             return res::LoadIconImage(art::FindScrollArrow(art::ArrowDirection::Up)->number, art::kArrowSizes[0].square);
         }},
    };
    for (const Load& load : loads) {
        SCOPED_TRACE(load.name);
        const QImage first = load.load();
        ASSERT_FALSE(first.isNull());
        const QImage drawable = platform::DrawableBitmap(first);
        for (int opening = 0; opening < 3; ++opening) {
            const QImage again = load.load();
            EXPECT_EQ(again.cacheKey(), first.cacheKey());
            EXPECT_EQ(platform::DrawableBitmap(again).constBits(), drawable.constBits());
        }
    }
}

}  // namespace
