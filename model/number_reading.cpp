/*
 * Converts between text and numbers. ReadLeadingNumber is lenient: it drops blanks, takes the
 * longest number at the start, ignores the rest and gives 0 where there is none, failing only on a
 * value too large for a double. RoundToInt16 is strict: the locale must accept the text, and the
 * rounded value must fit 16 bits. SignedText turns an int back into text.
 */
#include "model/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tallivo {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// These are dropped wherever they stand, so "1 2" reads as 12. A carriage return is not among them
// and ends the number.
bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

} // namespace

// " -1 2.5e+x" is first packed to "-12.5e+x"; the exponent has no digit, so the number ends before
// the e and the result is -12.5.
std::expected<double, NumberFailure> ReadLeadingNumber(std::string_view text)
{
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isSkipped(c))
            compact.push_back(c);

    std::size_t pos = 0;
    bool negative = false;
    if (pos < compact.size() && (compact[pos] == '+' || compact[pos] == '-')) {
        negative = compact[pos] == '-';
        ++pos;
    }
    const std::size_t mantissaStart = pos;
    std::size_t digitCount = 0;
    while (pos < compact.size() && isDigit(compact[pos])) {
        ++pos;
        ++digitCount;
    }
    if (pos < compact.size() && compact[pos] == '.') {
        ++pos;
        while (pos < compact.size() && isDigit(compact[pos])) {
            ++pos;
            ++digitCount;
        }
    }
    // Catches an empty text, a lone sign and a lone point. Digits on either side of the point
    // count, so ".5" and "5." go on.
    if (digitCount == 0)
        return 0.0;
    std::size_t end = pos;
    // The exponent belongs to the number only when at least one digit follows.
    if (pos < compact.size() && (compact[pos] == 'e' || compact[pos] == 'E')) {
        std::size_t exponentPos = pos + 1;
        if (exponentPos < compact.size() && (compact[exponentPos] == '+' || compact[exponentPos] == '-'))
            ++exponentPos;
        if (exponentPos < compact.size() && isDigit(compact[exponentPos])) {
            while (exponentPos < compact.size() && isDigit(compact[exponentPos]))
                ++exponentPos;
            end = exponentPos;
        }
    }

    // from_chars never looks at the locale; it takes no leading '+', and
    // "5." is cut to "5" by it, which is the value wanted.
    std::string number = compact.substr(mantissaStart, end - mantissaStart);
    // At least one digit was found, so the text is not empty and front() is valid.
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (ec == std::errc::result_out_of_range) {
        // Out of range is either too large (a failure) or too small (it reads as 0).
        // Tell them apart by the decimal exponent of the leading nonzero digit.
        long long exponent = 0;
        const std::size_t ePos = number.find_first_of("eE");
        if (ePos != std::string::npos) {
            std::size_t i = ePos + 1;
            const bool negativeExponent = number[i] == '-';
            if (number[i] == '+' || number[i] == '-')
                ++i;
            // The cap stops a very long exponent from overflowing the sum, and its size still
            // decides the outcome.
            for (; i < number.size(); ++i)
                exponent = std::min<long long>(exponent * 10 + (number[i] - '0'), 1'000'000'000LL);
            if (negativeExponent)
                exponent = -exponent;
        }
        const std::string_view mantissa(number.data(), ePos == std::string::npos ? number.size() : ePos);
        const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
        const std::size_t firstNonZero = mantissa.find_first_of("123456789");
        // Counts places from the point: 3 for "123.4", -2 for "0.001". So 1e400 gives 400 + 1,
        // above 0, and overflows, while 0.001e-400 gives -402 and reads as 0.
        const long long leading = firstNonZero < point ? static_cast<long long>(point - firstNonZero)
                                                       : -static_cast<long long>(firstNonZero - point - 1);
        if (exponent + leading > 0)
            return std::unexpected(NumberFailure::Overflow);
        magnitude = 0.0;
    } else if (ec != std::errc() || ptr == number.data()) {
        return 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::expected<std::int16_t, NumberFailure> RoundToInt16(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::unexpected(NumberFailure::NotANumber);
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2. The range is
    // tested after rounding, so 32767.4 fits and 32767.5 does not.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::unexpected(NumberFailure::Overflow);
    return static_cast<std::int16_t>(rounded);
}

// The space stands where a minus would, so 5 and -5 come out equally wide; zero gets it too.
std::string SignedText(int n)
{
    const std::string digits = std::to_string(n);
    return n < 0 ? digits : " " + digits;
}

} // namespace tallivo
