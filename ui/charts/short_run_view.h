#pragma once

// The short-run decision on the middle chart, as plain functions of a
// calculation: the two prices as lines, the firm's supply along marginal
// cost, and what their labels say (ChartPainter places them with the rest).

#include "model/calculation.h"

#include <QString>

#include <optional>
#include <utility>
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

// What the middle chart's value axis holds while the averages or the
// decision are shown, from the lowest value to the highest: what the lesson
// is about, the shutdown and break-even prices (with and without the taxes,
// while a tax is not 0) and, with the profit
// analysis, the price (every value of a demand and of its marginal revenue),
// with a margin either way of a quarter of their spread, and at least a
// twentieth of the largest of them, so that the averages are seen around
// their lowest points; no further than `drawn`, the values the chart draws,
// reach. An average steep near q = 1, or marginal cost far above the price,
// leaves the plot at its edge. None without the short run.
std::optional<std::pair<double, double>> DecisionValueRange(const Calculation& calculation,
                                                            std::pair<double, double> drawn);

} // namespace tallivo
