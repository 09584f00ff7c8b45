#pragma once

// The short-run decision on the middle chart, as plain functions of a
// calculation: the two prices as lines, the firm's supply along marginal
// cost, and what their labels say (ChartPainter places them with the rest).

#include "model/calculation.h"

#include <QString>

#include <optional>
#include <vector>

namespace tallivo {

// A horizontal line across the middle chart at a price, named with its value.
struct PriceLine {
    double price = 0;
    QString label;
    // The lowest average cost (break-even), or the lowest average variable cost.
    bool breakEven = false;
    friend bool operator==(const PriceLine&, const PriceLine&) = default;
};

// The shutdown price, then the break-even price; with no fixed cost they are
// equal, and one line says so. None without the short run.
std::vector<PriceLine> ShortRunPriceLines(const Calculation& calculation);

// The quantities over which marginal cost is the firm's supply: from the
// shutdown quantity to the capacity. None without the short run.
struct QuantitySpan {
    int first = 0;
    int last = 0;
    friend bool operator==(const QuantitySpan&, const QuantitySpan&) = default;
};
std::optional<QuantitySpan> SupplyQuantities(const Calculation& calculation);
// The name written at the supply's end: S, for supply; and said in full
// where it has no room.
QString SupplyLabel();
QString SupplyName();

} // namespace tallivo
