#pragma once

#include <cmath>
#include <cstdint>
#include <expected>

namespace tallivo {

// Why an arithmetic step could not give a value.
enum class NumberFailure {
    Overflow,            // the result does not fit its type (or is not a finite double)
    ZeroToNegativePower, // 0 ^ b with b < 0
    NotANumber,          // text that holds no number (locale reading only)
};

// An exact decimal with four places: a signed 64-bit count of ten-thousandths.
// Every operation that could leave the 64-bit range reports an overflow instead.
class Fixed4 {
public:
    constexpr Fixed4() = default;

    static constexpr Fixed4 fromCount(std::int64_t count) { return Fixed4(count); }
    // Multiplies by 10,000 and rounds to the nearest count, ties to even.
    static std::expected<Fixed4, NumberFailure> fromDouble(double value);

    constexpr std::int64_t count() const { return m_count; }
    double toDouble() const { return static_cast<double>(m_count) / 10000.0; }

    friend constexpr bool operator==(Fixed4, Fixed4) = default;
    friend constexpr auto operator<=>(Fixed4, Fixed4) = default;

private:
    constexpr explicit Fixed4(std::int64_t count) : m_count(count) {}
    std::int64_t m_count = 0;
};

using Fixed4Result = std::expected<Fixed4, NumberFailure>;

// Sums and differences are exact on the counts. A double taking part is first
// rounded to four decimals, so mixing the two kinds always gives a Fixed4.
// Products with a 16-bit integer are exact; the quotient by one is a double.
// These are inline: the cost tables run them several times for every row.
inline Fixed4Result Fixed4::fromDouble(double value)
{
    const double scaled = value * 10000.0;
    // Below 2^51 in magnitude, adding and removing 1.5 * 2^52 leaves the nearest
    // integer, ties to even, under the default rounding mode. This is the hot
    // path of every table and several times faster than nearbyint.
    constexpr double shifter = 6755399441055744.0; // 1.5 * 2^52
    const double magnitude = std::fabs(scaled);
    if (magnitude < 2251799813685248.0) [[likely]] // 2^51
        return Fixed4(static_cast<std::int64_t>((scaled + shifter) - shifter));
    // From 2^51 to 2^52 a double can still end in .5, and the shift above
    // would lose it; nearbyint rounds it to even. From 2^52 on every double
    // is whole already.
    if (magnitude < 4503599627370496.0) // 2^52
        return Fixed4(static_cast<std::int64_t>(std::nearbyint(scaled)));
    // 2^63 is exact as a double, and every double below it converts without
    // overflow; NaN fails both comparisons.
    constexpr double limit = 9223372036854775808.0;
    if (!(scaled >= -limit && scaled < limit))
        return std::unexpected(NumberFailure::Overflow);
    return Fixed4(static_cast<std::int64_t>(scaled));
}

inline Fixed4Result add(Fixed4 a, Fixed4 b)
{
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a.count(), b.count(), &sum))
        return std::unexpected(NumberFailure::Overflow);
    return Fixed4::fromCount(sum);
}

inline Fixed4Result subtract(Fixed4 a, Fixed4 b)
{
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.count(), b.count(), &difference))
        return std::unexpected(NumberFailure::Overflow);
    return Fixed4::fromCount(difference);
}

inline Fixed4Result add(Fixed4 a, double b)
{
    const auto rounded = Fixed4::fromDouble(b);
    return rounded ? add(a, *rounded) : rounded;
}

inline Fixed4Result add(double a, Fixed4 b)
{
    const auto rounded = Fixed4::fromDouble(a);
    return rounded ? add(*rounded, b) : rounded;
}

inline Fixed4Result subtract(Fixed4 a, double b)
{
    const auto rounded = Fixed4::fromDouble(b);
    return rounded ? subtract(a, *rounded) : rounded;
}

inline Fixed4Result subtract(double a, Fixed4 b)
{
    const auto rounded = Fixed4::fromDouble(a);
    return rounded ? subtract(*rounded, b) : rounded;
}

inline Fixed4Result multiply(Fixed4 a, std::int16_t n)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a.count(), static_cast<std::int64_t>(n), &product))
        return std::unexpected(NumberFailure::Overflow);
    return Fixed4::fromCount(product);
}

inline Fixed4Result multiply(std::int16_t n, Fixed4 a)
{
    return multiply(a, n);
}

inline double divide(Fixed4 a, std::int16_t n)
{
    return a.toDouble() / static_cast<double>(n);
}

} // namespace tallivo
