#include "model/table_text.h"

#include "model/number_text.h"

#include <QCoreApplication>


namespace tallivo {

namespace {

// A series' cells are blank outside its one run of rows, so its run tells at
// once, at any capacity, whether it has a number.
bool Filled(const TableColumn& column)
{
    return column.grid->firstRow(column.series) <= column.grid->lastRow(column.series);
}

} // namespace

std::vector<TableColumn> TableColumns(const CostTables& tables, const CostGrid* shortRunAverages,
                                      const CostGrid* taxes)
{
    const TableColumn all[] = {
        {&tables.costgrid, 1, QT_TRANSLATE_NOOP("TableText", "Total cost")},
        {taxes, 1, QT_TRANSLATE_NOOP("TableText", "Total cost without taxes")},
        {taxes, 2, QT_TRANSLATE_NOOP("TableText", "Tax paid")},
        {&tables.unitgrid, 1, QT_TRANSLATE_NOOP("TableText", "Average cost")},
        {shortRunAverages, 1, QT_TRANSLATE_NOOP("TableText", "Average variable cost")},
        {shortRunAverages, 2, QT_TRANSLATE_NOOP("TableText", "Average fixed cost")},
        {&tables.unitgrid, 2, QT_TRANSLATE_NOOP("TableText", "Marginal cost")},
        {&tables.unitgrid, 3, QT_TRANSLATE_NOOP("TableText", "Price")},
        {&tables.unitgrid, 4, QT_TRANSLATE_NOOP("TableText", "Marginal revenue")},
        {&tables.profitgrid, 1, QT_TRANSLATE_NOOP("TableText", "Profit")},
    };
    std::vector<TableColumn> columns;
    for (const TableColumn& column : all)
        if (column.grid && column.series <= column.grid->seriesCount() && Filled(column))
            columns.push_back(column);
    return columns;
}

QString TableColumnName(const TableColumn& column)
{
    return QCoreApplication::translate("TableText", column.name);
}

std::string TableCellText(const TableColumn& column, int q)
{
    // A four-decimal cell from its count: its double is exact only up to
    // 2^52 ten-thousandths.
    if (const auto exact = column.grid->exact(q, column.series))
        return Fixed4Text(*exact);
    if (const auto value = column.grid->cell(q, column.series))
        return PlainDouble(*value);
    return {};
}

std::string TableText(const CostTables& tables, const CostGrid* shortRunAverages, const CostGrid* taxes)
{
    const std::vector<TableColumn> columns = TableColumns(tables, shortRunAverages, taxes);
    // In English whatever the language spoken, as a lesson file is: a
    // spreadsheet's formulas may name the columns.
    std::string out = "q";
    for (const TableColumn& column : columns)
        out += '\t' + std::string(column.name);
    out += '\n';
    // The last row of every grid is the blank one after the capacity.
    const int rows = tables.costgrid.rowCount() - 1;
    for (int q = 0; q < rows; ++q) {
        out += std::to_string(q);
        for (const TableColumn& column : columns) {
            out += '\t';
            out += TableCellText(column, q);
        }
        out += '\n';
    }
    return out;
}

} // namespace tallivo
