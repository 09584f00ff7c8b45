/*
 * Splits the cost of each quantity among the inputs in a grid of its own, without building the
 * cost tables. Each row is formed by CostRowAt, which the tables use too, so both round alike. A
 * row that fails ends the whole split, except that X alone may go blank.
 */
#include "model/cost_by_input.h"

#include "model/cost_row.h"
#include "model/number_reading.h"

#include <QCoreApplication>

#include <cmath>

namespace tallivo {

namespace {

std::unexpected<CostFailure> Fail(int q)
{
    return std::unexpected(CostFailure{
        QCoreApplication::translate("CostFailure", "The cost of an input is too large to compute (at q = %1)").arg(q),
        std::nullopt});
}

} // namespace

std::expected<CostGrid, CostFailure> CostByInput(const CostParameters& p)
{
    if (p.Q < 1)
        return std::unexpected(CostFailure{
            QCoreApplication::translate("CostFailure", "The production capacity must be at least 1"), std::nullopt});
    const int Q = p.Q;
    CostGrid parts(Q + 2, 4, 0b1111);
    const double ze = p.Ze.toDouble();
    const auto fixed = Fixed4::fromDouble(p.F);
    if (!fixed)
        return Fail(0);
    // X's cells are one run from q = 0: once X leaves the range, it is blank.
    bool xFits = true;
    // The counter is an int because it must reach Q + 1, which 16 bits cannot hold when Q is
    // 32,767.
    for (int row = 0; row <= Q; ++row) {
        const auto q = static_cast<std::int16_t>(row);
        // The power rule at q = 0, the ordinary power above, as in the table.
        const auto yPower = row == 0 ? Power(0.0, p.Ye) : std::expected<double, NumberFailure>(std::pow(double(row), p.Ye));
        const auto zPower = row == 0 ? Power(0.0, ze) : std::expected<double, NumberFailure>(std::pow(double(row), ze));
        // Only row 0 can fail here; above it, a power that overflows to infinity passes as a value
        // and is left to CostRowAt.
        if (!yPower || !zPower)
            return Fail(row);
        const auto cost = CostRowAt(p, q, *yPower, *zPower);
        if (!cost)
            return std::unexpected(CostRowFailure(p, row, cost.error(), *yPower, *zPower));
        // Rounding X by itself could break the sum: F and X of 0.00004 each round to 0, but
        // together to 0.0001, so X is given 0.0001 here.
        const auto x = subtract(cost->fixedAndX, *fixed);
        xFits = xFits && x.has_value();
        parts.set(row, 1, *fixed);
        if (xFits)
            parts.set(row, 2, *x);
        parts.set(row, 3, cost->y);
        parts.set(row, 4, cost->z);
    }
    return parts;
}

std::expected<CostGrid, CostFailure> CostByInput(const CalculationInputs& inputs)
{
    const auto parameters = ReadCostParameters(inputs);
    if (!parameters)
        return std::unexpected(parameters.error());
    return CostByInput(*parameters);
}

} // namespace tallivo
