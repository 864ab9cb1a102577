// Control ids and style bits kept as properties of the widgets; window texts in the widgets'
// own texts.
#include "platform/dialogs/WindowProperties.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QVariant>

#include "platform/controls/StaticPicture.h"
#include "res/DialogTemplate.h"

namespace platform {

namespace {

constexpr const char* kIdProperty = "dlgCtrlId";
constexpr const char* kStyleProperty = "windowStyle";
constexpr const char* kExStyleProperty = "windowExStyle";

bool IsTextStatic(const QWidget* window)
{
    return qobject_cast<const QLabel*>(window) != nullptr &&
           qobject_cast<const StaticPicture*>(window) == nullptr;
}

void ShowText(QWidget* window, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(window)) {
        label->setText(text);  // a picture keeps it, never drawn
    } else if (auto* button = qobject_cast<QAbstractButton*>(window)) {
        button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(window)) {
        group->setTitle(text);
    } else if (auto* edit = qobject_cast<QTextEdit*>(window)) {
        edit->setPlainText(text);
    } else {
        window->setWindowTitle(text);  // kept, never shown, as a list keeps it
    }
}

// The style draws a control's edges from its style bits: a framed control measures its frame
// again and lays out its contents inside it, as setting its frame style makes it do.
void MeasureFrameAgain(QWidget* window)
{
    if (auto* frame = qobject_cast<QFrame*>(window))
        frame->setFrameStyle(frame->frameStyle());
}

}  // namespace

int GetDlgCtrlID(const QWidget* window)
{
    return window->property(kIdProperty).toInt();
}

void SetDlgCtrlID(QWidget* window, int id)
{
    window->setProperty(kIdProperty, id);
}

QWidget* GetDlgItem(const QWidget* dialog, int id)
{
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (GetDlgCtrlID(child) == id)
            return child;
    }
    return nullptr;
}

std::uint32_t GetWindowStyle(const QWidget* window)
{
    return window->property(kStyleProperty).toUInt();
}

void SetWindowStyle(QWidget* window, std::uint32_t windowStyle)
{
    window->setProperty(kStyleProperty, windowStyle);
    if (IsTextStatic(window))
        window->setAttribute(Qt::WA_TransparentForMouseEvents, !HasStyle(windowStyle, style::SS_NOTIFY));
    MeasureFrameAgain(window);
}

std::uint32_t GetWindowExStyle(const QWidget* window)
{
    return window->property(kExStyleProperty).toUInt();
}

void SetWindowExStyle(QWidget* window, std::uint32_t exStyle)
{
    window->setProperty(kExStyleProperty, exStyle);
    MeasureFrameAgain(window);
}

QString GetWindowText(const QWidget* window)
{
    // The widget holds the text: as it shows it, or, where it shows none, as it keeps it.
    if (auto* edit = qobject_cast<const QTextEdit*>(window))
        return edit->toPlainText();
    if (auto* button = qobject_cast<const QAbstractButton*>(window))
        return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(window))
        return group->title();
    if (auto* label = qobject_cast<const QLabel*>(window))
        return label->text();
    return window->windowTitle();
}

void SetWindowText(QWidget* window, const QString& text)
{
    ShowText(window, text);
}

}  // namespace platform
