#include "model/key_points.h"

#include "model/short_run.h"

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

    // Exact, so that a loss of one ten-thousandth is a loss.
    points.breakEven = BreakEvenRuns(ExactFromZero(tables.profitgrid, 1));
    return points;
}

} // namespace tallivo
