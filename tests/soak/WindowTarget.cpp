// The window soak's target: its controls found once, the player's clicks and keys, and the
// screen read back from the widgets.
#include "WindowTarget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "AccessibleBus.h"
#include "RandomPlayer.h"
#include "SoakGame.h"
#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/MainWindow.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/SystemMenu.h"
#include "res/Resources.h"
#include "res/templates/DialogIds.h"
#include "ui/ZalvoraDlg.h"

namespace {

// Looks a control up by its dialog id and casts it to the kind the soak needs. A missing control
// and one of another kind both come out of the cast as null, so one test covers both. Only the
// first fault is kept, because later failures find the string already filled.
template <typename Control>
Control* Find(const CZalvoraDlg& dialog, int id, std::string& fault)
{
    auto* control = qobject_cast<Control*>(dialog.GetDlgItem(id));
    if (control == nullptr && fault.empty())
        fault = "the main window has no control " + std::to_string(id) + " of the expected kind";
    return control;
}

// Indexed by the value of a ListKey, so the two orders must match: an argument of 2 is
// ListKey::Home and gives Qt::Key_Home.
constexpr Qt::Key kListKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};

}  // namespace

// Members are built in the order the class declares them, not the order written here, so the
// runtime must be declared before the dialog that takes it, and the dialog before the answerer
// that gets its pointer.
WindowTarget::WindowTarget(std::uint64_t seed, RandomPlayer& player)
    : m_runtime(SoakStartTime(seed))
    , m_player(player)
    , m_dialog(std::make_unique<CZalvoraDlg>(m_runtime))
    , m_answerer(player, m_dialog.get())
{
    platform::SetMainWindow(m_dialog.get());
    // The start goes through the answerer just as the actions in Perform do, so that a modal box
    // opened while the window is being created does not wait for an answer.
    m_answerer.Run([this] {
        if (!m_dialog->Create())
            m_buildFault = "the main window could not be created";
        m_dialog->show();
        // The wait comes first in the condition, so it happens even after a failed creation; the
        // second test then keeps the earlier fault from being overwritten.
        if (!QTest::qWaitForWindowExposed(m_dialog.get()) && m_buildFault.empty())
            m_buildFault = "the main window was never exposed";
    });
    if (m_buildFault.empty()) {
        FindControls();
        // Set only once the controls have been looked up, since the presses go through those
        // pointers.
        m_answerer.SetBusPresses([this] { PressThroughTheBus(); });
    }
    // Slot 0 holds bitmap 164 and slot 6 holds 170; MarkerNumber turns a slot back into its number
    // by adding 164.
    for (int bitmap = 164; bitmap <= 170; ++bitmap)
        m_markerPictures[static_cast<std::size_t>(bitmap - 164)] = res::LoadBitmap(bitmap);
    for (std::uint8_t face = 1; face <= 6; ++face)
        m_diePictures[face - 1u] = res::LoadBitmap(DieBitmapNumber(face));
}

// The body runs before the members are destroyed, so the platform drops its pointer while the
// dialog still exists.
WindowTarget::~WindowTarget()
{
    platform::SetMainWindow(nullptr);
}

const Game& WindowTarget::GetGame() const
{
    return m_dialog->GetGame();
}

