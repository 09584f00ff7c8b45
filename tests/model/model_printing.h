/*
 * Turns model values into text for the messages of failed comparisons. The overloads for the
 * model's own types stand in their namespace, where argument-dependent lookup finds them, while
 * optionals and vectors need specialisations of QTest's template. The strings come from qstrdup
 * because Qt Test frees them with delete[].
 */
#pragma once

// Readable values in failed comparisons of model types.

#include "model/break_even.h"
#include "model/cost_tables.h"
#include "model/fixed4.h"

#include <QTest>

#include <optional>
#include <vector>

namespace tallivo {

inline char* toString(const Fixed4& value)
{
    // A count of 2046360 prints as 204.6360 (count 2046360); the count still tells two values
    // apart when their doubles are equal.
    return qstrdup(QByteArray::number(value.toDouble(), 'f', 4).append(" (count ").append(QByteArray::number(value.count())).append(')').constData());
}

inline char* toString(NumberFailure failure)
{
    switch (failure) {
    case NumberFailure::Overflow: return qstrdup("Overflow");
    case NumberFailure::ZeroToNegativePower: return qstrdup("ZeroToNegativePower");
    case NumberFailure::NotANumber: return qstrdup("NotANumber");
    }
    return qstrdup("?");
}

inline char* toString(Field field)
{
    // Indexed by the enumerator's integer value, so the order here must follow that of Field.
    static const char* const names[] = {"FQuantity", "FPrice",    "XQuantity", "XPrice",        "YQuantity",
                                        "YExponent", "YPrice",    "ZQuantity", "ZExponent",     "ZPrice",
                                        "ConstantPrice", "Intercept", "Slope"};
    return qstrdup(names[static_cast<int>(field)]);
}

} // namespace tallivo

namespace QTest {

template <>
inline char* toString(const std::optional<tallivo::Field>& field)
{
    return field ? tallivo::toString(*field) : qstrdup("no field");
}

template <>
inline char* toString(const std::vector<tallivo::QuantityRun>& runs)
{
    QByteArray text("[");
    for (const tallivo::QuantityRun& run : runs)
        text.append(' ').append(QByteArray::number(run.first)).append("..").append(QByteArray::number(run.last));
    return qstrdup(text.append(" ]").constData());
}

template <>
inline char* toString(const std::optional<double>& value)
{
    // 17 significant digits are enough to tell two different doubles apart.
    return value ? qstrdup(QByteArray::number(*value, 'g', 17).constData()) : qstrdup("blank");
}

} // namespace QTest

Q_DECLARE_METATYPE(std::optional<double>)
