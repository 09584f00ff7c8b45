#pragma once

#include "model/break_even.h"
#include "model/cost_tables.h"
#include "model/short_run.h"

#include <optional>
#include <span>
#include <vector>

namespace tallivo {

// A row of a grid worth pointing at: the quantity and its value there.
struct KeyPoint {
    int q = 0;
    double value = 0;
    friend bool operator==(const KeyPoint&, const KeyPoint&) = default;
};

struct KeyPoints {
    std::optional<KeyPoint> lowestAverageCost;
    std::optional<KeyPoint> highestProfit; // when profit was computed
    // Each run of quantities whose exact profit is 0 or more (see
    // BreakEvenRuns): its first and last quantity mark where a loss turns
    // into no loss and back.
    std::vector<QuantityRun> breakEven;
};

// Ties go to the lowest quantity.
KeyPoints FindKeyPoints(const CostTables& tables);
// The same from the exact total cost and profit at q = 0 .. Q (the profit
// empty without the profit analysis).
KeyPoints FindKeyPoints(std::span<const Fixed4> totalCost, std::span<const Fixed4> profit);
// The same with the lowest average of the total cost already found
// (LowestAverage of it, as the short run's break-even point is).
KeyPoints FindKeyPoints(std::optional<AveragePoint> lowestAverage, std::span<const Fixed4> profit);

} // namespace tallivo