void WindowTarget::FindControls()
{
    std::string& fault = m_buildFault;
    m_log = Find<QListWidget>(*m_dialog, idc::kMessageList, fault);
    m_holdings = Find<QTreeWidget>(*m_dialog, idc::kHoldingsList, fault);
    // The order is cash then holdings for player 1, then the same for player 2; Look fills the
    // money labels by these positions.
    m_labels = {Find<QLabel>(*m_dialog, idc::kCash1Label, fault), Find<QLabel>(*m_dialog, idc::kHoldings1Label, fault),
                Find<QLabel>(*m_dialog, idc::kCash2Label, fault), Find<QLabel>(*m_dialog, idc::kHoldings2Label, fault)};
    m_throw = Find<QPushButton>(*m_dialog, idc::kThrowButton, fault);
    m_sell = Find<QPushButton>(*m_dialog, idc::kSellButton, fault);
    m_mortgage = Find<QPushButton>(*m_dialog, idc::kMortgageButton, fault);
    m_addShop = Find<QPushButton>(*m_dialog, idc::kAddShopButton, fault);
    m_removeShop = Find<QPushButton>(*m_dialog, idc::kRemoveShopButton, fault);
    m_dice = {Find<StaticPicture>(*m_dialog, idc::kDie1, fault), Find<StaticPicture>(*m_dialog, idc::kDie2, fault)};
    for (int i = 0; i < kSquareCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        m_squares[index] = m_dialog->findChild<CFieldItem*>(QStringLiteral("square%1").arg(i));
        if (m_squares[index] == nullptr && fault.empty())
            fault = "square " + std::to_string(i) + " has no control";
        for (int player = 1; player <= 2; ++player) {
            CChip* chip = m_dialog->findChild<CChip*>(QStringLiteral("chip%1_%2").arg(player).arg(i));
            m_chips[static_cast<std::size_t>(player - 1)][index] = chip;
            // The null test must come first, as the chip is asked for its parent picture only when
            // it exists. The parent has to be the very square found above, not merely some square.
            if ((chip == nullptr || chip->ParentPicture() != m_squares[index]) && fault.empty())
                fault = "player " + std::to_string(player) + "'s chip on square " + std::to_string(i) +
                        " is missing or not on its square";
        }
        m_markers[index] = m_dialog->findChild<BoardPicture*>(QStringLiteral("marker%1").arg(i));
        // A marker must exist exactly where a square can be owned, so a mismatch either way is a
        // fault. A null marker on a square that cannot be owned is normal, and Look has to allow
        // for it.
        if ((m_markers[index] != nullptr) != GameModel::CanBeOwned(i) && fault.empty())
            fault = "square " + std::to_string(i) + (m_markers[index] != nullptr ? " has a marker, and it cannot be owned"
                                                                                 : " has no marker");
    }
}

Performed WindowTarget::Perform(const SoakAction& action)
{
    bool taken = true;
    m_answerer.Run([this, &action, &taken] {
        switch (action.kind) {
        case ActionKind::Throw: QTest::mouseClick(m_throw, Qt::LeftButton); break;
        case ActionKind::ClickRow: ClickRow(action.arg); break;
        case ActionKind::ClickListSpace: taken = ClickBelowRows(); break;
        case ActionKind::ListKey: Key(action.arg); break;
        // A disabled button takes no click: the window decides that, not the soak.
        case ActionKind::Sell: QTest::mouseClick(m_sell, Qt::LeftButton); break;
        case ActionKind::Mortgage: QTest::mouseClick(m_mortgage, Qt::LeftButton); break;
        case ActionKind::AddShop: QTest::mouseClick(m_addShop, Qt::LeftButton); break;
        case ActionKind::RemoveShop: QTest::mouseClick(m_removeShop, Qt::LeftButton); break;
        case ActionKind::ClickSquare: ClickSquare(action.arg); break;
        }
    });
    // The selection is read after the run, so it includes what the action and any boxes it opened
    // did to the list.
    return {taken, SelectedRow()};
}

void WindowTarget::ClickRow(int row)
{
    // A row outside the list gives null and no click, yet the action still counts as taken.
    QTreeWidgetItem* item = m_holdings->topLevelItem(row);
    if (item == nullptr)
        return;
    // A player scrolls a row into view before clicking it.
    m_holdings->scrollToItem(item);
    // The rectangle is in viewport coordinates and changes with scrolling, so it is computed after
    // the scroll and the click goes to the viewport rather than the list.
    QTest::mouseClick(m_holdings->viewport(), Qt::LeftButton, {}, m_holdings->visualItemRect(item).center());
}

bool WindowTarget::ClickBelowRows()
{
    QWidget* viewport = m_holdings->viewport();
    m_holdings->scrollToBottom();
    const int count = m_holdings->topLevelItemCount();
    // The free space starts one pixel below the last row. In a viewport 100 high with the last row
    // ending at 59, top is 60 and the click lands at 80; a last row ending at 99 gives 100, which
    // leaves nothing to click. An empty list is all free space.
    const int top = count == 0 ? 0 : m_holdings->visualItemRect(m_holdings->topLevelItem(count - 1)).bottom() + 1;
    if (top >= viewport->height())
        return false;  // a full list leaves no space below its rows
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, (top + viewport->height()) / 2));
    return true;
}

void WindowTarget::Key(int key)
{
    m_holdings->setFocus();
    QTest::keyClick(m_holdings, kListKeys[key]);

}

void WindowTarget::ClickSquare(int index)
{
    CFieldItem* square = m_squares[static_cast<std::size_t>(index)];
    // The middle of the square, on the widget that draws the board.
    QWidget* board = square->Board();
    // Subtracting the board's position turns the square's centre into the board's own coordinates:
    // with the board at (10, 20), a centre of (110, 70) is clicked at (100, 50).
    QTest::mouseClick(board, Qt::LeftButton, {}, square->Rect().center() - board->pos());
}

