// A board of 40 square controls on a picture surface, placed as the main window places them.
#pragma once

#include <array>

#include "TestPictures.h"
#include "board/CFieldItem.h"
#include "game/SquareRecord.h"
#include "platform/PictureSurface.h"

namespace testpictures {

// The 40 squares on a surface covering a ground window, each over its own record.
class Board {
public:
    Board();

    CFieldItem& Square(int index) { return *m_squares[static_cast<std::size_t>(index)]; }
    SquareRecord& Record(int index) { return m_records[static_cast<std::size_t>(index)]; }
    CPictureSurface& Surface() { return *m_surface; }

    // A left click at a point of the window, routed by Qt to whatever lies there.
    void ClickAt(QPoint windowPoint);

private:
    std::array<SquareRecord, 40> m_records{};
    GroundWindow m_window;
    CPictureSurface* m_surface;
    std::array<CFieldItem*, 40> m_squares{};
};

}  // namespace testpictures
