// The square control: one board square's picture and the record it stands for.
#pragma once

#include <cstdint>

#include "BoardPicture.h"
#include "game/SquareRecord.h"

// A notify picture static with the id 66600 + index, drawn by the board where the geometry table
// puts square index; its click is the board's (BoardWidget::ClickSquare). The board makes one per
// square, and the dialog gives it its picture; the game data stays in the square's record.
class CFieldItem : public BoardPicture {
    Q_OBJECT

public:
    CFieldItem(QWidget* board, const SquareRecord& record, std::uint8_t index);

    // The control id the dialog platform gives the square: a test seam, read by the tests alone.
    std::uint32_t Id() const;
    std::uint8_t Index() const;
    static std::uint8_t IndexFromId(std::uint32_t id);

    // The word on its picture.
    QString Word() const;

    // Names the square for assistive technology from its picture, its record and the chips on
    // it. The square names itself when it is made; this names it again once any of them changed.
    void RefreshAccessibleName();

private:
    const SquareRecord& m_record;
    std::uint32_t m_id;
};
