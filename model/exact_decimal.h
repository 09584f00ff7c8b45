#pragma once

#include <charconv>
#include <compare>
#include <string_view>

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

// A finite double as digits × 10^exponent from its shortest digits, which
// are the digits typed whenever they were at most 15 significant ones.
struct ShortestDecimal {
    WideInteger digits = 0;
    int exponent = 0;
};

inline ShortestDecimal ShortestDecimalOf(double value)
{
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    ShortestDecimal decimal;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : scientific.substr(0, e)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            decimal.digits = decimal.digits * 10 + (c - '0');
            decimals += afterPoint;
        }
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    if (value < 0)
        decimal.digits = -decimal.digits;
    decimal.exponent = exponent - decimals;
    return decimal;
}

} // namespace tallivo
