// CHyperLink: a static text label that acts as a link, opened with the desktop's shell.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QLabel>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/shell/Shell.h"
#include "platform/controls/ToolTipCtrl.h"

class QEnterEvent;
class QKeyEvent;
class QEvent;
class QMouseEvent;
class QPaintEvent;

// Attached to a dialog's static by the data exchange (CDataExchange::Subclass), it draws the
// label's text underlined in the link colour, in the hover colour while the pointer is over it
// and in the visited colour after a successful open; shows the hand cursor and a tooltip with
// its target; and opens the target on a click: through the shell first, then with the command
// registered for web pages. A failed open beeps and explains the error in a message box. Tab
// reaches it, and Enter or Space opens it. To assistive technology it is a link with a press
// action.
class CHyperLink : public QLabel {
    Q_OBJECT

public:
    explicit CHyperLink(QWidget* parent = nullptr);
    ~CHyperLink() override;

    // Before attaching, the setters only store their value.
    void SetUrl(const std::string& url);
    // Nothing stands for the platform's hand cursor.
    void SetHoverCursor(std::optional<QCursor> cursor);

    // The attach hook: run by the data exchange once the object has taken the label's place.
    void PreSubclassWindow();

    // Opens url with the shell, else with the registered web page command, and tells done the
    // result, above 32 for success. The shell answers from the event loop: the window goes on
    // answering input while the desktop opens the target.
    static void OpenUrl(const std::string& url, platform::OpenDone done);
    // The default value of a key under the registry's classes root, told to done with the status;
    // the value is empty unless the read succeeds.
    static void ReadRegDefault(const std::string& subkey, platform::QueryDone done);
    // The message a failed open shows: "Unable to open hyperlink:\n\n" and the code's text.
    static std::string OpenErrorMessage(std::int32_t code);

    // The colour the text draws in now: hover, else visited, else the link colour.
    QColor OnCtlColor() const;

protected:
    void OnClicked();
    void OnMouseMove(const QPoint& point);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    class AccessibleLink;

    void FitToText();
    void LoadHandCursor();
    // The end of a click's open, once the shell has answered.
    void OnOpened(std::intptr_t result);
    void ReportOpenError(std::int32_t code);
    // Ends the hover as a modal box comes over the label, and after the box takes the hover
    // state from where the pointer is then.
    void ReleaseHover();
    void FollowPointer();
    void ShowCursor();
    void Redraw();

    QColor m_linkColour{0, 0, 238};
    QColor m_visitedColour{85, 26, 139};
    QColor m_hoverColour{255, 92, 0};
    bool m_hover = false;
    bool m_visited = false;
    std::string m_url;
    QFont m_font;
    std::optional<QCursor> m_cursor;
    CToolTipCtrl m_toolTip;
    bool m_attached = false;
    // A click's open has not answered yet: another click starts nothing.
    bool m_opening = false;
};
