/*
 * Turns fixed-point counts, integers and doubles into text, with the value's digits made first in
 * plain ASCII and the grouping added last. Fixed counts are split by integer division by 10000, so
 * no double takes part; doubles go through std::to_chars, whose output does not depend on the
 * locale. The grouped writers all end in Grouped, which touches the whole part alone and asks
 * GroupSeparator what to insert.
 */
#include "model/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tallivo {

namespace {

// The separator between groups of three digits of the whole part of a plain
// number text (an optional "-", digits, an optional fraction or exponent).
QString Grouped(const std::string& plain, const QLocale& locale)
{
    const QString separator = GroupSeparator(locale);
    const std::size_t digitsFrom = !plain.empty() && plain[0] == '-' ? 1 : 0;
    // The whole part ends at the point or at the exponent, whichever comes first, or at the end of
    // the text if there is neither, so an exponent's digits are not grouped.
    const std::size_t point = std::min(plain.find_first_of(".e"), plain.size());
    QString out = QString::fromLatin1(plain.data(), qsizetype(digitsFrom));
    for (std::size_t i = digitsFrom; i < point; ++i) {
        // A separator goes where a multiple of three digits is still to come, but not before the
        // first digit: "123456" becomes "123,456" and not ",123,456".
        if (i > digitsFrom && (point - i) % 3 == 0)
            out += separator;
        out += QLatin1Char(plain[i]);
    }
    out += QString::fromLatin1(plain.data() + point, qsizetype(plain.size() - point));
    return out;
}

// The digits of a magnitude that 128 bits hold.
std::string Digits(unsigned __int128 magnitude)
{
    // The largest 128-bit magnitude has 39 digits, so 40 places suffice. They are filled from the
    // end, because division yields the last digit first, and the do loop still writes "0" for
    // zero.
    char digits[40];
    char* first = digits + sizeof digits;
    do {
        *--first = char('0' + int(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    return std::string(first, digits + sizeof digits);
}

} // namespace

std::string Fixed4Text(Fixed4 value)
{
    const std::int64_t count = value.count();
    // The magnitude of the most negative count does not fit a signed count.
    const std::uint64_t magnitude = count < 0 ? 0 - static_cast<std::uint64_t>(count) : static_cast<std::uint64_t>(count);
    std::string fraction = std::to_string(magnitude % 10000);
    // The remainder is below 10000, so it has one to four digits and the padding count is never
    // negative: a count of 5 gives "0.0005", not "0.5".
    fraction.insert(0, 4 - fraction.size(), '0');
    std::string text = count < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    text += '.';
    text += fraction;
    return text;
}

QString GroupSeparator(const QLocale& locale)
{
    const QString separator = locale.groupSeparator();
    if (separator.isEmpty() || separator == QLatin1String("."))
        return QStringLiteral("\u202f");
    return separator;
}

QString GroupedFixed4(Fixed4 value, const QLocale& locale)
{
    return GroupedCount(value.count(), locale);
}

QString GroupedCount(__int128 count, const QLocale& locale)
{
    // The count is negated as an unsigned number, so that the most negative 128-bit count also has
    // its magnitude.
    const unsigned __int128 magnitude = count < 0 ? 0 - static_cast<unsigned __int128>(count)
                                                  : static_cast<unsigned __int128>(count);
    std::string fraction = Digits(magnitude % 10000);
    fraction.insert(0, 4 - fraction.size(), '0');
    std::string plain = count < 0 ? "-" : "";
    plain += Digits(magnitude / 10000);
    plain += '.';
    plain += fraction;
    return Grouped(plain, locale);
}

QString GroupedDouble(double value, int decimals, const QLocale& locale)
{
    // The largest double has 309 digits before the point.
    char buffer[320 + 32];
    // Besides the sign, 309 digits and the point, the buffer has room for 41 decimals.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string plain(buffer, result.ptr);
    // The sign is judged after rounding, on the text: -0.00001 to four decimals is "-0.0000",
    // which has no digit but 0 and so loses its "-".
    if (plain[0] == '-' && plain.find_first_not_of("-0.") == std::string::npos)
        plain.erase(0, 1);
    return Grouped(plain, locale);
}

QString GroupedInteger(std::int64_t value, const QLocale& locale)
{
    return Grouped(std::to_string(value), locale);
}

QString GroupedShortest(double value, const QLocale& locale)
{
    // Adding 0 turns -0 into 0: zero has no sign.
    return Grouped(PlainDouble(value + 0.0), locale);
}

std::string PlainDouble(double value)
{
    char buffer[32];
    // Infinities and NaN have no exponent part, which the steps below rely on finding, so they
    // leave first.
    if (!std::isfinite(value)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    // The shortest digits that read back, as d.ddd e±x.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    // At exponent 17 the whole part would take 18 digits, so the scientific form is returned as it
    // is.
    if (exponent >= 17)
        return scientific;

    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.')
            digits += scientific[i];
    std::string plain = negative ? "-" : "";
    // The digits stay the same and the point moves by the exponent. 1e-7 has digits "1" and
    // exponent -7: "0.", six zeros, "1".
    if (exponent < 0) {
        plain += "0.";
        plain.append(std::size_t(-exponent - 1), '0');
        plain += digits;
    } else if (std::size_t(exponent) + 1 >= digits.size()) {
        // The digits end at or before the units, so zeros fill the places up to the point: 1e+05
        // is "1" and five zeros.
        plain += digits;
        plain.append(std::size_t(exponent) + 1 - digits.size(), '0');
    } else {
        // More digits than whole places remain, so the fraction is never empty: 1.2345675e+06
        // splits after seven digits into "1234567.5".
        plain += digits.substr(0, std::size_t(exponent) + 1) + '.' + digits.substr(std::size_t(exponent) + 1);
    }
    return plain;
}

} // namespace tallivo
