#pragma once

// The sentences of the cost model's failures, for the files that form them.

#include "model/cost_tables.h"

#include <QCoreApplication>

#include <expected>
#include <optional>

namespace tallivo::cost_failure_text {

// Every sentence is a whole one in the source, so that a translation can
// order its words freely; the quantity or the number is its %1.
inline QString Tr(const char* sentence)
{
    return QCoreApplication::translate("CostFailure", sentence);
}

inline std::unexpected<CostFailure> Fail(const char* sentence, std::optional<Field> field = std::nullopt)
{
    return std::unexpected(CostFailure{Tr(sentence), field});
}

inline std::unexpected<CostFailure> FailAt(const char* sentence, int q, std::optional<Field> field = std::nullopt)
{
    return std::unexpected(CostFailure{Tr(sentence).arg(q), field});
}

} // namespace tallivo::cost_failure_text
