// CZalvoraDlg as the game's view: the log, the money labels, the message boxes, the dice, the
// chips, the shop markers, the holdings list and the cards.
#include "ZalvoraDlg.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include "CardDialog.h"
#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/Resources.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// Shows the card in its dialog, as a modal window of no parent; the dialog draws as it opens.
template <class Dialog>
Card ShowCardIn(const CardShowing& card)
{
    Dialog dialog(card.draw);
    dialog.m_header = FromUtf8(card.header);
    dialog.DoModal();
    return dialog.DrawnCard();
}

void ShowDie(CStaticPicture* die, std::uint8_t face)
{
    die->SetBitmap(res::LoadBitmap(DieBitmapNumber(face)));
    die->setAccessibleName(DieAccessibleName(face));
}

}  // namespace

void CZalvoraDlg::AddMessage(const std::string& line)
{
    m_messageList->addItem(FromUtf8(line));
    // The newest line becomes the current one and is scrolled into view once for all the lines
    // of one handler (ShowNewestMessage): each time costs the list a layout of every line and the
    // scroll a round trip to the display.
    m_newestLinePending = true;
}

void CZalvoraDlg::ShowNewestMessage()
{
    if (!m_newestLinePending)
        return;
    m_newestLinePending = false;
    QListWidgetItem* newest = m_messageList->item(m_messageList->count() - 1);
    m_messageList->setCurrentItem(newest);
    m_messageList->scrollToItem(newest);
}

void CZalvoraDlg::UpdateMoneyLabels(const MoneyLabels& labels)
{
    platform::SetWindowText(m_cash1Label, FromUtf8(labels.cash1));
    platform::SetWindowText(m_holdings1Label, FromUtf8(labels.holdings1));
    platform::SetWindowText(m_cash2Label, FromUtf8(labels.cash2));
    platform::SetWindowText(m_holdings2Label, FromUtf8(labels.holdings2));
}

bool CZalvoraDlg::AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon)
{
    const unsigned type = platform::kMbYesNo | (icon == QuestionIcon::Question ? platform::kMbIconQuestion : 0u);
    ShowNewestMessage();
    return platform::MessageBox(this, FromUtf8(text), FromUtf8(caption), type) == platform::kIdYes;
}

void CZalvoraDlg::ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon)
{
    const unsigned type = platform::kMbOk | (icon == NoticeIcon::Exclamation ? platform::kMbIconExclamation : 0u);
    ShowNewestMessage();
    platform::MessageBox(this, FromUtf8(text), FromUtf8(caption), type);
}

void CZalvoraDlg::ShowDice(std::uint8_t first, std::uint8_t second)
{
    ShowDie(m_die1, first);
    ShowDie(m_die2, second);
}

void CZalvoraDlg::MoveChip(std::uint8_t from, std::uint8_t to)
{
    m_board->Chip(1, from)->SetVisible(false);
    m_board->Chip(1, to)->SetVisible(true);
}

void CZalvoraDlg::UpdateShopMarker(std::uint8_t index, int bitmap)
{
    BoardPicture* marker = m_board->Marker(index);
    marker->SetBitmap(res::LoadBitmap(bitmap));
    marker->SetAccessibleName(ShopMarkerAccessibleName(bitmap));
    marker->SetVisible(true);
}

void CZalvoraDlg::HideShopMarker(std::uint8_t index)
{
    m_board->Marker(index)->SetVisible(false);
}

void CZalvoraDlg::FillHoldingsList(const std::vector<HoldingsRow>& rows)
{
    m_holdingsList->clear();
    for (const HoldingsRow& row : rows) {
        new QTreeWidgetItem(m_holdingsList, QStringList{FromUtf8(row.product), FromUtf8(row.shops),
                                                        FromUtf8(row.price), FromUtf8(row.income)});
    }
    m_holdingsList->clearSelection();
}

std::optional<std::string> CZalvoraDlg::SelectedRowText() const
{
    const QList<QTreeWidgetItem*> selected = m_holdingsList->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first()->text(0).toStdString();
}

Card CZalvoraDlg::ShowCard(const CardShowing& card)
{
    ShowNewestMessage();
    return card.kind == CardKind::Fortune ? ShowCardIn<CFortune>(card) : ShowCardIn<CLottery>(card);
}
