#include "model/key_points.h"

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
    return FindKeyPoints(ExactFromZero(tables.costgrid, 1), ExactFromZero(tables.profitgrid, 1));
}

KeyPoints FindKeyPoints(std::span<const Fixed4> totalCost, std::span<const Fixed4> profit)
{
    // Compared exactly, on the totals and the profits themselves: two
    // averages, or two large profits, may share a double and still differ.
    return FindKeyPoints(LowestAverage(totalCost), profit);
}

KeyPoints FindKeyPoints(std::optional<AveragePoint> lowestAverage, std::span<const Fixed4> profit)
{
    KeyPoints points;
    if (lowestAverage)
        points.lowestAverageCost = KeyPoint{lowestAverage->q, lowestAverage->average};
    if (const auto highest = HighestProfit(profit))
        points.highestProfit = KeyPoint{highest->q, highest->profit.toDouble()};

    // Exact, so that a loss of one ten-thousandth is a loss.
    points.breakEven = BreakEvenRuns(profit);
    return points;
}

} // namespace tallivo
