// CZalvoraDlg::LayoutControls: the window's place and size, and every control of the template at
// its fixed pixel rectangle around the board, the only place the controls are given.
#include "ZalvoraDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <utility>

#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowFrame.h"

void CZalvoraDlg::LayoutControls()
{
    platform::MoveWindow(this, QRect(10, 10, W + 215, H + 135));
    const QRect R = platform::GetWindowRect(this);

    // Only the message list follows the outer rectangle actually obtained.
    const std::pair<QWidget*, QRect> layout[] = {
        {m_messageList, {3, R.height() - 122, R.width() - 16, 90}},
        {m_turnGroup, {W + 13, 3, 160, 130}},
        {m_die1, {W + 23, 23, 64, 64}},
        {m_die2, {W + 98, 23, 64, 64}},
        {m_throwButton, {W + 63, 98, 60, 20}},
        {m_player1Group, {W + 13, 143, 160, 50}},
        {m_player2Group, {W + 13, 193, 160, 50}},
        {m_cash1Label, {W + 23, 158, 140, 15}},
        {m_holdings1Label, {W + 23, 173, 140, 15}},
        {m_cash2Label, {W + 23, 208, 140, 15}},
        {m_holdings2Label, {W + 23, 223, 140, 15}},
        {m_holdingsList, {118, 123, 240, 150}},
        {m_addShopButton, {118, 278, 110, 20}},
        {m_removeShopButton, {248, 278, 110, 20}},
        {m_sellButton, {118, 303, 110, 20}},
        {m_mortgageButton, {248, 303, 110, 20}},
    };
    for (const auto& [control, rect] : layout)
        platform::MoveWindow(control, rect);
}
