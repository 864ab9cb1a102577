// The message log after a player's action: however long the log and however wide its lines, the
// newest line is the current one, shown whole at the bottom, and the one assistive technology
// calls focused; once clicked, the log's keys move through it.
#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MainWindowFixture.h"
#include "ModalScript.h"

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
        std::vector<std::string> lines;
        for (int i = 0; i < GetParam().lines; ++i)
            lines.push_back("Вы двигаетесь на " + std::to_string(2 + i % 11) + " позиций");
        if (GetParam().wideLast)
            lines.push_back(kWide);
        WriteLog(lines);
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

// Notes, at each paint of the log, whether its newest line was then the current one and scrolled to.
class LogPaintWatcher final : public QObject {
public:
    explicit LogPaintWatcher(QListWidget& log)
        : m_log(log)
    {
        m_log.viewport()->installEventFilter(this);
    }
    ~LogPaintWatcher() override { m_log.viewport()->removeEventFilter(this); }

    int paints = 0;
    int paintsBeforeTheNewestWasShown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            QScrollBar* bar = m_log.verticalScrollBar();
            if (m_log.currentRow() != m_log.count() - 1 || bar->value() != bar->maximum())
                ++paintsBeforeTheNewestWasShown;
        }
        return false;
    }

private:
    QListWidget& m_log;
};

// The newest line is made current and scrolled to at the end of the handler that wrote it:
// whatever paints the window next, the event loop's own repaint or a display's expose, paints it
// in view.
TEST_P(LogTest, NoFrameShowsTheNewLinesBeforeTheNewestIsCurrentAndInView)
{
    LogPaintWatcher watcher(*Log());
    ThrowOntoTheTax();
    // Qt's list lays its rows out on a timer of its own, and paints after that.
    QTest::qWait(10);
    EXPECT_GT(watcher.paints, 0) << "the throw painted the log";
    EXPECT_EQ(watcher.paintsBeforeTheNewestWasShown, 0);
}

// A window over the log that goes away as a throw comes: on a display, the log is painted again
// from the display's expose of what the window covered, before anything the throw queued.
TEST_P(LogTest, AnExposeAfterTheThrowPaintsTheNewestInView)
{
    QWidget cover(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    cover.setGeometry(QRect(Log()->viewport()->mapToGlobal(QPoint(0, 0)), Log()->viewport()->size()));
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    QTest::qWait(50);
    LogPaintWatcher watcher(*Log());
    // The expose is on its way, and waits in the queue of the display's events, as the throw runs.
    cover.hide();
    QThread::msleep(100);
    m_runtime.QueueDice(1, 2);
    ClickButton(1015);
    QTest::qWait(100);
    EXPECT_GT(watcher.paints, 0) << "the log was painted again";
    EXPECT_EQ(watcher.paintsBeforeTheNewestWasShown, 0);
}

// A box that a handler opens runs the event loop in the middle of the handler: the lines written
// before it are in view as it comes up, and when it closes over the log.
TEST_P(LogTest, ABoxComesUpWithTheLinesBeforeItInView)
{
    LogPaintWatcher watcher(*Log());
    const int before = Log()->count();
    int newestAtTheBox = -1;
    int currentAtTheBox = -2;
    m_runtime.QueueDice(3, 4);  // onto a product, whose purchase is asked
    ModalScript::RunWith({[&](QWidget* box) {
                             QTest::qWait(20);
                             newestAtTheBox = Log()->count() - 1;
                             currentAtTheBox = Log()->currentRow();
                             ExpectShownWhole(newestAtTheBox);
                             ModalScript::Press(QMessageBox::No)(box);
                         }},
                         [this] { ClickButton(1015); });
    QTest::qWait(20);
    EXPECT_GT(newestAtTheBox, before - 1) << "the throw wrote its lines before the question";
    EXPECT_EQ(currentAtTheBox, newestAtTheBox);
    EXPECT_GT(watcher.paints, 0);
    EXPECT_EQ(watcher.paintsBeforeTheNewestWasShown, 0);
}

// A box the game shows right after a line wider than the log: the line is current and shown,
// from its start.
TEST_P(LogTest, ALineWiderThanTheLogIsCurrentAndShownAtTheBottom)
{
    ThrowOntoTheTax();
    m_dialog.AddMessage(kWide);
    ModalScript::RunWith({[this](QWidget* box) {
                             const int newest = Log()->count() - 1;
                             EXPECT_EQ(Log()->currentRow(), newest);
                             ExpectShownWhole(newest);
                             EXPECT_TRUE(Log()->horizontalScrollBar()->isVisible()) << "the line is wider than the log";
                             EXPECT_EQ(Log()->horizontalScrollBar()->value(), 0);
                             EXPECT_EQ(Log()->verticalScrollBar()->value(), Log()->verticalScrollBar()->maximum());
                             ModalScript::Press(QMessageBox::Ok)(box);
                         }},
                         [this] { m_dialog.ShowNotice("Недостаточно денег", "Зальвора", NoticeIcon::None); });
}

TEST_P(LogTest, KeysMoveThroughTheLogOnceAClickHasGivenItTheFocus)
{
    ThrowOntoTheTax();
    const int newest = Log()->count() - 1;
    m_dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    QTest::mouseClick(Log()->viewport(), Qt::LeftButton, {}, Log()->visualRect(Log()->model()->index(newest, 0)).center());
    ASSERT_TRUE(Log()->hasFocus()) << "a click gives the log the focus, though it is no tab stop";
    EXPECT_EQ(Log()->currentRow(), newest);

    QTest::keyClick(Log(), Qt::Key_Home);
    EXPECT_EQ(Log()->currentRow(), 0);
    ExpectShownWhole(0);
    EXPECT_EQ(Log()->verticalScrollBar()->value(), 0);
    QTest::keyClick(Log(), Qt::Key_Down);
    EXPECT_EQ(Log()->currentRow(), 1);
    ExpectShownWhole(1);

    QTest::keyClick(Log(), Qt::Key_End);
    EXPECT_EQ(Log()->currentRow(), newest);
    ExpectShownWhole(newest);
    EXPECT_EQ(Log()->verticalScrollBar()->value(), Log()->verticalScrollBar()->maximum());

    // A page up goes back by the rows that fit in the log, less one, or to the first line.
    const int fit = Log()->viewport()->height() / Log()->visualRect(Log()->model()->index(0, 0)).height();
    QTest::keyClick(Log(), Qt::Key_PageUp);
    const int paged = Log()->currentRow();
    EXPECT_LE(paged, std::max(0, newest - (fit - 1)));
    EXPECT_GE(paged, std::max(0, newest - fit));
    ExpectShownWhole(paged);
    QTest::keyClick(Log(), Qt::Key_Up);
    EXPECT_EQ(Log()->currentRow(), std::max(0, paged - 1));
    ExpectShownWhole(Log()->currentRow());
    // Nothing a key does adds to the log or selects a line of it.
    EXPECT_EQ(Log()->count(), newest + 1);
    EXPECT_TRUE(Log()->selectedItems().isEmpty());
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
