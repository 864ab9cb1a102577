// The resource catalogue, loaded by number: bitmaps, icons, strings and the version block.
// A number with no resource gives a null result.
//
// Images load without an application object; a QIcon (LoadIcon) needs a QGuiApplication, as
// every Qt pixmap does.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace res {

// The strings the program loads.
inline constexpr int kAboutEntryString = 101;  // the About entry of the main window's system menu

// Bitmaps 130..170: a null image when the number holds none.
QImage LoadBitmap(int number);
// The word or words a bitmap shows, as the player reads them ("СТАРТ", "ПРОПУСК ХОДА", "LiNUX",
// "персонал", the digit of a chip or a shop marker); empty for the dice, the placeholders, the
// mortgage cross and a number that holds no bitmap.
QString BitmapWord(int number);
// Icon groups 128 and 152, each with its 32 x 32 and 16 x 16 images; the platform's own message
// box icons (art::kMessageBoxIcons), with their 32 x 32 and 64 x 64 images: a null icon otherwise.
QIcon LoadIcon(int number);
// One image of an icon group at the given size, loaded once as a bitmap is (16 or 32, 64 for the message box icons, the
// squares of art::kArrowSizes for the scroll arrows); null when there is none.
QImage LoadIconImage(int number, int size);
// Strings 101 and 102: a null string otherwise.
QString LoadString(int number);

// The version block.
struct VersionInfo {
    int fileVersion[4];
    int productVersion[4];
    std::vector<std::pair<QString, QString>> strings;  // key, value, in the table's order
};
const VersionInfo& Version();

}  // namespace res
