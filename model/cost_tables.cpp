#include "model/cost_tables.h"

#include "model/number_reading.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace tallivo {

CostGrid::CostGrid(int rowCount, int seriesCount)
    : m_rowCount(rowCount)
    , m_seriesCount(seriesCount)
    , m_cells(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(seriesCount),
              std::numeric_limits<double>::quiet_NaN())
{
}

std::optional<double> CostGrid::cell(int row, int series) const
{
    if (row < 0 || row >= m_rowCount || series < 1 || series > m_seriesCount)
        return std::nullopt;
    const double value = m_cells[static_cast<std::size_t>(row) * m_seriesCount + (series - 1)];
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

namespace {

std::string NumberText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::unexpected<CostFailure> TooLarge(const char* what, int q)
{
    return std::unexpected(CostFailure{std::string(what) + " is too large to compute (at q = " + std::to_string(q) + ")"});
}

std::unexpected<CostFailure> TooLarge(const char* what)
{
    return std::unexpected(CostFailure{std::string(what) + " is too large to compute"});
}

std::unexpected<CostFailure> ZeroToNegativePower(double exponent, const char* input)
{
    return std::unexpected(
        CostFailure{"0 cannot be raised to the negative exponent " + NumberText(exponent) + " of " + input + " (at q = 0)"});
}

// The price I - J*k and the revenue k * (I - J*k) at quantity k on the linear
// demand; a failure names what could not be formed.
struct DemandPoint {
    Fixed4 price;
    Fixed4 revenue;
};

std::expected<DemandPoint, const char*> DemandAt(Fixed4 I, Fixed4 J, std::int16_t k)
{
    const auto slopeTimesK = multiply(J, k);
    if (!slopeTimesK)
        return std::unexpected("The price on the demand curve");
    const auto price = subtract(I, *slopeTimesK);
    if (!price)
        return std::unexpected("The price on the demand curve");
    const auto revenue = multiply(k, *price);
    if (!revenue)
        return std::unexpected("The revenue");
    return DemandPoint{*price, *revenue};
}

} // namespace

std::expected<CostTables, CostFailure> BuildCostTables(const CostParameters& p)
{
    if (p.Q < 1)
        return std::unexpected(CostFailure{"The production capacity must be at least 1"});
    const std::pair<double, const char*> inputs[] = {
        {p.F, "The fixed cost"},  {p.Xc, "The cost of X per unit"}, {p.Yc, "The cost coefficient of Y"},
        {p.Ye, "The exponent of Y"}, {p.Zc, "The cost coefficient of Z"}, {p.I, "The intercept i"},
        {p.P, "The constant selling price"},
    };
    for (const auto& [value, name] : inputs)
        if (!std::isfinite(value))
            return TooLarge(name);

    const int Q = p.Q;
    const bool withMR = p.linear && p.showMR;
    CostTables tables{CostGrid(Q + 2, 1), CostGrid(Q + 2, withMR ? 4 : 3), CostGrid(Q + 2, 1)};
    const double ze = p.Ze.toDouble();

    // I - J*q rounds I to four decimals at every quantity; round it once.
    const bool linearDemand = p.linear && (p.profitMode || p.showMR);
    Fixed4 intercept;
    if (linearDemand) {
        const auto rounded = Fixed4::fromDouble(p.I);
        if (!rounded)
            return TooLarge("The intercept i");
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
            return TooLarge(before.error(), 0);
        previousRevenue = before->revenue;
    }

    // q = 0 takes the power rule's special cases (0 ^ 0 is 1, 0 to a negative
    // power fails); every other q the ordinary power. Each row's powers are
    // taken while the row before is worked out, so that the calls overlap with
    // the exact arithmetic instead of stalling it.
    const auto yAtZero = Power(0.0, p.Ye);
    if (!yAtZero)
        return ZeroToNegativePower(p.Ye, "Y");
    const auto zAtZero = Power(0.0, ze);
    if (!zAtZero)
        return ZeroToNegativePower(ze, "Z");
    double yPower = *yAtZero;
    double zPower = *zAtZero;

    // The row counter is wider than the 16-bit quantity so that Q = 32,767 completes;
    // q itself always fits 16 bits.
    for (int row = 0; row <= Q; ++row) {
        const auto q = static_cast<std::int16_t>(row);
        const double yPowerNext = std::pow(double(row + 1), p.Ye);
        const double zPowerNext = std::pow(double(row + 1), ze);

        // A cost of X too large for a double fails with the total cost below.
        const double x = p.Xc * q;

        const double y = p.Yc * yPower;
        if (!std::isfinite(y))
            return TooLarge("The cost of Y", row);

        const auto z = Fixed4::fromDouble(p.Zc * zPower);
        if (!z)
            return TooLarge("The cost of Z", row);

        // ((F + X) + Z) + Y: F + X stays a double, adding Z rounds it to four
        // decimals, adding Y rounds Y.
        const auto withZ = add(p.F + x, *z);
        if (!withZ)
            return TooLarge("The total cost", row);
        const auto total = add(*withZ, y);
        if (!total)
            return TooLarge("The total cost", row);
        tables.costgrid.set(row, 1, total->toDouble());

        if (row > 0) {
            tables.unitgrid.set(row, 1, divide(*total, q));
            const auto marginal = subtract(*total, previousTotal);
            if (!marginal)
                return TooLarge("The marginal cost", row);
            tables.unitgrid.set(row, 2, marginal->toDouble());
        }
        previousTotal = *total;

        if (p.profitMode && !p.linear) {
            tables.unitgrid.set(row, 3, p.P);
            const auto profit = subtract(p.P * q, *total);
            if (!profit)
                return TooLarge("The profit", row);
            tables.profitgrid.set(row, 1, profit->toDouble());
        }

        if (linearDemand) {
            const auto demand = DemandAt(intercept, p.J, q);
            if (!demand)
                return TooLarge(demand.error(), row);
            if (p.profitMode) {
                tables.unitgrid.set(row, 3, demand->price.toDouble());
                const auto profit = subtract(demand->revenue, *total);
                if (!profit)
                    return TooLarge("The profit", row);
                tables.profitgrid.set(row, 1, profit->toDouble());
            }
            if (withMR) {
                const auto marginalRevenue = subtract(demand->revenue, previousRevenue);
                if (!marginalRevenue)
                    return TooLarge("The marginal revenue", row);
                tables.unitgrid.set(row, 4, marginalRevenue->toDouble());
                previousRevenue = demand->revenue;
            }
        }
        yPower = yPowerNext;
        zPower = zPowerNext;
    }
    return tables;
}

namespace {

std::expected<double, CostFailure> ReadField(const std::string& text, const char* field)
{
    const auto value = ReadLeadingNumber(text);
    if (!value) {
        // Quote what was typed, but not a whole page of digits.
        constexpr std::size_t longest = 24;
        const std::string quoted = text.size() <= longest ? text : text.substr(0, longest) + "...";
        return std::unexpected(CostFailure{"The number '" + quoted + "' typed for " + field + " is too large to compute"});
    }
    return *value;
}

} // namespace

std::expected<CostParameters, CostFailure> ReadCostParameters(const ParameterTexts& texts)
{
    struct Field {
        const std::string& text;
        const char* name;
    };
    const Field fields[] = {
        {texts.fQuantity, "the quantity of F"}, {texts.fPrice, "the price of F"},
        {texts.xQuantity, "the quantity of X"}, {texts.xPrice, "the price of X"},
        {texts.yQuantity, "the quantity of Y"}, {texts.yExponent, "the exponent of Y"},
        {texts.yPrice, "the price of Y"},       {texts.zQuantity, "the quantity of Z"},
        {texts.zExponent, "the exponent of Z"}, {texts.zPrice, "the price of Z"},
        {texts.intercept, "i"},                 {texts.slope, "j"},
    };
    double values[std::size(fields)];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const auto value = ReadField(fields[i].text, fields[i].name);
        if (!value)
            return std::unexpected(value.error());
        values[i] = *value;
    }
    const auto [fQuantity, fPrice, xQuantity, xPrice, yQuantity, yExponent, yPrice, zQuantity, zExponent, zPrice,
                intercept, slope] = values;

    CostParameters parameters;
    parameters.F = fQuantity * fPrice;
    parameters.Xc = xQuantity * xPrice;
    parameters.Yc = yQuantity * yPrice;
    parameters.Ye = yExponent;
    parameters.Zc = zQuantity * zPrice;
    parameters.I = intercept;
    const auto ze = Fixed4::fromDouble(zExponent);
    if (!ze)
        return TooLarge("The exponent of Z");
    parameters.Ze = *ze;
    const auto j = Fixed4::fromDouble(slope);
    if (!j)
        return TooLarge("The slope j");
    parameters.J = *j;
    return parameters;
}

} // namespace tallivo
