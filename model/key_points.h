#pragma once

#include "model/cost_tables.h"

#include <optional>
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
    // Where profit changes sign: a quantity with no profit at all, or of two
    // neighbouring quantities whose profits have opposite signs, the one
    // nearer to 0.
    std::vector<KeyPoint> breakEven;
};

// Ties go to the lowest quantity.
KeyPoints FindKeyPoints(const CostTables& tables);

} // namespace tallivo
