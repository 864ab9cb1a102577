// One widget per kind of template control.
#include "platform/controls/ControlFactory.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTextOption>
#include <QTreeWidget>

#include "platform/controls/ListCtrl.h"
#include "platform/controls/ScrollBarFrameAccessible.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/Resources.h"

namespace {

using namespace style;
using platform::HasStyle;

// A static's kind: text placed left, centred or right, an icon or a bitmap.
std::uint32_t StaticType(const DialogControl& control)
{
    return control.style & SS_TYPEMASK;
}

Qt::ScrollBarPolicy ScrollBar(std::uint32_t bits, std::uint32_t flag)
{
    return HasStyle(bits, flag) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

QWidget* CreatePushButton(QWidget* dialog)
{
    auto* button = new QPushButton(dialog);
    // The dialog gives the default look to its BS_DEFPUSHBUTTON button and moves it with the
    // focus (CDialog), as the platform's dialog manager does; Qt's own way of moving it would
    // keep it on the last button focused.
    button->setAutoDefault(false);
    return button;
}

QWidget* CreateGroupBox(QWidget* dialog)
{
    auto* group = new QGroupBox(dialog);
    // A group box is transparent to the mouse: a click inside it goes to the dialog.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    return group;
}

QWidget* CreatePicture(const DialogControl& control, QWidget* dialog)
{
    auto* picture = new StaticPicture(dialog);
    const bool icon = StaticType(control) == SS_ICON;
    picture->SetBitmap(icon ? res::LoadIconImage(control.resource, 32) : res::LoadBitmap(control.resource));
    return picture;
}

// Without SS_CENTERIMAGE the platform sizes a picture static to its picture.
void FitPictureToImage(QWidget* widget, const DialogControl& control)
{
    auto* picture = qobject_cast<StaticPicture*>(widget);
    if (picture == nullptr || HasStyle(control.style, SS_CENTERIMAGE) || picture->GetBitmap().isNull())
        return;
    picture->resize(picture->GetBitmap().size());
}

QWidget* CreateTextStatic(const DialogControl& control, QWidget* dialog)
{
    auto* label = new QLabel(dialog);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);  // SS_LEFT, SS_CENTER and SS_RIGHT break lines at words
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (StaticType(control) == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if (StaticType(control) == SS_RIGHT)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | (HasStyle(control.style, SS_CENTERIMAGE) ? Qt::AlignVCenter : Qt::AlignTop));
    return label;
}

QWidget* CreateListBox(const DialogControl& control, QWidget* dialog)
{
    InstallScrollBarFrameAccessibility();
    // Every row of a list box is one line of the dialog's font, which spares Qt's list asking
    // each row its size; a line wider than the box is clipped at its edge, not elided.
    auto* list = new QListWidget(dialog);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setSelectionMode(HasStyle(control.style, LBS_NOSEL) ? QAbstractItemView::NoSelection
                                                         : QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(ScrollBar(control.style, WS_VSCROLL));
    list->setHorizontalScrollBarPolicy(ScrollBar(control.style, WS_HSCROLL));
    return list;
}

QWidget* CreateListView(const DialogControl& control, QWidget* dialog)
{
    InstallScrollBarFrameAccessibility();
    auto* list = new CListCtrl(dialog);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSortingEnabled(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(HasStyle(control.style, LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                             : QAbstractItemView::ExtendedSelection);
    list->setHeaderHidden(!HasStyle(control.style, LVS_REPORT));
    list->header()->setStretchLastSection(false);
    list->header()->setSectionsMovable(false);
    list->setColumnCount(0);  // the program inserts its columns
    return list;
}

QWidget* CreateEdit(const DialogControl& control, QWidget* dialog)
{
    auto* edit = new QTextEdit(dialog);
    edit->setAcceptRichText(false);
    edit->setReadOnly(HasStyle(control.style, ES_READONLY));
    edit->setVerticalScrollBarPolicy(ScrollBar(control.style, WS_VSCROLL));
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(HasStyle(control.style, ES_MULTILINE) ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    edit->document()->setDocumentMargin(1);
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(HasStyle(control.style, ES_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft);
    edit->document()->setDefaultTextOption(option);
    if (HasStyle(control.style, ES_READONLY)) {
        // A read-only edit is drawn on the dialog's ground, as the platform draws it.
        QPalette palette = edit->palette();
        palette.setBrush(QPalette::Base, palette.brush(QPalette::Window));
        edit->setPalette(palette);
    }
    return edit;
}

Qt::FocusPolicy FocusPolicyOf(const DialogControl& control)
{
    switch (control.kind) {
    case ControlKind::GroupBox:
    case ControlKind::Static:
        return Qt::NoFocus;
    default:
        // A control without WS_TABSTOP still takes the focus when it is clicked.
        return HasStyle(control.style, WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
    }
}

}  // namespace

QWidget* CreateDialogControl(const DialogControl& control, QWidget* dialog, const DialogBaseUnits& units)
{
    const QRect rect = DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
    const std::uint32_t type = StaticType(control);
    QWidget* widget = nullptr;
    switch (control.kind) {
    case ControlKind::PushButton: widget = CreatePushButton(dialog); break;
    case ControlKind::GroupBox: widget = CreateGroupBox(dialog); break;
    case ControlKind::Static:
        widget = (type == SS_BITMAP || type == SS_ICON) ? CreatePicture(control, dialog)
                                                        : CreateTextStatic(control, dialog);
        break;
    case ControlKind::ListBox: widget = CreateListBox(control, dialog); break;
    case ControlKind::ListView: widget = CreateListView(control, dialog); break;
    case ControlKind::Edit: widget = CreateEdit(control, dialog); break;
    }
    widget->setGeometry(rect);
    FitPictureToImage(widget, control);
    platform::SetDlgCtrlID(widget, control.id);
    platform::SetWindowStyle(widget, control.style);
    platform::SetWindowExStyle(widget, control.exStyle);
    platform::SetWindowText(widget, QString::fromUtf8(control.text));
    widget->setFocusPolicy(FocusPolicyOf(control));
    return widget;
}
