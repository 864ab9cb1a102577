// What the window tells a screen reader as it changes, whatever has the focus.
#pragma once

#include <QStringList>
#include <QWidget>
#include <deque>

// A status bar read by assistive technology alone: each text said becomes a notification of its
// own in it, which a screen reader speaks wherever the focus is; the focus never moves. On a Qt
// that has announcements (6.8 and later) the notification announces its text, which Orca 48 and
// later speak as it stands; before, it shows, and Orca speaks it by its name. The bar is a window
// of the window's that is never shown, so it has no place on the screen, and to a screen reader it
// stands beside the window, not in it: Orca speaks a status bar's notification by its name alone,
// without the title of a dialog around it and the labels of that dialog read again. A
// notification keeps its text, so a reader that asks for it late still reads the right one. Texts
// said while the window is not the active one (a box is open over it, or the window manager has
// not yet given it back) wait, in order, until the window is active again and the reader has heard
// it become so: the same game gives the same speech however the events race.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);
    ~Announcer() override;

    // Says text as the event loop next turns, after everything said before it.
    void Say(const QString& text);
    // Says what waits now, while the window is still active: before a box opens over it.
    void SayPendingNow();
    // Says what waits once the window is active, after a box over it has closed: at the next turn
    // of the event loop if the window manager never took the window's activation away, else once
    // it gives it back.
    void SayAfterBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class AccessibleStatus;
    class AccessibleNotice;
    class Notice;

    bool CanSpeak() const;
    void QueueFlush();
    // Tells what waits; beforeBox when a box is about to open over the window.
    void Flush(bool beforeBox);

    QWidget* m_window;
    QStringList m_pending;
    bool m_flushQueued = false;
    // The latest notifications, oldest first; older ones are dropped.
    std::deque<Notice*> m_notices;
};
