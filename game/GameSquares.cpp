// The square table of the board and which squares can be owned.
#include "Game.h"

#include <algorithm>
#include <iterator>

namespace {

struct SquareNames {
    std::uint8_t index;
    const char* product;
    const char* company;  // null: the square keeps its default company, "big group"
};

// In the order the table is written: tax, luck, lottery, staff and service squares, then the
// products by ascending index. The four corners keep the record's defaults.
constexpr SquareNames kSquareNames[] = {
    {3, "tax", nullptr},
    {22, "tax", nullptr},
    {13, "luck", nullptr},
    {33, "luck", nullptr},
    {17, "lottery", nullptr},
    {37, "lottery", nullptr},
    {5, "WebDesigner", "персонал"},
    {15, "C programmer", "персонал"},
    {25, "Perl programmer", "персонал"},
    {35, "Assembler programmer", "персонал"},
    {7, "Горячая линия", "услуги"},
    {27, "Сервис-центр", "услуги"},
    {1, "Mandrake", "Linux"},
    {2, "RedHat", "Linux"},
    {4, "SuSE", "Linux"},
    {6, "Norton Commander", "Symantec"},
    {8, "Norton Antivirus", "Symantec"},
    {9, "Norton Utilities", "Symantec"},
    {11, "Acrobat", "Adobe"},
    {12, "PageMaker", "Adobe"},
    {14, "Photoshop", "Adobe"},
    {16, "Windows ME", "Microsoft"},
    {18, "Windows 2000", "Microsoft"},
    {19, "Windows XP", "Microsoft"},
    {21, "SB 128", "Creative"},
    {23, "SB Live!", "Creative"},
    {24, "SB Audigy Live", "Creative"},
    {26, "GeForce", "GeForce"},
    {28, "GeForce2", "GeForce"},
    {29, "GeForce3", "GeForce"},
    {31, "Duron", "AMD"},
    {32, "Athlon K7", "AMD"},
    {34, "Athlon XP", "AMD"},
    {36, "Celeron", "Intel"},
    {38, "Pentium 4", "Intel"},
    {39, "Xeon", "Intel"},
};

// The corners, the tax, luck and lottery squares: nobody can own them.
constexpr std::uint8_t kUnownable[] = {0, 3, 10, 13, 17, 20, 22, 30, 33, 37};

// Every price on the board is this many dollars per step from the start.
constexpr std::int32_t kPricePerIndex = 15;

}  // namespace

void Game::InitSquareTable()
{
    for (int i = 0; i < kSquareCount; ++i)
        m_squares[i].m_price = kPricePerIndex * i;
    for (const SquareNames& names : kSquareNames) {
        FieldItem& square = m_squares[names.index];
        square.m_productName = names.product;
        if (names.company != nullptr)
            square.m_companyName = names.company;
    }
}

bool Game::IsPurchasable(std::uint8_t index)
{
    if (index >= kSquareCount)
        return false;
    return std::find(std::begin(kUnownable), std::end(kUnownable), index) == std::end(kUnownable);
}
