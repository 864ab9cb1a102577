// The contact sheet: each picture with its label, at 1x and enlarged, packed in rows.
#include "ContactSheet.h"

#include <algorithm>

#include "BlockFont.h"
#include "Utf8.h"

namespace {

// Lays the pictures out in two passes: every entry is measured and given a place first, and only
// then is the sheet created and drawn, because its height depends on where the last row ends. An
// entry is a label above two copies of the picture side by side, the plain one left of the
// enlarged one. Measuring and drawing must agree on these paddings and on the enlargement, or
// entries would overlap.
constexpr int kEnlargement = 4;
constexpr int kSheetWidth = 1600;
constexpr int kPadding = 12;     // around each entry and between its parts
constexpr art::LetterCell kLabelLetters{10, 14};
constexpr art::Rgb kSheetColour{255, 255, 255};
constexpr art::Rgb kLabelColour{0, 0, 0};
// Transparent pixels show a checkerboard of these two greys.
constexpr art::Rgb kCheckLight{204, 204, 204};
constexpr art::Rgb kCheckDark{153, 153, 153};
constexpr int kCheckSquare = 4;

// The artwork is borrowed, so the caller's vector must outlive the entries.
struct Entry {
    const Artwork* artwork;
    Mask label;
    int width;
    int height;
};

Entry MakeEntry(const Artwork& artwork)
{
    Mask label = SetLine(DecodeUtf8(artwork.label), kLabelLetters, 2);
    const int pictures =
        artwork.canvas.Width() + kPadding + artwork.canvas.Width() * kEnlargement;
    // A long label can be wider than the pictures below it. A picture 40 pixels wide needs 40 + 12
    // + 160 = 212.
    const int width = std::max(label.Width(), pictures);
    const int height = label.Height() + kPadding + artwork.canvas.Height() * kEnlargement;
    return {&artwork, std::move(label), width, height};
}

void DrawChecks(Canvas& sheet, int x, int y, int width, int height)
{
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Squares are counted from the picture's own corner: columns 0 to 3 of the top rows
            // are light, 4 to 7 dark, and the order swaps four rows down.
            const bool light = ((column / kCheckSquare) + (row / kCheckSquare)) % 2 == 0;
            sheet.Set(x + column, y + row, Opaque(light ? kCheckLight : kCheckDark));
        }
    }
}

void DrawPicture(Canvas& sheet, const Canvas& picture, int x, int y)
{
    // The checks go down first, since Draw leaves them showing wherever the picture has zero
    // alpha.
    DrawChecks(sheet, x, y, picture.Width(), picture.Height());
    sheet.Draw(picture, x, y);
}

void DrawEntry(Canvas& sheet, const Entry& entry, int x, int y)
{
    for (int row = 0; row < entry.label.Height(); ++row) {
        for (int column = 0; column < entry.label.Width(); ++column) {
            if (entry.label.At(column, row))
                sheet.Set(x + column, y + row, Opaque(kLabelColour));
        }
    }
    const Canvas& picture = entry.artwork->canvas;
    const int top = y + entry.label.Height() + kPadding;
    DrawPicture(sheet, picture, x, top);
    DrawPicture(sheet, picture.Enlarged(kEnlargement), x + picture.Width() + kPadding, top);
}

}  // namespace

Canvas DrawContactSheet(const std::vector<Artwork>& artwork)
{
    // Tallest entries first, so that each row holds entries of about one height.
    std::vector<Entry> entries;
    for (const Artwork& item : artwork)
        entries.push_back(MakeEntry(item));
    // A stable sort keeps pictures of equal height in the order the caller gave them.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.height > b.height; });

    struct Place {
        int x;
        int y;
    };
    std::vector<Place> places;
    int x = kPadding;
    int y = kPadding;
    int rowHeight = 0;
    for (const Entry& entry : entries) {
        // The first test keeps an entry too wide for the sheet from opening a new row when it
        // already starts one. With entries 500 wide, x runs 12, 524, 1036; the third ends at 1548
        // with its padding and fits, and the fourth wraps.
        if (x > kPadding && x + entry.width + kPadding > kSheetWidth) {
            x = kPadding;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += entry.width + kPadding;
        rowHeight = std::max(rowHeight, entry.height);
    }

    // With no artwork this is still a valid blank sheet, 12 + 0 + 12 = 24 pixels high.
    Canvas sheet(kSheetWidth, y + rowHeight + kPadding, Opaque(kSheetColour));
    for (std::size_t i = 0; i < entries.size(); ++i)
        DrawEntry(sheet, entries[i], places[i].x, places[i].y);
    return sheet;
}
