#pragma once

#include <bit>
#include <cstdint>

namespace orvessa {

// An extended value in the x87's 80-bit layout: the sign and the 15-bit exponent
// biased by 16383, and the 64-bit significand with its integer bit. Zero and the
// denormals have the exponent 0. Every back-end reads and writes it, so values can
// cross between back-ends and tables and tests can name values exactly.
struct ExtendedBits {
    std::uint64_t significand;
    std::uint16_t signAndExponent;

    bool operator==(const ExtendedBits &) const = default;
    constexpr bool negative() const { return signAndExponent >> 15; }
    constexpr int biasedExponent() const { return signAndExponent & 0x7FFF; }
    // The value is significand * 2^scale().
    constexpr int scale() const;
};

namespace extended_format {
inline constexpr int significandBits = 64;
// The scale of the lowest significand bit: 2^-16445 for a denormal or at the
// smallest normal exponent, 2^16320 at the largest.
inline constexpr int lowestBitScale = -16445;
inline constexpr int highestBitScale = 16320;
} // namespace extended_format

constexpr int ExtendedBits::scale() const {
    const int biased = biasedExponent();
    return biased == 0 ? extended_format::lowestBitScale
                       : biased - 1 + extended_format::lowestBitScale;
}

// significand * 2^scale, negated when `negative`; the value must be exactly
// representable, which holds for every value a back-end produces.
constexpr ExtendedBits exactBits(std::uint64_t significand, int scale, bool negative = false) {
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (significand == 0)
        return {0, sign};
    const int leadingZeros = std::countl_zero(significand);
    significand <<= leadingZeros;
    const int biased = scale - leadingZeros - extended_format::lowestBitScale + 1;
    if (biased >= 1)
        return {significand, static_cast<std::uint16_t>(sign | biased)};
    return {significand >> (1 - biased), sign};
}

} // namespace orvessa
