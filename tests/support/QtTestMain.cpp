// The entry point of the window suites: one application with the program's look for the whole
// run, on the offscreen platform unless QT_QPA_PLATFORM says otherwise, and a check for widgets
// that outlive the tests.
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdio>

#include "ScreenColours.h"
#include "platform/look/Look.h"

namespace {

// LeakSanitizer cannot see a leaked widget: Qt's posted-event list and its list of all widgets
// still point to it. What the tests leave behind is found here instead, while the application
// still knows it. Gives the number of widgets left.
int ReportLeftoverWidgets()
{
    // Windows closed with deleteLater, and their children, are gone once this has run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidgetList left = QApplication::allWidgets();
    // Qt's own stand-in for a screen, made when a widget grabs the mouse or maps to it, is the
    // application's and goes with it.
    left.removeIf([](const QWidget* widget) { return widget->windowType() == Qt::Desktop; });
    for (const QWidget* widget : left) {
        std::fprintf(stderr, "left over after the tests: %s \"%s\"%s\n", widget->metaObject()->className(),
                     qUtf8Printable(widget->objectName()), widget->isWindow() ? " (a window)" : "");
    }
    if (!left.isEmpty())
        std::fprintf(stderr, "%lld widget(s) were never deleted\n", static_cast<long long>(left.size()));
    return static_cast<int>(left.size());
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests without the tests' environment and without a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The desktop and the scale factor are the environment's, as ctest gives them to each suite.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    platform::SetDialogBkColor(kDialogGround, Qt::black);
    const int failed = RUN_ALL_TESTS();
    const int leftover = ReportLeftoverWidgets();
    return failed != 0 || leftover != 0 ? 1 : 0;
}
