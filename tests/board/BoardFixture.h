// A board of 40 squares on a board widget, in a ground window as the main window holds it.
#pragma once

#include <QSignalSpy>
#include <array>

#include "TestPictures.h"
#include "board/BoardWidget.h"
#include "board/CFieldItem.h"
#include "game/SquareRecord.h"

namespace testpictures {

// The 40 squares of a board in a shown ground window, each over its own record.
class Board {
public:
    Board();

    CFieldItem& Square(int index) { return *m_squares[static_cast<std::size_t>(index)]; }
    SquareRecord& Record(int index) { return m_records[static_cast<std::size_t>(index)]; }
    BoardWidget& Widget() { return *m_board; }
    QWidget& Window() { return m_window; }

    // A left click at a point of the window, routed by Qt to whatever lies there.
    void ClickAt(QPoint windowPoint);
    // How many of the board's information requests (BoardWidget::infoRequested) were the square's.
    static int RequestsFor(const QSignalSpy& requests, int index);

private:
    std::array<SquareRecord, 40> m_records{};
    GroundWindow m_window;
    BoardWidget* m_board;
    std::array<CFieldItem*, 40> m_squares{};
};

// A board whose squares show pictures, with both chips on a few squares (one of them hidden on
// some) and markers on six squares, four of them shown.
struct DressedBoard {
    DressedBoard();
    // The same pictures as picture controls, each chip a child window of its square, in a window
    // of the same size; as drawn, in device pixels.
    QImage DrawnByControls();

    Board board;
};

}  // namespace testpictures
