#include "model/key_points.h"

namespace tallivo {

namespace {

std::optional<KeyPoint> Extreme(const CostGrid& grid, int series, bool lowest)
{
    std::optional<KeyPoint> best;
    for (int q = 0; q < grid.rowCount(); ++q) {
        const auto value = grid.cell(q, series);
        if (value && (!best || (lowest ? *value < best->value : *value > best->value)))
            best = KeyPoint{q, *value};
    }
    return best;
}

} // namespace

KeyPoints FindKeyPoints(const CostTables& tables)
{
    KeyPoints points;
    points.lowestAverageCost = Extreme(tables.unitgrid, 1, true);
    points.highestProfit = Extreme(tables.profitgrid, 1, false);

    // The profit is exact, so that a loss of one ten-thousandth is a loss;
    // its rows run from firstRow to lastRow without a gap.
    const CostGrid& profit = tables.profitgrid;
    if (profit.seriesCount() < 1)
        return points;
    const int first = profit.firstRow(1);
    std::vector<Fixed4> exact;
    for (int q = first; q <= profit.lastRow(1); ++q)
        if (const auto value = profit.exact(q, 1))
            exact.push_back(*value);
    for (QuantityRun run : BreakEvenRuns(exact))
        points.breakEven.push_back({run.first + first, run.last + first});
    return points;
}

} // namespace tallivo
