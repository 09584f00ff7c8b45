#include "model/cost_tables.h"

#include "model/calculation_inputs.h"
#include "model/cost_by_input.h"
#include "model/cost_failure_text.h"
#include "model/cost_row.h"
#include "model/number_reading.h"


#include <charconv>
#include <cmath>
#include <limits>

namespace tallivo {

namespace {

using namespace cost_failure_text;

QString NumberText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

bool FitsFixed4(double value)
{
    return Fixed4::fromDouble(value).has_value();
}

// |value| in counts, exact even for the most negative count.
std::uint64_t Magnitude(Fixed4 value)
{
    const auto count = static_cast<std::uint64_t>(value.count());
    return value.count() < 0 ? 0 - count : count;
}

// The price I - J*k and the revenue k * (I - J*k) at quantity k on the linear
// demand; a failure says what could not be formed.
struct DemandPoint {
    Fixed4 price;
    Fixed4 revenue;
};

// Which step of a demand point could not be formed, and the field to look at.
struct DemandStep {
    const char* sentence;
    Field field;
};

// Inline, with a small failure: the tables run it for every quantity.
inline std::expected<DemandPoint, DemandStep> DemandAt(Fixed4 I, Fixed4 J, std::int16_t k)
{
    const auto slopeTimesK = multiply(J, k);
    if (!slopeTimesK) [[unlikely]]
        return std::unexpected(DemandStep{
            QT_TRANSLATE_NOOP("CostFailure", "The price on the demand curve is too large to compute (at q = %1)"),
            Field::Slope});
    const auto price = subtract(I, *slopeTimesK);
    const auto revenue = price ? multiply(k, *price) : price;
    if (!revenue) [[unlikely]] {
        // The price's larger term is the one to look at.
        const Field larger = Magnitude(*slopeTimesK) >= Magnitude(I) ? Field::Slope : Field::Intercept;
        return std::unexpected(DemandStep{
            !price ? QT_TRANSLATE_NOOP("CostFailure", "The price on the demand curve is too large to compute (at q = %1)")
                   : QT_TRANSLATE_NOOP("CostFailure", "The revenue is too large to compute (at q = %1)"),
            larger});
    }
    return DemandPoint{*price, *revenue};
}

[[gnu::cold]] std::unexpected<CostFailure> DemandFailure(const DemandStep& step, std::int16_t k)
{
    return FailAt(step.sentence, k < 0 ? 0 : k, step.field);
}

// Why the total at quantity q could not be formed: the one cost that is too
// large by itself, or else the sum.
std::unexpected<CostFailure> TotalCostFailure(const CostParameters& p, int q, double x, double y, double yPower)
{
    if (!FitsFixed4(p.F))
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The fixed cost is too large to compute"), Field::FQuantity);
    if (!FitsFixed4(x))
        return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The cost of X is too large to compute (at q = %1)"), q,
                      Field::XQuantity);
    if (!FitsFixed4(y)) {
        if (!FitsFixed4(yPower))
            return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                            "The exponent of Y makes the cost of Y too large to compute (at q = %1)"),
                          q, Field::YExponent);
        return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The cost of Y is too large to compute (at q = %1)"), q,
                      Field::YQuantity);
    }
    return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The total cost is too large to compute (at q = %1)"), q);
}

std::unexpected<CostFailure> ZeroToNegativePower(double exponent, Field field)
{
    const char* sentence = field == Field::YExponent
        ? QT_TRANSLATE_NOOP("CostFailure", "0 cannot be raised to the negative exponent %1 of Y (at q = 0)")
        : QT_TRANSLATE_NOOP("CostFailure", "0 cannot be raised to the negative exponent %1 of Z (at q = 0)");
    return std::unexpected(CostFailure{Tr(sentence).arg(NumberText(exponent)), field});
}

