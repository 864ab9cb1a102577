// One card of the Fortune or Lottery deck: the text shown and what it does; and the draw.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class Runtime;

struct Card {
    std::string text;
    // A change of cash in whole dollars, or for Fortune one of the codes below.
    std::int32_t amount = 0;
};

// Fortune's codes that are never added to cash.
inline constexpr std::int32_t kJailReleaseCard = 666;
inline constexpr std::int32_t kExtraTurnCard = 777;

using Deck = std::array<Card, 10>;

// Draws one card the way every card dialog does when it opens: reseeds the shared generator
// with the current time in seconds, then takes rand() % 10. Two draws in the same second give
// the same card.
Card DrawCard(const Deck& deck, Runtime& runtime);