// Every choice is drawn from the seeded player, so a seed repeats the same presses. Adding,
// removing or reordering a Pick shifts all the draws that follow and changes how existing seeds
// play.
void WindowTarget::PressThroughTheBus()
{
    // The model hears nothing of these: whatever they ran would differ from it.
    for (QPushButton* button : {m_throw, m_sell, m_mortgage, m_addShop, m_removeShop}) {
        if (m_player.Pick(2) == 0)
            bus::Press(button);  // a disabled button offers no press
    }
    bus::Press(m_squares[static_cast<std::size_t>(m_player.Pick(kSquareCount))]);
    if (m_player.Pick(4) == 0)
        bus::PressMenuEntry(m_dialog->GetSystemMenu(), m_dialog->GetSystemMenu()->FindCommand(kIdmAboutBox));
    // With no rows there is nothing to pick from, so an empty list makes neither of these draws.
    if (const int rows = m_holdings->topLevelItemCount(); rows > 0) {
        const int row = m_player.Pick(rows);
        if (m_player.Pick(2) == 0)
            bus::SelectRow(m_holdings, row);
        else
            bus::ToggleRow(m_holdings, row);
    }
}

int WindowTarget::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_holdings->selectedItems();
    if (selected.isEmpty())
        return -1;
    return m_holdings->indexOfTopLevelItem(selected.first());
}

std::vector<Interaction> WindowTarget::TakeInteractions()
{
    return m_answerer.TakeInteractions();
}

const Screen& WindowTarget::Look(std::size_t logFrom)
{
    // The window as the player sees it, once the event loop has turned after the action.
    QCoreApplication::processEvents();
    Screen& screen = m_screen;
    // The screen is rebuilt on each call, so a reference returned earlier shows the new contents
    // afterwards, and logLines holds only the lines from logFirst on.
    screen = Screen{};
    // Must come before any widget is read, because a failed build can leave control pointers null.
    if (!m_buildFault.empty()) {
        screen.faults.push_back("build the window: " + m_buildFault);
        return screen;
    }
    screen.logCount = static_cast<std::size_t>(m_log->count());
    screen.logFirst = std::min(logFrom, screen.logCount);
    for (std::size_t line = screen.logFirst; line < screen.logCount; ++line)
        screen.logLines.push_back(m_log->item(static_cast<int>(line))->text().toStdString());
    // An empty log passes as well: its current row is -1, which equals 0 - 1.
    screen.newestLineCurrent = m_log->currentRow() == m_log->count() - 1;
    screen.labels = {m_labels[0]->text().toStdString(), m_labels[1]->text().toStdString(),
                     m_labels[2]->text().toStdString(), m_labels[3]->text().toStdString()};
    for (int row = 0; row < m_holdings->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = m_holdings->topLevelItem(row);
        screen.rows.push_back({item->text(0).toStdString(), item->text(1).toStdString(), item->text(2).toStdString(),
                               item->text(3).toStdString()});
    }
    std::vector<int> chips2;
    for (int i = 0; i < kSquareCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        if (m_chips[0][index]->IsShown())
            screen.chips1.push_back(i);
        if (m_chips[1][index]->IsShown())
            chips2.push_back(i);
        const BoardPicture* marker = m_markers[index];
        screen.markers[index] = marker != nullptr && marker->IsShown() ? MarkerNumber(marker->GetBitmap()) : 0;
    }
    // Set even when the list is empty, so that a window showing no chip for player 2 differs from
    // a target that does not report those chips at all.
    screen.chips2 = chips2;
    screen.buttons = {m_sell->isEnabled(), m_addShop->isEnabled(), m_removeShop->isEnabled(),
                      m_mortgage->text().toStdString()};
    screen.mortgageEnabled = m_mortgage->isEnabled();
    screen.dice = {DieFace(m_dice[0]->GetBitmap()), DieFace(m_dice[1]->GetBitmap())};
    return screen;
}

// Compares image contents with the pictures loaded by the constructor: a match in slot 3 gives
// 167, and a picture matching none gives -1, distinct from the 0 that Look uses for a hidden
// marker.
int WindowTarget::MarkerNumber(const QImage& picture) const
{
    for (std::size_t i = 0; i < m_markerPictures.size(); ++i) {
        if (picture == m_markerPictures[i])
            return 164 + static_cast<int>(i);
    }
    return -1;
}

// Works as MarkerNumber does, but slot 0 is face 1, which leaves 0 free to mean no known face.
int WindowTarget::DieFace(const QImage& picture) const
{
    for (std::size_t i = 0; i < m_diePictures.size(); ++i) {
        if (picture == m_diePictures[i])
            return 1 + static_cast<int>(i);
    }
    return 0;
}
