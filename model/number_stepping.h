#pragma once

#include <QString>

#include <optional>

namespace tallivo {

// The longest text a number field takes. A pasted 5,000-digit number still
// fits whole, so that the calculation names it in its failure message; a
// field of any script this long is laid out again within a tenth of a second
// at each keystroke (Qt lays out a field's whole text on every change).
inline constexpr int NumberFieldLength = 5000;

// Whether stepping may take a number below 0 (exponents, i and j) or not
// (quantities, prices and the capacity).
enum class StepStop { None, AtZero };

struct SteppedText {
    QString text;
    qsizetype caret = 0;

    bool operator==(const SteppedText&) const = default;
};

// Adds `units` units of one digit of the number a field holds, exactly, in
// decimal digits; the text is read as ReadLeadingNumber reads it.
//
// The digit stepped is the one just left of the caret; the caret just after
// the decimal point steps the units. A caret before the first digit (at the
// start, among leading blanks or after the sign) steps the first digit, and a
// caret after the last digit (in an exponent or in text after the number)
// steps the last digit.
//
// The number is written again as plain digits with as many decimals as it had
// (a trailing point is kept), with "-" when negative and no sign otherwise,
// without leading zeros. Leading blanks and whatever follows the digits (an
// exponent, other text) are kept as they are: "1.5E3" steps to "1.6E3". The
// caret stays on the same digit counted from the right, or on the point; a
// caret before the first digit stays before it.
//
// With StepStop::AtZero a step down stops at 0, and a number already below 0
// is not stepped further down.
//
// Nothing is returned when the text holds no digit where the number starts,
// when a blank stands inside the number (the model reads "1 5" as 15, so
// stepping it as 1 would mislead), or when the text or its result is too large
// for a double.
std::optional<SteppedText> StepNumber(const QString& text, qsizetype caret, int units, StepStop stop);

} // namespace tallivo
