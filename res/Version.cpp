// The version block: version numbers and its string table, in the table's order.
#include "Resources.h"

namespace res {

const VersionInfo& Version()
{
    static const VersionInfo version{
        {1, 0, 0, 1},
        {1, 0, 0, 1},
        {
            {QStringLiteral("Comments"), QString()},
            {QStringLiteral("CompanyName"), QString()},
            {QStringLiteral("FileDescription"), QStringLiteral("Zalvora MFC Application")},
            {QStringLiteral("FileVersion"), QStringLiteral("1, 0, 0, 1")},
            {QStringLiteral("InternalName"), QStringLiteral("Zalvora")},
            {QStringLiteral("LegalCopyright"), QStringLiteral("Copyright (C) 2002")},
            {QStringLiteral("LegalTrademarks"), QString()},
            {QStringLiteral("OriginalFilename"), QStringLiteral("Zalvora.EXE")},
            {QStringLiteral("PrivateBuild"), QString()},
            {QStringLiteral("ProductName"), QStringLiteral("Zalvora Application")},
            {QStringLiteral("ProductVersion"), QStringLiteral("1, 0, 0, 1")},
            {QStringLiteral("SpecialBuild"), QString()},
        },
    };
    return version;
}

}  // namespace res
