// The list box against Qt's own list widget set up alike: given the same lines and the same
// scrolling, resizing, keys, clicks and wheel turns, both must show the same pixels, scroll bars,
// rows' places and current row, and tell assistive technology the same.
#include <QAccessible>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QtPrinting.h"
#include "platform/ListBox.h"
#include "platform/WindowProperties.h"
#include "res/DialogTemplate.h"

// Named, as the suites are built as one unit.
namespace listboxtest {

// Where both windows stand, so that the rectangles given to assistive technology, which are on
// the screen, compare as they are.
const QPoint kWindowPlace(40, 40);

// The size of the window's log, and lines of the lengths the game writes.
const QSize kLogSize(669, 90);
const QString kShort = QStringLiteral("Вы двигаетесь на 7 позиций");
const QString kTax = QStringLiteral("Вы заплатили 5% налог в сумме $61 с ваших $1220 владений");
// The longest of the three lines. A row wider than the viewport is what gives the horizontal bar a
// range to scroll.
const QString kWide = QStringLiteral("Недостаточно денег для покупки 'Norton Commander' от 'Symantec' за $90, "
                                     "и ещё раз: недостаточно денег для покупки 'Norton Commander' от 'Symantec'");

// The defaults describe the log itself, so an entry that differs only in its lines stops after the
// third member. Entries are filled by position, so the order of members matters to kSetups.
struct Setup {
    const char* name;
    QSize size;
    std::vector<QString> lines;
    QAbstractItemView::SelectionMode selection = QAbstractItemView::NoSelection;
    QAbstractItemView::ScrollMode scrolling = QAbstractItemView::ScrollPerItem;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    bool alternate = false;
};

// GoogleTest finds this overload by the argument's namespace and prints the name; otherwise a
// failure would show the parameter as raw bytes.
void PrintTo(const Setup& setup, std::ostream* out)
{
    *out << setup.name;
}

std::vector<QString> Lines(int count, const QString& last = {})
{
    std::vector<QString> lines;
    // Every third row is the tax line and the others carry their index. The last line comes on top
    // of the count: Lines(3, kWide) gives short 0, short 1, tax and wide, four rows in all.
    for (int i = 0; i < count; ++i)
        lines.push_back(i % 3 == 2 ? kTax : kShort + QString::number(i));
    if (!last.isEmpty())
        lines.push_back(last);
    return lines;
}

// A list box alone in a window, set up as the dialog factory sets up the log.
class ListWindow {
public:
    ListWindow(QListWidget* list, const Setup& setup) : m_list(list)
    {
        // The window is 8 pixels larger each way and the list stands at (4, 4), which leaves a
        // margin of 4 on every side: a log of 669 by 90 gets a window of 677 by 98.
        m_window.setGeometry(QRect(kWindowPlace, setup.size + QSize(8, 8)));
        // The geometry set next is relative to the parent, so the parent comes first. Showing the
        // window at the end shows the list with it.
        m_list->setParent(&m_window);
        m_list->setGeometry(QRect(QPoint(4, 4), setup.size));
        platform::SetWindowStyle(m_list, style::WS_BORDER | style::WS_VSCROLL | style::WS_HSCROLL | style::LBS_NOSEL);
        m_list->setSelectionMode(setup.selection);
        m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_list->setUniformItemSizes(true);
        m_list->setVerticalScrollMode(setup.scrolling);
        m_list->setLayoutDirection(setup.direction);
        m_list->setAlternatingRowColors(setup.alternate);
        m_window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QListWidget& List() { return *m_list; }

private:
    QWidget m_window;
    // Owned by m_window as its child and deleted with it, so the caller of the constructor hands
    // the list over.
    QListWidget* m_list;
};

// As the window's log adds a line: it becomes the current one and is scrolled into view.
void AddLine(QListWidget& list, const QString& line)
{
    list.addItem(line);
    // Qt keeps the current row apart from the selection, so the row becomes current even in a list
    // that allows no selection.
    list.setCurrentRow(list.count() - 1);
    list.scrollTo(list.model()->index(list.count() - 1, 0));
}

struct Bar {
    int minimum, maximum, value, page, step;
    bool shown;
    friend bool operator==(const Bar&, const Bar&) = default;
};

void PrintTo(const Bar& bar, std::ostream* out)
{
    *out << "[" << bar.minimum << ".." << bar.maximum << " at " << bar.value << ", page " << bar.page << ", step "
         << bar.step << (bar.shown ? ", shown]" : ", hidden]");
}

Bar BarOf(const QScrollBar& bar, const QWidget& list)
{
    // isVisibleTo asks whether the bar would show if the list did, so the answer does not depend
    // on the state of the window around it.
    return {bar.minimum(), bar.maximum(), bar.value(), bar.pageStep(), bar.singleStep(), bar.isVisibleTo(&list)};
}

// A row as assistive technology reads it.
struct Told {
    QString name;
    QRect rect;
    bool invisible, focused, selected;
    friend bool operator==(const Told&, const Told&) = default;
};

void PrintTo(const Told& told, std::ostream* out)
{
    *out << told.name.toStdString() << " at (" << told.rect.x() << ", " << told.rect.y() << ") " << told.rect.width()
         << "x" << told.rect.height() << (told.invisible ? " invisible" : "") << (told.focused ? " focused" : "")
         << (told.selected ? " selected" : "");
}

// What a player and assistive technology can observe of a list box.
struct Observed {
    QImage pixels;
    Bar vertical, horizontal;
    QRect viewport;
    int current;
    // One entry for each row that RowsToLook picks, in the same order as told.
    std::vector<QRect> rects;
    // Row numbers, with -1 where no row lies under the point.
    std::vector<int> hits;
    int children;
    std::vector<Told> told;
};

// The rows worth looking at: all of a short list, else both ends and those around the current.
std::vector<int> RowsToLook(const QListWidget& list)
{
    std::vector<int> rows;
    const int count = list.count();
    const int current = list.currentRow();
    for (int row = 0; row < count; ++row) {
        // For 3000 rows with row 1500 current, this picks 0 to 19, 1481 to 1519 and 2960 to 2999,
        // so looking at a long log stays cheap at every step.
        if (count <= 120 || row < 20 || row >= count - 40 || std::abs(row - current) < 20)
            rows.push_back(row);
    }
    return rows;
}

Observed Observe(QListWidget& list)
{
    // Item views put off part of their layout and scroll bar updates to the event loop, so pending
    // events are handled before anything is read.
    QCoreApplication::processEvents();
    Observed seen;
    seen.pixels = list.grab().toImage();
    seen.vertical = BarOf(*list.verticalScrollBar(), list);
    seen.horizontal = BarOf(*list.horizontalScrollBar(), list);
    seen.viewport = list.viewport()->geometry();
    seen.current = list.currentRow();
    const std::vector<int> rows = RowsToLook(list);
    for (int row : rows)
        seen.rects.push_back(list.visualRect(list.model()->index(row, 0)));
    // Every third pixel down the viewport, at its left, middle and right, and a little outside.
    const QRect area = list.viewport()->rect().adjusted(-3, -3, 3, 3);
    for (int y = area.top(); y <= area.bottom(); y += 3) {
        for (int x : {area.left(), 10, area.center().x(), area.right()})
            seen.hits.push_back(list.indexAt(QPoint(x, y)).row());
    }
    // Qt keeps the interface in its own cache, so it is not deleted here.
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(&list);
    // Counts the children of the whole list, not just the rows looked at, so a list that reports
    // only its visible rows would differ.
    seen.children = told->childCount();
    for (int row : rows) {
        // The row serves as the child number, which fits a list of one column without headers.
        QAccessibleInterface* child = told->child(row);
        const QAccessible::State state = child->state();
        // The state flags are one-bit fields of a wide integer; comparing with 0 makes them the
        // bools that Told holds.
        seen.told.push_back({child->text(QAccessible::Name), child->rect(), state.invisible != 0, state.focused != 0,
                             state.selected != 0});
    }
    return seen;
}

// Where two images first differ, or nothing.
std::string FirstDifference(const QImage& expected, const QImage& actual)
{
    // Checked first, because the loops take their bounds from one image and read both.
    if (expected.size() != actual.size())
        return "the sizes differ";
    // Both are brought to one format so that pixel() gives comparable values whatever format the
    // grabs had.
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") differs";
        }
    }
    return {};
}

