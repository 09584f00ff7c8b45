#pragma once

#include "model/fixed4.h"

#include <QString>

#include <cstdint>
#include <string>

namespace tallivo {

// Number texts that say exactly what the calculation holds. The plain ones
// (for copied tables) use a full stop and no grouping; the grouped ones (for
// sentences a student reads, as the readout writes them) put "," between
// groups of three digits and "." before the decimals, whatever the locale.

// A four-decimal value from its exact count, with exactly four decimals and a
// "-" before a negative value: "-0.5000", "922337203685476.9664", and the
// most negative count "-922337203685477.5808".
std::string Fixed4Text(Fixed4 value);

// As Fixed4Text, grouped: "1,107,844,103.5780".
QString GroupedFixed4(Fixed4 value);

// A finite double rounded from its exact binary value to `decimals` places,
// ties to even, grouped: 1107844103.578 gives "1,107,844,103.5780". A value
// that rounds to zero has no sign: -0.00001 gives "0.0000".
QString GroupedDouble(double value, int decimals = 4);

// A whole number, grouped: 32767 gives "32,767".
QString GroupedInteger(std::int64_t value);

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
