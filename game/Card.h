// One card of the Fortune or Lottery deck: the text shown and what it does.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct Card {
    std::string text;
    // A change of cash in whole dollars, or for Fortune one of the codes below.
    std::int32_t amount = 0;
};

// Fortune's codes that are never added to cash.
inline constexpr std::int32_t kJailReleaseCard = 666;
inline constexpr std::int32_t kExtraTurnCard = 777;

using Deck = std::array<Card, 10>;
