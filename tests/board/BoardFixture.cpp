// A board of 40 squares on a board widget, in a ground window as the main window holds it.
#include "BoardFixture.h"

#include <QTest>

#include "board/BoardGeometry.h"
#include "board/CChip.h"
#include "platform/controls/StaticPicture.h"

namespace testpictures {

// Member order matters here: m_records is declared before m_window, so the records outlive the
// board widget, which the window deletes as its child. m_squares holds plain pointers to what
// AddSquare returns.
Board::Board()
    : m_window(QSize(476, 476))
    , m_board(new BoardWidget(&m_window))
{
    m_board->show();
    for (int i = 0; i < 40; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        m_squares[static_cast<std::size_t>(i)] = m_board->AddSquare(m_records[static_cast<std::size_t>(i)], index);
    }
}

// Counts by the signal's first argument, the square index, so requests of other squares in the
// same spy add nothing.
int Board::RequestsFor(const QSignalSpy& requests, int index)
{
    int count = 0;
    for (const QList<QVariant>& request : requests)
        count += request.at(0).value<std::uint8_t>() == index ? 1 : 0;
    return count;
}

void Board::ClickAt(QPoint windowPoint)
{
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, windowPoint);
}

DressedBoard::DressedBoard()
{
    for (int i = 0; i < 40; ++i) {
        const QRect rect = SquareRect(static_cast<std::uint8_t>(i));
        board.Square(i).SetBitmap(Gradient(rect.width() - 5, rect.height() - 10));
    }
    for (int i : {0, 5, 15, 20, 25, 35}) {
        for (int player : {1, 2}) {
            CChip* chip = board.Widget().AddChip(static_cast<std::uint8_t>(i), player);
            // Player 2's gradient is flipped left to right, so two chips drawn in each other's
            // place would change the image.
            chip->SetBitmap(Gradient(20, 20).mirrored(player == 2, false));
            // On 5, 15, 25 and 35 player 2's chip is hidden; on the corners 0 and 20 both chips
            // show.
            chip->SetVisible(i % 10 != 5 || player == 1);
        }
    }
    // The markers of 1 and 39 touch at a corner: one shown, one hidden.
    for (int i : {1, 6, 16, 26, 36, 39}) {
        BoardPicture* marker = board.Widget().AddMarker(static_cast<std::uint8_t>(i));
        marker->SetBitmap(Gradient(11, 11).mirrored(false, true));
        marker->SetVisible(i < 30);
    }
    QCoreApplication::processEvents();
}

QImage DressedBoard::DrawnByControls()
{
    GroundWindow window(board.Window().size());
    for (BoardPicture* picture : board.Widget().Pictures()) {
        auto* control = new StaticPicture(&window);
        control->setGeometry(picture->Rect());
        control->SetBitmap(picture->GetBitmap());
        // Set explicitly, because a child hidden this way stays hidden when its window is shown.
        control->setVisible(picture->IsVisible());
        for (BoardPicture* chip : picture->Children()) {
            auto* child = new StaticPicture(control);
            // A child's geometry is relative to its parent, while Rect() counts from the window.
            // Player 1's chip on square 5 lies at (228, 8) and the square at (223, 3), which
            // leaves (5, 5).
            child->setGeometry(chip->Rect().translated(-picture->Rect().topLeft()));
            child->SetBitmap(chip->GetBitmap());
            child->setVisible(chip->IsVisible());
        }
    }
    return Grab(window);
}

}  // namespace testpictures
