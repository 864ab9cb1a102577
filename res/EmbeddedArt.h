// Where the drawn pictures lie among the embedded resources, and making sure they are registered.
#pragma once

#include <QString>
#include <string>

namespace res {

// The resource path of a file of the picture table, as ":/zalvora/bitmaps/134.png".
QString EmbeddedArtPath(const std::string& file);

}  // namespace res
