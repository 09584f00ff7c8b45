#include "model/table_text.h"

#include "model/number_text.h"

#include <QCoreApplication>


namespace tallivo {

namespace {

bool Filled(const TableColumn& column)
{
    for (int row = 0; row < column.grid->rowCount(); ++row)
        if (column.grid->cell(row, column.series))
            return true;
    return false;
}

} // namespace

std::vector<TableColumn> TableColumns(const CostTables& tables, const CostGrid* shortRunAverages)
{
    const TableColumn all[] = {
        {&tables.costgrid, 1, QT_TRANSLATE_NOOP("TableText", "Total cost")},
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

std::string TableText(const CostTables& tables, const CostGrid* shortRunAverages)
{
    const std::vector<TableColumn> columns = TableColumns(tables, shortRunAverages);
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
            // A four-decimal cell from its count: its double is exact only
            // up to 2^52 ten-thousandths.
            if (const auto exact = column.grid->exact(q, column.series))
                out += Fixed4Text(*exact);
            else if (const auto value = column.grid->cell(q, column.series))
                out += PlainDouble(*value);
        }
        out += '\n';
    }
    return out;
}

} // namespace tallivo
