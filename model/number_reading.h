#pragma once

#include "model/fixed4.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace tallivo {

// The lenient reading of every numeric field: blanks, tabs and line feeds are
// dropped wherever they stand, then an optional sign, digits, an optional
// fraction after a full stop and an optional exponent are read from the start;
// the rest of the text is ignored. Text without a digit reads as 0. Only a
// number too large for a double fails ('1E400').
std::expected<double, NumberFailure> ReadLeadingNumber(std::string_view text);

// Reads a number written in the given locale and rounds it to the nearest
// integer, ties to even. By default the locale is C, whatever the user's: the
// decimals follow the full stop that every field reads, so "2.5" is 2 in
// German too, never 25. Empty text, text that is not a number and a result
// outside the 16-bit range fail.
std::expected<std::int16_t, NumberFailure> RoundToInt16(const QString& text,
                                                        const QLocale& locale = QLocale::c());

// The digits of n after "-" when negative, after one blank otherwise: ' 20', '-3'.
std::string SignedText(int n);

// a ^ b for a >= 0: 0 ^ 0 is 1, 0 ^ b is 0 for b > 0 and a failure for b < 0.
inline std::expected<double, NumberFailure> Power(double a, double b)
{
    if (a == 0.0) {
        if (b == 0.0)
            return 1.0;
        if (b > 0.0)
            return 0.0;
        return std::unexpected(NumberFailure::ZeroToNegativePower);
    }
    return std::pow(a, b);
}

} // namespace tallivo
