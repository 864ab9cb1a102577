// The board tests' entry point: one QApplication for the whole run, optionally at a scale factor.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The build lists the tests without a display; only a real run needs the application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
#ifdef ZALVORA_TEST_SCALE_FACTOR
    // Qt reads it once, when the application object is made.
    qputenv("QT_SCALE_FACTOR", ZALVORA_TEST_SCALE_FACTOR);
#endif
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
