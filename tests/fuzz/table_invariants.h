#pragma once

// What every result of the cost model must satisfy, whatever it was given.
// A broken invariant aborts, which libFuzzer reports with the input.

#include "model/cost_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tallivo::fuzz {

[[noreturn]] inline void Broken(const char* what, int row = -1, int series = -1)
{
    std::fprintf(stderr, "invariant broken: %s (row %d, series %d)\n", what, row, series);
    std::abort();
}

inline void Check(bool holds, const char* what, int row = -1, int series = -1)
{
    if (!holds)
        Broken(what, row, series);
}

// Below 2^51 ten-thousandths a double holds every count: the cell must be
// one count's double exactly, and that count is given back. Above, several
// counts share a double, and the count's double, scaled back, may even pass
// 2^63 at the ends of the range: there a cell need only lie within the range.
constexpr double ExactLimit = 2251799813685248.0 / 10000.0; // 2^51 counts

inline std::optional<std::int64_t> CountOf(double value)
{
    if (std::fabs(value) >= ExactLimit)
        return std::fabs(value) <= 922337203685477.6 ? std::optional<std::int64_t>(0) : std::nullopt;
    const auto nearest = Fixed4::fromDouble(value);
    if (!nearest)
        return std::nullopt;
    for (std::int64_t offset : {0, -1, 1}) {
        const std::int64_t count = nearest->count() + offset;
        if (Fixed4::fromCount(count).toDouble() == value)
            return count;
    }
    return std::nullopt;
}

inline void CheckFailure(const CostFailure& failure)
{
    Check(!failure.message.isEmpty(), "a failure without a sentence");
    if (failure.field)
        Check(static_cast<int>(*failure.field) >= 0 && static_cast<int>(*failure.field) <= static_cast<int>(Field::Slope),
              "a failure names no field of the panel");
}

// `priceIsExact`: the price series holds four-decimal values (linear demand)
// rather than the constant price, a double.
inline void CheckTables(const CostTables& tables, int capacity, bool withMR, bool priceIsExact)
{
    const int rows = capacity + 2;
    Check(tables.costgrid.rowCount() == rows && tables.unitgrid.rowCount() == rows
              && tables.profitgrid.rowCount() == rows,
          "a grid without Q + 2 rows");
    Check(tables.costgrid.seriesCount() == 1 && tables.profitgrid.seriesCount() == 1
              && tables.unitgrid.seriesCount() == (withMR ? 4 : 3),
          "a grid with the wrong series count");

    struct Series {
        const CostGrid* grid;
        int series;
        bool exact;
    };
    const Series all[] = {{&tables.costgrid, 1, true},  {&tables.unitgrid, 1, false},
                          {&tables.unitgrid, 2, true},  {&tables.unitgrid, 3, priceIsExact},
                          {&tables.unitgrid, 4, true},  {&tables.profitgrid, 1, true}};
    for (const Series& s : all) {
        if (s.series > s.grid->seriesCount())
            continue;
        for (int row = 0; row < rows; ++row) {
            const double raw = s.grid->values()[std::size_t(row) * s.grid->seriesCount() + (s.series - 1)];
            if (std::isnan(raw))
                continue;
            Check(std::isfinite(raw), "a cell that is not finite", row, s.series);
            Check(row <= capacity, "a number in the blank last row", row, s.series);
            if (s.exact)
                Check(CountOf(raw).has_value(), "a four-decimal cell that is no whole count", row, s.series);
        }
    }

    // The marginal costs add up, in counts, to TC(Q) - TC(0).
    const auto first = CountOf(*tables.costgrid.cell(0, 1));
    const auto last = CountOf(*tables.costgrid.cell(capacity, 1));
    __int128 sum = 0;
    for (int q = 1; q <= capacity; ++q) {
        const auto marginal = tables.unitgrid.cell(q, 2);
        Check(marginal.has_value(), "a blank marginal cost", q, 2);
        sum += *CountOf(*marginal);
    }
    // Counts a double cannot tell apart make the sum ambiguous beyond 2^51.
    bool exact = true;
    for (int q = 0; q <= capacity; ++q)
        exact = exact && std::fabs(*tables.costgrid.cell(q, 1)) < ExactLimit
                && std::fabs(*tables.unitgrid.cell(std::max(q, 1), 2)) < ExactLimit;
    if (exact)
        Check(sum == __int128(*last) - __int128(*first), "marginal costs that do not add up to the total");
}

} // namespace tallivo::fuzz
