// The scroll bars of a list box and of a list view as assistive technology finds them when one
// moves: every object on the way up from the bar is counted by the parent it names, Qt warns of
// none, and the view is still read as its rows alone.
#include <QAccessible>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "platform/controls/ControlFactory.h"
#include "res/DialogTemplate.h"

namespace {

using namespace style;

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void NoteWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
    g_previousHandler(type, context, message);
}

struct Bar {
    const char* name;
    ControlKind kind;
    Qt::Orientation orientation;
};

void PrintTo(const Bar& bar, std::ostream* out)
{
    *out << bar.name;
}

const Bar kBars[] = {
    {"ListBoxVertical", ControlKind::ListBox, Qt::Vertical},
    {"ListBoxHorizontal", ControlKind::ListBox, Qt::Horizontal},
    {"ListViewVertical", ControlKind::ListView, Qt::Vertical},
    {"ListViewHorizontal", ControlKind::ListView, Qt::Horizontal},
};

const QString kWideLine = QStringLiteral("Недостаточно денег для покупки 'Norton Commander' от 'Symantec' за $90");
constexpr int kRows = 40;

class ScrollBarFrameAccessibleTest : public ::testing::TestWithParam<Bar> {
protected:
    void SetUp() override
    {
        g_previousHandler = qInstallMessageHandler(&NoteWarning);
        const std::uint32_t scrolled = WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP;
        const DialogControl control = GetParam().kind == ControlKind::ListBox
                                          ? DialogControl{1011, ControlKind::ListBox, "", 4, 4, 80, 40,
                                                          scrolled | LBS_NOSEL | LBS_NOINTEGRALHEIGHT}
                                          : DialogControl{1022, ControlKind::ListView, "List1", 4, 4, 80, 40,
                                                          WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL};
        m_view = qobject_cast<QAbstractItemView*>(CreateDialogControl(control, &m_dialog, DialogBaseUnits{6, 13}));
        ASSERT_NE(m_view, nullptr);
        if (auto* list = qobject_cast<QListWidget*>(m_view)) {
            for (int row = 0; row < kRows; ++row)
                list->addItem(kWideLine);
        } else {
            auto* tree = qobject_cast<QTreeWidget*>(m_view);
            ASSERT_NE(tree, nullptr);
            tree->setHeaderLabels({QStringLiteral("Продукт"), QStringLiteral("Цена")});
            tree->header()->resizeSection(0, 400);
            for (int row = 0; row < kRows; ++row)
                new QTreeWidgetItem(tree, QStringList{kWideLine, QStringLiteral("$90")});
        }
        m_dialog.resize(400, 300);
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        m_bar = GetParam().orientation == Qt::Vertical ? m_view->verticalScrollBar() : m_view->horizontalScrollBar();
        ASSERT_TRUE(QTest::qWaitFor([this] { return m_bar->isVisible(); }, 2000)) << "the bar never showed";
    }

    void TearDown() override { qInstallMessageHandler(g_previousHandler); }

    QWidget m_dialog;
    QAbstractItemView* m_view = nullptr;
    QScrollBar* m_bar = nullptr;
};

TEST_P(ScrollBarFrameAccessibleTest, EveryObjectAboveTheMovedBarIsItsParentsChild)
{
    m_bar->setValue(m_bar->maximum());
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_bar);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->role(), QAccessible::ScrollBar);
    ASSERT_NE(bar->parent(), nullptr) << "the bar stands in its frame";
    int depth = 0;
    for (QAccessibleInterface* child = bar; QAccessibleInterface* parent = child->parent(); child = parent, ++depth) {
        const int index = parent->indexOfChild(child);
        ASSERT_GE(index, 0) << "level " << depth << ": role " << parent->role() << " does not count role "
                            << child->role() << " among its children";
        EXPECT_EQ(parent->child(index), child) << "level " << depth;
        ASSERT_LT(depth, 8);
    }
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join('\n').toStdString();
}

// Out of the view's tree, the bar still names the view it moves.
TEST_P(ScrollBarFrameAccessibleTest, TheBarStillNamesTheViewItMoves)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    bool named = false;
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(m_bar)->relations())
        named = named || other == view;
    EXPECT_TRUE(named);
}

// The frames stay out of the view's own reading: its rows and their cells, with the headings of
// a list view.
TEST_P(ScrollBarFrameAccessibleTest, TheViewIsReadAsItsRowsAlone)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(m_bar);
    ASSERT_NE(bar->parent(), nullptr);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(m_view);
    const int columns = m_view->model()->columnCount();
    const int headings = qobject_cast<QTreeWidget*>(m_view) != nullptr ? 1 : 0;
    ASSERT_EQ(view->childCount(), (kRows + headings) * columns);
    for (int i = 0; i < view->childCount(); ++i)
        EXPECT_NE(view->child(i), bar->parent()) << "child " << i;
}

INSTANTIATE_TEST_SUITE_P(Bars, ScrollBarFrameAccessibleTest, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
