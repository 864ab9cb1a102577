// The message log after a player's action: however long the log and however wide its lines, the
// newest line is the current one, shown whole at the bottom, and the one assistive technology
// calls focused.
#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "MainWindowFixture.h"

namespace {

const std::string kWide = "Недостаточно денег для покупки 'Norton Commander' от 'Symantec' за $90, "
                          "недостаточно денег для покупки 'Norton Commander' от 'Symantec' за $90";

struct History {
    const char* name;
    int lines;
    bool wideLast;
};

void PrintTo(const History& history, std::ostream* out)
{
    *out << history.name;
}

class LogTest : public MainWindowFixture, public ::testing::WithParamInterface<History> {
protected:
    void SetUp() override
    {
        for (int i = 0; i < GetParam().lines; ++i)
            m_dialog.AddMessage("Вы двигаетесь на " + std::to_string(2 + i % 11) + " позиций");
        if (GetParam().wideLast)
            m_dialog.AddMessage(kWide);
        QCoreApplication::processEvents();
    }

    // A throw of 1 and 2 onto the tax square: two lines, and no box.
    void ThrowOntoTheTax()
    {
        m_runtime.QueueDice(1, 2);
        ClickButton(1015);
        QCoreApplication::processEvents();
    }

    void ExpectShownWhole(int row)
    {
        const QRect rect = Log()->visualRect(Log()->model()->index(row, 0));
        const QRect area = Log()->viewport()->rect();
        EXPECT_TRUE(rect.top() >= area.top() && rect.bottom() <= area.bottom())
            << "row " << row << " at " << rect.top() << ".." << rect.bottom() << " of 0.." << area.bottom();
    }
};

TEST_P(LogTest, TheNewestOfSeveralLinesIsCurrentAndShownAtTheBottom)
{
    const int before = Log()->count();
    ThrowOntoTheTax();
    ASSERT_EQ(Log()->count(), before + 2);
    const int newest = Log()->count() - 1;
    EXPECT_EQ(Log()->currentRow(), newest);
    ExpectShownWhole(newest);
    ExpectShownWhole(newest - 1);
    EXPECT_EQ(Log()->verticalScrollBar()->value(), Log()->verticalScrollBar()->maximum());
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(Log());
    ASSERT_EQ(told->childCount(), newest + 1);
    EXPECT_TRUE(told->child(newest)->state().focused);
    EXPECT_FALSE(told->child(newest)->state().invisible);
    EXPECT_FALSE(told->child(newest - 1)->state().focused);
    if (GetParam().lines >= 1000) {
        EXPECT_TRUE(told->child(0)->state().invisible) << "the first line is far above the log's window";
    }
}

TEST_P(LogTest, ALineWiderThanTheLogIsCurrentAndShownAtTheBottom)
{
    ThrowOntoTheTax();
    m_dialog.AddMessage(kWide);
    QCoreApplication::processEvents();
    const int newest = Log()->count() - 1;
    EXPECT_EQ(Log()->currentRow(), newest);
    ExpectShownWhole(newest);
    EXPECT_TRUE(Log()->horizontalScrollBar()->isVisible()) << "the line is wider than the log";
    EXPECT_EQ(Log()->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(Log()->verticalScrollBar()->value(), Log()->verticalScrollBar()->maximum());
}

const History kHistories[] = {
    {"TheHintAlone", 0, false},
    {"AFewLines", 4, false},
    {"AFullLog", 1000, false},
    {"AFullLogEndingWide", 1000, true},
};

INSTANTIATE_TEST_SUITE_P(Logs, LogTest, ::testing::ValuesIn(kHistories),
                         [](const ::testing::TestParamInfo<History>& info) { return std::string(info.param.name); });

}  // namespace
