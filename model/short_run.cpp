#include "model/short_run.h"

#include "model/exact_decimal.h"

#include <QCoreApplication>

namespace tallivo {

namespace {

using Wide = WideInteger;

} // namespace

std::expected<ShortRunCosts, ShortRunFailure> SplitShortRunCosts(std::span<const Fixed4> totalCost)
{
    ShortRunCosts costs;
    costs.fixedCost = totalCost.front();
    // Sized at once and written in place: the loops run for every quantity.
    costs.variableCost.resize(totalCost.size());
    costs.averageVariableCost.resize(totalCost.size());
    costs.averageFixedCost.resize(totalCost.size());
    for (std::size_t q = 0; q < totalCost.size(); ++q) {
        // A total far above a negative fixed cost can leave the range.
        const auto variable = subtract(totalCost[q], costs.fixedCost);
        if (!variable) [[unlikely]] {
            const int at = static_cast<int>(q);
            return std::unexpected(ShortRunFailure{
                at, QCoreApplication::translate("CostFailure", "The variable cost is too large to compute (at q = %1)")
                        .arg(at)});
        }
        costs.variableCost[q] = *variable;
    }
    // The averages apart, a block of quantities at a time, so that the
    // divisions run side by side; divide(a, n) is a.toDouble() / n.
    const double fixed = costs.fixedCost.toDouble();
    constexpr int block = 256;
    double variable[block], fixedShare[block];
    const int end = static_cast<int>(totalCost.size());
    for (int start = 1; start < end; start += block) {
        const int count = std::min(block, end - start);
        for (int i = 0; i < count; ++i)
            variable[i] = static_cast<double>(costs.variableCost[std::size_t(start + i)].count());
        for (int i = 0; i < count; ++i) {
            const double n = start + i;
            variable[i] = variable[i] / 10000.0 / n;
            fixedShare[i] = fixed / n;
        }
        for (int i = 0; i < count; ++i) {
            costs.averageVariableCost[std::size_t(start + i)] = variable[i];
            costs.averageFixedCost[std::size_t(start + i)] = fixedShare[i];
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
    const ShortestDecimal decimal = ShortestDecimalOf(price);
    return CompareScaled(decimal.digits * 10000 * q, decimal.exponent, total.count());
}

std::optional<AveragePoint> LowestAverage(std::span<const Fixed4> totals)
{
    if (totals.size() < 2)
        return std::nullopt;
    // CompareAverages in place, in four lanes of every fourth quantity, each
    // with its own lowest so far from q = 1 on: one lane's comparison does not
    // wait on the one before. The lowest of the lanes, ties to the lower
    // quantity, is the first lowest of one sweep.
    struct Lowest {
        int q = 1;
        std::int64_t count = 0;
        void consider(int at, std::int64_t total)
        {
            if (Wide(total) * q < Wide(count) * at) {
                q = at;
                count = total;
            }
        }
    };
    const auto countAt = [&](std::size_t q) { return totals[q].count(); };
    Lowest lanes[4];
    for (Lowest& lane : lanes)
        lane.count = countAt(1);
    std::size_t i = 2;
    for (; i + 3 < totals.size(); i += 4)
        for (int lane = 0; lane < 4; ++lane)
            lanes[lane].consider(static_cast<int>(i) + lane, countAt(i + lane));
    for (; i < totals.size(); ++i)
        lanes[0].consider(static_cast<int>(i), countAt(i));
    Lowest lowest = lanes[0];
    for (const Lowest& lane : lanes) {
        const auto order = Wide(lane.count) * lowest.q <=> Wide(lowest.count) * lane.q;
        if (order < 0 || (order == 0 && lane.q < lowest.q))
            lowest = lane;
    }
    const Fixed4 total = Fixed4::fromCount(lowest.count);
    return AveragePoint{lowest.q, total, divide(total, static_cast<std::int16_t>(lowest.q))};
}

std::optional<ProfitPoint> HighestProfit(std::span<const Fixed4> profit)
{
    if (profit.empty())
        return std::nullopt;
    std::size_t highest = 0;
    for (std::size_t q = 1; q < profit.size(); ++q)
        if (profit[q] > profit[highest])
            highest = q;
    return ProfitPoint{static_cast<int>(highest), profit[highest]};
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
