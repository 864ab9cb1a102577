// The icon groups by number: each image on its own, or the group as one icon.
#include "Resources.h"

#include <QPixmap>

#include "PictureImage.h"
#include "PictureTable.h"

namespace res {

QImage LoadIconImage(int number, int size)
{
    return PictureImage(FindIconPixels(number, size));
}

QIcon LoadIcon(int number)
{
    QIcon icon;
    for (const int size : art::kIconSizes) {
        const QImage image = LoadIconImage(number, size);
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace res
