// The system menu stand-in: the window's popup menu with the platform's entries (restore, move,
// size, minimise, maximise, close, as the window's style allows them, in the desktop's language)
// and what the program appends. Choosing an entry reports its command id from the event loop.
#pragma once

#include <QMenu>
#include <cstdint>

class SystemMenu : public QMenu {
    Q_OBJECT

public:
    SystemMenu(QWidget* window, std::uint32_t windowStyle);

    // Opens the menu as a key opens it: with the first entry that the arrow keys stop at made
    // current, as the platform opens a menu from the keyboard and as Qt's menu bar opens one.
    // That entry is what a screen reader hears the menu open with: the showing of a popup menu
    // it does not present.
    void PopupFromKeyboard(const QPoint& globalPos);

    void AppendSeparator();
    void AppendString(unsigned commandId, const QString& text);

    // The entry with the command id, or null.
    QAction* FindCommand(unsigned commandId) const;
    static unsigned CommandOf(const QAction* action);

signals:
    void commandChosen(unsigned commandId);

private:
    void AddPlatformEntries(std::uint32_t windowStyle);
    // Greys out the entries that do not apply to the window's present state.
    void UpdateEntries();
    void OnTriggered(QAction* action);

    QWidget* m_window;
    bool m_canMinimize;
    bool m_canMaximize;
};
