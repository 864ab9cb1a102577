// The list box's row delegate: a row drawn from its image has the pixels of the row painted by
// Qt's own delegate, on every kind of surface; an image is drawn once and used for as long as the
// row looks the same, and never for a row that looks different; sizes are Qt's.
#include <QIcon>
#include <QListWidgetItem>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ListBox.h"
#include "platform/RowImageDelegate.h"

// Named, as the suites are built as one unit.
namespace rowimagetest {

// Long enough to need cutting in the look that is only 120 pixels wide.
const QString kLine = QStringLiteral("Вы заплатили 5% налог в сумме $61 с ваших $1220 владений");

// A list box that lends its rows, its font and its ground to the options.
class Rows {
public:
    // Row 0 holds the long line and row 1 a shorter one. The tests refer to the rows by these
    // numbers, and a row added later becomes row 2.
    Rows()
    {
        m_list.resize(300, 60);
        m_list.addItem(kLine);
        m_list.addItem(QStringLiteral("Вы двигаетесь на 7 позиций"));
    }

    QModelIndex Row(int row) const { return m_list.model()->index(row, 0); }
    CListBox& List() { return m_list; }

    // The options the view gives a row at rect, in the given state.
    QStyleOptionViewItem Option(const QRect& rect, QStyle::State state = QStyle::State_Enabled) const
    {
        QStyleOptionViewItem option;
        // Fills in palette, direction, state and rectangle from the list, so it has to come before
        // the lines that set some of these again.
        option.initFrom(&m_list);
        // Qt's delegate takes the style it draws with from this widget, so both delegates draw in
        // the list's style.
        option.widget = &m_list;
        option.font = m_list.font();
        option.rect = rect;
        // Replaces the state taken from the list instead of adding to it. State_None therefore
        // really gives a disabled row, although the list is enabled.
        option.state = state;
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.decorationSize = QSize(16, 16);
        option.decorationPosition = QStyleOptionViewItem::Left;
        option.textElideMode = Qt::ElideRight;
        option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
        return option;
    }

private:
    CListBox m_list;
};

struct Surface {
    const char* name;
    QImage::Format format;
    // Pixels of the image to one unit of the painter, each way.
    qreal ratio;
};

const Surface kSurfaces[] = {
    {"the screen's", QImage::Format_RGB32, 1},
    {"a translucent image", QImage::Format_ARGB32_Premultiplied, 1},
    {"the screen's at twice the pixels", QImage::Format_RGB32, 2},
    {"a translucent image at twice the pixels", QImage::Format_ARGB32_Premultiplied, 2},
};

// A surface with the list's ground, and what the delegate paints on it.
QImage Paint(const Surface& surface, const std::function<void(QPainter&)>& paint)
{
    // The size counts real pixels: at a ratio of 2 the image is 640 by 80, while the painter still
    // works in 320 by 40, so the same rectangles fit on every surface.
    QImage image(QSize(320, 40) * surface.ratio, surface.format);
    image.setDevicePixelRatio(surface.ratio);
    // Both delegates start from the same opaque ground. On the translucent format this matters as
    // well, since the text is blended with what is already there.
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// What the tests vary about a row: its place and size, its state, its text by way of the row
// number, and its direction.
struct Look {
    const char* name;
    QRect rect;
    QStyle::State state;
    int row;
    Qt::LayoutDirection direction;
};

// No two of these may look the same, since the test expects exactly one image for each entry. A
// new entry that differed from another only in its place would share that one's image and upset
// the count.
const Look kLooks[] = {
    {"a plain row", QRect(3, 7, 290, 13), QStyle::State_Enabled, 0, Qt::LeftToRight},
    {"a row cut short by its width", QRect(3, 7, 120, 13), QStyle::State_Enabled, 0, Qt::LeftToRight},
    {"a selected row", QRect(3, 7, 290, 13), QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_Active, 0,
     Qt::LeftToRight},
    {"a selected row of an inactive window", QRect(3, 7, 290, 13), QStyle::State_Enabled | QStyle::State_Selected, 0,
     Qt::LeftToRight},
    {"a disabled row", QRect(3, 7, 290, 13), QStyle::State_None, 1, Qt::LeftToRight},
    {"a row right to left", QRect(3, 7, 290, 13), QStyle::State_Enabled, 1, Qt::RightToLeft},
    {"a taller row lower down", QRect(11, 20, 200, 17), QStyle::State_Enabled, 1, Qt::LeftToRight},
};

// Each look is painted by Qt's delegate and by ours on equal surfaces, and the two images have to
// match in every pixel. The count of images at the end shows that the second round really used the
// kept ones.
TEST(RowImageDelegate, RowsFromImagesHaveThePixelsOfRowsPaintedByQt)
{
    Rows rows;
    for (const Surface& surface : kSurfaces) {
        // One delegate for every look, so that each look is drawn after the others' images.
        CRowImageDelegate ours;
        // The first round draws the images, the second has to find them all again after the other
        // looks have been drawn in between.
        for (int pass = 0; pass < 2; ++pass) {
            for (const Look& look : kLooks) {
                SCOPED_TRACE(std::string(look.name) + " on " + surface.name + (pass == 0 ? "" : ", again"));
                QStyleOptionViewItem option = rows.Option(look.rect, look.state);
                // Option takes the direction from the list, so a look that runs right to left has
                // to set it here.
                option.direction = look.direction;
                const QModelIndex index = rows.Row(look.row);
                QStyledItemDelegate qt;
                const QImage expected = Paint(surface, [&](QPainter& painter) { qt.paint(&painter, option, index); });
                const QImage drawn = Paint(surface, [&](QPainter& painter) { ours.paint(&painter, option, index); });
                EXPECT_EQ(drawn, expected);
            }
        }
        // Seven looks painted twice make fourteen rows but seven images. The delegate is new for
        // each surface, so its count covers this surface alone.
        EXPECT_EQ(ours.ImagesDrawn(), static_cast<int>(std::size(kLooks))) << "each look is drawn once";
    }
}

// The sequence matters: each expected number is the running total of images so far, so a line
// added or moved changes the numbers after it.
TEST(RowImageDelegate, ARowIsDrawnOnceForAsLongAsItLooksTheSame)
{
    Rows rows;
    CRowImageDelegate ours;
    const Surface& screen = kSurfaces[0];
    // Paints one row and gives back the delegate's total so far, not the number for this row. The
    // painted surface itself is thrown away.
    const auto paint = [&](const QStyleOptionViewItem& option, int row) {
        Paint(screen, [&](QPainter& painter) { ours.paint(&painter, option, rows.Row(row)); });
        return ours.ImagesDrawn();
    };
    const QStyleOptionViewItem plain = rows.Option(QRect(0, 0, 290, 13));
    EXPECT_EQ(paint(plain, 0), 1);
    EXPECT_EQ(paint(plain, 0), 1) << "the same row again";
    QStyleOptionViewItem elsewhere = plain;
    // Moves the rectangle without changing its size, so the look stays the same and the total
    // stays at 1.
    elsewhere.rect.moveTo(7, 20);
    EXPECT_EQ(paint(elsewhere, 0), 1) << "the same row at another place";
    EXPECT_EQ(paint(plain, 1), 2) << "another text";
    QStyleOptionViewItem narrower = plain;
    // The width alone goes from 290 to 200. It decides where the text is cut, so the image for the
    // wider row cannot serve.
    narrower.rect.setWidth(200);
    EXPECT_EQ(paint(narrower, 0), 3) << "a narrower row";
    QStyleOptionViewItem bold = plain;
    bold.font.setBold(true);
    EXPECT_EQ(paint(bold, 0), 4) << "another font";
    // The row number and the options are as before, so an image found by the row number alone
    // would show the old text here.
    rows.List().item(0)->setText(kLine + QStringLiteral("!"));
    EXPECT_EQ(paint(plain, 0), 5) << "the row's text changed";
    // Row 1 had so far been drawn only at the full width, so this is a new look and the sixth
    // image.
    EXPECT_EQ(paint(narrower, 1), 6);
    // This look was the second image drawn, and four others have been made since, so the delegate
    // must keep more than the latest few.
    EXPECT_EQ(paint(plain, 1), 6) << "a row drawn before is still kept";
}

// For these rows our delegate has to make no image at all and still give Qt's pixels. Each case
// starts with a new delegate, so a count of zero speaks for that case alone.
TEST(RowImageDelegate, RowsNoImageCanStandForArePaintedByQtThemselves)
{
    Rows rows;
    // This becomes row 2, and the list owns the item from here on.
    rows.List().addItem(new QListWidgetItem(QIcon(QPixmap(8, 8)), kLine));
    // Gives row 1 its own text colour, which comes from the item and not from the options.
    rows.List().item(1)->setForeground(Qt::red);
    const Surface& screen = kSurfaces[0];
    const QRect place(3, 7, 290, 13);
    // A case can change the options, the painter or neither; where both functions do nothing, the
    // row number alone makes the case.
    struct Case {
        const char* name;
        int row;
        std::function<void(QStyleOptionViewItem&)> option;
        std::function<void(QPainter&)> painter;
    };
    const Case cases[] = {
        {"the focused row, whose dotted frame keeps to the surface", 0,
         [](QStyleOptionViewItem& option) { option.state |= QStyle::State_HasFocus; }, [](QPainter&) {}},
        {"an alternate row, whose shade is under it", 0,
         [](QStyleOptionViewItem& option) { option.features |= QStyleOptionViewItem::Alternate; }, [](QPainter&) {}},
        {"a row with a colour of its own", 1, [](QStyleOptionViewItem&) {}, [](QPainter&) {}},
        {"a row with an icon", 2, [](QStyleOptionViewItem&) {}, [](QPainter&) {}},
        {"a row scaled by a fraction", 0, [](QStyleOptionViewItem&) {}, [](QPainter& painter) { painter.scale(1.5, 1.5); }},
        {"a row half across a pixel", 0, [](QStyleOptionViewItem&) {},
         [](QPainter& painter) { painter.translate(0.5, 0); }},
        {"a row drawn faintly", 0, [](QStyleOptionViewItem&) {}, [](QPainter& painter) { painter.setOpacity(0.5); }},
        {"a row many times as wide as the list, mostly out of sight", 0,
         [](QStyleOptionViewItem& option) { option.rect.setWidth(option.rect.width() * 10); }, [](QPainter&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRowImageDelegate ours;
        QStyledItemDelegate qt;
        // Made anew for each case, so a state or feature added by one does not carry over to the
        // next.
        QStyleOptionViewItem option = rows.Option(place);
        c.option(option);
        const QModelIndex index = rows.Row(c.row);
        const QImage expected = Paint(screen, [&](QPainter& painter) {
            // The painter is changed before the row is painted, and in the same way for both
            // delegates, so the two images differ only by who painted them.
            c.painter(painter);
            qt.paint(&painter, option, index);
        });
        const QImage drawn = Paint(screen, [&](QPainter& painter) {
            c.painter(painter);
            ours.paint(&painter, option, index);
        });
        // Equal pixels alone would not tell whether an image was used, so the count is checked as
        // well.
        EXPECT_EQ(ours.ImagesDrawn(), 0);
        EXPECT_EQ(drawn, expected);
    }
}

TEST(RowImageDelegate, ARowsSizeIsQtsWhateverItsTextAndFont)
{
    Rows rows;
    CRowImageDelegate ours;
    QStyledItemDelegate qt;
    QStyleOptionViewItem option = rows.Option(QRect());
    // The dialog's face comes in one size only; another face is measured differently.
    QFont large(QStringLiteral("DejaVu Sans"));
    large.setPixelSize(24);
    // If both fonts had the same height, a size wrongly kept from the other font could pass
    // unnoticed.
    ASSERT_NE(QFontMetrics(large).height(), QFontMetrics(option.font).height());
    // The first font comes back after the large one, and within each font row 0 comes back after
    // row 1. A size remembered without regard to font or text would give a wrong answer on one of
    // these returns.
    for (const QFont& font : {option.font, large, option.font}) {
        option.font = font;
        for (int row : {0, 1, 0}) {
            EXPECT_EQ(ours.sizeHint(option, rows.Row(row)), qt.sizeHint(option, rows.Row(row)))
                << "row " << row << " in " << font.family().toStdString();
        }
    }
    // The size of this row has been asked for before, so a remembered one must not outlive the old
    // text.
    rows.List().item(1)->setText(kLine + kLine);
    EXPECT_EQ(ours.sizeHint(option, rows.Row(1)), qt.sizeHint(option, rows.Row(1))) << "after its text changed";
}

}  // namespace rowimagetest
