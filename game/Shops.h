// Shops on a square: how many it may hold, and the pictures of the marker that shows them.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kMaxShops = 5;

// The marker's pictures by resource number: the rules choose the picture, the resources draw
// it, both by these numbers. The marker of n shops is kNoShopsMarker + n, up to kMaxShops.
inline constexpr int kNoShopsMarker = 164;
inline constexpr int kMortgagedMarker = 170;
