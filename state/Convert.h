#pragma once
// Conversions used everywhere: integer part (floor), storing a floating value
// into an integer (nearest, halves to even), and cutting to k decimals. Values
// that would leave a width are held at its bounds, so no arithmetic overflows.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dorvak {

template <typename Int>
constexpr Int clampTo(long long v) {
    if (v < std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    if (v > std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

template <typename Int>
Int clampTo(double v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(v);
}

inline int16_t clamp16(long long v) { return clampTo<int16_t>(v); }
inline int32_t clamp32(long long v) { return clampTo<int32_t>(v); }

// Round to the nearest integer, halves to even (the default rounding mode).
inline double roundEven(double x) {
    // nearbyint follows the current mode; the program never changes it.
    return std::nearbyint(x);
}

// Store a floating value into a 16-bit integer: nearest, halves to even.
inline int16_t round16(double x) { return clampTo<int16_t>(roundEven(x)); }
inline int32_t round32(double x) { return clampTo<int32_t>(roundEven(x)); }

// Integer part, rounding down, into a width.
inline int16_t floor16(double x) { return clampTo<int16_t>(std::floor(x)); }
inline int32_t floor32(double x) { return clampTo<int32_t>(std::floor(x)); }

// x cut to k decimals: floor(x * 10^k) / 10^k.
inline double cutDecimals(double x, int k) {
    const double scale = std::pow(10.0, k);
    return std::floor(x * scale) / scale;
}

}  // namespace dorvak
