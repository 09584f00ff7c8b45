#pragma once

// Readable values in failed comparisons of model types.

#include "model/fixed4.h"

#include <QTest>

#include <optional>

namespace tallivo {

inline char* toString(const Fixed4& value)
{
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

} // namespace tallivo

namespace QTest {

template <>
inline char* toString(const std::optional<double>& value)
{
    return value ? qstrdup(QByteArray::number(*value, 'g', 17).constData()) : qstrdup("blank");
}

} // namespace QTest

Q_DECLARE_METATYPE(std::optional<double>)
