// The unit the build's cost is measured in: one file of Qt Widgets and GoogleTest with one test.
#include <QtWidgets>
#include <gtest/gtest.h>

TEST(BuildCostReference, MakesALabel)
{
    QLabel label(QStringLiteral("reference"));
    EXPECT_EQ(label.text(), QStringLiteral("reference"));
}
