// The accessible interfaces of windowless pictures and of the window that holds their surface.
#include "AccessiblePictures.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWindow>

#include "PictureSurface.h"
#include "WindowlessPicture.h"

namespace {

CPictureSurface* SurfaceOf(const QWidget* window)
{
    return window->findChild<CPictureSurface*>(QString(), Qt::FindDirectChildrenOnly);
}

// A windowless picture as the static window it stands for reads: a picture with a press action,
// which is its click, when it has the notify style (as CStaticPicture's); Qt's plain label
// otherwise.
class AccessiblePicture final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessiblePicture(CWindowlessPicture* picture)
        : QAccessibleObject(picture)
        , m_notify(picture->HasNotify())
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QWindow* window() const override
    {
        return Picture()->Surface()->window()->windowHandle();
    }

    QAccessibleInterface* parent() const override
    {
        if (CWindowlessPicture* parent = Picture()->ParentPicture())
            return QAccessible::queryAccessibleInterface(parent);
        return QAccessible::queryAccessibleInterface(Picture()->Surface()->parentWidget());
    }

    int childCount() const override
    {
        return static_cast<int>(Picture()->Children().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        const auto& children = Picture()->Children();
        if (index < 0 || index >= static_cast<int>(children.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto& children = Picture()->Children();
        for (std::size_t i = 0; child != nullptr && i < children.size(); ++i) {
            if (children[i] == child->object())
                return static_cast<int>(i);
        }
        return -1;
    }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? Picture()->AccessibleName() : QString();
    }

    QAccessible::Role role() const override
    {
        return m_notify ? QAccessible::Graphic : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Picture()->IsShown();
        state.disabled = !Picture()->Surface()->isEnabled();
        return state;
    }

    // A window off the screen has no rectangle.
    QRect rect() const override
    {
        if (!Picture()->IsShown())
            return QRect();
        const QRect rect = Picture()->WindowRect();
        return QRect(Picture()->Surface()->parentWidget()->mapToGlobal(rect.topLeft()), rect.size());
    }

    QStringList actionNames() const override
    {
        return Pressable() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName == pressAction() && Pressable())
            emit Picture()->clicked();
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        return {};
    }

private:
    CWindowlessPicture* Picture() const { return static_cast<CWindowlessPicture*>(object()); }
    bool Pressable() const { return m_notify && Picture()->HasNotify() && Picture()->Surface()->isEnabled(); }

    const bool m_notify;
};

// The window holding a surface reads as Qt reads a dialog or a plain widget, but its children are
// its controls without the surface, followed by the surface's pictures.
class AccessibleSurfaceWindow final : public QAccessibleWidget {
public:
    explicit AccessibleSurfaceWindow(QWidget* window)
        : QAccessibleWidget(window, qobject_cast<QDialog*>(window) != nullptr ? QAccessible::Dialog : QAccessible::Client)
    {
    }

    int childCount() const override
    {
        const Splice splice = Spliced();
        return QAccessibleWidget::childCount() - splice.controlsSkipped + splice.pictures;
    }

    QAccessibleInterface* child(int index) const override
    {
        const Splice splice = Spliced();
        const int controls = QAccessibleWidget::childCount() - splice.controlsSkipped;
        if (index < 0)
            return nullptr;
        if (index < controls)
            return QAccessibleWidget::child(splice.surfaceIndex >= 0 && index >= splice.surfaceIndex ? index + 1 : index);
        if (index - controls >= splice.pictures)
            return nullptr;
        return QAccessible::queryAccessibleInterface(
            splice.surface->Pictures()[static_cast<std::size_t>(index - controls)]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        const Splice splice = Spliced();
        if (splice.surface != nullptr) {
            const auto& pictures = splice.surface->Pictures();
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                if (pictures[i] == child->object())
                    return QAccessibleWidget::childCount() - splice.controlsSkipped + static_cast<int>(i);
            }
        }
        const int index = QAccessibleWidget::indexOfChild(child);
        if (index < 0 || index == splice.surfaceIndex)
            return -1;
        return splice.surfaceIndex >= 0 && index > splice.surfaceIndex ? index - 1 : index;
    }

private:
    struct Splice {
        CPictureSurface* surface = nullptr;
        int surfaceIndex = -1;  // among the window's controls as Qt lists them
        int controlsSkipped = 0;
        int pictures = 0;
    };

    Splice Spliced() const
    {
        Splice splice;
        splice.surface = SurfaceOf(widget());
        if (splice.surface == nullptr)
            return splice;
        splice.surfaceIndex = QAccessibleWidget::indexOfChild(QAccessible::queryAccessibleInterface(splice.surface));
        splice.controlsSkipped = splice.surfaceIndex >= 0 ? 1 : 0;
        splice.pictures = static_cast<int>(splice.surface->Pictures().size());
        return splice;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CWindowlessPicture"))
        return new AccessiblePicture(static_cast<CWindowlessPicture*>(object));
    // Asked for the window's own class, before Qt's interface for a class it derives from.
    if (object->isWidgetType() && className == QLatin1String(object->metaObject()->className())) {
        auto* window = static_cast<QWidget*>(object);
        if (SurfaceOf(window) != nullptr)
            return new AccessibleSurfaceWindow(window);
    }
    return nullptr;
}

}  // namespace

namespace platform {

void InstallPictureAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&Factory), true);
}

}  // namespace platform
