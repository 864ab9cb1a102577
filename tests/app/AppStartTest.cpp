// The program's start through theApp: the Qt application with the classic look, the main window
// as the application's main window and modal, and the end of the process when it closes.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "app/Zalvora.h"
#include "platform/Look.h"
#include "platform/MainWindow.h"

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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SeenAtStart seen;
    int polls = 0;
    std::function<void()> poll = [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr && ++polls < 2000) {
            QTimer::singleShot(5, poll);
            return;
        }
        ASSERT_NE(window, nullptr) << "the game window did not open";
        seen = {window->windowTitle(), window->palette().color(QPalette::Window), BaseStyleName(),
                window->font().family(), platform::MainWindow() == window, window->isModal(),
                QGuiApplication::desktopFileName()};
        QTest::keyClick(window, Qt::Key_Escape);
    };
    g_whenRunning = poll;
    int argc = 1;
    char name[] = "zalvora";
    char* argv[] = {name, nullptr};
    const int exitCode = theApp.WinMain(argc, argv);
    g_whenRunning = nullptr;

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

}  // namespace
