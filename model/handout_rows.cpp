/*
 * Chooses which quantities a printed table shows and turns the cost grids into rows of localized
 * text. HandoutQuantities yields a sorted list, which can be passed to HandoutTable as its rows;
 * one column list there drives both header and cells, so the two stay aligned.
 */
#include "model/handout_rows.h"

#include "model/number_text.h"
#include "model/table_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace tallivo {

bool HandoutListsEveryQuantity(int capacity)
{
    return capacity <= HandoutFullTableLimit;
}

std::vector<int> HandoutQuantities(int capacity, std::span<const int> keyQuantities)
{
    std::vector<int> quantities;
    if (capacity < 0)
        return quantities;
    if (HandoutListsEveryQuantity(capacity)) {
        for (int q = 0; q <= capacity; ++q)
            quantities.push_back(q);
        return quantities;
    }
    // Rounded to the nearest quantity in integers, so that both ends are
    // always listed and no double decides a row.
    const long long last = HandoutSampleCount - 1;
    // Adding half the divisor before dividing rounds to nearest: for capacity 101, k = 1 gives
    // (202 + 49) / 98 = 2 and k = 49 gives 9947 / 98 = 101. The long long k keeps the product from
    // overflowing int.
    for (long long k = 0; k <= last; ++k)
        quantities.push_back(static_cast<int>((k * capacity * 2 + last) / (2 * last)));
    for (int q : keyQuantities)
        if (q >= 0 && q <= capacity)
            quantities.push_back(q);
    // std::unique drops only adjacent repeats, so the sort must come first; a key point may
    // coincide with a sampled quantity.
    std::sort(quantities.begin(), quantities.end());
    quantities.erase(std::unique(quantities.begin(), quantities.end()), quantities.end());
    return quantities;
}

QString HandoutCellText(const TableColumn& column, int q, const QString& blank, const QLocale& locale)
{
    // The exact count is tried first, since a double may not hold all its digits.
    if (const auto exact = column.grid->exact(q, column.series))
        return GroupedFixed4(*exact, locale);
    if (const auto value = column.grid->cell(q, column.series))
        return GroupedDouble(*value, 4, locale);
    return blank;
}

TableCells HandoutTable(const CostTables& tables, const CostGrid* shortRunAverages, std::span<const int> quantities,
                        const QString& blank, const QLocale& locale, const CostGrid* taxes)
{
    const std::vector<TableColumn> columns = TableColumns(tables, shortRunAverages, taxes);
    TableCells table;
    table.header << QCoreApplication::translate("TableText", "q");
    for (const TableColumn& column : columns)
        table.header << TableColumnName(column);
    // The last row of every grid is the blank one after the capacity.
    const int rows = tables.costgrid.rowCount() - 1;
    for (int q : quantities) {
        // Quantities outside the grid are skipped without a row, so the table can be shorter than
        // the list.
        if (q < 0 || q >= rows)
            continue;
        QStringList cells{GroupedInteger(q, locale)};
        for (const TableColumn& column : columns)
            cells << HandoutCellText(column, q, blank, locale);
        table.rows.push_back(cells);
    }
    return table;
}

} // namespace tallivo
