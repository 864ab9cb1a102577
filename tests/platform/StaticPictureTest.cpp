// The static picture control: where its picture lands, and which clicks it reports.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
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
        CStaticPicture picture(&window);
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
    CStaticPicture picture(&window);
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
    CStaticPicture picture(&window);
    picture.setGeometry(0, 0, 60, 40);
    picture.setText(QStringLiteral("88"));
    picture.show();

    EXPECT_EQ(testpictures::Colours(testpictures::Grab(window)), QSet<QRgb>{kGround.rgb()});
}

// --- Clicks --------------------------------------------------------------------------------

// A picture of 30 x 30 at (10, 10) in a window of 50 x 50, shown, with the notify style or not.
struct ShownPicture {
    explicit ShownPicture(bool notify)
        : window(QSize(50, 50))
        , picture(&window)
    {
        picture.setGeometry(10, 10, 30, 30);
        picture.SetNotify(notify);
        picture.show();
    }

    GroundWindow window;
    CStaticPicture picture;
};

TEST(StaticPictureClicks, ReportsEachLeftPressOnlyWithTheNotifyStyle)
{
    // What the player does to the picture, by the widget itself or through the window system.
    using Gesture = std::function<void(GroundWindow&, CStaticPicture&)>;
    const auto press = [](Qt::MouseButton button) {
        return [button](GroundWindow&, CStaticPicture& picture) { QTest::mouseClick(&picture, button, {}, QPoint(15, 15)); };
    };
    struct Case {
        const char* name;
        bool notify;
        Gesture gesture;
        int clicks;
    };
    const Case cases[] = {
        {"notify, left button", true, press(Qt::LeftButton), 1},
        {"notify, right button", true, press(Qt::RightButton), 0},
        {"no notify, left button", false, press(Qt::LeftButton), 0},
        {"the style taken away after a click", true,
         [](GroundWindow& window, CStaticPicture& picture) {
             QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
             picture.SetNotify(false);
             QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
         },
         1},
        // The second press of a double click is a double-click notification, not another click.
        {"a double click", true,
         [](GroundWindow& window, CStaticPicture&) {
             QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(25, 25));
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownPicture shown(c.notify);
        QSignalSpy clicked(&shown.picture, &CStaticPicture::clicked);

        c.gesture(shown.window, shown.picture);

        EXPECT_EQ(clicked.count(), c.clicks);
    }
}

TEST(StaticPictureClicks, LetsTheMouseThroughToWhatLiesBeneathWithoutNotify)
{
    // A picture without the notify style over one with it: a click on the top one is the
    // lower one's, as with a static on the dialog platform.
    GroundWindow window(QSize(60, 60));
    CStaticPicture below(&window);
    below.setGeometry(0, 0, 60, 60);
    below.SetNotify(true);
    CStaticPicture above(&window);
    above.setGeometry(20, 20, 20, 20);
    above.show();
    below.show();
    above.raise();
    QSignalSpy belowClicked(&below, &CStaticPicture::clicked);

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(belowClicked.count(), 1);

    // With the notify style the top picture takes the click itself.
    above.SetNotify(true);
    QSignalSpy aboveClicked(&above, &CStaticPicture::clicked);
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(aboveClicked.count(), 1);
    EXPECT_EQ(belowClicked.count(), 1);
}

TEST(StaticPictureClicks, AssistiveTechnologyPressesAPictureWithTheNotifyStyle)
{
    // The press action queues the click, for a picture that reports clicks and is enabled.
    struct Case {
        const char* name;
        bool notify;
        bool enabled;
        bool pressOffered;
    };
    const Case cases[] = {
        {"notify", true, true, true},
        {"notify, disabled", true, false, false},
        {"no notify", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownPicture shown(c.notify);
        shown.picture.setEnabled(c.enabled);
        shown.picture.setAccessibleName(QStringLiteral("ADOBE, Acrobat"));
        QSignalSpy clicked(&shown.picture, &CStaticPicture::clicked);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&shown.picture);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("ADOBE, Acrobat"));
        QAccessibleActionInterface* actions = accessible->actionInterface();
        const bool offered = actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(offered, c.pressOffered);
        if (actions != nullptr)
            actions->doAction(QAccessibleActionInterface::pressAction());

        // The press returns before the click, which the event loop then gives.
        EXPECT_EQ(clicked.count(), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(clicked.count(), c.pressOffered ? 1 : 0);
    }
}

}  // namespace
