#include "model/handout_rows.h"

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
    for (long long k = 0; k <= last; ++k)
        quantities.push_back(static_cast<int>((k * capacity * 2 + last) / (2 * last)));
    for (int q : keyQuantities)
        if (q >= 0 && q <= capacity)
            quantities.push_back(q);
    std::sort(quantities.begin(), quantities.end());
    quantities.erase(std::unique(quantities.begin(), quantities.end()), quantities.end());
    return quantities;
}

namespace {

QStringList Cells(std::string_view line)
{
    return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).split(QLatin1Char('\t'));
}

} // namespace

TableCells SelectTableRows(std::string_view tableText, std::span<const int> quantities)
{
    TableCells table;
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < tableText.size()) {
        const std::size_t end = std::min(tableText.find('\n', start), tableText.size());
        lines.push_back(tableText.substr(start, end - start));
        start = end + 1;
    }
    if (lines.empty())
        return table;
    table.header = Cells(lines.front());
    for (int q : quantities)
        if (q >= 0 && static_cast<std::size_t>(q) + 1 < lines.size())
            table.rows.push_back(Cells(lines[static_cast<std::size_t>(q) + 1]));
    return table;
}

} // namespace tallivo
