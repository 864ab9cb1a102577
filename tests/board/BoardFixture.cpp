// A board of 40 square controls on a picture surface, placed as the main window places them.
#include "BoardFixture.h"

#include <QTest>

#include "board/BoardGeometry.h"

namespace testpictures {

Board::Board()
    : m_window(QSize(476, 476))
    , m_surface(new CPictureSurface(&m_window))
{
    m_surface->setGeometry(m_window.rect());
    m_surface->show();
    for (int i = 0; i < 40; ++i) {
        const auto index = static_cast<std::uint8_t>(i);
        auto* square = new CFieldItem(m_surface, m_records[static_cast<std::size_t>(i)], index);
        square->SetRect(SquareRect(index));
        m_squares[static_cast<std::size_t>(i)] = square;
    }
}

void Board::ClickAt(QPoint windowPoint)
{
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, windowPoint);
}

}  // namespace testpictures
