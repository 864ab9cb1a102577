// CZalvoraDlg: the keys of a player without a mouse: F5 throws the dice from anywhere in the
// window, and F6 (Shift+F6 backwards) takes the focus from the controls to the board, then to the
// log, then back.
#include "ZalvoraDlg.h"

#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>

#include "board/BoardWidget.h"

namespace {

// A function key, the same on every keyboard layout; the template gives the button no mnemonic.
const QKeySequence kThrowKey(Qt::Key_F5);
constexpr const char* kThrowKeyDescription = "Клавиша F5";

enum class Pane { Controls, Board, Log };

}  // namespace

void CZalvoraDlg::ConnectKeys()
{
    auto* throwKey = new QShortcut(kThrowKey, this);
    // One throw a press: a key held down does not throw again and again under the boxes.
    throwKey->setAutoRepeat(false);
    // The button's own click, through the same gate as the mouse's.
    connect(throwKey, &QShortcut::activated, m_throwButton, &QAbstractButton::click);
    m_throwButton->setAccessibleDescription(QString::fromUtf8(kThrowKeyDescription));

    auto* nextPane = new QShortcut(QKeySequence(Qt::Key_F6), this);
    connect(nextPane, &QShortcut::activated, this, [this] { OnNextPane(true); });
    auto* previousPane = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
    connect(previousPane, &QShortcut::activated, this, [this] { OnNextPane(false); });
}

void CZalvoraDlg::OnNextPane(bool forward)
{
    // The board and the log are no tab stops: only this key reaches them, and the tab order
    // stays the template's.
    QWidget* focus = focusWidget();
    Pane current = Pane::Controls;
    if (focus != nullptr && focus == m_board)
        current = Pane::Board;
    else if (focus != nullptr && (focus == m_messageList || m_messageList->isAncestorOf(focus)))
        current = Pane::Log;
    else
        m_lastControl = focus;

    static constexpr Pane kForward[] = {Pane::Board, Pane::Log, Pane::Controls};
    static constexpr Pane kBackward[] = {Pane::Log, Pane::Controls, Pane::Board};
    const Pane next = (forward ? kForward : kBackward)[static_cast<int>(current)];
    switch (next) {
    case Pane::Board:
        // The frame starts where the player's chip stands.
        m_board->SetFocusSquare(m_game.State().m_position1);
        m_board->setFocus(Qt::ShortcutFocusReason);
        break;
    case Pane::Log:
        m_messageList->setFocus(Qt::ShortcutFocusReason);
        break;
    case Pane::Controls:
        // Back where the player left the controls, or to the first tab stop.
        if (m_lastControl != nullptr && m_lastControl->isEnabled() && m_lastControl->isVisible())
            m_lastControl->setFocus(Qt::ShortcutFocusReason);
        else
            m_holdingsList->setFocus(Qt::TabFocusReason);
        break;
    }
}