void ExpectSame(const Observed& qt, const Observed& ours, const std::string& when)
{
    // Adds the step's name to each failure reported below, which would otherwise not say when the
    // lists parted.
    SCOPED_TRACE(when);
    // Comparing the description with an empty string makes a failure name the first differing
    // pixel.
    EXPECT_EQ(FirstDifference(qt.pixels, ours.pixels), "");
    EXPECT_EQ(qt.vertical, ours.vertical);
    EXPECT_EQ(qt.horizontal, ours.horizontal);
    EXPECT_EQ(qt.viewport, ours.viewport);
    EXPECT_EQ(qt.current, ours.current);
    EXPECT_EQ(qt.rects, ours.rects);
    EXPECT_EQ(qt.hits, ours.hits);
    EXPECT_EQ(qt.children, ours.children);
    EXPECT_EQ(qt.told, ours.told);
}

void Focus(QListWidget& list)
{
    list.window()->activateWindow();
    // Keyboard focus takes effect in an active window, hence the wait. A failed ASSERT leaves only
    // this helper, and the steps after it still run.
    ASSERT_TRUE(QTest::qWaitForWindowActive(list.window()));
    list.setFocus();
}

void Wheel(QListWidget& list, int notches)
{
    const QPointF at(list.viewport()->rect().center());
    // Qt counts a turn towards the user as negative and 120 as one notch, so 2 notches give -240
    // and scroll down, while -1 gives +120 and scrolls up.
    QWheelEvent wheel(at, list.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sent to the viewport, where a scroll area receives its mouse input. sendEvent returns after
    // delivery, so the event can live on the stack.
    QCoreApplication::sendEvent(list.viewport(), &wheel);
}

struct Step {
    std::string name;
    // Takes the base class, so the same action drives Qt's list and CListBox through one
    // interface.
    std::function<void(QListWidget&)> act;
};

// What both lists go through, each step followed by a look at both.
std::vector<Step> Steps()
{
    // The steps build on each other: each starts from the state the last one left, so moving one
    // changes what the later ones test. The two resizes take the log from 669 by 90 to 709 by 70
    // and then to 589 by 120. Focus comes last here because the key steps that follow need it.
    std::vector<Step> steps = {
        {"as filled", [](QListWidget&) {}},
        {"scrolled to the top", [](QListWidget& list) { list.verticalScrollBar()->setValue(0); }},
        {"scrolled right",
         [](QListWidget& list) { list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum()); }},
        {"scrolled to the end and left",
         [](QListWidget& list) {
             list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
             list.horizontalScrollBar()->setValue(0);
         }},
        {"wider and lower", [](QListWidget& list) { list.resize(list.size() + QSize(40, -20)); }},
        {"narrower and taller", [](QListWidget& list) { list.resize(list.size() + QSize(-120, 50)); }},
        {"focused", [](QListWidget& list) { Focus(list); }},
    };
    const std::pair<const char*, Qt::Key> keys[] = {
        {"Home", Qt::Key_Home},         {"Down", Qt::Key_Down},     {"Page Down", Qt::Key_PageDown},
        {"Page Down", Qt::Key_PageDown}, {"Right", Qt::Key_Right},   {"End", Qt::Key_End},
        {"Page Up", Qt::Key_PageUp},     {"Page Up", Qt::Key_PageUp}, {"Up", Qt::Key_Up},
        {"Left", Qt::Key_Left},
    };
    for (const auto& entry : keys) {
        // Copied into the lambda by value, as the step is run long after this loop has ended.
        const Qt::Key key = entry.second;
        steps.push_back({std::string("key ") + entry.first, [key](QListWidget& list) { QTest::keyClick(&list, key); }});
    }
    steps.push_back({"a click on the second row shown", [](QListWidget& list) {
                         const QModelIndex top = list.indexAt(QPoint(5, 2));
                         const QModelIndex second = list.model()->index(top.row() + 1, 0);
                         const QRect rect = list.visualRect(second);
                         // With a single line the top row is 0 and row 1 does not exist, so the
                         // step does nothing. An invalid top index has row -1, which makes the
                         // target row 0.
                         if (second.isValid())
                             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
                     }});
    steps.push_back({"the wheel turned down", [](QListWidget& list) { Wheel(list, 2); }});
    steps.push_back({"the wheel turned up", [](QListWidget& list) { Wheel(list, -1); }});
    steps.push_back({"a line added", [](QListWidget& list) { AddLine(list, kTax); }});
    steps.push_back({"a wide line added", [](QListWidget& list) { AddLine(list, kWide); }});
    steps.push_back({"a short line added", [](QListWidget& list) { AddLine(list, kShort); }});
    // Leaves no rows and no current row, so the next step checks that a list that once had a
    // scrolled log starts afresh.
    steps.push_back({"emptied", [](QListWidget& list) { list.clear(); }});
    steps.push_back({"a line added to the empty list", [](QListWidget& list) { AddLine(list, kShort); }});
    return steps;
}

