// Dialogs built from their templates: every control with its id, kind, place, text and style;
// pictures, focus, tab order and the window's frame.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "QtPrinting.h"

#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/DialogUnits.h"
#include "platform/controls/StaticPicture.h"
#include "platform/dialogs/WindowProperties.h"
#include "res/DialogTemplate.h"
#include "res/Resources.h"

namespace {

// Each number must name an existing template, because the test below dereferences the loaded
// template at once.
constexpr int kTemplates[] = {100, 102, 129, 163, 164};

// Gives the exact class name expected for a control. Names are compared as strings because a
// qobject_cast would also accept a derived class.
const char* ExpectedClass(const DialogControl& control)
{
    switch (control.kind) {
    case ControlKind::PushButton: return "QPushButton";
    case ControlKind::GroupBox: return "QGroupBox";
    case ControlKind::ListBox: return "QListWidget";
    case ControlKind::ListView: return "CListCtrl";
    case ControlKind::Edit: return "QTextEdit";
    case ControlKind::Static: {
        // The static's type is a number held in the low bits of the style, not a set of flags, so
        // it is masked out and compared whole.
        const std::uint32_t type = control.style & style::SS_TYPEMASK;
        return type == style::SS_BITMAP || type == style::SS_ICON ? "StaticPicture" : "QLabel";
    }
    }
    // Matches no widget class, so a kind not handled above fails the comparison.
    return "?";
}

// The template's controls in creation order, which the dialog keeps as its children's order.
std::vector<QWidget*> Controls(const CDialog& dialog)
{
    std::vector<QWidget*> controls;
    // Only direct children count: lists and text edits have inner widgets, such as viewports and
    // scroll bars, that are no template controls.
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child that is a window of its own, such as a popup, is not a control either.
        if (!child->isWindow())
            controls.push_back(child);
    }
    return controls;
}

// Walks the template and the built dialog side by side, index by index, so a control created out
// of order fails as surely as one with a wrong property. Expected pixels are computed from the
// dialog's actual font, which keeps the test valid whatever base units that font gives.
TEST(DialogBuildTest, EveryControlHasItsIdKindTextStyleAndPlace)
{
    for (int number : kTemplates) {
        const DialogTemplate& form = *LoadDialogTemplate(number);
        CDialog dialog(number);
        ASSERT_TRUE(dialog.Create());
        // The dialog's units are those of its font, the template's.
        const DialogBaseUnits units = DialogBaseUnitsOf(dialog.font());
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(form.caption)) << number;
        // The template's size is that of the client area. With base units of 6 by 13, 392 by 177
        // dialog units give 392*6/4 = 588 and 177*13/8 = 287.6, rounded to 288 pixels.
        EXPECT_EQ(dialog.size(), DialogUnitsToPixels(units, 0, 0, form.cx, form.cy).size()) << number;

        const std::vector<QWidget*> controls = Controls(dialog);
        // Stops here on a mismatch, because the loop uses one index for both lists.
        ASSERT_EQ(controls.size(), form.controls.size()) << number;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const DialogControl& control = form.controls[i];
            QWidget* widget = controls[i];
            const std::string where = std::to_string(number) + " control " + std::to_string(i);
            EXPECT_STREQ(widget->metaObject()->className(), ExpectedClass(control)) << where;
            EXPECT_EQ(platform::GetDlgCtrlID(widget), control.id) << where;
            EXPECT_EQ(platform::GetWindowStyle(widget), control.style) << where;
            EXPECT_EQ(platform::GetWindowText(widget), QString::fromUtf8(control.text)) << where;
            const QRect rect = DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy);
            // A picture static whose bitmap is null falls to the other branch and must keep the
            // template's rectangle.
            if (auto* picture = qobject_cast<StaticPicture*>(widget); picture && !picture->GetBitmap().isNull()) {
                // A picture static without SS_CENTERIMAGE takes the size of its picture.
                EXPECT_EQ(widget->geometry(), QRect(rect.topLeft(), picture->GetBitmap().size())) << where;
            } else {
                EXPECT_EQ(widget->geometry(), rect) << where;
            }
        }
    }
}

TEST(DialogBuildTest, PicturesShowTheirResources)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    auto* die1 = qobject_cast<StaticPicture*>(main.GetDlgItem(1013));
    auto* die2 = qobject_cast<StaticPicture*>(main.GetDlgItem(1014));
    ASSERT_TRUE(die1 && die2);
    EXPECT_EQ(die1->GetBitmap(), res::LoadBitmap(157));
    EXPECT_EQ(die2->GetBitmap(), res::LoadBitmap(160));
    EXPECT_EQ(die1->size(), QSize(64, 64));

    CDialog about(100);
    ASSERT_TRUE(about.Create());
    // Looked up by class, not by id; findChild returns null if there is none, hence the check
    // before use.
    StaticPicture* icon = about.findChild<StaticPicture*>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetBitmap(), res::LoadIconImage(128, 32));
    EXPECT_EQ(icon->size(), QSize(32, 32));
}

