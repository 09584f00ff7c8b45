#pragma once

#include "model/fixed4.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <string>

namespace tallivo {

// Number texts that say exactly what the calculation holds, the one writer of
// every number a student reads. The plain ones (for copied tables) use a full
// stop and no grouping. The grouped ones (for the readout, the charts, the
// verdict and the handout) read the same in every locale and never as another
// number: the decimals always follow the full stop the fields read, and the
// digits before it are grouped in threes by GroupSeparator(locale).

// A four-decimal value from its exact count, with exactly four decimals and a
// "-" before a negative value: "-0.5000", "922337203685476.9664", and the
// most negative count "-922337203685477.5808".
std::string Fixed4Text(Fixed4 value);

// The locale's group separator ("," in C and English, U+202F in French,
// U+2019 in Swiss German), except where it is the full stop that the decimals
// follow (German): there, and where a locale has none, U+202F NARROW NO-BREAK
// SPACE. A thin space that does not break keeps a number on one line in a
// wrapped sentence, where U+2009 would let "1" and "000.0000" part as two
// numbers; it is also what French groups with, so the two read alike.
QString GroupSeparator(const QLocale& locale = QLocale());

// As Fixed4Text, grouped: "1,107,844,103.5780" in C.
QString GroupedFixed4(Fixed4 value, const QLocale& locale = QLocale());

// A count of ten-thousandths of any sign that 128 bits hold (such as the
// difference of two four-decimal values), as GroupedFixed4 writes it.
QString GroupedCount(__int128 count, const QLocale& locale = QLocale());

// A finite double rounded from its exact binary value to `decimals` places,
// ties to even, grouped: 1107844103.578 gives "1,107,844,103.5780" in C. A
// value that rounds to zero has no sign: -0.00001 gives "0.0000".
QString GroupedDouble(double value, int decimals = 4, const QLocale& locale = QLocale());

// A whole number, grouped: 32767 gives "32,767" in C.
QString GroupedInteger(std::int64_t value, const QLocale& locale = QLocale());

// A double in the fewest digits that read back to it (PlainDouble), grouped:
// 106.00004 gives "106.00004", 1234567.5 gives "1,234,567.5" in C.
QString GroupedShortest(double value, const QLocale& locale = QLocale());

// A double with the fewest significant digits that read back to the same
// double, in plain decimals: 100000 gives "100000", 0.1 gives "0.1", 1e-7
// gives "0.0000001". An exponent is kept only where plain decimals need more
// than 17 significant digits. The zeros that a whole number needs before its
// point count as significant (they are written and cannot be left out), the
// zeros after the point and before the first digit of a fraction do not; so
// exactly the values whose shortest digits have a decimal exponent of 17 or
// more, |x| >= 1e17, keep one: 1e300 gives "1e+300", 123456789e10 gives
// "1.23456789e+18", while 5e-324 is written out in plain decimals. Infinities
// and NaN give "inf", "-inf" and "nan".
std::string PlainDouble(double value);

} // namespace tallivo
