// xdotool runs, each waited for. The events they make reach the application once it next runs
// its event loop, so a caller that opens a modal window with them is not inside that window's loop.
#include "XInput.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

XInput::XInput()
    : m_xdotool(QStandardPaths::findExecutable(QStringLiteral("xdotool")))
{
}

bool XInput::Available() const
{
    return !m_xdotool.isEmpty();
}

void XInput::ClickAt(QWidget* widget) const
{
    MoveTo(widget->mapToGlobal(widget->rect().center()));
    Run({QStringLiteral("click"), QStringLiteral("1")});
}

void XInput::MoveTo(const QPoint& global) const
{
    // The X server counts device pixels.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    Run({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(qRound(global.x() * ratio)),
         QString::number(qRound(global.y() * ratio))});
}

void XInput::Key(const QString& keys) const
{
    Run({QStringLiteral("key"), keys});
}

void XInput::Run(const QStringList& arguments) const
{
    QProcess xdotool;
    xdotool.start(m_xdotool, arguments);
    ASSERT_TRUE(xdotool.waitForFinished(5000)) << "xdotool " << arguments.join(' ').toStdString();
    EXPECT_EQ(xdotool.exitCode(), 0) << "xdotool " << arguments.join(' ').toStdString();
}
