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

// The text as a static without SS_NOPREFIX draws it: the prefix characters removed.
QString StripMnemonicPrefix(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            ++i;  // the prefix itself is not drawn; "&&" draws one '&'
            if (i == text.size())
                break;
        }
        shown += text[i];
    }
    return shown;
}

// The window text that a prefix static shows as it is: each '&' doubled.
QString WithPrefixesDoubled(const QString& shown)
{
    QString text = shown;
    return text.replace(u'&', QStringLiteral("&&"));
}

bool IsTextStatic(const QWidget* window)
{
    return qobject_cast<const QLabel*>(window) != nullptr &&
           qobject_cast<const CStaticPicture*>(window) == nullptr;
}

void ShowText(QWidget* window, const QString& text)
{
    if (auto* picture = qobject_cast<CStaticPicture*>(window)) {
        picture->setText(text);  // kept, never drawn
    } else if (auto* label = qobject_cast<QLabel*>(window)) {
        const bool noPrefix = HasStyle(GetWindowStyle(window), style::SS_NOPREFIX);
        label->setText(noPrefix ? text : StripMnemonicPrefix(text));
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
    const bool notify = HasStyle(windowStyle, style::SS_NOTIFY);
    if (auto* picture = qobject_cast<CStaticPicture*>(window))
        picture->SetNotify(notify);
    else if (IsTextStatic(window))
        window->setAttribute(Qt::WA_TransparentForMouseEvents, !notify);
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
    if (auto* label = qobject_cast<const QLabel*>(window)) {
        // A prefix static's '&' marks a mnemonic that no label draws: what it shows is spelled
        // so that it shows the same when set again.
        const bool prefix = IsTextStatic(window) && !HasStyle(GetWindowStyle(window), style::SS_NOPREFIX);
        return prefix ? WithPrefixesDoubled(label->text()) : label->text();
    }
    return window->windowTitle();
}

void SetWindowText(QWidget* window, const QString& text)
{
    ShowText(window, text);
}

}  // namespace platform
