#include "model/table_text.h"

#include "model/number_text.h"

#include <QCoreApplication>

#include <charconv>

namespace tallivo {

namespace {

struct Column {
    const CostGrid* grid;
    int series;
    const char* name;
    bool exact; // a four-decimal value rather than a double
};

bool Filled(const Column& column)
{
    for (int row = 0; row < column.grid->rowCount(); ++row)
        if (column.grid->cell(row, column.series))
            return true;
    return false;
}

void AppendExact(std::string& out, double value)
{
    // The cell holds a Fixed4's double, which gives its count back exactly up
    // to 2^52 ten-thousandths; beyond, the double is all there is. Reading it
    // back as a count would overflow at the very ends of the range.
    char buffer[48];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    out.append(buffer, result.ptr);
}


} // namespace

std::string TableText(const CostTables& tables, bool priceIsConstant, const CostGrid* shortRunAverages)
{
    const Column all[] = {
        {&tables.costgrid, 1, QT_TRANSLATE_NOOP("TableText", "Total cost"), true},
        {&tables.unitgrid, 1, QT_TRANSLATE_NOOP("TableText", "Average cost"), false},
        {shortRunAverages, 1, QT_TRANSLATE_NOOP("TableText", "Average variable cost"), false},
        {shortRunAverages, 2, QT_TRANSLATE_NOOP("TableText", "Average fixed cost"), false},
        {&tables.unitgrid, 2, QT_TRANSLATE_NOOP("TableText", "Marginal cost"), true},
        {&tables.unitgrid, 3, QT_TRANSLATE_NOOP("TableText", "Price"), !priceIsConstant},
        {&tables.unitgrid, 4, QT_TRANSLATE_NOOP("TableText", "Marginal revenue"), true},
        {&tables.profitgrid, 1, QT_TRANSLATE_NOOP("TableText", "Profit"), true},
    };
    std::vector<Column> columns;
    for (const Column& column : all)
        if (column.grid && column.series <= column.grid->seriesCount() && Filled(column))
            columns.push_back(column);

    std::string out = "q";
    for (const Column& column : columns)
        out += '\t' + QCoreApplication::translate("TableText", column.name).toStdString();
    out += '\n';
    // The last row of every grid is the blank one after the capacity.
    const int rows = tables.costgrid.rowCount() - 1;
    for (int q = 0; q < rows; ++q) {
        out += std::to_string(q);
        for (const Column& column : columns) {
            out += '\t';
            if (const auto value = column.grid->cell(q, column.series)) {
                if (column.exact)
                    AppendExact(out, *value);
                else
                    out += PlainDouble(*value);
            }
        }
        out += '\n';
    }
    return out;
}

} // namespace tallivo