// A marginal cost or a profit too large with the taxes on: the tax that
// weighs more at q is the one to look at (T cancels out of a marginal cost).
std::optional<Field> TaxAtFault(const CostParameters& p, int q, bool marginal)
{
    if (!p.taxed())
        return std::nullopt;
    if (marginal)
        return p.t != Fixed4() ? std::optional(Field::PerUnitTax) : std::nullopt;
    const __int128 perUnit = __int128(p.t.count()) * q;
    const __int128 lumpSum = p.T.count();
    return (perUnit < 0 ? -perUnit : perUnit) > (lumpSum < 0 ? -lumpSum : lumpSum) ? Field::PerUnitTax
                                                                                   : Field::LumpSumTax;
}

// The bits of the exact series of each grid: every series but the average
// cost, and the price only on the linear demand.
constexpr unsigned AllExact = 0b1;
unsigned UnitGridExact(bool linearPrice)
{
    return 0b1010 | (linearPrice ? 0b0100 : 0);
}

// Splits each row's total by input, as CostByInput describes; the cost of X
// stops where it does not fit, the other parts and the tables go on.
class PartsSplitter {
public:
    PartsSplitter(const CostParameters& p, std::expected<CostGrid, CostFailure>& parts)
    {
        const auto fixed = Fixed4::fromDouble(p.F);
        if (!fixed) {
            parts = std::unexpected(CostFailure{
                Tr(QT_TRANSLATE_NOOP("CostFailure", "The cost of an input is too large to compute (at q = %1)")).arg(0),
                std::nullopt});
            return;
        }
        m_fixed = *fixed;
        parts = CostGrid(p.Q + 2, 4, 0b1111);
        m_grid = &*parts;
    }

    void add(int q, const CostRow& row)
    {
        if (!m_grid)
            return;
        const auto x = subtract(row.fixedAndX, m_fixed);
        m_xFits = m_xFits && x.has_value();
        m_grid->set(q, 1, m_fixed);
        if (m_xFits)
            m_grid->set(q, 2, *x);
        m_grid->set(q, 3, row.y);
        m_grid->set(q, 4, row.z);
    }

private:
    CostGrid* m_grid = nullptr; // none when F itself does not fit
    Fixed4 m_fixed;
    // X's cells are one run from q = 0: once X leaves the range, it is blank.
    bool m_xFits = true;
};

