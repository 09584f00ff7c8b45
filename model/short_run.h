#pragma once

#include "model/fixed4.h"

#include <QString>

#include <compare>
#include <expected>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace tallivo {

// Total cost split into what production adds and what it cannot change.
struct ShortRunCosts {
    Fixed4 fixedCost;                 // FC: the total cost at q = 0
    std::vector<Fixed4> variableCost; // VC(q) = TC(q) - FC, index q = 0 .. capacity
    // VC / q and FC / q, as the table forms the average cost; blank at q = 0.
    std::vector<std::optional<double>> averageVariableCost;
    std::vector<std::optional<double>> averageFixedCost;
};

// A variable cost beyond the four-decimal range: its quantity and a sentence
// for the student naming it.
struct ShortRunFailure {
    int q = 0;
    QString message;
};

// From the exact total cost at q = 0 .. capacity (at least quantity 0).
std::expected<ShortRunCosts, ShortRunFailure> SplitShortRunCosts(std::span<const Fixed4> totalCost);

// a / p against b / r for p, r >= 1, exactly: a * r against b * p on the
// counts, in 128 bits. The averages' doubles may be equal where these differ.
std::strong_ordering CompareAverages(Fixed4 a, int p, Fixed4 b, int r);

// A price against the average total / q (q >= 1), exactly. A constant price
// is a double read from the student's text; it is compared by the shortest
// decimal that reads back to it, which is the number typed whenever it was
// typed with at most 15 significant digits. So a price typed as the
// threshold the readout shows ("381.5243" for 763.0486 / 2) is at it, as the
// table's profit of 0 there says, although the double's binary value is
// not; and one ten-thousandth above is above. A finite double only. A
// four-decimal price is compared by its count.
std::strong_ordering CompareWithAverage(double price, Fixed4 total, int q);
std::strong_ordering CompareWithAverage(Fixed4 price, Fixed4 total, int q);

// A quantity whose average total[q] / q is worth pointing at.
struct AveragePoint {
    int q = 0;
    Fixed4 total;       // the exact total at q
    double average = 0; // total / q, as the table writes it
    friend bool operator==(const AveragePoint&, const AveragePoint&) = default;
};

// The quantity q >= 1 of the lowest average totals[q] / q, compared exactly,
// ties to the lowest quantity; none without a quantity from 1.
std::optional<AveragePoint> LowestAverage(std::span<const Fixed4> totals);

struct ProfitPoint {
    int q = 0;
    Fixed4 profit;
    friend bool operator==(const ProfitPoint&, const ProfitPoint&) = default;
};

// The quantity of the highest profit over q = 0 .. capacity, ties to the
// lowest quantity; none for an empty series.
std::optional<ProfitPoint> HighestProfit(std::span<const Fixed4> profit);

// The price that profit was formed from: a constant price P, with profit
// (P x q) - TC as the table forms it, or the exact price of a linear demand at
// each quantity, with profit q x p - TC.
struct ConstantPrice {
    double value = 0;
};
struct LinearPrice {
    std::span<const Fixed4> perQuantity; // index q = 0 .. capacity
};
struct ProfitAnalysis {
    std::span<const Fixed4> profit; // index q = 0 .. capacity
    std::variant<ConstantPrice, LinearPrice> price;
};

// What the short-run decision is read from.
struct ShortRunInputs {
    std::span<const Fixed4> totalCost; // index q = 0 .. capacity, capacity >= 1
    std::optional<ProfitAnalysis> profitAnalysis;
};

// The firm's short-run decision on the grid.
struct ShortRun {
    ShortRunCosts costs;
    AveragePoint shutdown;           // the lowest average variable cost
    AveragePoint breakEven;          // the lowest average cost
    std::optional<ProfitPoint> best; // with the profit analysis
};

std::expected<ShortRun, ShortRunFailure> AnalyseShortRun(const ShortRunInputs& inputs);

} // namespace tallivo
