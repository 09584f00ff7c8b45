#include "model/key_points.h"

#include <cmath>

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

int Sign(double value)
{
    return (value > 0) - (value < 0);
}

} // namespace

KeyPoints FindKeyPoints(const CostTables& tables)
{
    KeyPoints points;
    points.lowestAverageCost = Extreme(tables.unitgrid, 1, true);
    points.highestProfit = Extreme(tables.profitgrid, 1, false);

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
