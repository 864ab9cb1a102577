// A desktop of a screen at ratio 1 beside one at ratio 2: each window draws its text in the face
// of the screen it is on, keeps its logical geometry on both, and takes the face of the other
// screen when it moves there.
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "ModalScript.h"
#include "TextInk.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MessageBox.h"
#include "res/templates/DialogIds.h"
#include "ui/AboutDlg.h"

namespace {

// The ratio must match exactly: a screen at 1.5 answers to neither 1 nor 2. The first match is
// returned, or null when no screen has the ratio.
QScreen* Screen(int ratio)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio)
            return screen;
    }
    return nullptr;
}

// The margin of 40 logical pixels puts the window's corner well within the screen, away from the
// border it shares with its neighbour.
QPoint InsideOf(const QScreen* screen)
{
    return screen->geometry().topLeft() + QPoint(40, 40);
}

void ShowOn(QWidget& window, int ratio)
{
    // The window is moved before it is shown, so that it opens on the wanted screen and is not
    // carried there afterwards. The ratio is then checked, since the measurements mean nothing on
    // the wrong screen.
    window.move(InsideOf(Screen(ratio)));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(window.devicePixelRatioF(), ratio);
}

void MoveTo(QWidget& window, int ratio)
{
    window.move(InsideOf(Screen(ratio)));
    // The change of screen reaches the window through the event loop, so the new ratio is waited
    // for and not read straight after the move.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.devicePixelRatioF() == ratio; }));
    // Whatever the change of ratio has posted, such as layout and repaint requests, is handled
    // before the caller starts to measure.
    QCoreApplication::processEvents();
}

// The whole text must match. Null is returned when no label has it, so callers assert the result
// before they use it.
QLabel* LabelReading(const QWidget& window, const QString& text)
{
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// Geometry is relative to the parent, so the lists of two windows can be compared although the
// windows stand on different screens.
std::vector<QRect> ControlRects(const QWidget& window)
{
    std::vector<QRect> rects;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        rects.push_back(control->geometry());
    return rects;
}

class TwoScreensTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the helpers may use the result of
    // Screen(1) and Screen(2) without a check of their own.
    void SetUp() override
    {
        // The suite's desktop describes the second screen by its dots per inch, twice the base,
        // which every Qt turns into a ratio of 2.
        ASSERT_NE(Screen(1), nullptr);
        ASSERT_NE(Screen(2), nullptr) << "the suite's second screen does not have a ratio of 2";
    }
};

TEST_F(TwoScreensTest, EachDialogDrawsInTheFaceOfItsScreenInTheSameRectangles)
{
    CDialog one(dlg::kCompInfo);
    CDialog two(dlg::kCompInfo);
    ASSERT_TRUE(one.Create());
    ASSERT_TRUE(two.Create());
    ShowOn(one, 1);
    ShowOn(two, 2);
    // The dialog's layout is reckoned in units taken from its font. Equal base units on both
    // screens are what makes the equal sizes and rectangles below possible.
    EXPECT_EQ(DialogBaseUnitsOf(two.font()), DialogBaseUnitsOf(one.font()));
    EXPECT_EQ(two.size(), one.size());
    EXPECT_EQ(ControlRects(two), ControlRects(one));

    const QString text = QStringLiteral("Название продукта:");
    const QLabel* labelOne = LabelReading(one, text);
    const QLabel* labelTwo = LabelReading(two, text);
    ASSERT_NE(labelOne, nullptr);
    ASSERT_NE(labelTwo, nullptr);
    EXPECT_EQ(labelOne->font().family(), QString::fromUtf8(platform::kDialogFontFamily));
    // The scale-1 reference of the other suites is what a label on a screen at ratio 1 shows.
    EXPECT_EQ(ShownInk(*labelOne), ScaleOneInk(*labelOne));
    const QRect inkOne = ShownInk(*labelOne);
    const QRect inkTwo = ShownInk(*labelTwo);
    // The width and height of this box are the divisors below, so an empty one must stop the test.
    ASSERT_FALSE(inkOne.isEmpty());
    // Glyph edges fall on whole pixels, so the ratio is seldom exactly 2. With ink 100 pixels wide
    // at ratio 1, a width from 175 to 225 passes.
    EXPECT_NEAR(static_cast<double>(inkTwo.width()) / inkOne.width(), 2.0, 0.25);
    EXPECT_NEAR(static_cast<double>(inkTwo.height()) / inkOne.height(), 2.0, 0.25);
}

TEST_F(TwoScreensTest, AWindowMovedToTheOtherScreenTakesItsFaceAndComesBackToItsPixels)
{
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    ShowOn(about, 1);
    // The picture and the two link rectangles are kept from before the move. They are the
    // reference for the return, which must restore them exactly and not merely come close.
    const QImage before = about.grab().toImage();
    const QRect mailBefore = about.m_mailLink.geometry();
    const QRect homeBefore = about.m_homePageLink.geometry();

    MoveTo(about, 2);
    const QLabel* title = LabelReading(about, QStringLiteral("Компьютерная зальвора"));
    // The title is looked up by its text and may be null, so it is asserted inside the loop before
    // its text is read.
    for (const QLabel* label : {title, static_cast<const QLabel*>(&about.m_mailLink)}) {
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text().toStdString());
        const QSizeF scale = InkScale(*label);
        EXPECT_NEAR(scale.width(), 2.0, 0.25);
        EXPECT_NEAR(scale.height(), 2.0, 0.25);
    }

    MoveTo(about, 1);
    EXPECT_EQ(about.m_mailLink.geometry(), mailBefore);
    EXPECT_EQ(about.m_homePageLink.geometry(), homeBefore);
    EXPECT_TRUE(about.grab().toImage() == before) << "the box is not drawn as it was before the move";
    about.hide();
}

TEST_F(TwoScreensTest, AMessageBoxDrawsInTheFaceOfItsOwnersScreen)
{
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        QWidget owner;
        owner.resize(300, 200);
        ShowOn(owner, ratio);
        // The size starts as -1 by -1. If the script never finds the label, the checks after the
        // run fail and do not pass by accident.
        QSizeF scale;
        ModalScript script;
        script.Then([&](QWidget* box) {
            EXPECT_EQ(box->devicePixelRatioF(), ratio);
            // This is the object name that QMessageBox gives to the label of its text.
            if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
                scale = InkScale(*label);
            // The measuring comes first, as the label exists only while the box is open. The press
            // then ends the modal loop, without which Run would not return.
            ModalScript::Press(QMessageBox::Ok)(box);
        });
        script.Run([&] { platform::MessageBox(&owner, QStringLiteral("Вы проиграли!"), QStringLiteral("Банкротство"), 0); });
        EXPECT_NEAR(scale.width(), ratio, 0.25);
        EXPECT_NEAR(scale.height(), ratio, 0.25);
    }
}

}  // namespace
