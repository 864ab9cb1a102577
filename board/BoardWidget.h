// The board: one widget that draws the squares, chips and shop markers and takes their clicks.
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <vector>

#include "game/Squares.h"

class BoardPicture;
class CChip;
class CFieldItem;
struct SquareRecord;

// The ring of squares in the main window, placed where the geometry table puts it. It makes its
// pictures and is their one index (BoardPicture: the squares with their chips, then the shop
// markers, in the order they were made), draws them, and takes a press of the left button on a
// square, found by its rectangle in the geometry table, as that square's click; a press anywhere
// else, and every other mouse event, goes on to the window, as it would from a static without
// the notify style. Its shape is the band of the
// squares and of the markers beside them, round the interior (BoardInterior), so that the controls
// inside take their own clicks; it draws all of that shape, the ground around the bitmaps
// included, so that the window need not draw beneath it.
//
// The keyboard reaches it only when the window gives it the focus (it is no tab stop): the arrow
// keys then move a focus frame from square to square round the ring (Right and Down forward, Left
// and Up back, wrapping at the start; Home and End to the start and the last square), and Enter
// or Space clicks the framed square. The frame is drawn only while the board has the focus.
//
// Assistive technology reads the board as one pane whose children are its squares (each with its
// chips) and then its markers, as the picture controls they stand for would read.
class BoardWidget : public QWidget {
    Q_OBJECT

public:
    explicit BoardWidget(QWidget* window);
    ~BoardWidget() override;

    // The square of the index, over its record; a player's chip in a square made before; the
    // shop marker beside the square of the index. Each is made once, and lives as long as the board.
    CFieldItem* AddSquare(const SquareRecord& record, std::uint8_t index);
    CChip* AddChip(std::uint8_t square, int player);
    BoardPicture* AddMarker(std::uint8_t index);

    // The squares and markers, in the order they were made.
    const std::vector<BoardPicture*>& Pictures() const;
    // The picture of the index, or null where none was made.
    CFieldItem* Square(std::uint8_t index) const;
    CChip* Chip(int player, std::uint8_t square) const;
    BoardPicture* Marker(std::uint8_t index) const;
    // The square that a press at the point of the window's client area goes to, or none.
    CFieldItem* SquareAt(QPoint windowPoint) const;
    // The square the focus frame stands on, while the board has the focus or not.
    std::uint8_t FocusSquare() const;
    // Puts the frame on the square, and tells assistive technology while the board has the focus.
    void SetFocusSquare(std::uint8_t index);

    // The click on a square, by the mouse, the keyboard or assistive technology: an ownable
    // square asks for its information box, the ten others (corners, taxes, luck and lottery) do
    // nothing.
    void ClickSquare(std::uint8_t index);

signals:
    void infoRequested(std::uint8_t index);
    // Enter or Space on a square that has no information to show (a corner, a tax, luck or
    // lottery square): nothing opens, and the window says so.
    void noInformation(std::uint8_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Draws again the part of the window's client area that the rectangle covers.
    void UpdateWindowRect(const QRect& rect);
    // Tells assistive technology which square has the focus.
    void ReportFocusSquare();

    std::vector<BoardPicture*> m_pictures;
    std::array<CFieldItem*, kSquareCount> m_squares{};
    std::array<std::array<CChip*, kSquareCount>, 2> m_chips{};
    std::array<BoardPicture*, kSquareCount> m_markers{};
    std::uint8_t m_focusSquare = 0;
};