// The tables, and with `Split` the cost of each input and the exact series
// into `extras` in the same pass; without, the loop has no trace of them.
template <bool Split>
std::expected<CostTables, CostFailure> Build(const CostParameters& p, TablesAndParts* extras)
{
    if (p.Q < 1)
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The production capacity must be at least 1"));
    const bool constantPrice = p.profitMode && !p.linear;
    const bool linearDemand = p.linear && (p.profitMode || p.showMR);
    const bool withMR = p.linear && p.showMR;

    struct Input {
        double value;
        bool used;
        const char* sentence;
        Field field;
    };
    const Input inputs[] = {
        {p.F, true, QT_TRANSLATE_NOOP("CostFailure", "The fixed cost is too large to compute"), Field::FQuantity},
        {p.Xc, true, QT_TRANSLATE_NOOP("CostFailure", "The cost of X per unit is too large to compute"), Field::XQuantity},
        {p.Yc, true, QT_TRANSLATE_NOOP("CostFailure", "The cost coefficient of Y is too large to compute"), Field::YQuantity},
        {p.Ye, true, QT_TRANSLATE_NOOP("CostFailure", "The exponent of Y is too large to compute"), Field::YExponent},
        {p.Zc, true, QT_TRANSLATE_NOOP("CostFailure", "The cost coefficient of Z is too large to compute"), Field::ZQuantity},
        {p.I, linearDemand, QT_TRANSLATE_NOOP("CostFailure", "The intercept i is too large to compute"), Field::Intercept},
        {p.P, constantPrice, QT_TRANSLATE_NOOP("CostFailure", "The constant selling price is too large to compute"),
         Field::ConstantPrice},
    };
    for (const Input& input : inputs)
        if (input.used && !std::isfinite(input.value))
            return Fail(input.sentence, input.field);

    const int Q = p.Q;
    CostTables tables{CostGrid(Q + 2, 1, AllExact), CostGrid(Q + 2, withMR ? 4 : 3, UnitGridExact(p.linear)),
                      CostGrid(Q + 2, 1, AllExact)};
    const double ze = p.Ze.toDouble();

    // I - J*q rounds I to four decimals at every quantity; round it once.
    Fixed4 intercept;
    if (linearDemand) {
        const auto rounded = Fixed4::fromDouble(p.I);
        if (!rounded)
            return Fail(QT_TRANSLATE_NOOP("CostFailure", "The intercept i is too large to compute"), Field::Intercept);
        intercept = *rounded;
    }

    // The marginal cost at q = 1 is measured from the total at q = 0, like every
    // other: a cost that does not vary with q (Y with an exponent of 0) is no
    // marginal cost.
    Fixed4 previousTotal;
    Fixed4 previousRevenue;
    if (withMR) {
        const auto before = DemandAt(intercept, p.J, -1);
        if (!before)
            return DemandFailure(before.error(), -1);
        previousRevenue = before->revenue;
    }

    // q = 0 takes the power rule's special cases (0 ^ 0 is 1, 0 to a negative
    // power fails); every other q the ordinary power. Each row's powers are
    // taken while the row before is worked out, so that the calls overlap with
    // the exact arithmetic instead of stalling it.
    const auto yAtZero = Power(0.0, p.Ye);
    if (!yAtZero)
        return ZeroToNegativePower(p.Ye, Field::YExponent);
    const auto zAtZero = Power(0.0, ze);
    if (!zAtZero)
        return ZeroToNegativePower(ze, Field::ZExponent);
    double yPower = *yAtZero;
    double zPower = *zAtZero;

    std::optional<PartsSplitter> splitter;
    Fixed4* totals = nullptr;
    Fixed4* profits = nullptr;
    Fixed4* prices = nullptr;
    if constexpr (Split) {
        splitter.emplace(p, extras->parts);
        const std::size_t rows = std::size_t(Q) + 1;
        extras->totalCost.resize(rows);
        totals = extras->totalCost.data();
        if (p.profitMode) {
            extras->profit.resize(rows);
            profits = extras->profit.data();
        }
        if (p.profitMode && p.linear) {
            extras->linearPrice.resize(rows);
            prices = extras->linearPrice.data();
        }
    }

    // The row counter is wider than the 16-bit quantity so that Q = 32,767 completes;
    // q itself always fits 16 bits.
    for (int row = 0; row <= Q; ++row) {
        const auto q = static_cast<std::int16_t>(row);
        const double yPowerNext = std::pow(double(row + 1), p.Ye);
        const double zPowerNext = std::pow(double(row + 1), ze);

        const auto cost = CostRowAt(p, q, yPower, zPower);
        if (!cost)
            return std::unexpected(CostRowFailure(p, row, cost.error(), yPower, zPower));
        const Fixed4 total = cost->total;
        tables.costgrid.set(row, 1, total);
        if constexpr (Split) {
            splitter->add(row, *cost);
            totals[row] = total;
        }

        if (row > 0) {
            tables.unitgrid.set(row, 1, divide(total, q));
            const auto marginal = subtract(total, previousTotal);
            if (!marginal)
                return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The marginal cost is too large to compute (at q = %1)"),
                              row, TaxAtFault(p, row, true));
            tables.unitgrid.set(row, 2, *marginal);
        }
        previousTotal = total;

        if (constantPrice) {
            tables.unitgrid.set(row, 3, p.P);
            const double revenue = p.P * q;
            const auto profit = subtract(revenue, total);
            if (!profit) {
                if (!FitsFixed4(revenue))
                    return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                                    "The revenue at the constant selling price is too large to compute "
                                                    "(at q = %1)"),
                                  row, Field::ConstantPrice);
                return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The profit is too large to compute (at q = %1)"), row,
                              TaxAtFault(p, row, false));
            }
            tables.profitgrid.set(row, 1, *profit);
            if constexpr (Split)
                profits[row] = *profit;
        }

        if (linearDemand) {
            const auto demand = DemandAt(intercept, p.J, q);
            if (!demand) [[unlikely]]
                return DemandFailure(demand.error(), q);
            if (p.profitMode) {
                tables.unitgrid.set(row, 3, demand->price);
                const auto profit = subtract(demand->revenue, total);
                if (!profit)
                    return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The profit is too large to compute (at q = %1)"),
                                  row, TaxAtFault(p, row, false));
                tables.profitgrid.set(row, 1, *profit);
                if constexpr (Split) {
                    profits[row] = *profit;
                    prices[row] = demand->price;
                }
            }
            if (withMR) {
                const auto marginalRevenue = subtract(demand->revenue, previousRevenue);
                if (!marginalRevenue)
                    return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                                    "The marginal revenue is too large to compute (at q = %1)"),
                                  row);
                tables.unitgrid.set(row, 4, *marginalRevenue);
                previousRevenue = demand->revenue;
            }
        }
        yPower = yPowerNext;
        zPower = zPowerNext;
    }
    return tables;
}

} // namespace

