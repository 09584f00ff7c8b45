#pragma once

#include "model/cost_tables.h"

#include <QString>

#include <string>
#include <vector>

namespace tallivo {

// A column of the calculation's table after q: the grid and series its values
// come from, and its name before translation.
struct TableColumn {
    const CostGrid* grid;
    int series;
    const char* name;
};

// The columns the calculation filled, in the table's order: total, the total
// without taxes and the tax paid (series 1 and 2 of `taxes`, when given),
// average, the short run's average variable and fixed cost (series 1 and 2 of
// `shortRunAverages`, when given), marginal cost, price, marginal revenue,
// profit. The copied table and the handout's table both have these.
std::vector<TableColumn> TableColumns(const CostTables& tables, const CostGrid* shortRunAverages = nullptr,
                                      const CostGrid* taxes = nullptr);

// A column's name, translated.
QString TableColumnName(const TableColumn& column);

// One cell of TableText at the quantity q, as TableText writes it: empty for a blank.
std::string TableCellText(const TableColumn& column, int q);

// The whole calculation as tab-separated text, one line per quantity from 0
// to the capacity under a header that names the columns the calculation
// filled (TableColumns). Numbers use a full stop and no grouping, whatever
// the locale. The exact four-decimal values show exactly four decimals, from
// their counts at every magnitude (Fixed4Text); averages and a constant
// price, which are doubles, the shortest digits that read back to the same
// double, in plain decimals (PlainDouble). Blank cells stay empty.
std::string TableText(const CostTables& tables, const CostGrid* shortRunAverages = nullptr,
                      const CostGrid* taxes = nullptr);

} // namespace tallivo
