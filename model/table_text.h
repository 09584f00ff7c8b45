#pragma once

#include "model/cost_tables.h"

#include <string>

namespace tallivo {

// The whole calculation as tab-separated text, one line per quantity from 0
// to the capacity under a header that names the columns the calculation
// filled. Numbers use a full stop and no grouping, whatever the locale. The
// exact four-decimal values show exactly four decimals, from their counts at
// every magnitude (Fixed4Text); averages and a constant price, which are
// doubles, the shortest digits that read back to the same double, in plain
// decimals (PlainDouble). Blank cells stay empty.
// The short run's average variable and fixed cost (series 1 and 2 of
// `shortRunAverages`, when given) follow the average cost, written as it is.
std::string TableText(const CostTables& tables, const CostGrid* shortRunAverages = nullptr);

} // namespace tallivo
