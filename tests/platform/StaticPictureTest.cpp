// The static picture control: where its picture lands, and that clicks pass it by.
#include <gtest/gtest.h>

#include <QTest>
#include <QEvent>
#include <functional>

#include "TestPictures.h"
#include "platform/controls/StaticPicture.h"

namespace {

using testpictures::GroundWindow;
using testpictures::kGround;

// --- Drawing -------------------------------------------------------------------------------

TEST(StaticPictureDrawing, CentresThePictureByIntegerHalvesOnTheGround)
{
    struct Case {
        QSize control;
        QSize picture;
        QPoint offset;  // where the picture's top-left pixel lands
    };
    const Case cases[] = {
        {{40, 30}, {10, 6}, {15, 12}},
        {{30, 100}, {25, 90}, {2, 5}},  // a square of the top row: the spare pixel on the right
        {{31, 11}, {10, 4}, {10, 3}},
        {{20, 20}, {20, 20}, {0, 0}},   // a chip fills its control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control.width() << "x" << c.control.height());
        GroundWindow window(c.control + QSize(10, 10));
        StaticPicture picture(&window);
        picture.setGeometry(QRect(QPoint(5, 5), c.control));
        const QImage source = testpictures::Gradient(c.picture.width(), c.picture.height());
        picture.SetBitmap(source);
        picture.show();

        const QImage drawn = testpictures::Grab(window).copy(picture.geometry());
        ASSERT_EQ(drawn.size(), c.control);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QPoint inPicture = QPoint(x, y) - c.offset;
                const QRgb expected = source.rect().contains(inPicture)
                                          ? source.pixel(inPicture)
                                          : kGround.rgb();
                ASSERT_EQ(drawn.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(StaticPictureDrawing, ShowsTheNewPictureAfterSetBitmap)
{
    GroundWindow window(QSize(40, 40));
    StaticPicture picture(&window);
    picture.setGeometry(0, 0, 40, 40);
    picture.show();
    QImage first(20, 20, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(10, 10, QImage::Format_RGB32);
    second.fill(Qt::blue);

    picture.SetBitmap(first);
    picture.SetBitmap(second);

    EXPECT_EQ(picture.GetBitmap(), second);
    const QImage drawn = testpictures::Grab(window);
    EXPECT_EQ(drawn.pixel(20, 20), QColor(Qt::blue).rgb());
    // Where the larger first picture was, only the ground remains.
    EXPECT_EQ(drawn.pixel(12, 12), kGround.rgb());
}

TEST(StaticPictureDrawing, NeverDrawsItsWindowText)
{
    // A square's window text is its index; the control shows only its picture.
    GroundWindow window(QSize(60, 40));
    StaticPicture picture(&window);
    picture.setGeometry(0, 0, 60, 40);
    picture.setText(QStringLiteral("88"));
    picture.show();

    EXPECT_EQ(testpictures::Colours(testpictures::Grab(window)), QSet<QRgb>{kGround.rgb()});
}

// --- Clicks --------------------------------------------------------------------------------

// Counts the presses of the mouse that reach a widget.
class PressCounter final : public QObject {
public:
    int presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        return false;
    }
};

TEST(StaticPictureClicks, LetsTheMouseThroughToWhatLiesBeneath)
{
    // A click on a picture is the window's beneath it, as with a static on the dialog platform.
    GroundWindow window(QSize(50, 50));
    StaticPicture picture(&window);
    picture.setGeometry(10, 10, 30, 30);
    picture.show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    PressCounter onWindow;
    PressCounter onPicture;
    window.installEventFilter(&onWindow);
    picture.installEventFilter(&onPicture);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
    EXPECT_EQ(onPicture.presses, 0);
    EXPECT_EQ(onWindow.presses, 1);
}

}  // namespace
