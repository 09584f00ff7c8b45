#include "model/key_points.h"

#include "model/short_run.h"

#include <cmath>

namespace tallivo {

namespace {

// The exact values of a series from row 0 on, up to its first blank.
std::vector<Fixed4> ExactFromZero(const CostGrid& grid, int series)
{
    std::vector<Fixed4> values;
    for (int q = 0; q < grid.rowCount(); ++q) {
        const auto value = grid.exact(q, series);
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

int Sign(double value)
{
    return (value > 0) - (value < 0);
}

} // namespace

KeyPoints FindKeyPoints(const CostTables& tables)
{
    KeyPoints points;
    // Compared exactly, on the totals and the profits themselves: two
    // averages, or two large profits, may share a double and still differ.
    if (const auto lowest = LowestAverage(ExactFromZero(tables.costgrid, 1)))
        points.lowestAverageCost = KeyPoint{lowest->q, lowest->average};
    if (const auto highest = HighestProfit(ExactFromZero(tables.profitgrid, 1)))
        points.highestProfit = KeyPoint{highest->q, highest->profit.toDouble()};

    const CostGrid& profit = tables.profitgrid;
    std::optional<KeyPoint> previous;
    for (int q = 0; q < profit.rowCount(); ++q) {
        const auto value = profit.cell(q, 1);
        if (!value) {
            previous.reset();
            continue;
        }
        const KeyPoint here{q, *value};
        std::optional<KeyPoint> found;
        if (Sign(*value) == 0)
            found = here;
        else if (previous && Sign(previous->value) == -Sign(*value))
            found = std::fabs(previous->value) <= std::fabs(*value) ? *previous : here;
        // A quantity between two changes of sign is named once.
        if (found && (points.breakEven.empty() || points.breakEven.back().q != found->q))
            points.breakEven.push_back(*found);
        previous = here;
    }
    return points;
}

} // namespace tallivo
