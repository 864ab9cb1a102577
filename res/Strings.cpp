// The string table.
#include "Resources.h"

#include <array>
#include <utility>

namespace res {

namespace {

const std::array<std::pair<int, const char*>, 2> kStrings{{
    {kAboutEntryString, "&About Zalvora..."},
    {kVersionString, "версия 1.0"},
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
