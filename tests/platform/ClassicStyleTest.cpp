// What the program's style draws as the classic platform does: a control's edges from its style
// bits, the empty end of a list view's header, and the frame of the default push button.
#include <QFrame>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

#include "ScreenColours.h"
#include "platform/Dialog.h"

namespace {

// The platform's 3D colours and the dialogs' ground.
const QColor kHighlight(255, 255, 255);
const QColor kLight(212, 208, 200);
const QColor kFace(212, 208, 200);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kWhite(255, 255, 255);

QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string Name(const QColor& colour)
{
    return colour.name().toStdString();
}

// The lines of each side, from the outside in.
void ExpectEdges(const QImage& picture, const std::vector<QColor>& topLeft, const std::vector<QColor>& bottomRight,
                 const char* name)
{
    const int w = picture.width();
    const int h = picture.height();
    for (int i = 0; i < static_cast<int>(topLeft.size()); ++i) {
        const QColor expected = topLeft[static_cast<std::size_t>(i)];
        EXPECT_EQ(Name(picture.pixelColor(i, h / 2)), Name(expected)) << name << ": left line " << i;
        EXPECT_EQ(Name(picture.pixelColor(w / 2, i)), Name(expected)) << name << ": top line " << i;
    }
    for (int i = 0; i < static_cast<int>(bottomRight.size()); ++i) {
        const QColor expected = bottomRight[static_cast<std::size_t>(i)];
        EXPECT_EQ(Name(picture.pixelColor(w - 1 - i, h / 2)), Name(expected)) << name << ": right line " << i;
        EXPECT_EQ(Name(picture.pixelColor(w / 2, h - 1 - i)), Name(expected)) << name << ": bottom line " << i;
    }
}

struct EdgeCase {
    const char* name;
    int templateId;
    int controlId;
    std::vector<QColor> topLeft;
    std::vector<QColor> bottomRight;
    QColor contents;  // right inside the edges
};

TEST(ClassicStyleTest, ControlsHaveTheEdgesTheirStyleBitsGive)
{
    // A border becomes a sunken client edge; the card's text box has the modal frame around one.
    const EdgeCase cases[] = {
        {"message list (border)", 102, 1011, {kShadow, kDarkShadow}, {kHighlight, kLight}, kWhite},
        {"holdings list (border)", 102, 1022, {kShadow, kDarkShadow}, {kHighlight, kLight}, kWhite},
        {"card text (modal frame and client edge), read-only on the ground",
         164,
         1020,
         {kLight, kHighlight, kFace, kShadow, kDarkShadow},
         {kDarkShadow, kShadow, kFace, kHighlight, kLight},
         kDialogGround},
    };
    for (const EdgeCase& c : cases) {
        CDialog dialog(c.templateId);
        ASSERT_TRUE(dialog.Create());
        auto* control = qobject_cast<QFrame*>(dialog.GetDlgItem(c.controlId));
        ASSERT_NE(control, nullptr) << c.name;
        if (control->size().isEmpty())
            control->resize(240, 90);  // the main window places its controls itself
        // The contents start inside the edges, which take the control's own rectangle.
        EXPECT_EQ(control->frameWidth(), static_cast<int>(c.topLeft.size())) << c.name;
        const QImage picture = Picture(*control);
        ExpectEdges(picture, c.topLeft, c.bottomRight, c.name);
        const int inside = static_cast<int>(c.topLeft.size());
        EXPECT_EQ(Name(picture.pixelColor(picture.width() - 1 - inside, picture.height() / 2)), Name(c.contents))
            << c.name << ": the contents start right inside the edges";
        EXPECT_EQ(Name(picture.pixelColor(inside, picture.height() / 2)), Name(c.contents)) << c.name;
    }
}

TEST(ClassicStyleTest, TheHeaderGoesOnPastTheLastColumnAsAnEmptySectionOpenAtTheRight)
{
    CDialog main(102);
    ASSERT_TRUE(main.Create());
    auto* holdings = qobject_cast<QTreeWidget*>(main.GetDlgItem(1022));
    ASSERT_NE(holdings, nullptr);
    holdings->setGeometry(118, 123, 240, 150);  // where the main window places it
    holdings->setHeaderLabels({QStringLiteral("Продукт")});
    holdings->header()->resizeSection(0, 60);
    const QImage header = Picture(*holdings->header());
    ASSERT_GT(header.width(), 80);
    const int w = header.width();
    const int h = header.height();
    const int middle = (60 + w) / 2;
    EXPECT_EQ(Name(header.pixelColor(middle, h / 2)), Name(kFace)) << "not the dialog's ground";
    EXPECT_EQ(Name(header.pixelColor(60, h / 2)), Name(kHighlight)) << "its left edge";
    EXPECT_EQ(Name(header.pixelColor(middle, 0)), Name(kHighlight)) << "its top edge";
    EXPECT_EQ(Name(header.pixelColor(middle, h - 1)), Name(kDarkShadow)) << "its bottom edge";
    EXPECT_EQ(Name(header.pixelColor(w - 1, h / 2)), Name(kFace)) << "no right edge";
    EXPECT_EQ(Name(header.pixelColor(59, h / 2)), Name(kDarkShadow)) << "the column's own right edge";
}

TEST(ClassicStyleTest, TheDefaultButtonIsFramedWithItsBevelInsideAndAnyOtherBevelTakesItsWholeRectangle)
{
    // The card's button was built to become the default one and the main window's not; both are
    // drawn by whether they are the default button now.
    for (const auto& [templateId, id] : {std::pair{164, 1}, std::pair{102, 1023}}) {
        CDialog dialog(templateId);
        ASSERT_TRUE(dialog.Create());
        auto* button = qobject_cast<QPushButton*>(dialog.GetDlgItem(id));
        ASSERT_NE(button, nullptr);
        if (button->size().isEmpty())
            button->resize(110, 20);  // the main window places its controls itself
        button->setDefault(true);
        QImage picture = Picture(*button);
        EXPECT_EQ(Name(picture.pixelColor(0, 0)), Name(kDarkShadow)) << templateId << ": the frame";
        EXPECT_EQ(Name(picture.pixelColor(1, 1)), Name(kHighlight)) << templateId << ": the bevel inside it";
        button->setDefault(false);
        picture = Picture(*button);
        EXPECT_EQ(Name(picture.pixelColor(0, 0)), Name(kHighlight)) << templateId << ": the bevel at the edge";
        EXPECT_EQ(Name(picture.pixelColor(picture.width() - 1, picture.height() - 1)), Name(kDarkShadow))
            << templateId;
    }
}

}  // namespace
