// Every picture of the game, drawn from the picture table.
#include "Artwork.h"

#include <algorithm>
#include <stdexcept>

#include "CrossPicture.h"
#include "DiePicture.h"
#include "DollarSign.h"
#include "LetteredPicture.h"
#include "MessageBoxIcon.h"
#include "RoundButton.h"
#include "ScrollArrow.h"

namespace {

// The desktop icons above the icon group's sizes are smoothed from 4 x 4 samples a pixel.
constexpr int kDesktopSamplesPerAxis = 4;

// Only pictures declared with 16 colours are held to the palette; with any other count the
// function returns at once. The label serves to name the picture in the exception.
void CheckColours(const Canvas& canvas, int colours, const std::string& label)
{
    if (colours != 16)
        return;
    for (const Pixel pixel : canvas.Pixels()) {
        // A fully transparent pixel shows no colour, so whatever its other bits hold is not
        // checked.
        if ((pixel >> 24) == 0)
            continue;
        // The pixel's alpha is filled up before the comparison, so a half-transparent pixel is
        // judged by its colour alone: 0x80FF0000 is looked up as 0xFFFF0000.
        const bool standard = std::any_of(
            art::kStandard16Colours.begin(), art::kStandard16Colours.end(),
            [pixel](const art::Rgb& colour) { return Opaque(colour) == (pixel | 0xFF000000u); });
        if (!standard)
            throw std::logic_error(label + " uses a colour outside the standard 16 colours");
    }
}

void AddBitmap(std::vector<Artwork>& artwork, int number, int colours, Canvas canvas)
{
    const std::string label = std::to_string(number);
    // The check comes before the canvas is moved into the list, which leaves the local one without
    // its picture.
    CheckColours(canvas, colours, label);
    artwork.push_back({number, 0, label, std::move(canvas)});
}

void AddIcon(std::vector<Artwork>& artwork, int number, int size, Canvas canvas)
{
    const std::string label = std::to_string(number) + "-" + std::to_string(size);
    // Icons have no colour count of their own and are all held to the 16 colours.
    CheckColours(canvas, 16, label);
    artwork.push_back({number, size, label, std::move(canvas)});
}

Canvas DrawDollarIconImage(int size)
{
    // The icon sizes run from the largest down, so anything below the first gets the small design.
    Canvas image = size < art::kIconSizes[0] ? DrawSmallDollarSign(art::kDollarIcon)
                                             : DrawDollarSign(size, art::kDollarIcon);
    // The small design takes no size and comes out as it is drawn. This check catches an icon size
    // that it does not fit.
    if (image.Width() != size || image.Height() != size)
        throw std::logic_error("no dollar sign drawn for icons of " + std::to_string(size));
    return image;
}

Canvas DrawButtonIconImage(int size)
{
    return size < art::kIconSizes[0] ? DrawThinCross(size, art::kButtonIcon)
                                     : DrawRoundButton(size, art::kButtonIcon);
}

}  // namespace

std::vector<Artwork> DrawAllArtwork()
{
    std::vector<Artwork> artwork;
    for (const art::LetteredBitmap& bitmap : art::kLetteredBitmaps)
        AddBitmap(artwork, bitmap.number, bitmap.colours, DrawLetteredPicture(bitmap));
    for (const art::CrossBitmap& bitmap : art::kCrossBitmaps)
        AddBitmap(artwork, bitmap.number, bitmap.colours, DrawCrossPicture(bitmap));
    for (const art::DieBitmap& die : art::kDieBitmaps)
        AddBitmap(artwork, die.number, art::kDieColourDepth, DrawDiePicture(die));
    // The three tables are merged into one order by number. This has to happen before the icons
    // are added, as they follow the bitmaps in an order of their own.
    std::stable_sort(artwork.begin(), artwork.end(), [](const Artwork& a, const Artwork& b) {
        return a.number < b.number;
    });

    for (const int size : art::kIconSizes)
        AddIcon(artwork, art::kDollarIcon.number, size, DrawDollarIconImage(size));
    for (const int size : art::kIconSizes)
        AddIcon(artwork, art::kButtonIcon.number, size, DrawButtonIconImage(size));
    for (const art::MessageBoxIcon& icon : art::kMessageBoxIcons) {
        const Canvas image = DrawMessageBoxIcon(icon.symbol);
        // One drawing serves for both images. The enlarged one is added first, which keeps the
        // group's largest image in front.
        AddIcon(artwork, icon.number, image.Width() * art::kMessageBoxIconEnlargement,
                image.Enlarged(art::kMessageBoxIconEnlargement));
        AddIcon(artwork, icon.number, image.Width(), image);
    }
    for (const art::ScrollArrow& arrow : art::kScrollArrows) {
        for (const art::ArrowSize size : art::kArrowSizes)
            AddIcon(artwork, arrow.number, size.square, DrawScrollArrow(arrow.direction, size));
    }
    return artwork;
}

Canvas DrawDesktopIcon(int size)
{
    if (size <= 0)
        throw std::invalid_argument("a desktop icon needs a positive size");
    // Sizes that the icon group has are taken from it unchanged, so the desktop shows the same
    // image as the window.
    if (std::find(art::kIconSizes.begin(), art::kIconSizes.end(), size) != art::kIconSizes.end())
        return DrawDollarIconImage(size);
    // Any other size is drawn with smoothing: at 48, each pixel is averaged from 4 x 4 = 16
    // samples.
    return DrawDollarSign(size, art::kDollarIcon, kDesktopSamplesPerAxis);
}
