// Tooltips by tool, over Qt's tooltip events.
#include "platform/controls/ToolTipCtrl.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// Keeps a flat list of tools and watches their windows through an event filter, so those windows
// need no tooltip code of their own. A tooltip event is matched against the list in the order the
// tools were added, so the earlier of two overlapping tools wins. Entries hold plain window
// pointers, which are dropped when the window is destroyed.
void CToolTipCtrl::Create(QWidget* parent)
{
    setParent(parent);
}

void CToolTipCtrl::AddTool(QWidget* window, const QString& text, const QRect& rect, int toolId)
{
    if (Tool* tool = Find(window, toolId)) {
        tool->text = text;
        tool->rect = rect;
        return;
    }
    m_tools.push_back({window, toolId, text, rect});
    // Qt holds a filter once per object, so several tools on one window still run it once per
    // event.
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, &CToolTipCtrl::OnWindowDestroyed);
}

void CToolTipCtrl::OnWindowDestroyed(QObject* window)
{
    // A window destroyed before the control takes its tools with it.
    std::erase_if(m_tools, [window](const Tool& tool) { return tool.window == window; });
}

void CToolTipCtrl::UpdateTipText(const QString& text, QWidget* window, int toolId)
{
    if (Tool* tool = Find(window, toolId))
        tool->text = text;
}

bool CToolTipCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto* help = static_cast<QHelpEvent*>(event);
    for (const Tool& tool : m_tools) {
        if (tool.window == watched && tool.rect.contains(help->pos())) {
            // Given the rectangle, Qt hides the tip once the pointer leaves it.
            QToolTip::showText(help->globalPos(), tool.text, tool.window, tool.rect);
            return true;
        }
    }
    return false;
}

CToolTipCtrl::Tool* CToolTipCtrl::Find(const QWidget* window, int toolId)
{
    for (Tool& tool : m_tools) {
        if (tool.window == window && tool.id == toolId)
            return &tool;
    }
    return nullptr;
}
