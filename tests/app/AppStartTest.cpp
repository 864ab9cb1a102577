// The program's start through theApp: the Qt application with the classic look, the main window
// as the application's main window and modal, and the end of the process when it closes.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <sys/wait.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "FakeDesktop.h"
#include "ui/HyperLink.h"

#include "app/Zalvora.h"
#include "platform/look/Look.h"
#include "platform/dialogs/MainWindow.h"

namespace {

// Runs once the program has made its application object, when its first event loop turns.
std::function<void()> g_whenRunning;

// The Qt style under the program's own classic details.
QString BaseStyleName()
{
    const QStyle* style = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style->name();
}

void OnApplicationCreated()
{
    QTimer::singleShot(0, [] {
        if (g_whenRunning)
            g_whenRunning();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(OnApplicationCreated)

namespace {

// Runs the program as it starts, on the offscreen platform unless the suite names another, and
// gives its window to the action once it has opened; the program's exit code.
int RunTheGame(const std::function<void(QWidget& window)>& action)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int polls = 0;
    std::function<void()> poll = [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr && ++polls < 2000) {
            QTimer::singleShot(5, poll);
            return;
        }
        ASSERT_NE(window, nullptr) << "the game window did not open";
        action(*window);
    };
    g_whenRunning = poll;
    int argc = 1;
    char name[] = "zalvora";
    char* argv[] = {name, nullptr};
    const int exitCode = theApp.WinMain(argc, argv);
    g_whenRunning = nullptr;
    return exitCode;
}

struct SeenAtStart {
    QString caption;
    QColor ground;
    QString style;
    QString fontFamily;
    bool isMainWindow = false;
    bool modal = false;
    QString desktopFileName;
};

TEST(AppStartTest, TheProgramRunsItsWindowWithTheClassicLookAndEndsWhenItCloses)
{
    SeenAtStart seen;
    const int exitCode = RunTheGame([&](QWidget& window) {
        seen = {window.windowTitle(), window.palette().color(QPalette::Window), BaseStyleName(),
                window.font().family(), platform::MainWindow() == &window, window.isModal(),
                QGuiApplication::desktopFileName()};
        QTest::keyClick(&window, Qt::Key_Escape);
    });

    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(seen.caption, QStringLiteral("Компьютерная Зальвора"));
    EXPECT_EQ(seen.ground, QColor(192, 220, 192));
    EXPECT_EQ(seen.style, QStringLiteral("windows"));
    if (QFile::exists(QString::fromUtf8(platform::kDialogFontFile))) {
        EXPECT_EQ(seen.fontFamily, QStringLiteral("MS Sans Serif"));
    }
    EXPECT_TRUE(seen.isMainWindow);
    EXPECT_TRUE(seen.modal);
    // The desktop entry that is installed, named by the id the window gives the desktop.
    EXPECT_EQ(seen.desktopFileName, QFileInfo(QStringLiteral(ZALVORA_DESKTOP_FILE)).completeBaseName());
    EXPECT_EQ(QCoreApplication::instance(), nullptr) << "the application is gone with the window";
    EXPECT_EQ(platform::MainWindow(), nullptr);
}

// Under a language that Qt's own translation writes right to left, the window keeps the layout of
// its template: every control of it left to right, the holdings columns in their order.
class RightToLeftLanguageTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RightToLeftLanguageTest, LeavesTheWindowLeftToRight)
{
    const QLocale desktop;
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    QString qtsDirection;
    std::vector<std::string> mirrored;
    bool columnsInOrder = false;
    const int exitCode = RunTheGame([&](QWidget& window) {
        // The translation's change of language is an event of its own, delivered by the loop.
        QTest::qWait(50);
        qtsDirection = QCoreApplication::translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
        if (QGuiApplication::layoutDirection() != Qt::LeftToRight)
            mirrored.push_back("the application");
        for (const QWidget* widget : window.findChildren<QWidget*>()) {
            if (widget->layoutDirection() != Qt::LeftToRight || widget->isRightToLeft())
                mirrored.push_back(widget->metaObject()->className() + (" " + widget->objectName().toStdString()));
        }
        if (const auto* header = window.findChild<QHeaderView*>())
            columnsInOrder = header->sectionViewportPosition(0) == 0 && header->visualIndex(0) == 0 &&
                             header->sectionViewportPosition(1) > header->sectionViewportPosition(0);
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    QLocale::setDefault(desktop);

    EXPECT_EQ(exitCode, 0);
    // Qt's translation for the language asks for right to left, or the case shows nothing.
    EXPECT_EQ(qtsDirection, QStringLiteral("RTL")) << "Qt has no translation for " << GetParam();
    EXPECT_TRUE(mirrored.empty()) << mirrored.size() << " right to left, the first " << mirrored.front();
    EXPECT_TRUE(columnsInOrder);
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftLanguageTest, ::testing::Values("ar_EG", "he_IL", "fa_IR"));

// Whether a process has ended: gone, or a zombie that its new parent has yet to reap.
bool Ended(int pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t state = text.rfind(')');
    return !stat || state == std::string::npos || text.substr(state + 2, 1) == "Z";
}

// How the game is told to end: its close box (0) or a signal.
class GameEndTest : public ::testing::TestWithParam<int> {};

// The two process ids a fake program wrote: its own and its child's; empty until it has.
std::vector<int> Pids(const std::string& file)
{
    std::ifstream in(file);
    return {std::istream_iterator<int>(in), std::istream_iterator<int>()};
}

TEST_P(GameEndTest, EndsTheQueriesItWaitsForAndLeavesTheOpenerAndWhatItStarted)
{
    // An opener that runs a program of its own and waits for it, as xdg-open does for a browser on
    // a desktop it does not know, and a query that does the same.
    FakeDesktop desktop;
    const auto waitingForAChild = [&desktop](const std::string& pids) {
        const std::string path = desktop.Path(pids);
        return "/bin/sleep 300 & echo $$ $! > '" + path + ".part'; /bin/mv '" + path + ".part' '" + path + "'; wait";
    };
    desktop.AddProgram("xdg-open", waitingForAChild("opener"));
    desktop.AddProgram("xdg-mime", waitingForAChild("query"));
    bool started = false;
    const int exitCode = RunTheGame([&](QWidget& window) {
        CHyperLink::OpenUrl("http://www.example.org/", [](std::intptr_t) {});
        CHyperLink::ReadRegDefault(".htm", [](long, const std::string&) {});
        started = QTest::qWaitFor(
            [&] { return Pids(desktop.Path("opener")).size() == 2 && Pids(desktop.Path("query")).size() == 2; }, 10000);
        if (GetParam() == 0)
            window.close();
        else
            std::raise(GetParam());
    });

    EXPECT_EQ(exitCode, 0);
    ASSERT_TRUE(started) << "the opener or the query did not start";
    for (const int pid : Pids(desktop.Path("query"))) {
        SCOPED_TRACE(pid);
        EXPECT_TRUE(QTest::qWaitFor([pid] { return Ended(pid); }, 2000)) << "a query outlived the game";
    }
    const std::vector<int> opener = Pids(desktop.Path("opener"));
    QTest::qWait(300);
    for (const int pid : opener) {
        SCOPED_TRACE(pid);
        EXPECT_FALSE(Ended(pid)) << "the player's opener ended with the game";
    }
    // The opener leads a process group of its own, with what it started.
    ::kill(-opener.front(), SIGKILL);
    ::waitpid(opener.front(), nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, GameEndTest, ::testing::Values(0, SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("CloseBox") : std::string(sigabbrev_np(info.param));
                         });

}  // namespace
