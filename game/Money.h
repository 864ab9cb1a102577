// Money arithmetic: signed 32-bit whole dollars that wrap around in two's complement.
#pragma once

#include <cstdint>

// The game does no overflow checks on money, so a sum out of range wraps as 32-bit machine
// arithmetic does. Each step is computed in 64 bits and brought back to 32, which C++20 defines
// as reduction modulo 2^32, so no overflow can happen in the language's own arithmetic.
namespace money {

constexpr std::int32_t Add(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::int64_t{a} + b);
}

constexpr std::int32_t Sub(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

constexpr std::int32_t Mul(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(std::int64_t{a} * b);
}

// Abs of the most negative amount stays the most negative amount, as in 32-bit arithmetic.
constexpr std::int32_t Abs(std::int32_t a)
{
    return static_cast<std::int32_t>(a < 0 ? -std::int64_t{a} : std::int64_t{a});
}

// amount × percent / 100: multiplied first, the remainder dropped (truncated toward zero).
constexpr std::int32_t Percent(std::int32_t amount, std::int32_t percent)
{
    return Mul(amount, percent) / 100;
}

}  // namespace money
