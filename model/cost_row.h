#pragma once

// One quantity's total cost, formed once for the tables and for the cost of
// each input, so that the two cannot drift apart.

#include "model/cost_tables.h"

#include <cmath>
#include <cstdint>
#include <expected>

namespace tallivo {

// ((F + X) + Z) + Y: F + X is a double rounded to four decimals when Z is
// added, and Y is rounded when it is added. The taxes come on top, exactly:
// (((F + X) + Z) + Y) + T + t*q.
struct CostRow {
    Fixed4 fixedAndX; // F + X, rounded
    Fixed4 z;
    Fixed4 y; // rounded
    Fixed4 total; // with the taxes
};

// Which step of a row could not be formed: a cost, the total before the
// taxes, the total with the lump-sum tax, the per-unit tax paid (t*q) or the
// total with it.
enum class CostRowStep { Y, Z, Total, WithLumpSumTax, PerUnitTaxPaid, WithPerUnitTax };

// The sentence for a row at quantity q that failed at `step`.
[[gnu::cold]] CostFailure CostRowFailure(const CostParameters& p, int q, CostRowStep step, double yPower,
                                         double zPower);

// The row at quantity q, where yPower and zPower are q ^ Ye and q ^ Ze by the
// power rule, or the step that failed (CostRowFailure words it). Inline, and
// with a small failure: the tables run it for every quantity.
inline std::expected<CostRow, CostRowStep> CostRowAt(const CostParameters& p, std::int16_t q, double yPower,
                                                     double zPower)
{
    // A cost of X too large for a double fails with the total cost below.
    const double x = p.Xc * q;
    const double y = p.Yc * yPower;
    if (!std::isfinite(y)) [[unlikely]]
        return std::unexpected(CostRowStep::Y);
    const auto z = Fixed4::fromDouble(p.Zc * zPower);
    if (!z) [[unlikely]]
        return std::unexpected(CostRowStep::Z);
    const auto fixedAndX = Fixed4::fromDouble(p.F + x);
    const auto rounded = Fixed4::fromDouble(y);
    if (!fixedAndX || !rounded) [[unlikely]]
        return std::unexpected(CostRowStep::Total);
    const auto withZ = add(*fixedAndX, *z);
    const auto total = withZ ? add(*withZ, *rounded) : withZ;
    if (!total) [[unlikely]]
        return std::unexpected(CostRowStep::Total);
    if (!p.taxed()) [[likely]]
        return CostRow{*fixedAndX, *z, *rounded, *total};
    const auto withLumpSum = add(*total, p.T);
    if (!withLumpSum) [[unlikely]]
        return std::unexpected(CostRowStep::WithLumpSumTax);
    const auto perUnitPaid = multiply(p.t, q);
    if (!perUnitPaid) [[unlikely]]
        return std::unexpected(CostRowStep::PerUnitTaxPaid);
    const auto taxed = add(*withLumpSum, *perUnitPaid);
    if (!taxed) [[unlikely]]
        return std::unexpected(CostRowStep::WithPerUnitTax);
    return CostRow{*fixedAndX, *z, *rounded, *taxed};
}

} // namespace tallivo