TEST(DialogBuildTest, TextStaticsAlignAndWrapAsTheirStyleSays)
{
    CDialog info(129);
    ASSERT_TRUE(info.Create());
    auto* product = qobject_cast<QLabel*>(info.GetDlgItem(1006));
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_TRUE(product->wordWrap());
    // Plain text keeps Qt from reading markup into a string that happens to look like it.
    EXPECT_EQ(product->textFormat(), Qt::PlainText);
    // A static lets the mouse through to the dialog unless it has SS_NOTIFY.
    EXPECT_TRUE(product->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Adds one bit to the style of a control that already exists: the mouse attribute has to
    // follow later style changes, not just the style at creation.
    platform::SetWindowStyle(product, platform::GetWindowStyle(product) | style::SS_NOTIFY);
    EXPECT_FALSE(product->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST(DialogBuildTest, TheCardEditIsReadOnlyCentredAndWrapsWithoutScrollBars)
{
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    auto* edit = qobject_cast<QTextEdit*>(fortune.GetDlgItem(1020));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Long enough to need more than one line at the edit's width. It is a single paragraph, so its
    // first block holds all the lines counted below.
    platform::SetWindowText(edit, QStringLiteral("Лучший друг настучал в Microsoft о вашей левой копии Windows 3.11."));
    fortune.show();
    // The lines are counted only once the window is on screen and the text has been laid out at
    // its real width.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fortune));
    const QTextBlock block = edit->document()->firstBlock();
    EXPECT_GT(block.layout()->lineCount(), 1) << "the text is not wrapped";
    EXPECT_EQ(edit->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    // Read-only: typing changes nothing.
    QTest::keyClicks(edit, QStringLiteral("xyz"));
    EXPECT_FALSE(edit->toPlainText().contains(QStringLiteral("xyz")));
}

TEST(DialogBuildTest, ListsFollowTheirStyles)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    auto* log = qobject_cast<QListWidget*>(main.GetDlgItem(1011));
    // The list view's class is CListCtrl; this cast succeeds because that class derives from
    // QTreeWidget.
    auto* holdings = qobject_cast<QTreeWidget*>(main.GetDlgItem(1022));
    ASSERT_TRUE(log && holdings);
    EXPECT_EQ(log->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_EQ(log->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(log->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(log->isSortingEnabled());
    EXPECT_EQ(holdings->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_FALSE(holdings->isHeaderHidden());
    EXPECT_FALSE(holdings->rootIsDecorated());
    EXPECT_EQ(holdings->columnCount(), 0) << "the program inserts the columns";
}

// Covers both sides: template 164 marks button 1 as default, while template 102 marks none.
TEST(DialogBuildTest, OnlyADialogWithADefaultButtonHasOne)
{
    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    auto* ok = qobject_cast<QPushButton*>(fortune.GetDlgItem(1));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());

    CDialog main(102);
    ASSERT_TRUE(main.Create());
    // Checked after showing, since focus can give a push button the default look. The first tab
    // stop here is the list 1022, so opening the window must not light up a button.
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    for (QPushButton* button : main.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isDefault()) << button->text().toStdString();
}

TEST(DialogBuildTest, TheFirstTabStopHasTheFocus)
{
    // Pairs of template number and the id expected to have the focus. In 102 that is a list, not a
    // button.
    const std::pair<int, int> cases[] = {{164, 1}, {129, 1}, {100, 1}, {102, 1022}};
    for (const auto& [number, id] : cases) {
        CDialog dialog(number);
        ASSERT_TRUE(dialog.Create());
        dialog.show();
        // Waits for activation, not mere exposure: QApplication::focusWidget() is null while no
        // window of the program has the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(id)) << number;
    }
}

TEST(DialogBuildTest, TabVisitsOnlyTheTabStopsInTemplateOrder)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // The focus starts on 1022, so the first Tab reaches 1023 and the fifth wraps round to 1022.
    const int cycle[] = {1023, 1024, 1025, 1026, 1022};
    for (int id : cycle) {
        // The focused widget is asked for anew at each step, so every key goes to where the
        // previous Tab led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(platform::GetDlgCtrlID(QApplication::focusWidget()), id);
    }
}

TEST(DialogBuildTest, TheMainWindowIsResizableWithAMinimiseBoxAndItsOwnTaskBarEntry)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    const Qt::WindowFlags flags = main.windowFlags();
    // The mask separates the window's type from the hint bits stored in the same flags.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Equal minimum and maximum sizes would fix the window's size, which is how the modal frame
    // below is recognised.
    EXPECT_NE(main.minimumSize(), main.maximumSize());

    CDialog fortune(164);
    ASSERT_TRUE(fortune.Create());
    EXPECT_EQ(fortune.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(fortune.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(fortune.minimumSize(), fortune.maximumSize()) << "a modal frame does not size";
}

TEST(DialogBuildTest, AnUnknownTemplateBuildsNothing)
{
    CDialog dialog(999);
    EXPECT_FALSE(dialog.Create());
    // DoModal must return at once with -1; entering a modal loop here would leave the test waiting
    // with nothing to close.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetDlgItem(1), nullptr);
}

}  // namespace
