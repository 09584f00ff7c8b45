/*
 * Steps one digit of the number held in a text field by exact decimal arithmetic on digit strings,
 * so a long number loses nothing to a double. StepNumber splits the text into leading blanks,
 * sign, whole part, fraction and tail, and turns the digits into a signed whole count of the last
 * decimal. The caret picks the power of ten, Sum adds the step, and the digits are put back
 * between the untouched head and tail. ReadLeadingNumber is asked before and after, so text that
 * the fields' reader finds too large is neither taken nor produced.
 */
#include "model/number_stepping.h"

#include "model/number_reading.h"

#include <algorithm>
#include <string>

namespace tallivo {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Magnitudes are decimal digit strings, most significant first, without
// leading zeros ("0" for zero); the arithmetic is that of school.
std::string WithoutLeadingZeros(std::string digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : digits.substr(first);
}

int Compare(const std::string& a, const std::string& b)
{
    // A longer string is the larger number, which holds because neither string has leading zeros;
    // at equal length the order of the characters is that of the digits.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return (order > 0) - (order < 0);
}

std::string Add(const std::string& a, const std::string& b)
{
    std::string sum;
    int carry = 0;
    // The loop runs on while a carry is left, which writes the extra leading digit: 95 + 7 gives
    // 2, 0, 1 from the right, so "102".
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
        const int da = i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        const int db = i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        const int d = da + db + carry;
        sum.push_back(char('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(sum.begin(), sum.end());
    return sum;
}

// a - b for a >= b.
std::string Subtract(const std::string& a, const std::string& b)
{
    std::string difference;
    int borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
        // d lies between -10 and 9, so one borrowed ten brings it back to a digit. The borrow must
        // be set before the digit is written, as that line uses it.
        borrow = d < 0;
        difference.push_back(char('0' + d + 10 * borrow));
    }
    std::reverse(difference.begin(), difference.end());
    return WithoutLeadingZeros(difference);
}

// A sign and a magnitude. Zero must be kept non-negative, or the defaulted comparison would take
// "-0" and "0" for two values.
struct Decimal {
    bool negative = false;
    std::string magnitude = "0";

    bool operator==(const Decimal&) const = default;
};

Decimal Sum(const Decimal& a, const Decimal& b)
{
    Decimal sum;
    // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, as Subtract
    // requires, and the larger gives its sign.
    if (a.negative == b.negative) {
        sum = {a.negative, Add(a.magnitude, b.magnitude)};
    } else if (Compare(a.magnitude, b.magnitude) >= 0) {
        sum = {a.negative, Subtract(a.magnitude, b.magnitude)};
    } else {
        sum = {b.negative, Subtract(b.magnitude, a.magnitude)};
    }
    sum.negative = sum.negative && sum.magnitude != "0";
    return sum;
}

bool Reads(const QString& text) { return ReadLeadingNumber(text.toStdString()).has_value(); }

} // namespace

std::optional<SteppedText> StepNumber(const QString& text, qsizetype caret, int units, StepStop stop)
{
    if (!Reads(text))
        return std::nullopt;
    // The positions worked out below are compared with the caret, so it is first brought inside
    // the text.
    caret = std::clamp<qsizetype>(caret, 0, text.size());

    qsizetype pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    const qsizetype signPos = pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    const qsizetype digitsStart = pos;
    std::string integer, fraction;
    while (pos < text.size() && IsDigit(text[pos]))
        integer.push_back(char(text[pos++].unicode()));
    const qsizetype integerEnd = pos;
    const bool point = pos < text.size() && text[pos] == u'.';
    if (point) {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            fraction.push_back(char(text[pos++].unicode()));
    }
    const qsizetype numberEnd = pos;
    // Reads lets text without digits through, since it reads as 0; there is no digit to step in
    // it, so it is refused here.
    if (integer.empty() && fraction.empty())
        return std::nullopt;
    qsizetype next = numberEnd;
    while (next < text.size() && IsBlank(text[next]))
        ++next;
    // A digit after the blanks would belong to the same number for the reader, and so would a
    // point if none came before. "1 .5" is refused, "1.5 kg" is not.
    if (next > numberEnd && next < text.size() && (IsDigit(text[next]) || (text[next] == u'.' && !point)))
        return std::nullopt;

    // The power of ten of the digit stepped.
    const int decimals = int(fraction.size());
    // For "12.5", caret 1 gives place 1 (tens), carets 2 and 3 give 0 (units) and caret 4 gives -1
    // (tenths). The place is never below -decimals, so the count of zeros appended to the step
    // cannot be negative.
    int place = 0;
    if (caret <= digitsStart)
        place = integer.empty() ? -1 : int(integer.size()) - 1;
    else if (caret >= numberEnd)
        place = -decimals;
    else if (caret <= integerEnd)
        place = int(integerEnd - caret);
    else
        place = -int(caret - integerEnd - 1);

    // Both counted in units of the last decimal.
    Decimal value{negative, WithoutLeadingZeros(integer + fraction)};
    value.negative = value.negative && value.magnitude != "0";
    const Decimal step{units < 0, WithoutLeadingZeros(std::to_string(units < 0 ? -(long long)units : (long long)units)
                                                      + std::string(std::size_t(place + decimals), '0'))};
    Decimal result = Sum(value, step);
    // A step that would cross 0 lands on it: 3 less 10 gives 0. A value already negative is kept,
    // which the comparison below then finds unchanged.
    if (stop == StepStop::AtZero && units < 0 && result.negative)
        result = value.negative ? value : Decimal{};
    // A number at its stop is left as it was written.
    if (result == value)
        return SteppedText{text, caret};

    std::string digits = result.magnitude;
    // Leading zeros were dropped, so they are restored until one digit stands before the decimals:
    // "4" with two decimals becomes "004" and is written "0.04".
    if (digits.size() < std::size_t(decimals) + 1)
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    QString number = result.negative ? QStringLiteral("-") : QString();
    number += QString::fromLatin1(digits.substr(0, digits.size() - decimals));
    if (point)
        number += QLatin1Char('.') + QString::fromLatin1(digits.substr(digits.size() - decimals));
    const QString stepped = text.left(signPos) + number + text.mid(numberEnd);
    // The step can push a number with an exponent out of range: "1E308" is read, but its step to
    // "2E308" is not.
    if (!Reads(stepped))
        return std::nullopt;

    const qsizetype newDigitsStart = signPos + (result.negative ? 1 : 0);
    // Counting from the right keeps the caret by its digit when the length changes: "9" with the
    // caret at 1 becomes "10" with the caret at 2. The lower bound matters when digits vanish:
    // "100" stepped down at caret 1 becomes "0", where the count alone would give -1.
    const qsizetype newCaret = caret <= digitsStart ? std::min(caret, newDigitsStart)
                                                    : std::max(newDigitsStart, stepped.size() - (text.size() - caret));
    return SteppedText{stepped, newCaret};
}

} // namespace tallivo
