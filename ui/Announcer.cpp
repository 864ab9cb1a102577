// The window's announcements: the status bar that holds them, its notifications, and when they
// are told.
#include "Announcer.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QWindow>
#include <algorithm>

#include "platform/dialogs/ModalGate.h"

namespace {

// Enough for every text of one handler, and for a reader that reads them a while later.
constexpr std::size_t kKeptNotices = 32;

// Tells a screen reader of a notification just made, by the one event its Qt has for it; beforeBox
// when a box is about to open over the window.
void Tell(QAccessibleInterface* notice, [[maybe_unused]] bool beforeBox)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Orca 48 and later speak an announcement by its text alone, where they say a notification
    // that shows after its role's name ("уведомление"). The notification stays the source: Orca
    // drops every event of one kind that an application sends within a tenth of a second of the
    // one before it, unless it comes from a notification, an alert or a text.
    QAccessibleAnnouncementEvent told(notice, notice->text(QAccessible::Name));
    // Orca 51 ranks a polite announcement below a window's activation, and an assertive one with
    // it, in the order they came: what is told just before a box is heard before the box, as a
    // sighted player sees it, however soon the box follows. (Orca 48 ranks every announcement below
    // the activation, and speaks the box first.)
    if (beforeBox)
        told.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
#else
    // Before 6.8 Qt has no announcement, and Debian 12's Orca 43 none either: it speaks the
    // notification that shows by its name, in the order the events came.
    QAccessibleEvent told(notice, QAccessible::ObjectShow);
#endif
    QAccessible::updateAccessibility(&told);
}

}  // namespace

// One text said: it never changes, and goes when newer ones have taken its place.
class Announcer::Notice final : public QObject {
public:
    Notice(Announcer* announcer, const QString& text)
        : QObject(announcer)
        , m_text(text)
    {
    }

    Announcer* Owner() const { return static_cast<Announcer*>(parent()); }
    const QString& Text() const { return m_text; }

private:
    QString m_text;
};

// A notification in the status bar, named by its text.
class Announcer::AccessibleNotice final : public QAccessibleObject {
public:
    explicit AccessibleNotice(Notice* notice)
        : QAccessibleObject(notice)
    {
    }

    QWindow* window() const override { return Owner()->m_window->windowHandle(); }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Owner()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? static_cast<Notice*>(object())->Text() : QString();
    }

    QAccessible::Role role() const override { return QAccessible::Notification; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

    // It takes no room on the screen.
    QRect rect() const override { return QRect(); }

private:
    Announcer* Owner() const { return static_cast<Notice*>(object())->Owner(); }
};

// The status bar: Qt's reading of the widget, with the notifications as its children.
class Announcer::AccessibleStatus final : public QAccessibleWidget {
public:
    explicit AccessibleStatus(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::StatusBar)
    {
    }

    static QAccessibleInterface* Factory(const QString& className, QObject* object)
    {
        if (className != QLatin1String("Announcer") || !object->isWidgetType())
            return nullptr;
        return new AccessibleStatus(static_cast<Announcer*>(object));
    }

    int childCount() const override { return static_cast<int>(Owner()->m_notices.size()); }

    QAccessibleInterface* child(int index) const override
    {
        const auto& notices = Owner()->m_notices;
        if (index < 0 || index >= static_cast<int>(notices.size()))
            return nullptr;
        return Interface(notices[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& notices = Owner()->m_notices;
        const auto found = std::find_if(notices.begin(), notices.end(),
                                        [child](const Notice* notice) { return child != nullptr && child->object() == notice; });
        return found == notices.end() ? -1 : static_cast<int>(found - notices.begin());
    }

    // A notification's interface, made the first time it is asked for.
    static QAccessibleInterface* Interface(Notice* notice)
    {
        if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(notice))
            return known;
        auto* accessible = new AccessibleNotice(notice);
        QAccessible::registerAccessibleInterface(accessible);
        return accessible;
    }

private:
    Announcer* Owner() const { return static_cast<Announcer*>(widget()); }
};

Announcer::Announcer(QWidget* window)
    : QWidget(window, Qt::Tool)
    , m_window(window)
{
    [[maybe_unused]] static const bool factoryInstalled =
        (QAccessible::installFactory(&AccessibleStatus::Factory), true);
    setObjectName(QStringLiteral("announcer"));
    window->installEventFilter(this);
}

Announcer::~Announcer() = default;

void Announcer::Say(const QString& text)
{
    if (text.isEmpty())
        return;
    m_pending << text;
    QueueFlush();
}

void Announcer::SayPendingNow()
{
    if (CanSpeak())
        Flush(true);
}

void Announcer::SayAfterBox()
{
    if (!m_pending.isEmpty())
        QueueFlush();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    // After the window's own report that it is active again and of its focus, which come in the
    // same turn of the event loop as the activation.
    if (watched == m_window && event->type() == QEvent::WindowActivate && !m_pending.isEmpty())
        QueueFlush();
    return QWidget::eventFilter(watched, event);
}

bool Announcer::CanSpeak() const
{
    return m_window->isActiveWindow() && !platform::IsBlockedByModal(*m_window);
}

void Announcer::QueueFlush()
{
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(this, [this] {
        m_flushQueued = false;
        if (CanSpeak())
            Flush(false);
    }, Qt::QueuedConnection);
}

void Announcer::Flush(bool beforeBox)
{
    const QStringList texts = std::exchange(m_pending, {});
    for (const QString& text : texts) {
        auto* notice = new Notice(this, text);
        m_notices.push_back(notice);
        if (m_notices.size() > kKeptNotices) {
            delete m_notices.front();
            m_notices.pop_front();
        }
        // Without a client on the bus no interface is made for the event.
        if (QAccessible::isActive())
            Tell(AccessibleStatus::Interface(notice), beforeBox);
    }
}
