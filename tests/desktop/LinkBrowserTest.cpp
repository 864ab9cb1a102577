// The game itself on a desktop without an opener of its own (openbox, no XDG_CURRENT_DESKTOP):
// the About box's link opened with the real xdg-open, which runs the browser that BROWSER names
// and waits for it. The browser is the player's: it runs on after the game is closed.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>

#include "XInput.h"

namespace {

// What xdotool prints for a query; empty when it finds nothing within its run.
QString Query(const QStringList& arguments)
{
    QProcess xdotool;
    xdotool.start(QStandardPaths::findExecutable(QStringLiteral("xdotool")), arguments);
    if (!xdotool.waitForFinished(5000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// The first window of the process with this title, waited for.
QString WindowOf(qint64 pid, const QString& title)
{
    QString window;
    (void)QTest::qWaitFor([&] {
        window = Query({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                        QString::number(pid), QStringLiteral("--name"),
                        QStringLiteral("^") + title + QStringLiteral("$")})
                     .section(QLatin1Char('\n'), 0, 0);
        return !window.isEmpty();
    }, 10000);
    return window;
}

// Where a window's content lies on the screen.
QRect Geometry(const QString& window)
{
    QRect place;
    const QString shell = Query({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (line.startsWith(QLatin1String("X=")))
            place.moveLeft(value);
        else if (line.startsWith(QLatin1String("Y=")))
            place.moveTop(value);
        else if (line.startsWith(QLatin1String("WIDTH=")))
            place.setWidth(value);
        else if (line.startsWith(QLatin1String("HEIGHT=")))
            place.setHeight(value);
    }
    return place;
}

// A point of the screen inside area drawn in the colour of a link not yet visited, as the other
// process shows it.
std::optional<QPoint> LinkIn(const QRect& area)
{
    const QImage shown =
        QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) == QColor(0, 0, 238))
                return area.topLeft() + QPoint(x, y);
        }
    }
    return std::nullopt;
}

bool Running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    return stat.open(QIODevice::ReadOnly) && !stat.readAll().contains(") Z ");
}

// How the game is closed: Escape in the About box and then in its window, or SIGTERM.
class LinkBrowserTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under RunOnDesktop.sh";
        ASSERT_TRUE(m_input.Available()) << "xdotool is missing";
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) << "xdg-utils is missing";
    }

    XInput m_input;
};

TEST_P(LinkBrowserTest, TheBrowserOpenedFromTheLinkOutlivesTheGame)
{
    const bool byEscape = GetParam();
    QTemporaryDir home;
    const QString pidFile = home.filePath(QStringLiteral("browser.pid"));
    const QString browser = home.filePath(QStringLiteral("browser"));
    {
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho $$ > '" + pidFile + ".part'; mv '" + pidFile + ".part' '" + pidFile +
                      "'\nexec sleep 300\n").toUtf8());
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    // A bare desktop: no opener of its own, no handler registered, the browser named by BROWSER.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("BROWSER"), browser);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        environment.insert(QString::fromLatin1(name), home.filePath(QString::fromLatin1(name)));
    for (const char* name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"})
        environment.insert(QString::fromLatin1(name), home.filePath(QStringLiteral("none")));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("1"));

    QProcess game;
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedChannels);
    game.start(QStringLiteral(ZALVORA_PROGRAM), QStringList());
    ASSERT_TRUE(game.waitForStarted(5000));
    const QString window = WindowOf(game.processId(), QStringLiteral("Компьютерная Зальвора"));
    ASSERT_FALSE(window.isEmpty()) << "the game's window did not show";
    Query({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
    // The About box from the system menu's last entry.
    m_input.Key(QStringLiteral("shift+F10"));
    QTest::qWait(300);
    m_input.Key(QStringLiteral("Up"));
    m_input.Key(QStringLiteral("Return"));
    const QString about = WindowOf(game.processId(), QStringLiteral("Об игре..."));
    ASSERT_FALSE(about.isEmpty()) << "the About box did not open";
    std::optional<QPoint> link;
    (void)QTest::qWaitFor([&] { return (link = LinkIn(Geometry(about))).has_value(); }, 5000);
    ASSERT_TRUE(link) << "no link seen in the About box";
    m_input.MoveTo(*link);
    Query({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pidFile); }, 15000)) << "the browser did not start";
    QFile file(pidFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const qint64 browserPid = file.readAll().trimmed().toLongLong();
    ASSERT_GT(browserPid, 0);

    if (byEscape) {
        m_input.Key(QStringLiteral("Escape"));
        QTest::qWait(300);
        Query({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        m_input.Key(QStringLiteral("Escape"));
    } else {
        game.terminate();
    }
    const bool ended = game.waitForFinished(10000);
    if (!ended) {
        game.kill();
        game.waitForFinished();
    }
    EXPECT_TRUE(ended) << "the game did not close";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    QTest::qWait(500);
    EXPECT_TRUE(Running(browserPid)) << "the browser ended with the game";
    ::kill(static_cast<pid_t>(browserPid), SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Closes, LinkBrowserTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "ByEscape" : "BySigterm");
                         });

}  // namespace