std::vector<Observed> Drive(QListWidget* list, const Setup& setup, const std::vector<Step>& steps)
{
    // Takes ownership of the list and shows it, so the lines below are added to a visible list, as
    // in a running game. The window goes when this returns, and the list with it; what is returned
    // holds copies and stays valid.
    ListWindow window(list, setup);
    for (const QString& line : setup.lines)
        AddLine(*list, line);
    std::vector<Observed> seen;
    for (const Step& step : steps) {
        step.act(*list);
        seen.push_back(Observe(*list));
    }
    return seen;
}

class ListBoxAsQt : public ::testing::TestWithParam<Setup> {};

// Qt's list goes through all the steps first and its observations are the reference; then CListBox
// goes through the same steps in a window at the same place. The two are never shown together, so
// they do not compete for activation. The comparison comes afterwards, step by step, and a
// difference in one step does not stop the later ones from being reported.
TEST_P(ListBoxAsQt, ShowsAndTellsWhatQtsListWouldAtEveryStep)
{
    const std::vector<Step> steps = Steps();
    const std::vector<Observed> qt = Drive(new QListWidget, GetParam(), steps);
    const std::vector<Observed> ours = Drive(new CListBox, GetParam(), steps);
    ASSERT_EQ(qt.size(), ours.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        ExpectSame(qt[i], ours[i], steps[i].name);
}

// Built during static initialisation from kLogSize, kShort, kTax and kWide, which must therefore
// stay above it in this file: objects of one file are initialised in the order they are defined.
const Setup kSetups[] = {
    {"OneLine", kLogSize, Lines(1)},
    {"AFullPage", kLogSize, Lines(6)},
    {"JustOverAPage", kLogSize, Lines(7)},
    {"ManyLines", kLogSize, Lines(200)},
    {"AWideLastLine", kLogSize, Lines(3, kWide)},
    {"AWideLineThenShortOnes", kLogSize, [] {
         // Called on the spot to join two lists: 11 lines with the wide one at row 10, then 9
         // more, so the widest row is not the last of the 20.
         std::vector<QString> lines = Lines(10, kWide);
         const std::vector<QString> more = Lines(9);
         lines.insert(lines.end(), more.begin(), more.end());
         return lines;
     }()},
    {"ANarrowList", QSize(150, 60), Lines(30, kTax)},
    {"ALongLog", kLogSize, Lines(3000)},
    {"RowsThatCanBeSelected", kLogSize, Lines(40), QAbstractItemView::SingleSelection},
    {"ScrolledByPixels", kLogSize, Lines(40, kWide), QAbstractItemView::NoSelection,
     QAbstractItemView::ScrollPerPixel},
    {"RightToLeft", kLogSize, Lines(40, kWide), QAbstractItemView::SingleSelection, QAbstractItemView::ScrollPerItem,
     Qt::RightToLeft},
    {"AlternateRows", kLogSize, Lines(40), QAbstractItemView::SingleSelection, QAbstractItemView::ScrollPerItem,
     Qt::LeftToRight, true},
};

// The setup's name becomes part of the test's name, so it has to be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Lists, ListBoxAsQt, ::testing::ValuesIn(kSetups),
                         [](const ::testing::TestParamInfo<Setup>& info) { return std::string(info.param.name); });

}  // namespace listboxtest
