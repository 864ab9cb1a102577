// What the program's style draws as the classic platform does: a control's edges from its style
// bits, the empty end of a list view's header, the frame of the default push button; and the
// platform's own pictures, as the generator draws them, in place of Qt's: the message boxes'
// icons and the scroll arrows.
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <vector>

#include "ModalScript.h"
#include "ScreenColours.h"
#include "platform/dialogs/Dialog.h"
#include "platform/dialogs/MessageBox.h"
#include "res/PictureTable.h"
#include "tools/artgen/Artwork.h"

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

// The generator's image of a picture group at one size.
const Canvas& Drawn(int number, int size)
{
    static const std::vector<Artwork> artwork = DrawAllArtwork();
    for (const Artwork& item : artwork) {
        if (item.number == number && item.iconSize == size)
            return item.canvas;
    }
    throw std::logic_error("the generator draws no such image");
}

QImage AsImage(const Canvas& canvas)
{
    QImage image(canvas.Width(), canvas.Height(), QImage::Format_ARGB32);
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x)
            image.setPixel(x, y, canvas.At(x, y));
    }
    return image;
}

TEST(ClassicStyleTest, AQuestionBoxShowsTheGeneratorsQuestionIconCrispAtTwiceTheRatio)
{
    QWidget owner;
    owner.show();
    QImage shown;
    QImage doubled;
    ModalScript script;
    script.Then([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        shown = box->iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        // What the box's icon gives a screen at a ratio of 2.
        doubled = box->style()
                      ->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, box)
                      .pixmap(QSize(32, 32), 2.0)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32);
        ModalScript::Press(QMessageBox::No)(modal);
    });
    script.Run([&] { platform::MessageBox(&owner, QStringLiteral("Купить?"), QStringLiteral("Zalvora"), 0x24); });
    const Canvas& question = Drawn(art::kQuestionIcon, art::kMessageBoxIconSize);
    EXPECT_EQ(shown, AsImage(question));
    EXPECT_EQ(doubled, AsImage(question.Enlarged(2)));
}

TEST(ClassicStyleTest, EveryMessageBoxIconIsThePlatformsOwn)
{
    const std::pair<QStyle::StandardPixmap, int> cases[] = {
        {QStyle::SP_MessageBoxQuestion, art::kQuestionIcon},
        {QStyle::SP_MessageBoxWarning, art::kExclamationIcon},
        {QStyle::SP_MessageBoxInformation, art::kInformationIcon},
        {QStyle::SP_MessageBoxCritical, art::kStopIcon},
    };
    for (const auto& [picture, number] : cases) {
        const QImage expected = AsImage(Drawn(number, art::kMessageBoxIconSize));
        EXPECT_EQ(QApplication::style()->standardIcon(picture).pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                  expected)
            << number;
        EXPECT_EQ(QApplication::style()->standardPixmap(picture).toImage().convertToFormat(QImage::Format_ARGB32), expected)
            << number;
    }
}

TEST(ClassicStyleTest, ScrollButtonsShowTheGeneratorsArrowsInTheButtonText)
{
    // A scroll bar of the platform's width: each 16-pixel button holds its arrow in the 8-pixel
    // square four pixels inside it.
    QScrollBar bar(Qt::Vertical);
    bar.setRange(0, 10);
    bar.setValue(5);
    bar.resize(16, 100);
    const QImage picture = Picture(bar);
    const auto expectArrow = [&](art::ArrowDirection direction, QPoint square) {
        const Canvas& arrow = Drawn(art::FindScrollArrow(direction)->number, 8);
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                const QColor expected = (arrow.At(x, y) >> 24) != 0 ? QColor(Qt::black) : kFace;
                ASSERT_EQ(Name(picture.pixelColor(square + QPoint(x, y))), Name(expected)) << x << "," << y;
            }
        }
    };
    expectArrow(art::ArrowDirection::Up, QPoint(4, 4));
    expectArrow(art::ArrowDirection::Down, QPoint(4, 100 - 16 + 4));
}

}  // namespace
