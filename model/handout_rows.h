#pragma once

#include <span>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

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

// A table as header and rows of cells, from the copied table's text (a header
// line, then one tab-separated line per quantity 0, 1, ...), keeping only the
// lines of the given quantities.
struct TableCells {
    QStringList header;
    std::vector<QStringList> rows;
};
TableCells SelectTableRows(std::string_view tableText, std::span<const int> quantities);

} // namespace tallivo
