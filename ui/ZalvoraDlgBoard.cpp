// CZalvoraDlg: creating the board and its pictures: the squares, both players' chips and the
// shop markers.
#include "ZalvoraDlg.h"

#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "game/Format.h"
#include "game/Shops.h"
#include "platform/dialogs/ModalGate.h"
#include "res/PictureTable.h"
#include "res/Resources.h"

namespace {

// What tells the two players' chips apart.
struct ChipKind {
    int player;
    std::array<CChip*, kSquareCount> CZalvoraDlg::*chips;
    int bitmap;
};

}  // namespace

void CZalvoraDlg::CreateSquares()
{
    // Made after the template's controls, the board is read to assistive technology after them;
    // its shape leaves the controls inside the ring their own clicks.
    m_board = new BoardWidget(this);
    connect(m_board, &BoardWidget::noInformation, this,
            [this](std::uint8_t index) { Say(NoInformationText(m_squares[index]->Word())); });
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        auto* square = new CFieldItem(m_board, m_game.Square(i), i);
        m_squares[i] = square;
        square->SetBitmap(SquareImage(i));
        platform::ConnectUnblocked(square, &CFieldItem::infoRequested, this, &CZalvoraDlg::OnSquareInfo);
    }
}

QImage CZalvoraDlg::SquareImage(std::uint8_t index)
{
    return res::LoadBitmap(SquareBitmapNumber(index));
}

void CZalvoraDlg::CreateChips(int player)
{
    static const ChipKind kinds[] = {
        {1, &CZalvoraDlg::m_chips1, art::kChipBitmaps[0]},
        {2, &CZalvoraDlg::m_chips2, art::kChipBitmaps[1]},
    };
    const ChipKind& kind = kinds[player - 1];
    auto& chips = this->*kind.chips;
    const QImage bitmap = res::LoadBitmap(kind.bitmap);
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        auto* chip = new CChip(m_squares[i], player);
        chips[i] = chip;
        chip->SetBitmap(bitmap);
        chip->SetVisible(false);
    }
    chips[0]->SetVisible(true);
}

void CZalvoraDlg::CreateShopMarkers()
{
    const QImage marker = res::LoadBitmap(kNoShopsMarker);
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        if (!IsPurchasable(i))
            continue;
        auto* picture = new BoardPicture(m_board, ShopMarkerRect(i));
        picture->setObjectName(QString::fromStdString(Format("marker%d", i)));
        picture->SetBitmap(marker);
        picture->SetAccessibleName(ShopMarkerAccessibleName(kNoShopsMarker));
        picture->SetVisible(false);
        m_shopMarkers[i] = picture;
    }
}
