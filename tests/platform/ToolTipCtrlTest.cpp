// Tooltips by tool: the text of a tool, shown only inside its rectangle.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include "QtPrinting.h"
#include <memory>

#include "platform/ToolTipCtrl.h"

namespace {

// Whether the pointer resting at the point brought up a tooltip.
bool SendToolTipEvent(QWidget& window, QPoint at)
{
    QHelpEvent event(QEvent::ToolTip, at, window.mapToGlobal(at));
    QApplication::sendEvent(&window, &event);
    return event.isAccepted() && QToolTip::isVisible();
}

TEST(ToolTipCtrlTest, ShowsTheToolsTextOnlyInsideItsRectangle)
{
    QWidget window;
    window.resize(200, 50);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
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
    CToolTipCtrl tip;
    tip.Create(&window);
    EXPECT_TRUE(tip.IsCreated());
    tip.AddTool(&window, QStringLiteral("old"), QRect(0, 0, 10, 10), 1);
    tip.UpdateTipText(QStringLiteral("new"), &window, 1);
    EXPECT_EQ(tip.GetText(&window, 1), QStringLiteral("new"));
    EXPECT_EQ(tip.GetText(&window, 2), QString()) << "no such tool";
    tip.UpdateTipText(QStringLiteral("ignored"), &window, 2);
    EXPECT_EQ(tip.GetText(&window, 2), QString());
}

TEST(ToolTipCtrlTest, AToolGoesWithItsWindow)
{
    QWidget owner;
    CToolTipCtrl tip;
    tip.Create(&owner);
    auto window = std::make_unique<QWidget>();
    const QWidget* gone = window.get();
    tip.AddTool(window.get(), QStringLiteral("text"), QRect(0, 0, 10, 10), 1);
    window.reset();
    EXPECT_EQ(tip.GetText(gone, 1), QString());
}

}  // namespace
