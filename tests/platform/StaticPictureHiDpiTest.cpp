// The static picture control at a device pixel ratio of 2, twice the size and still crisp.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "platform/controls/StaticPicture.h"

namespace {

using testpictures::GroundWindow;
using testpictures::kGround;

TEST(StaticPictureHiDpi, DoublesEachPixelIntoABlockOfItsOwnColour)
{
    GroundWindow window(QSize(40, 40));
    ASSERT_EQ(window.devicePixelRatioF(), 2.0) << "the scale factor did not take effect";
    StaticPicture picture(&window);
    picture.setGeometry(5, 5, 30, 30);
    // Neighbouring pixels of very different colours: any smoothing would blend them.
    const QImage source = testpictures::Gradient(25, 20);
    picture.SetBitmap(source);
    picture.show();

    const QImage drawn = testpictures::Grab(window);
    ASSERT_EQ(drawn.size(), QSize(80, 80));
    // The picture lies at (5 + 2, 5 + 5) dialog pixels, so at (14, 20) device pixels.
    const QPoint origin(14, 20);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QPoint inPicture((x - origin.x()) / 2, (y - origin.y()) / 2);
            const bool onPicture = x >= origin.x() && y >= origin.y() &&
                                   source.rect().contains(inPicture);
            const QRgb expected = onPicture ? source.pixel(inPicture) : kGround.rgb();
            ASSERT_EQ(drawn.pixel(x, y), expected) << "at device pixel (" << x << ", " << y << ")";
        }
    }
}

}  // namespace
