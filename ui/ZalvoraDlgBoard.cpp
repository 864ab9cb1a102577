// CZalvoraDlg: creating the board's controls: the squares, both players' chips and the shop
// markers.
#include "ZalvoraDlg.h"

#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "game/Format.h"
#include "game/Shops.h"
#include "platform/ModalGate.h"
#include "platform/StaticPicture.h"
#include "platform/WindowFrame.h"
#include "platform/WindowProperties.h"
#include "res/DialogTemplate.h"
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
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        auto* square = new CFieldItem(this, m_game.Square(i), i);
        m_squares[i] = square;
        platform::MoveWindow(square, SquareRect(i));
        square->SetBitmap(SquareImage(i));
        square->show();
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
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        CFieldItem* square = m_squares[i];
        auto* chip = new CChip(square, player, i);
        chips[i] = chip;
        platform::MoveWindow(chip, ChipRect(square->size(), i, player));
        chip->SetBitmap(res::LoadBitmap(kind.bitmap));
        chip->hide();
    }
    chips[0]->show();
}

void CZalvoraDlg::CreateShopMarkers()
{
    const QImage marker = res::LoadBitmap(kNoShopsMarker);
    for (std::uint8_t i = 0; i < kSquareCount; ++i) {
        if (!IsPurchasable(i))
            continue;
        auto* picture = new CStaticPicture(this);
        picture->setObjectName(QString::fromStdString(Format("marker%d", i)));
        platform::SetDlgCtrlID(picture, kStaticId);
        platform::SetWindowStyle(picture, style::SS_BITMAP | style::SS_CENTERIMAGE);
        platform::MoveWindow(picture, ShopMarkerRect(i));
        picture->SetBitmap(marker);
        picture->setAccessibleName(ShopMarkerAccessibleName(kNoShopsMarker));
        picture->hide();
        m_shopMarkers[i] = picture;
    }
}
