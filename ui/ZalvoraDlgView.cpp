// CZalvoraDlg as the game's view: the log, the money labels, the message boxes, the dice, the
// chips, the shop markers, the holdings list and the cards.
#include "ZalvoraDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QListWidget>
#include <QTreeWidget>

#include "Announcer.h"
#include "CardDialog.h"
#include "board/AccessibleNames.h"
#include "board/BoardGeometry.h"
#include "board/BoardPicture.h"
#include "board/BoardWidget.h"
#include "board/CChip.h"
#include "board/CFieldItem.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/Resources.h"

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// "Продукт: SuSE, 2 из 5"; "Цена: $60" for a cell of the other columns (position 0).
QString HoldingsCellAccessibleText(const QString& heading, const QString& value, int position, int count)
{
    QString text = heading + QStringLiteral(": ") + value;
    if (position > 0)
        text += QStringLiteral(", %1 из %2").arg(position).arg(count);
    return text;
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

void ShowDie(StaticPicture* die, std::uint8_t face)
{
    die->SetBitmap(res::LoadBitmap(DieBitmapNumber(face)));
    die->setAccessibleName(DieAccessibleName(face));
}

}  // namespace

void CZalvoraDlg::Say(const QString& text)
{
    if (m_announcer != nullptr)
        m_announcer->Say(text);
}

void CZalvoraDlg::SayBeforeBox()
{
    if (m_announcer != nullptr)
        m_announcer->SayPendingNow();
}

void CZalvoraDlg::SayAfterBox()
{
    if (m_announcer != nullptr)
        m_announcer->SayAfterBox();
}

void CZalvoraDlg::RefreshSquareNames()
{
    for (std::uint8_t i = 0; i < kSquareCount; ++i)
        m_board->Square(i)->RefreshAccessibleName();
}

void CZalvoraDlg::AddMessage(const std::string& line)
{
    m_messageList->addItem(FromUtf8(line));
    Say(FromUtf8(line));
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
    if (m_messageList->hasFocus()) {
        // The row the keys now act on, which the list tells assistive technology as its focus.
        m_messageList->setCurrentItem(newest);
    } else {
        // The list would tell assistive technology that its newest line has the focus wherever
        // the focus is, and a screen reader would follow it away from the control the keys act
        // on; the line has been told already. The view draws its current line from the
        // selection model, so it only needs painting again.
        const QSignalBlocker quiet(m_messageList->selectionModel());
        m_messageList->setCurrentItem(newest);
        m_messageList->viewport()->update();
    }
    m_messageList->scrollToItem(newest);
}

void CZalvoraDlg::UpdateMoneyLabels(const MoneyLabels& labels)
{
    SetMoneyLabel(m_cash1Label, m_player1Group, FromUtf8(labels.cash1));
    SetMoneyLabel(m_holdings1Label, m_player1Group, FromUtf8(labels.holdings1));
    SetMoneyLabel(m_cash2Label, m_player2Group, FromUtf8(labels.cash2));
    SetMoneyLabel(m_holdings2Label, m_player2Group, FromUtf8(labels.holdings2));
}

void CZalvoraDlg::SetMoneyLabel(QLabel* label, const QGroupBox* group, const QString& text)
{
    if (platform::GetWindowText(label) != text)
        Say(group->title() + QStringLiteral(", ") + text);
    platform::SetWindowText(label, text);
}

bool CZalvoraDlg::AskYesNo(const std::string& text, const std::string& caption, QuestionIcon icon)
{
    const unsigned type = platform::kMbYesNo | (icon == QuestionIcon::Question ? platform::kMbIconQuestion : 0u);
    ShowNewestMessage();
    SayBeforeBox();
    const bool yes = platform::MessageBox(this, FromUtf8(text), FromUtf8(caption), type) == platform::kIdYes;
    SayAfterBox();
    return yes;
}

void CZalvoraDlg::ShowNotice(const std::string& text, const std::string& caption, NoticeIcon icon)
{
    const unsigned type = platform::kMbOk | (icon == NoticeIcon::Exclamation ? platform::kMbIconExclamation : 0u);
    ShowNewestMessage();
    SayBeforeBox();
    platform::MessageBox(this, FromUtf8(text), FromUtf8(caption), type);
    SayAfterBox();
}

void CZalvoraDlg::ShowDice(std::uint8_t first, std::uint8_t second)
{
    ShowDie(m_die1, first);
    ShowDie(m_die2, second);
    Say(m_die1->accessibleName() + QStringLiteral(", ") + m_die2->accessibleName());
}

void CZalvoraDlg::MoveChip(std::uint8_t from, std::uint8_t to)
{
    m_board->Chip(1, from)->SetVisible(false);
    m_board->Chip(1, to)->SetVisible(true);
    RefreshSquareNames();
    Say(m_board->Square(to)->AccessibleName());
}

void CZalvoraDlg::UpdateShopMarker(std::uint8_t index, int bitmap)
{
    BoardPicture* marker = m_board->Marker(index);
    marker->SetBitmap(res::LoadBitmap(bitmap));
    marker->SetAccessibleName(ShopMarkerAccessibleName(bitmap));
    marker->SetVisible(true);
    RefreshSquareNames();
}

void CZalvoraDlg::HideShopMarker(std::uint8_t index)
{
    m_board->Marker(index)->SetVisible(false);
    RefreshSquareNames();
}

void CZalvoraDlg::FillHoldingsList(const std::vector<HoldingsRow>& rows)
{
    // The rows are written over in place, and only the rows beyond the new count go or come at
    // the end: a list emptied and filled again leaves the accessible table it gave a screen
    // reader out of step with its rows. As in a list filled anew, no row is left selected or
    // current, and nobody is told that the selection went: the buttons stay as the handler that
    // changed the rows set them.
    {
        const QSignalBlocker quiet(m_holdingsList->selectionModel());
        m_holdingsList->selectionModel()->clear();
    }
    const int count = static_cast<int>(rows.size());
    while (m_holdingsList->topLevelItemCount() > count)
        delete m_holdingsList->takeTopLevelItem(m_holdingsList->topLevelItemCount() - 1);
    while (m_holdingsList->topLevelItemCount() < count)
        new QTreeWidgetItem(m_holdingsList);
    for (int i = 0; i < count; ++i) {
        const HoldingsRow& row = rows[static_cast<std::size_t>(i)];
        QTreeWidgetItem* item = m_holdingsList->topLevelItem(i);
        const QStringList texts{FromUtf8(row.product), FromUtf8(row.shops), FromUtf8(row.price), FromUtf8(row.income)};
        for (int column = 0; column < texts.size(); ++column) {
            item->setText(column, texts[column]);
            // A screen reader reads a row cell by cell, without the headings above them or where
            // the row stands: each cell says its column's heading, the first also the row's place.
            item->setData(column, Qt::AccessibleTextRole,
                          HoldingsCellAccessibleText(m_holdingsList->headerItem()->text(column), texts[column],
                                                     column == 0 ? i + 1 : 0, count));
        }
    }
    m_holdingsList->viewport()->update();
    // A purchase or a sale changes a square's owner.
    RefreshSquareNames();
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
    SayBeforeBox();
    const Card drawn = card.kind == CardKind::Fortune ? ShowCardIn<CFortune>(card) : ShowCardIn<CLottery>(card);
    SayAfterBox();
    return drawn;
}
