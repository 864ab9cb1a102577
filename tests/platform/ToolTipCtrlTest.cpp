// Tooltips by tool: the text of a tool, shown only inside its rectangle.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>

#include "QtPrinting.h"

#include "platform/controls/ToolTipCtrl.h"

namespace {

// Whether the pointer resting at the point brought up a tooltip.
bool SendToolTipEvent(QWidget& window, QPoint at)
{
    QHelpEvent event(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    return event.isAccepted() && QToolTip::isVisible();
}

// Shows the window at 200 x 50, for tooltips to come up over it.
void Show(QWidget& window)
{
    window.resize(200, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

TEST(ToolTipCtrlTest, ShowsTheToolsTextOnlyInsideItsRectangle)
{
    QWidget window;
    Show(window);
    CToolTipCtrl tip;
    tip.Create(&window);
    tip.AddTool(&window, QStringLiteral("mailto:author@example.org"), QRect(0, 0, 100, 20), 1);

    EXPECT_TRUE(SendToolTipEvent(window, QPoint(10, 10)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("mailto:author@example.org"));
    QToolTip::hideText();
    EXPECT_FALSE(SendToolTipEvent(window, QPoint(150, 40)));
}

TEST(ToolTipCtrlTest, UpdatingTheTextChangesWhatIsShown)
{
    QWidget window;
    Show(window);
    CToolTipCtrl tip;
    tip.Create(&window);
    EXPECT_EQ(tip.parent(), &window) << "the window owns its tooltip control";
    tip.AddTool(&window, QStringLiteral("old"), QRect(0, 0, 100, 20), 1);
    tip.UpdateTipText(QStringLiteral("new"), &window, 1);
    tip.UpdateTipText(QStringLiteral("no such tool"), &window, 2);

    EXPECT_TRUE(SendToolTipEvent(window, QPoint(10, 10)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("new"));
    QToolTip::hideText();
    EXPECT_FALSE(SendToolTipEvent(window, QPoint(150, 40))) << "updating a tool that is not there adds none";
}

TEST(ToolTipCtrlTest, AToolGoesWithItsWindow)
{
    // A window made where a destroyed one was, at the same address: the destroyed window's tool
    // must not show over it.
    QWidget owner;
    CToolTipCtrl tip;
    tip.Create(&owner);
    alignas(QWidget) std::byte place[sizeof(QWidget)];
    auto* gone = new (place) QWidget;
    tip.AddTool(gone, QStringLiteral("gone"), QRect(0, 0, 100, 20), 1);
    gone->~QWidget();

    const auto destroy = [](QWidget* widget) { widget->~QWidget(); };
    const std::unique_ptr<QWidget, decltype(destroy)> window(new (place) QWidget, destroy);
    Show(*window);
    tip.AddTool(window.get(), QStringLiteral("here"), QRect(100, 20, 100, 30), 2);
    EXPECT_FALSE(SendToolTipEvent(*window, QPoint(10, 10)));
    EXPECT_TRUE(SendToolTipEvent(*window, QPoint(150, 40)));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("here"));
    QToolTip::hideText();
}

}  // namespace
