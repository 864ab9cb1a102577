// The board's forty squares as data: what kind of square each is, and the names it carries.
#pragma once

#include <array>
#include <cstddef>

inline constexpr int kSquareCount = 40;

// What a square does when player 1 lands on it.
enum class SquareKind {
    Start,        // the corner the ring starts from
    EmptyCorner,  // nothing happens
    Jail,         // locks player 1 in
    SkipTurn,     // the computer takes a second turn
    Tax,          // a part of the holdings goes
    Fortune,      // a Fortune card ("luck")
    Lottery,      // a Lottery ticket
    Ownable,      // a product, a member of staff or a service: bought, charged for, built on
};

struct SquareEntry {
    SquareKind kind;
    const char* product;  // null: the record's default product name
    const char* company;  // null: the record's default company, "big group"
};

// By index, from the start round the ring. The company is the group a square belongs to.
inline constexpr std::array<SquareEntry, kSquareCount> kSquareTable{{
    {SquareKind::Start, nullptr, nullptr},
    {SquareKind::Ownable, "Mandrake", "Linux"},
    {SquareKind::Ownable, "RedHat", "Linux"},
    {SquareKind::Tax, "tax", nullptr},
    {SquareKind::Ownable, "SuSE", "Linux"},
    {SquareKind::Ownable, "WebDesigner", "персонал"},
    {SquareKind::Ownable, "Norton Commander", "Symantec"},
    {SquareKind::Ownable, "Горячая линия", "услуги"},
    {SquareKind::Ownable, "Norton Antivirus", "Symantec"},
    {SquareKind::Ownable, "Norton Utilities", "Symantec"},
    {SquareKind::EmptyCorner, nullptr, nullptr},
    {SquareKind::Ownable, "Acrobat", "Adobe"},
    {SquareKind::Ownable, "PageMaker", "Adobe"},
    {SquareKind::Fortune, "luck", nullptr},
    {SquareKind::Ownable, "Photoshop", "Adobe"},
    {SquareKind::Ownable, "C programmer", "персонал"},
    {SquareKind::Ownable, "Windows ME", "Microsoft"},
    {SquareKind::Lottery, "lottery", nullptr},
    {SquareKind::Ownable, "Windows 2000", "Microsoft"},
    {SquareKind::Ownable, "Windows XP", "Microsoft"},
    {SquareKind::Jail, nullptr, nullptr},
    {SquareKind::Ownable, "SB 128", "Creative"},
    {SquareKind::Tax, "tax", nullptr},
    {SquareKind::Ownable, "SB Live!", "Creative"},
    {SquareKind::Ownable, "SB Audigy Live", "Creative"},
    {SquareKind::Ownable, "Perl programmer", "персонал"},
    {SquareKind::Ownable, "GeForce", "GeForce"},
    {SquareKind::Ownable, "Сервис-центр", "услуги"},
    {SquareKind::Ownable, "GeForce2", "GeForce"},
    {SquareKind::Ownable, "GeForce3", "GeForce"},
    {SquareKind::SkipTurn, nullptr, nullptr},
    {SquareKind::Ownable, "Duron", "AMD"},
    {SquareKind::Ownable, "Athlon K7", "AMD"},
    {SquareKind::Fortune, "luck", nullptr},
    {SquareKind::Ownable, "Athlon XP", "AMD"},
    {SquareKind::Ownable, "Assembler programmer", "персонал"},
    {SquareKind::Ownable, "Celeron", "Intel"},
    {SquareKind::Lottery, "lottery", nullptr},
    {SquareKind::Ownable, "Pentium 4", "Intel"},
    {SquareKind::Ownable, "Xeon", "Intel"},
}};

// Whether index is a square of the board that can be owned: neither a corner, nor a tax, luck or
// lottery square.
constexpr bool IsPurchasable(int index)
{
    return index >= 0 && index < kSquareCount &&
           kSquareTable[static_cast<std::size_t>(index)].kind == SquareKind::Ownable;
}
