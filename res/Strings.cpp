// The string table.
#include "Resources.h"

#include <array>
#include <utility>

namespace res {

namespace {

const std::array<std::pair<int, const char*>, 1> kStrings{{
    {kAboutEntryString, "&About Zalvora..."},
}};

}  // namespace

QString LoadString(int number)
{
    for (const auto& [id, text] : kStrings) {
        if (id == number)
            return QString::fromUtf8(text);
    }
    return QString();
}

}  // namespace res