CostFailure CostRowFailure(const CostParameters& p, int q, CostRowStep step, double yPower, double zPower)
{
    const double x = p.Xc * q;
    const double y = p.Yc * yPower;
    switch (step) {
    case CostRowStep::Y:
        if (!std::isfinite(yPower))
            return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                            "The exponent of Y makes the cost of Y too large to compute (at q = %1)"),
                          q, Field::YExponent)
                .error();
        return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The cost of Y is too large to compute (at q = %1)"), q,
                      Field::YQuantity)
            .error();
    case CostRowStep::Z:
        if (!std::isfinite(zPower))
            return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                            "The exponent of Z makes the cost of Z too large to compute (at q = %1)"),
                          q, Field::ZExponent)
                .error();
        return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The cost of Z is too large to compute (at q = %1)"), q,
                      Field::ZQuantity)
            .error();
    case CostRowStep::Total:
        break;
    case CostRowStep::WithLumpSumTax:
        return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                        "The total cost with the lump-sum tax is too large to compute (at q = %1)"),
                      q, Field::LumpSumTax)
            .error();
    case CostRowStep::PerUnitTaxPaid:
        return FailAt(QT_TRANSLATE_NOOP("CostFailure", "The per-unit tax paid is too large to compute (at q = %1)"), q,
                      Field::PerUnitTax)
            .error();
    case CostRowStep::WithPerUnitTax:
        return FailAt(QT_TRANSLATE_NOOP("CostFailure",
                                        "The total cost with the per-unit tax is too large to compute (at q = %1)"),
                      q, Field::PerUnitTax)
            .error();
    }
    return TotalCostFailure(p, q, x, y, yPower).error();
}

std::expected<CostTables, CostFailure> BuildCostTables(const CostParameters& p)
{
    return Build<false>(p, nullptr);
}

namespace {

// From the inputs to the tables, with the cost of each input and the exact
// series when `extras` is given: a failure names the larger of a product's
// two fields.
std::expected<std::pair<CostParameters, CostTables>, CostFailure>
CalculateFrom(const CalculationInputs& inputs, TablesAndParts* extras)
{
    auto parameters = ReadCostParameters(inputs);
    if (!parameters)
        return std::unexpected(parameters.error());
    auto tables = extras ? Build<true>(*parameters, extras) : Build<false>(*parameters, nullptr);
    if (!tables) {
        CostFailure failure = std::move(tables.error());
        if (failure.field && InputOf(*failure.field).price)
            failure.field = LargerOfProduct(inputs, *failure.field);
        return std::unexpected(std::move(failure));
    }
    return std::pair{std::move(*parameters), std::move(*tables)};
}

} // namespace

std::expected<CostTables, CostFailure> CalculateTables(const CalculationInputs& inputs)
{
    auto made = CalculateFrom(inputs, nullptr);
    if (!made)
        return std::unexpected(std::move(made.error()));
    return std::move(made->second);
}

std::expected<TablesAndParts, CostFailure> CalculateTablesAndParts(const CalculationInputs& inputs)
{
    TablesAndParts extras;
    auto made = CalculateFrom(inputs, &extras);
    if (!made)
        return std::unexpected(std::move(made.error()));
    extras.parameters = std::move(made->first);
    extras.tables = std::move(made->second);
    return extras;
}

} // namespace tallivo
