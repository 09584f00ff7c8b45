#include "model/short_run.h"

#include <QCoreApplication>

#include <charconv>
#include <string_view>

namespace tallivo {

namespace {

using Wide = __int128;

// x * 10^s against y, for |x|, |y| below 2^90. Once one side passes 2^96
// the other, below 2^90 and not scaled further, cannot reach it.
std::strong_ordering CompareScaled(Wide x, int s, Wide y)
{
    constexpr Wide beyond = Wide(1) << 96;
    if (x == 0 || y == 0)
        return x <=> y;
    for (; s > 0; --s) {
        if (x > beyond || x < -beyond)
            return x > 0 ? std::strong_ordering::greater : std::strong_ordering::less;
        x *= 10;
    }
    for (; s < 0; ++s) {
        if (y > beyond || y < -beyond)
            return y > 0 ? std::strong_ordering::less : std::strong_ordering::greater;
        y *= 10;
    }
    return x <=> y;
}

} // namespace

std::expected<ShortRunCosts, ShortRunFailure> SplitShortRunCosts(std::span<const Fixed4> totalCost)
{
    ShortRunCosts costs;
    costs.fixedCost = totalCost.front();
    costs.variableCost.reserve(totalCost.size());
    costs.averageVariableCost.reserve(totalCost.size());
    costs.averageFixedCost.reserve(totalCost.size());
    for (std::size_t q = 0; q < totalCost.size(); ++q) {
        // A total far above a negative fixed cost can leave the range.
        const auto variable = subtract(totalCost[q], costs.fixedCost);
        if (!variable) {
            const int at = static_cast<int>(q);
            return std::unexpected(ShortRunFailure{
                at, QCoreApplication::translate("CostFailure", "The variable cost is too large to compute (at q = %1)")
                        .arg(at)});
        }
        costs.variableCost.push_back(*variable);
        if (q == 0) {
            costs.averageVariableCost.emplace_back();
            costs.averageFixedCost.emplace_back();
        } else {
            const auto n = static_cast<std::int16_t>(q);
            costs.averageVariableCost.emplace_back(divide(*variable, n));
            costs.averageFixedCost.emplace_back(divide(costs.fixedCost, n));
        }
    }
    return costs;
}

std::strong_ordering CompareAverages(Fixed4 a, int p, Fixed4 b, int r)
{
    return Wide(a.count()) * r <=> Wide(b.count()) * p;
}

std::strong_ordering CompareWithAverage(Fixed4 price, Fixed4 total, int q)
{
    return Wide(price.count()) * q <=> Wide(total.count());
}

std::strong_ordering CompareWithAverage(double price, Fixed4 total, int q)
{
    // The price as D * 10^t from its shortest digits, against count / (10^4 q):
    // D * 10^4 * q * 10^t against the count.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, price, std::chars_format::scientific);
    const std::string_view scientific(buffer, written.ptr);
    const std::size_t e = scientific.find('e');
    std::int64_t digits = 0;
    int decimals = 0;
    bool afterPoint = false;
    for (const char c : scientific.substr(0, e)) {
        if (c == '.') {
            afterPoint = true;
        } else if (c != '-') {
            digits = digits * 10 + (c - '0');
            decimals += afterPoint;
        }
    }
    int exponent = 0;
    std::from_chars(scientific.data() + e + 1 + (scientific[e + 1] == '+'), scientific.data() + scientific.size(),
                    exponent);
    const Wide scaledPrice = Wide(price < 0 ? -digits : digits) * 10000 * q;
    return CompareScaled(scaledPrice, exponent - decimals, total.count());
}

std::optional<AveragePoint> LowestAverage(std::span<const Fixed4> totals)
{
    std::optional<AveragePoint> lowest;
    for (std::size_t i = 1; i < totals.size(); ++i) {
        const int q = static_cast<int>(i);
        if (!lowest || CompareAverages(totals[i], q, lowest->total, lowest->q) < 0)
            lowest = AveragePoint{q, totals[i], divide(totals[i], static_cast<std::int16_t>(q))};
    }
    return lowest;
}

std::optional<ProfitPoint> HighestProfit(std::span<const Fixed4> profit)
{
    std::optional<ProfitPoint> highest;
    for (std::size_t q = 0; q < profit.size(); ++q)
        if (!highest || profit[q] > highest->profit)
            highest = ProfitPoint{static_cast<int>(q), profit[q]};
    return highest;
}

std::expected<ShortRun, ShortRunFailure> AnalyseShortRun(const ShortRunInputs& inputs)
{
    auto costs = SplitShortRunCosts(inputs.totalCost);
    if (!costs)
        return std::unexpected(costs.error());
    // A capacity of at least 1 gives both points.
    const AveragePoint shutdown = LowestAverage(costs->variableCost).value();
    const AveragePoint breakEven = LowestAverage(inputs.totalCost).value();
    std::optional<ProfitPoint> best;
    if (inputs.profitAnalysis)
        best = HighestProfit(inputs.profitAnalysis->profit);
    return ShortRun{std::move(*costs), shutdown, breakEven, best};
}

} // namespace tallivo
