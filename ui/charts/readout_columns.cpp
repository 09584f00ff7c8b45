/*
 * Picks the readout's column widths by trying the most columns first and dropping one at a time
 * until they fit.
 */
#include "ui/charts/readout_columns.h"

#include <algorithm>
#include <numeric>

namespace tallivo {

std::vector<int> ReadoutColumns(const std::vector<int>& widths, int room, int spacing)
{
    const int count = std::max(1, int(widths.size()));
    std::vector<int> columns;
    // Item i falls in column i % n. Widths 50, 30, 40 with room 100 and spacing 10 need 140 in
    // three columns, but 90 in two (50 and 30). At n = 1 the loop ends, fit or not.
    for (int n = count; n >= 1; --n) {
        columns.assign(std::size_t(n), 0);
        for (std::size_t i = 0; i < widths.size(); ++i)
            columns[i % std::size_t(n)] = std::max(columns[i % std::size_t(n)], widths[i]);
        if (std::accumulate(columns.begin(), columns.end(), 0) + spacing * (n - 1) <= room)
            break;
    }
    return columns;
}

} // namespace tallivo
