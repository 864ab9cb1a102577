// xdotool runs, each waited for. The events they make reach the application once it next runs
// its event loop, so a caller that opens a modal window with them is not inside that window's loop.
#include "XInput.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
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

namespace {

// The keycode of the key whose first level is the keysym named, where that key has the keysym
// on other levels too, in the display's current keymap (xkbcomp's dump of it); empty otherwise.
// xdotool, given such a keysym, may press the key with another level's modifiers: on xkb-data
// 2.48, whose function keys have theirs on five levels, it presses F5 as Alt+F5. By its keycode
// the key goes alone, as from a keyboard; other keys keep their names (xdotool would read a
// keycode of one digit as a digit's key).
QString KeycodeOf(const QString& keysym)
{
    QProcess xkbcomp;
    xkbcomp.start(QStringLiteral("xkbcomp"),
                  {QStringLiteral("-xkb"), QString::fromLocal8Bit(qgetenv("DISPLAY")), QStringLiteral("-")});
    if (!xkbcomp.waitForFinished(5000) || xkbcomp.exitCode() != 0)
        return {};
    const QString keymap = QString::fromUtf8(xkbcomp.readAllStandardOutput());
    // key <FK05> { type= "CTRL+ALT", symbols[Group1]= [ F5, F5, F5, F5, XF86Switch_VT_5 ] };
    const QRegularExpression key(QStringLiteral(R"(key\s+<([^>]+)>\s*\{[^}]*?=?\s*\[([^\]]*)\]\s*[,}])"));
    for (auto match = key.globalMatch(keymap); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        QStringList levels = found.captured(2).split(QLatin1Char(','));
        for (QString& level : levels)
            level = level.trimmed();
        if (levels.first() != keysym || levels.count(keysym) < 2)
            continue;
        const QRegularExpression code(QStringLiteral(R"(<%1>\s*=\s*(\d+)\s*;)")
                                          .arg(QRegularExpression::escape(found.captured(1))));
        const QRegularExpressionMatch number = code.match(keymap);
        if (number.hasMatch())
            return number.captured(1);
    }
    return {};
}

}  // namespace

void XInput::Key(const QString& keys) const
{
    // The key by its keycode, as a keyboard sends it, the modifiers before it by xdotool's names.
    QStringList chord = keys.split(QLatin1Char('+'));
    const QString keycode = KeycodeOf(chord.last());
    if (!keycode.isEmpty())
        chord.last() = keycode;
    Run({QStringLiteral("key"), chord.join(QLatin1Char('+'))});
}

void XInput::Run(const QStringList& arguments) const
{
    QProcess xdotool;
    xdotool.start(m_xdotool, arguments);
    ASSERT_TRUE(xdotool.waitForFinished(5000)) << "xdotool " << arguments.join(' ').toStdString();
    EXPECT_EQ(xdotool.exitCode(), 0) << "xdotool " << arguments.join(' ').toStdString();
}
