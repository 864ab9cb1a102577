// CZalvoraDlg: creating the board and its pictures: the squares, both players' chips and the
// shop markers.
#include "ZalvoraDlg.h"

#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "game/Shops.h"
#include "platform/dialogs/ModalGate.h"
#include "res/PictureTable.h"
#include "res/Resources.h"

void CZalvoraDlg::CreateSquares()
{
    // Made after the template's controls, the board is read to assistive technology after them;
    // its shape leaves the controls inside the ring their own clicks.
    m_board = new BoardWidget(this);
    connect(m_board, &BoardWidget::noInformation, this,
            [this](std::uint8_t index) { Say(NoInformationText(m_board->Square(index)->Word())); });
    for (std::uint8_t i = 0; i < kSquareCount; ++i)
        m_board->AddSquare(m_game.Square(i), i)->SetBitmap(SquareImage(i));
    platform::ConnectUnblocked(m_board, &BoardWidget::infoRequested, this, &CZalvoraDlg::OnSquareInfo);
}

QImage CZalvoraDlg::SquareImage(std::uint8_t index)
{
    return res::LoadBitmap(SquareBitmapNumber(index));
}

void CZalvoraDlg::CreateChips(int player)
{
    const QImage bitmap = res::LoadBitmap(art::kChipBitmaps[static_cast<std::size_t>(player - 1)]);
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        CChip* chip = m_board->AddChip(i, player);
        chip->SetBitmap(bitmap);
        chip->SetVisible(false);
    }
    m_board->Chip(player, 0)->SetVisible(true);
}

void CZalvoraDlg::CreateShopMarkers()
{
    const QImage marker = res::LoadBitmap(kNoShopsMarker);
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        if (!IsPurchasable(i))
            continue;
        BoardPicture* picture = m_board->AddMarker(i);
        picture->SetBitmap(marker);
        picture->SetAccessibleName(ShopMarkerAccessibleName(kNoShopsMarker));
        picture->SetVisible(false);
    }
}
