// The drawn pictures inside the program: their resource paths and their registration.
#include "EmbeddedArt.h"

#include <QtGlobal>
#include <string>

#include "PictureTable.h"

// The pictures are compiled into this static library; naming their registration here is what
// links them into the program, and registering once before the first path is asked for is what
// makes ":/zalvora/..." readable. It stands outside any namespace, as Qt's macro requires.
static int RegisterArt()
{
    Q_INIT_RESOURCE(zalvora_art);
    return 0;
}

namespace res {

QString EmbeddedArtPath(const std::string& file)
{
    static const int registered = RegisterArt();
    (void)registered;
    return QStringLiteral(":") + QString::fromUtf8(art::kResourcePrefix) + QStringLiteral("/") +
           QString::fromStdString(file);
}

}  // namespace res
