// The started main window of the window tests.
#include "MainWindowFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "ModalScript.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/MainWindow.h"
#include "platform/controls/StaticPicture.h"

// Starts the game's window, waits until it is active, and gives the tests ways to find its parts,
// read their state and click on them. Dialog controls are found by number through Control, and
// board pictures by object name; the readers and the clicks build on these two lookups. Everything
// acts on one m_dialog, which stays registered as the main window from this constructor until the
// destructor. Clicks are sent as mouse events to the widget that receives them, so a picture is
// clicked through its board.
MainWindowFixture::MainWindowFixture()
{
    platform::SetMainWindow(&m_dialog);
    EXPECT_TRUE(m_dialog.Create());
    m_dialog.show();
    m_dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
}

MainWindowFixture::~MainWindowFixture()
{
    // A destructor's body runs before the members are destroyed, so the registration ends while
    // m_dialog still exists.
    platform::SetMainWindow(nullptr);
}

QWidget* MainWindowFixture::Control(int id) const
{
    QWidget* control = m_dialog.GetDlgItem(id);
    // A missing control is recorded as a failure, yet the null is still returned. The casts in the
    // callers pass it on, and a control of another class also becomes null there, without a
    // message.
    EXPECT_NE(control, nullptr) << "no control " << id;
    return control;
}

QPushButton* MainWindowFixture::Button(int id) const
{
    return qobject_cast<QPushButton*>(Control(id));
}

QLabel* MainWindowFixture::Label(int id) const
{
    return qobject_cast<QLabel*>(Control(id));
}

StaticPicture* MainWindowFixture::Die(int which) const
{
    return qobject_cast<StaticPicture*>(Control(which == 1 ? 1013 : 1014));
}

QListWidget* MainWindowFixture::Log() const
{
    return qobject_cast<QListWidget*>(Control(1011));
}

QTreeWidget* MainWindowFixture::Holdings() const
{
    return qobject_cast<QTreeWidget*>(Control(1022));
}

BoardWidget* MainWindowFixture::Board() const
{
    return m_dialog.findChild<BoardWidget*>();
}

CFieldItem* MainWindowFixture::Square(int index) const
{
    return m_dialog.findChild<CFieldItem*>(QStringLiteral("square%1").arg(index));
}

CChip* MainWindowFixture::Chip(int player, int index) const
{
    return m_dialog.findChild<CChip*>(QStringLiteral("chip%1_%2").arg(player).arg(index));
}

BoardPicture* MainWindowFixture::Marker(int index) const
{
    // Null for a square that has no marker, so callers going over all squares must check, as
    // VisibleMarkers does.
    return m_dialog.findChild<BoardPicture*>(QStringLiteral("marker%1").arg(index));
}

QStringList MainWindowFixture::LogLines() const
{
    QStringList lines;
    for (int i = 0; i < Log()->count(); ++i)
        lines << Log()->item(i)->text();
    return lines;
}

std::vector<QStringList> MainWindowFixture::HoldingsRows() const
{
    std::vector<QStringList> rows;
    for (int i = 0; i < Holdings()->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = Holdings()->topLevelItem(i);
        rows.push_back({item->text(0), item->text(1), item->text(2), item->text(3)});
    }
    return rows;
}

std::vector<int> MainWindowFixture::ChipSquares(int player) const
{
    std::vector<int> squares;
    for (int i = 0; i < kSquareCount; ++i) {
        // Each player has a chip on every square, and visibility tells where the player stands.
        if (Chip(player, i)->IsVisible())
            squares.push_back(i);
    }
    return squares;
}

std::vector<int> MainWindowFixture::VisibleMarkers() const
{
    std::vector<int> squares;
    for (int i = 0; i < kSquareCount; ++i) {
        if (BoardPicture* marker = Marker(i); marker != nullptr && marker->IsVisible())
            squares.push_back(i);
    }
    return squares;
}

void MainWindowFixture::Click(QWidget* widget) const
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void MainWindowFixture::Click(const BoardPicture* picture) const
{
    ClickAt(picture, picture->Rect().center() - picture->Rect().topLeft());
}

void MainWindowFixture::ClickAt(const BoardPicture* picture, QPoint inPicture) const
{
    QWidget* board = picture->Board();
    // Rect is measured in the same coordinates as the board's own position, while mouseClick wants
    // a point inside the board. With the picture at x 100, the board at x 10 and an offset of 5,
    // the click lands at 95.
    QTest::mouseClick(board, Qt::LeftButton, {}, picture->Rect().topLeft() + inPicture - board->pos());
}

void MainWindowFixture::ClickButton(int id) const
{
    Click(Button(id));
}

void MainWindowFixture::WriteLog(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        m_dialog.AddMessage(line);
    // The answer is handed over together with the call, because the notice is modal and would
    // otherwise wait for a click.
    ModalScript::RunWith({ModalScript::Press(QMessageBox::Ok)},
                         [this] { m_dialog.ShowNotice("Недостаточно денег", "Зальвора", NoticeIcon::None); });
    // Back in the window once the box has closed, as the desktop gives it back.
    m_dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_dialog));
}

void MainWindowFixture::ClickHoldingsRow(const QString& product) const
{
    const QList<QTreeWidgetItem*> found = Holdings()->findItems(product, Qt::MatchExactly, 0);
    // A failed ASSERT leaves only this helper, and the calling test goes on without the click.
    ASSERT_EQ(found.size(), 1) << product.toStdString();
    // The row's rectangle is in viewport coordinates, which is why the click goes to the viewport
    // and not to the list.
    const QRect row = Holdings()->visualItemRect(found.first());
    QTest::mouseClick(Holdings()->viewport(), Qt::LeftButton, {}, row.center());
}
