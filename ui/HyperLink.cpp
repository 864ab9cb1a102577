// CHyperLink: colours, hover, cursor, tooltip, fitting to the text, and opening the target.
#include "HyperLink.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPalette>
#include <QStyle>
#include <QtMath>

#include "game/Format.h"
#include "platform/look/DialogFace.h"
#include "platform/dialogs/MessageBox.h"
#include "platform/dialogs/ModalGate.h"
#include "platform/shell/ShellCommandLine.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"

namespace {

// The label's one tool of its tooltip.
constexpr int kToolId = 1;

constexpr const char* kOpenErrorPrefix = "Unable to open hyperlink:\n\n";
constexpr const char* kUnknownErrorFormat = "Unknown Error (%d) occurred.";

struct OpenError {
    std::int32_t code;
    const char* text;
};
constexpr OpenError kOpenErrors[] = {
    {platform::kErrorOutOfResources, "The operating system is out\nof memory or resources."},
    {platform::kSeErrFileNotFound, "The specified file was not found."},
    {platform::kSeErrPathNotFound, "The specified path was not found."},
    {platform::kSeErrAccessDenied, "The operating system denied\naccess to the specified file."},
    {platform::kSeErrOutOfMemory, "There was not enough memory to complete the operation."},
    {platform::kErrorBadFormat, "The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image)."},
    {platform::kSeErrShare, "A sharing violation occurred. "},
    {platform::kSeErrAssocIncomplete, "The filename association is\nincomplete or invalid."},
    {platform::kSeErrDdeTimeout, "The DDE transaction could not\nbe completed because the request timed out."},
    {platform::kSeErrDdeFail, "The DDE transaction failed."},
    {platform::kSeErrDdeBusy,
     "The DDE transaction could not\nbe completed because other DDE transactions\nwere being processed."},
    {platform::kSeErrNoAssoc, "There is no application associated\nwith the given filename extension."},
    {platform::kSeErrDllNotFound, "The specified dynamic-link library was not found."},
};

}  // namespace

// What assistive technology sees of the link: a link named by its text, described by
// its target (the tooltip's text), visited once an open has succeeded, with a press action that
// is the link's click. The press queues the click and returns at once, as a button's does: an
// open that fails shows a box, which must not run inside the bus's call.
class CHyperLink::AccessibleLink final : public QAccessibleWidget {
public:
    explicit AccessibleLink(CHyperLink* link)
        : QAccessibleWidget(link, QAccessible::Link)
    {
    }

    static QAccessibleInterface* Factory(const QString& className, QObject* object)
    {
        if (className != QLatin1String("CHyperLink"))
            return nullptr;
        auto* link = qobject_cast<CHyperLink*>(object);
        return link != nullptr ? new AccessibleLink(link) : nullptr;
    }

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Name && Link()->accessibleName().isEmpty())
            return Link()->text();
        if (text == QAccessible::Description && Link()->accessibleDescription().isEmpty())
            return QString::fromStdString(Link()->m_url);
        return QAccessibleWidget::text(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        state.traversed = Link()->m_visited;
        return state;
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (Link()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        CHyperLink* link = Link();
        if (link->isEnabled())
            platform::QueueBusPress(*link, link, [link] { link->OnClicked(); });
    }

private:
    CHyperLink* Link() const { return static_cast<CHyperLink*>(widget()); }
};

CHyperLink::CHyperLink(QWidget* parent)
    : QLabel(parent)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(&AccessibleLink::Factory), true);
}

CHyperLink::~CHyperLink() = default;

void CHyperLink::SetUrl(const std::string& url)
{
    m_url = url;
    if (m_attached) {
        FitToText();
        m_toolTip.UpdateTipText(QString::fromStdString(m_url), this, kToolId);
    }
}

void CHyperLink::SetHoverCursor(std::optional<QCursor> cursor)
{
    m_cursor = std::move(cursor);
    if (!m_cursor)
        LoadHandCursor();
    ShowCursor();
}

void CHyperLink::PreSubclassWindow()
{
    // The notify style makes the label take the mouse, as it makes a static report its clicks.
    platform::SetWindowStyle(this, platform::GetWindowStyle(this) | style::SS_NOTIFY);
    const QString text = platform::GetWindowText(this);
    if (m_url.empty())
        m_url = text.toStdString();
    if (text.isEmpty())
        platform::SetWindowText(this, QString::fromStdString(m_url));
    m_font = font();
    m_font.setUnderline(true);
    setFont(m_font);
    // A static sees every move of the pointer over it, not only with a button held.
    setMouseTracking(true);
    // Tab reaches the link, after the controls that come before it, so that the keys alone open
    // it; a click gives no focus, as a static's does not.
    setFocusPolicy(Qt::TabFocus);
    m_attached = true;
    FitToText();
    LoadHandCursor();
    ShowCursor();
    m_toolTip.Create(this);
    m_toolTip.AddTool(this, QString::fromStdString(m_url), rect(), kToolId);
}

void CHyperLink::OpenUrl(const std::string& url, platform::OpenDone done)
{
    platform::CurrentShell().ShellExecuteOpen(url, [url, done](std::intptr_t result) {
        if (platform::ShellSucceeded(result)) {
            done(result);
            return;
        }
        // The shell could not open it: run the command registered for web pages with the target.
        ReadRegDefault(platform::kWebPageKey, [url, done, result](long status, const std::string& webPageClass) {
            if (status != platform::kErrorSuccess) {
                done(result);
                return;
            }
            ReadRegDefault(webPageClass + platform::kOpenCommandKey,
                           [url, done, result](long status, const std::string& command) {
                               if (status != platform::kErrorSuccess) {
                                   done(result);
                                   return;
                               }
                               const std::string line = platform::FillPlaceholder(command, url);
                               done(platform::CurrentShell().WinExec(line));
                           });
        });
    });
}

