// The report-mode list view's presses: away from every row a press lets go of the selected row
// and keeps the current one, on every Qt; on a row it selects that row.
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/controls/ListCtrl.h"

namespace listctrltest {

// Each case pairs a mouse button and a function that works out a point from the laid-out list with
// the row that should be selected afterwards. The fixture shows a three-row list and clicks row 1,
// so every case starts with that row both selected and current. The test body then sends one press
// and looks at selection, signal count and current row.
struct Press {
    const char* name;
    Qt::MouseButton button;
    // Where in the viewport, from the rows' places.
    QPoint (*where)(const CListCtrl& list);
    int selectedRow;  // -1: none
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Press;
// failures then show the case's name instead of raw bytes.
void PrintTo(const Press& press, std::ostream* out)
{
    *out << press.name;
}

QPoint RowCentre(const CListCtrl& list, int row)
{
    // The rectangle is in viewport coordinates, which is why the clicks go to the viewport and not
    // to the list itself.
    return list.visualItemRect(list.topLevelItem(row)).center();
}

class ListCtrlPressTest : public ::testing::TestWithParam<Press> {
protected:
    void SetUp() override
    {
        m_list.setColumnCount(2);
        m_list.setRootIsDecorated(false);
        m_list.setSelectionBehavior(QAbstractItemView::SelectRows);
        m_list.setSelectionMode(QAbstractItemView::SingleSelection);
        // Stretching would widen the last column to the edge. Without it the columns end at 120 of
        // about 240 pixels, leaving bare space beside the rows.
        m_list.header()->setStretchLastSection(false);
        m_list.header()->resizeSection(0, 60);
        m_list.header()->resizeSection(1, 60);
        for (int row = 0; row < 3; ++row)
            new QTreeWidgetItem(&m_list, QStringList{QString::number(row), QStringLiteral("$1")});
        m_list.resize(240, 160);
        m_list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_list));
        QTest::mouseClick(m_list.viewport(), Qt::LeftButton, {}, RowCentre(m_list, 1));
        ASSERT_EQ(m_list.currentIndex().row(), 1);
        ASSERT_EQ(m_list.selectedItems().size(), 1);
    }

    CListCtrl m_list;
};

TEST_P(ListCtrlPressTest, LeavesTheRowThePressSays)
{
    const Press& press = GetParam();
    // Created after the fixture's own click, so it counts only changes from the press under test.
    QSignalSpy changes(&m_list, &QTreeWidget::itemSelectionChanged);
    QTest::mouseClick(m_list.viewport(), press.button, {}, press.where(m_list));
    const QList<QTreeWidgetItem*> selected = m_list.selectedItems();
    if (press.selectedRow < 0) {
        EXPECT_TRUE(selected.isEmpty());
        EXPECT_EQ(changes.size(), 1);
        EXPECT_EQ(m_list.currentIndex().row(), 1) << "the current row stays";
    } else {
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(m_list.indexOfTopLevelItem(selected[0]), press.selectedRow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presses, ListCtrlPressTest,
    ::testing::Values(
        Press{"BelowTheRows", Qt::LeftButton,
              [](const CListCtrl& list) { return QPoint(30, list.viewport()->height() - 5); }, -1},
        Press{"RightOfTheColumns", Qt::LeftButton,
              [](const CListCtrl& list) { return QPoint(list.viewport()->width() - 5, RowCentre(list, 0).y()); },
              -1},
        Press{"RightButtonBelowTheRows", Qt::RightButton,
              [](const CListCtrl& list) { return QPoint(30, list.viewport()->height() - 5); }, -1},
        Press{"OnAnotherRow", Qt::LeftButton, [](const CListCtrl& list) { return RowCentre(list, 2); }, 2}),
    [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

}  // namespace listctrltest
