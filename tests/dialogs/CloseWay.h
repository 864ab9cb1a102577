// The four ways a player closes one of the small dialogs: its "угу" button, Enter, Escape and
// the close box.
#pragma once

#include <QString>

#include "ModalScript.h"
#include "platform/dialogs/Dialog.h"

enum class CloseWay { Button, Enter, Escape, CloseBox };
inline constexpr CloseWay kCloseWays[] = {CloseWay::Button, CloseWay::Enter, CloseWay::Escape, CloseWay::CloseBox};

inline const char* CloseWayName(CloseWay way)
{
    switch (way) {
    case CloseWay::Button: return "Button";
    case CloseWay::Enter: return "Enter";
    case CloseWay::Escape: return "Escape";
    case CloseWay::CloseBox: return "CloseBox";
    }
    return "?";
}

// The player's closing of the modal dialog, the way given.
inline ModalScript::Answer CloseBy(CloseWay way)
{
    switch (way) {
    case CloseWay::Button: return ModalScript::Click(QStringLiteral("угу"));
    case CloseWay::Enter: return ModalScript::Key(Qt::Key_Return);
    case CloseWay::Escape: return ModalScript::Key(Qt::Key_Escape);
    case CloseWay::CloseBox: return ModalScript::CloseBox();
    }
    return {};
}

// Runs the dialog modally and closes it the way given, once it is up; true when that closed it.
inline bool ClosesBy(CDialog& dialog, CloseWay way)
{
    bool closed = false;
    ModalScript script;
    script.Then([&](QWidget* shown) {
        CloseBy(way)(shown);
        closed = !shown->isVisible();
    });
    script.RunModal(dialog);
    return closed;
}
