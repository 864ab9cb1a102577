// The game on a real X display under a window manager, with the player's real pointer and keys:
// links that never freeze the window or trap the pointer, and the system menu from the keyboard.
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>

#include "FakeDesktop.h"
#include "MainWindowFixture.h"
#include "ModalScript.h"
#include "TextInk.h"
#include "XInput.h"
#include "platform/dialogs/CommandIds.h"
#include "platform/dialogs/SystemMenu.h"
#include "ui/AboutDlg.h"

namespace {

// Waits until the window is shown and has the keyboard, as the window manager gives it.
void WaitActive(QWidget* window)
{
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, 5000)) << window->windowTitle().toStdString();
}

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "these tests need an X display";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
    }

    XInput m_input;  // found before a fake desktop narrows PATH
};

TEST_F(DesktopTest, EscapeClosesTheAboutBoxAtOnceWhileTheOpenerRuns)
{
    FakeDesktop desktop;
    const std::string ended = desktop.Path("opener-ended");
    desktop.AddProgram("xdg-open", "/bin/sleep 3; : > '" + ended + "'");
    CAboutDlg about;
    bool closed = false;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        WaitActive(shown);
        m_input.ClickAt(&about.m_homePageLink);
        m_input.Key(QStringLiteral("Escape"));
        closed = QTest::qWaitFor([shown] { return !shown->isVisible(); }, 1000);
    });
    script.RunModal(about);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ended))) << "the box waited for the opener";
}

TEST_F(DesktopTest, WithNoOpenerTheErrorBoxAndTheAboutBoxCloseWithMouseClicks)
{
    FakeDesktop desktop;  // no opener, no default browser
    CAboutDlg about;
    ModalScript script;
    script
        .Then([&](QWidget* shown) {
            WaitActive(shown);
            m_input.ClickAt(&about.m_mailLink);
        })
        .Then([&](QWidget* box) {
            WaitActive(box);
            m_input.ClickAt(qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok));
        })
        .Then([&](QWidget* shown) {
            WaitActive(shown);
            m_input.ClickAt(qobject_cast<QPushButton*>(about.GetDlgItem(platform::kIdOk)));
        });
    EXPECT_EQ(script.RunModal(about), platform::kIdOk);
    ASSERT_EQ(script.Seen().size(), 3u);
    EXPECT_EQ(script.Seen()[1].className, QStringLiteral("QMessageBox"));
}

// What the X server shows of the window's text: at the display's scale, as tall and as wide as
// the scale-1 text times that scale.
using DesktopTextTest = MainWindowFixture;

TEST_F(DesktopTextTest, LabelsAreDrawnAtTheDisplaysScale)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTest::qWait(200);  // the window manager's frame and the first paint
    const qreal ratio = m_dialog.devicePixelRatioF();
    for (const int id : {1017, 1018}) {
        const QLabel* label = Label(id);
        ASSERT_NE(label, nullptr);
        SCOPED_TRACE(label->text().toStdString());
        const QPoint corner = label->mapToGlobal(QPoint(0, 0));
        const QImage shown = label->screen()
                                 ->grabWindow(0, corner.x(), corner.y(), label->width(), label->height())
                                 .toImage();
        const QRect ink = InkBox(shown, label->palette().color(QPalette::Window));
        const QRect scaleOne = ScaleOneInk(*label);
        ASSERT_FALSE(ink.isEmpty());
        ASSERT_FALSE(scaleOne.isEmpty());
        EXPECT_NEAR(double(ink.width()) / scaleOne.width(), ratio, 0.25 * ratio);
        EXPECT_NEAR(double(ink.height()) / scaleOne.height(), ratio, 0.25 * ratio);
    }
}

// The keyboard's ways to the system menu, which the window manager leaves to the window.
class SystemMenuKeyTest : public MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    XInput m_input;
};

TEST_P(SystemMenuKeyTest, OpensTheSystemMenuWhoseLastEntryOpensTheAboutBox)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog, 5000));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    m_input.Key(QString::fromUtf8(GetParam()));
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    EXPECT_EQ(menu->objectName(), QStringLiteral("SystemMenu"));
    const QRect place(focused->mapToGlobal(QPoint(0, 0)), focused->size());
    EXPECT_TRUE(place.adjusted(-2, -2, 2, 2).contains(menu->geometry().topLeft()))
        << "menu at " << menu->x() << "," << menu->y() << ", focus at " << place.x() << "," << place.y();

    ModalScript script;
    script.Then([&](QWidget* shown) {
        WaitActive(shown);
        EXPECT_EQ(shown->windowTitle(), QStringLiteral("Об игре..."));
        m_input.Key(QStringLiteral("Escape"));
    });
    script.Run([&] {
        m_input.Key(QStringLiteral("Up"));  // from the first entry, Up goes round to the last
        m_input.Key(QStringLiteral("Return"));
        (void)QTest::qWaitFor([&script] { return !script.Seen().empty(); }, 3000);
    });
    EXPECT_EQ(script.Seen().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, SystemMenuKeyTest, ::testing::Values("shift+F10", "Menu"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param[0] == 's' ? "ShiftF10" : "MenuKey");
                         });

}  // namespace
