// The accessible interfaces of the board and of its pictures.
#include "BoardAccessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QWindow>

#include "BoardPicture.h"
#include "BoardWidget.h"
#include "CFieldItem.h"
#include "platform/dialogs/ModalGate.h"

namespace {

// The interface of the picture at the index of a list of pictures (a square's chips, the board's
// pictures), or none.
QAccessibleInterface* PictureAt(const std::vector<BoardPicture*>& pictures, int index)
{
    if (index < 0 || index >= static_cast<int>(pictures.size()))
        return nullptr;
    return AccessiblePicture(pictures[static_cast<std::size_t>(index)]);
}

// Where the child's picture stands in the list of pictures, or -1.
int IndexOfPicture(const std::vector<BoardPicture*>& pictures, const QAccessibleInterface* child)
{
    for (std::size_t i = 0; child != nullptr && i < pictures.size(); ++i) {
        if (pictures[i] == child->object())
            return static_cast<int>(i);
    }
    return -1;
}

// A picture as the static window it stands for reads: a square is a picture with a press action,
// its click, as a notify picture control's; a chip or a marker a picture with none.
class AccessibleBoardPicture final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleBoardPicture(BoardPicture* picture)
        : QAccessibleObject(picture)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QWindow* window() const override
    {
        return Picture()->Board()->window()->windowHandle();
    }

    QAccessibleInterface* parent() const override
    {
        if (BoardPicture* square = Picture()->ParentPicture())
            return AccessiblePicture(square);
        return QAccessible::queryAccessibleInterface(Picture()->Board());
    }

    int childCount() const override
    {
        return static_cast<int>(Picture()->Children().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        return PictureAt(Picture()->Children(), index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return IndexOfPicture(Picture()->Children(), child);
    }

    QString text(QAccessible::Text text) const override
    {
        return text == QAccessible::Name ? Picture()->AccessibleName() : QString();
    }

    // Every picture is a picture: a chip or a marker read as a label would be read again, as a
    // loose label of the window, each time the window comes back.
    QAccessible::Role role() const override
    {
        return QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Picture()->IsShown();
        state.disabled = !Board()->isEnabled();
        if (const CFieldItem* square = Square()) {
            state.focusable = true;
            state.focused = Board()->hasFocus() && Board()->FocusSquare() == square->Index();
        }
        return state;
    }

    // A window off the screen has no rectangle.
    QRect rect() const override
    {
        if (!Picture()->IsShown())
            return QRect();
        const QRect rect = Picture()->Rect();
        return QRect(Board()->parentWidget()->mapToGlobal(rect.topLeft()), rect.size());
    }

    QStringList actionNames() const override
    {
        return Pressable() ? QStringList{pressAction()} : QStringList();
    }

    void doAction(const QString& actionName) override
    {
        if (actionName != pressAction() || !Pressable())
            return;
        BoardWidget* board = Board();
        platform::QueueBusPress(*board, board, [board, index = Square()->Index()] { board->ClickSquare(index); });
    }

    QStringList keyBindingsForAction(const QString&) const override
    {
        return {};
    }

private:
    BoardPicture* Picture() const { return static_cast<BoardPicture*>(object()); }
    // A picture's board is the widget that made it.
    BoardWidget* Board() const { return static_cast<BoardWidget*>(Picture()->Board()); }
    CFieldItem* Square() const { return qobject_cast<CFieldItem*>(object()); }
    bool Pressable() const { return Square() != nullptr && Board()->isEnabled(); }
};

// The board as a pane: Qt's own reading of a widget, with the pictures as its children, and the
// framed square as its focus while it has the focus.
class AccessibleBoard final : public QAccessibleWidget {
public:
    explicit AccessibleBoard(BoardWidget* board)
        : QAccessibleWidget(board, QAccessible::Pane)
    {
    }

    int childCount() const override
    {
        return static_cast<int>(Board()->Pictures().size());
    }

    QAccessibleInterface* child(int index) const override
    {
        return PictureAt(Board()->Pictures(), index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return IndexOfPicture(Board()->Pictures(), child);
    }

    QAccessibleInterface* focusChild() const override
    {
        if (!Board()->hasFocus())
            return nullptr;
        CFieldItem* square = Board()->Square(Board()->FocusSquare());
        return square != nullptr ? AccessiblePicture(square) : nullptr;
    }

private:
    BoardWidget* Board() const { return static_cast<BoardWidget*>(widget()); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (className == QLatin1String("BoardWidget") && object->isWidgetType())
        return new AccessibleBoard(static_cast<BoardWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(&Factory), true);
}

QAccessibleInterface* AccessiblePicture(BoardPicture* picture)
{
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(picture))
        return known;
    auto* accessible = new AccessibleBoardPicture(picture);
    QAccessible::registerAccessibleInterface(accessible);
    return accessible;
}

void SendAccessibleEvent(BoardPicture* picture, QAccessible::Event type)
{
    // Without a client on the bus no interface is made for the event.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(AccessiblePicture(picture), type);
    QAccessible::updateAccessibility(&event);
}
