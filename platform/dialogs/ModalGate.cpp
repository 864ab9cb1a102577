// The modal gate: the blocked test, the gated click and the kept selection.
#include "platform/dialogs/ModalGate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QPointer>
#include <memory>

namespace platform {

bool IsBlockedByModal(const QWidget& widget)
{
    // The innermost modal window; the main window itself when it runs modally and nothing is
    // open over it.
    const QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr && modal != widget.window();
}

void ConnectUnblockedClick(QAbstractButton* button, QWidget* window, std::function<void()> command)
{
    // Every click starts with a press: the mouse's, the keyboard's, click()'s and the bus's.
    auto pressBlocked = std::make_shared<bool>(false);
    QObject::connect(button, &QAbstractButton::pressed, window, [button, window, pressBlocked] {
        *pressBlocked = IsBlockedByModal(*window);
        if (*pressBlocked)
            button->setDown(false);
    });
    QObject::connect(button, &QAbstractButton::clicked, window,
                     [window, pressBlocked, command = std::move(command)] {
                         if (!*pressBlocked && !IsBlockedByModal(*window))
                             command();
                     });
}

void QueueBusPress(const QWidget& gated, QObject* context, std::function<void()> click)
{
    if (IsBlockedByModal(gated))
        return;
    QPointer<const QWidget> guard(&gated);
    QMetaObject::invokeMethod(
        context,
        [guard, click = std::move(click)] {
            if (guard != nullptr && !IsBlockedByModal(*guard))
                click();
        },
        Qt::QueuedConnection);
}

void KeepSelectionWhileBlocked(QAbstractItemView& view)
{
    QItemSelectionModel* model = view.selectionModel();
    auto undoing = std::make_shared<bool>(false);
    QObject::connect(model, &QItemSelectionModel::selectionChanged, &view,
                     [&view, model, undoing](const QItemSelection& selected, const QItemSelection& deselected) {
                         if (*undoing || !IsBlockedByModal(view))
                             return;
                         *undoing = true;
                         model->select(selected, QItemSelectionModel::Deselect);
                         model->select(deselected, QItemSelectionModel::Select);
                         *undoing = false;
                     });
}

}  // namespace platform
