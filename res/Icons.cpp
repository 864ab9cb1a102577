// The icon groups by number: each image on its own, or the group as one icon.
#include "Resources.h"

#include <QPixmap>

#include "PictureImage.h"

namespace res {

QImage LoadIconImage(int number, int size)
{
    return LoadedImage(FindIconPixels(number, size));
}

QIcon LoadIcon(int number)
{
    QIcon icon;
    for (const PicturePixels& picture : EmbeddedIconImages()) {
        if (picture.number == number)
            icon.addPixmap(QPixmap::fromImage(LoadedImage(&picture)));
    }
    return icon;
}

}  // namespace res
