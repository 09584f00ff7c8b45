#pragma once

#include "model/cost_tables.h"
#include "model/table_text.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

namespace tallivo {

// A printed table stays a few pages long: up to this capacity it lists every
// quantity, above it a sample.
inline constexpr int HandoutFullTableLimit = 100;
inline constexpr int HandoutSampleCount = 50;

// The quantities a printed table lists: every quantity 0 .. capacity up to the
// limit; above it HandoutSampleCount quantities evenly spaced from 0 to the
// capacity (both ends included), together with the key points' quantities,
// in increasing order and each once.
std::vector<int> HandoutQuantities(int capacity, std::span<const int> keyQuantities);

// Whether HandoutQuantities lists every quantity.
bool HandoutListsEveryQuantity(int capacity);

// The handout's table: the copied table's header (TableColumns, after "q"),
// then a row for each of the quantities, its cells written as the readout
// writes them, to four decimals and grouped: the quantity as a whole number,
// an exact value from its count (GroupedFixed4), a double such as an average
// or a constant price rounded to four decimals (GroupedDouble), and `blank`
// where the calculation has no value. The copied table keeps every digit.
struct TableCells {
    QStringList header;
    std::vector<QStringList> rows;
};

// One cell of the handout's table at the quantity q, as HandoutTable writes
// it; the table on screen writes its cells the same way.
QString HandoutCellText(const TableColumn& column, int q, const QString& blank, const QLocale& locale = QLocale());

TableCells HandoutTable(const CostTables& tables, const CostGrid* shortRunAverages, std::span<const int> quantities,
                        const QString& blank, const QLocale& locale = QLocale(), const CostGrid* taxes = nullptr);

} // namespace tallivo
