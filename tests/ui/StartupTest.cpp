// The window as the game starts: log, chips, markers, dice, money labels, holdings list and its
// buttons, the icon, the system menu's About entry and the keyboard focus.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "QtPrinting.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "board/BoardPicture.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/SystemMenu.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/Resources.h"

namespace {

using StartupTest = MainWindowFixture;

// Comparing the whole list checks the number of lines as well as the text. Row 0 being current
// shows that the newest line is selected from the start.
TEST_F(StartupTest, TheLogHoldsTheHintLineAlone)
{
    EXPECT_EQ(LogLines(), QStringList{QStringLiteral("для подробностей - жмите на предметы")});
    EXPECT_EQ(Log()->currentRow(), 0);
}

// ChipSquares collects each square with a visible chip, so {0} also proves that the player's chips
// on the other squares are hidden. A hidden marker already has its picture: 164 is the one an
// owned square shows with no shops.
TEST_F(StartupTest, BothChipsStandOnTheStartAndNoMarkerIsShown)
{
    EXPECT_EQ(ChipSquares(1), std::vector<int>{0});
    EXPECT_EQ(ChipSquares(2), std::vector<int>{0});
    EXPECT_TRUE(VisibleMarkers().empty());
    EXPECT_EQ(Marker(1)->GetBitmap(), res::LoadBitmap(164));
}

// No dice are queued here, so the 6 and 4 come from the window itself and not from a throw.
// Picture 157 goes with the name for 6, and 160 with the name for 4.
TEST_F(StartupTest, TheDiceShowTheTemplatesPictures)
{
    EXPECT_EQ(Die(1)->GetBitmap(), res::LoadBitmap(157));
    EXPECT_EQ(Die(2)->GetBitmap(), res::LoadBitmap(160));
    EXPECT_EQ(Die(1)->accessibleName(), QStringLiteral("Кубик: 6"));
    EXPECT_EQ(Die(2)->accessibleName(), QStringLiteral("Кубик: 4"));
}

TEST_F(StartupTest, AllFourMoneyLabelsAreWritten)
{
    const std::pair<int, const char*> labels[] = {
        {1017, "Наличные: $2000"}, {1018, "Владения: $0"}, {1020, "Наличные: $2000"}, {1021, "Владения: $0"}};
    // The id is added to the message because all four checks share one line, and two pairs of
    // labels have the same texts.
    for (const auto& [id, text] : labels)
        EXPECT_EQ(Label(id)->text(), QString::fromUtf8(text)) << id;
    EXPECT_EQ(qobject_cast<QGroupBox*>(Control(1016))->title(), QStringLiteral("Игрок 1"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(Control(1019))->title(), QStringLiteral("Игрок 2 (компьютер)"));
    EXPECT_EQ(qobject_cast<QGroupBox*>(Control(1012))->title(), QStringLiteral("Ход"));
}

TEST_F(StartupTest, TheHoldingsListIsEmptyUnderItsFourColumns)
{
    QTreeWidget* list = Holdings();
    EXPECT_EQ(list->topLevelItemCount(), 0);
    const std::pair<const char*, int> columns[] = {{"Продукт", 100}, {"Маг-ны", 20}, {"Цена", 50}, {"Доход", 50}};
    // This has to stop the test on a mismatch, since the loop below reads exactly four columns.
    ASSERT_EQ(list->columnCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(list->headerItem()->text(i), QString::fromUtf8(columns[i].first));
        EXPECT_EQ(list->header()->sectionSize(i), columns[i].second) << i;
        // Testing the bit instead of comparing the whole value lets the header carry a vertical
        // alignment flag as well.
        EXPECT_TRUE(list->headerItem()->textAlignment(i) & Qt::AlignLeft);
    }
}

// The sell and shop buttons start enabled although the list is empty; their state is only worked
// out when a row is selected.
TEST_F(StartupTest, EveryButtonIsEnabledWithItsTemplateText)
{
    const std::pair<int, const char*> buttons[] = {
        {1015, "Бросить"}, {1023, "Продать"}, {1024, "Заложить"}, {1025, "+ магазин"}, {1026, "- магазин"}};
    for (const auto& [id, text] : buttons) {
        EXPECT_EQ(Button(id)->text(), QString::fromUtf8(text)) << id;
        EXPECT_TRUE(Button(id)->isEnabled()) << id;
    }
}

TEST_F(StartupTest, TheWindowHasIcon128AndTheSystemMenuEndsWithTheAboutEntry)
{
    EXPECT_FALSE(m_dialog.windowIcon().isNull());
    // Images of different formats never compare equal, so both sides are converted to the same one
    // before their pixels are compared.
    EXPECT_EQ(m_dialog.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
              res::LoadIconImage(128, 32).convertToFormat(QImage::Format_ARGB32));
    const QList<QAction*> entries = m_dialog.GetSystemMenu()->actions();
    // Guards the size() - 2 below, which needs at least two entries.
    ASSERT_GE(entries.size(), 2);
    EXPECT_TRUE(entries[entries.size() - 2]->isSeparator());
    EXPECT_EQ(entries.back()->text(), QStringLiteral("&About Zalvora..."));
    EXPECT_EQ(SystemMenu::CommandOf(entries.back()), kIdmAboutBox);
}

TEST_F(StartupTest, TheHoldingsListHasTheFocus)
{
    m_dialog.activateWindow();
    // Activation is asynchronous, and focusWidget returns null while no window of the application
    // is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
    EXPECT_EQ(QApplication::focusWidget(), Holdings());
}

TEST_F(StartupTest, TheGeneratorIsSeededOnceWithTheClock)
{
    // The one-element list checks the count and the value together: a second seeding would make it
    // longer. It relies on the runtime's clock still giving the time it gave at the start.
    EXPECT_EQ(m_runtime.Seeds(), std::vector<unsigned>{static_cast<unsigned>(m_runtime.Time())});
}

TEST_F(StartupTest, EveryPictureAndListIsNamedForAssistiveTechnology)
{
    EXPECT_FALSE(Log()->accessibleName().isEmpty());
    EXPECT_FALSE(Holdings()->accessibleName().isEmpty());
    for (int i = 0; i < kSquareCount; ++i)
        EXPECT_FALSE(Square(i)->AccessibleName().isEmpty()) << i;
    EXPECT_FALSE(Chip(1, 0)->AccessibleName().isEmpty());
    EXPECT_FALSE(Marker(1)->AccessibleName().isEmpty());
    // An ownable square names its product once the table is filled.
    EXPECT_TRUE(Square(39)->AccessibleName().contains(QStringLiteral("Xeon")));
}

TEST_F(StartupTest, AScreenReaderFindsTheControlsThenTheBoardOfSquaresWithTheirChipsThenMarkers)
{
    // The order the windows were made in: the template's controls, then the board, whose
    // children are the squares, the chips as children of their squares, then the markers of the
    // ownable squares.
    std::vector<QObject*> controls;
    // Only direct children count, as the board's pictures are checked one level down. Children
    // that are windows of their own are left out of the expected controls.
    for (QWidget* control : m_dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow())
            controls.push_back(control);
    }
    // Sixteen controls, numbered 1011 to 1026, and the board.
    ASSERT_EQ(controls.size(), 17u) << "the template's controls and the board";
    EXPECT_EQ(controls.back(), Board());
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&m_dialog);
    // Stops on a different count, because the loop uses the same index for both lists.
    ASSERT_EQ(window->childCount(), static_cast<int>(controls.size()));
    for (int i = 0; i < window->childCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* child = window->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->object(), controls[static_cast<std::size_t>(i)]);
        EXPECT_EQ(child->parent(), window);
        // The tree is checked in both directions: from window to child by index, and from child
        // back to its parent and index.
        EXPECT_EQ(window->indexOfChild(child), i);
    }

    std::vector<QObject*> pictures;
    for (int i = 0; i < kSquareCount; ++i)
        pictures.push_back(Square(i));
    // A second loop, so that all markers come after all squares instead of each following its own
    // square. Squares without a marker are skipped and leave no gap.
    for (int i = 0; i < kSquareCount; ++i) {
        if (Marker(i) != nullptr)
            pictures.push_back(Marker(i));
    }
    // The board was found to be the last control above, so it is also the window's last accessible
    // child.
    QAccessibleInterface* board = window->child(window->childCount() - 1);
    ASSERT_EQ(board->childCount(), static_cast<int>(pictures.size()));
    for (int i = 0; i < board->childCount(); ++i) {
        SCOPED_TRACE(i);
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->object(), pictures[static_cast<std::size_t>(i)]);
        EXPECT_EQ(child->parent(), board);
        EXPECT_EQ(board->indexOfChild(child), i);
    }
    for (int i = 0; i < kSquareCount; ++i) {
        SCOPED_TRACE(i);
        // Squares come first among the board's children, so child i is square i, and the markers
        // are not reached here.
        QAccessibleInterface* square = board->child(i);
        ASSERT_EQ(square->childCount(), 2);
        for (int player = 1; player <= 2; ++player) {
            // Players count from 1 and children from 0: player 1's chip is child 0 of its square,
            // player 2's is child 1.
            EXPECT_EQ(square->child(player - 1)->object(), Chip(player, i));
            EXPECT_EQ(square->child(player - 1)->parent(), square);
        }
    }
}

}  // namespace

TEST(AboutEntryTest, AnEmptyStringAddsNeitherTheSeparatorNorTheEntry)
{
    QWidget window;
    SystemMenu menu(&window, 0);
    // Counted first, so that the checks hold whatever entries the menu starts with. The empty text
    // must leave this number as it is; the real text then adds two, with the separator at index
    // before and the entry right after it.
    const qsizetype before = menu.actions().size();
    AppendAboutEntry(menu, QString());
    EXPECT_EQ(menu.actions().size(), before);
    AppendAboutEntry(menu, QStringLiteral("&About Zalvora..."));
    ASSERT_EQ(menu.actions().size(), before + 2);
    EXPECT_TRUE(menu.actions()[before]->isSeparator());
    EXPECT_EQ(menu.FindCommand(kIdmAboutBox), menu.actions().back());
}
