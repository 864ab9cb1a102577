// The record of one board square: what it is, who owns it, its price, shops and mortgage.
#pragma once

#include <cstdint>
#include <string>

// Owner numbers that occur in play.
inline constexpr std::int32_t kNoOwner = 0;
inline constexpr std::int32_t kPlayer1Owner = 1;

struct SquareRecord {
    std::int32_t m_owner = 0;  // 0 unowned, 1 player 1, 2 player 2; 3 and 4 have texts only
    std::string m_productName = "some company";
    std::string m_companyName = "big group";
    std::int32_t m_price = 1000;
    std::int32_t m_shops = 0;
    bool m_mortgaged = false;

    // Display text of an owner number.
    static std::string OwnerName(std::uint32_t owner);
};
