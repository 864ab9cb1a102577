// One application with the program's font, style and colours for a whole test run.
#include "TestApplication.h"

#include <QApplication>
#include <QColor>
#include <gtest/gtest.h>

#include "platform/Look.h"

int RunWindowTests(int argc, char** argv, const char* scaleFactor)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests without the tests' environment and without a display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (scaleFactor != nullptr)
        qputenv("QT_SCALE_FACTOR", scaleFactor);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zalvora"));
    platform::LoadDialogFont();
    platform::EnableClassicStyle();
    platform::SetDialogBkColor(QColor(192, 220, 192), Qt::black);
    return RUN_ALL_TESTS();
}