void CHyperLink::ReadRegDefault(const std::string& subkey, platform::QueryDone done)
{
    platform::CurrentShell().RegQueryDefault(subkey, std::move(done));
}

std::string CHyperLink::OpenErrorMessage(std::int32_t code)
{
    for (const OpenError& error : kOpenErrors) {
        if (error.code == code)
            return std::string(kOpenErrorPrefix) + error.text;
    }
    return kOpenErrorPrefix + Format(kUnknownErrorFormat, code);
}

QColor CHyperLink::OnCtlColor() const
{
    if (m_hover)
        return m_hoverColour;
    return m_visited ? m_visitedColour : m_linkColour;
}

void CHyperLink::OnClicked()
{
    // One open at a time: the desktop is still at the last one, which answers for both.
    if (m_opening)
        return;
    m_opening = true;
    // The next move over the label enters the hover state again, and leaving the label ends it.
    m_hover = false;
    // The label may be gone by the time the desktop answers: its dialog closed meanwhile.
    OpenUrl(m_url, [link = QPointer<CHyperLink>(this)](std::intptr_t result) {
        if (!link)
            return;
        link->m_opening = false;
        link->OnOpened(result);
    });
}

void CHyperLink::OnOpened(std::intptr_t result)
{
    m_visited = platform::ShellSucceeded(result);
    if (!m_visited) {
        ReleaseHover();
        platform::MessageBeep();
        ReportOpenError(static_cast<std::int32_t>(result));
        FollowPointer();
    } else {
        update();  // in the visited colour
    }
}

void CHyperLink::OnMouseMove(const QPoint& point)
{
    // The label sees the pointer leave by the leave event, which every desktop sends, X11 and
    // Wayland alike: no grab of the pointer, which Wayland gives only to popups. A move outside
    // still ends the hover, as one comes while a button held down over the label is dragged off.
    const bool inside = rect().contains(point);
    if (m_hover != inside) {
        m_hover = inside;
        Redraw();
    }
}

void CHyperLink::paintEvent(QPaintEvent* /*event*/)
{
    // The label draws its text in the colour of its state and paints no ground of its own.
    QPainter painter(this);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, OnCtlColor());
    int flags = static_cast<int>(alignment());
    // Words are broken only when the line does not fit: a label fitted to its text keeps it on
    // one line, which Qt's wrapping at exactly the text's width would not.
    if (wordWrap() && QFontMetricsF(font()).horizontalAdvance(text()) > contentsRect().width())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(&painter, contentsRect(), flags, colours, isEnabled(), text(), QPalette::WindowText);
}

void CHyperLink::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The face follows the display's scale: the label is fitted again to the face it draws in.
    if (event->type() == QEvent::FontChange)
        FitToText();
}

void CHyperLink::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    OnMouseMove(event->position().toPoint());
}

void CHyperLink::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (m_hover) {
        m_hover = false;
        Redraw();
    }
}

void CHyperLink::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    OnMouseMove(event->position().toPoint());
}

void CHyperLink::mousePressEvent(QMouseEvent* event)
{
    // The click notification of a static comes with the press of the left button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClicked();
    else
        QLabel::mousePressEvent(event);
}

void CHyperLink::keyPressEvent(QKeyEvent* event)
{
    // Enter and Space open the focused link, as they press a focused button; Enter does not
    // reach the dialog's default button.
    const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        event->accept();
        if (!event->isAutoRepeat())
            OnClicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void CHyperLink::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click is no second click.
    event->accept();
}

void CHyperLink::FitToText()
{
    if (!m_attached)
        return;
    const QString text = platform::GetWindowText(this);
    // Whole pixels, rounded up so that the text always fits the control: the extent of the
    // scale-1 face, or of the face drawn at another scale where that one is wider.
    QSize extent;
    for (const QFont& face : {platform::LayoutFont(font()), font()}) {
        extent = extent.expandedTo(
            QSize(qCeil(QFontMetricsF(face).horizontalAdvance(text)), QFontMetrics(face).height()));
    }
    // A left-aligned static, as both links are: it keeps its top-left corner.
    setGeometry(QRect(geometry().topLeft(), extent));
}

void CHyperLink::LoadHandCursor()
{
    // Unless a cursor was set, the pointer over a link is the platform's pointing hand.
    if (!m_cursor)
        m_cursor = QCursor(Qt::PointingHandCursor);
}

void CHyperLink::ReportOpenError(std::int32_t code)
{
    platform::AfxMessageBox(QString::fromStdString(OpenErrorMessage(code)),
                            platform::kMbOk | platform::kMbIconExclamation);
}

void CHyperLink::ReleaseHover()
{
    m_hover = false;
    Redraw();
}

void CHyperLink::FollowPointer()
{
    // A move of the pointer over the label is what enters the hover state; only one over the
    // label itself counts, not one over a window in front of it.
    const QPoint point = mapFromGlobal(QCursor::pos());
    if (isVisible() && rect().contains(point) && QApplication::widgetAt(QCursor::pos()) == this)
        OnMouseMove(point);
}

void CHyperLink::ShowCursor()
{
    if (!m_attached)
        return;
    if (m_cursor)
        setCursor(*m_cursor);
    else
        unsetCursor();
}

void CHyperLink::Redraw()
{
    repaint();
}
