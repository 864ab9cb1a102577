// The string table.
#include "Resources.h"

#include <array>
#include <utility>

namespace res {

namespace {

const std::array<std::pair<int, const char*>, 2> kStrings{{
    {101, "&About Zalvora..."},  // the About entry of the main window's system menu
    {102, "версия 1.0"},         // the version line of the About box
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
