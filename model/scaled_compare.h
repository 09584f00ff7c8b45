#pragma once

#include <compare>

namespace tallivo {

using WideInteger = __int128;

// x × 10^s against y, exactly, for |x| and |y| below 2^100: once one side
// passes 2^110 the other, not scaled further, cannot reach it.
inline std::strong_ordering CompareScaled(WideInteger x, int s, WideInteger y)
{
    constexpr WideInteger beyond = WideInteger(1) << 110;
    if (x == 0 || y == 0)
        return x <=> y;
    for (; s > 0; --s) {
        if (x > beyond || x < -beyond)
            return x > 0 ? std::strong_ordering::greater : std::strong_ordering::less;
        x *= 10;
    }
    for (; s < 0; ++s) {
        if (y > beyond || y < -beyond)
            return y > 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        y *= 10;
    }
    return x <=> y;
}

} // namespace tallivo
