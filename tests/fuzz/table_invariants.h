/*
 * Checks results of the cost model and aborts at the first rule that does not hold. CheckTables
 * first settles the shape of the grids, then walks their cells by that shape, and last compares
 * the marginal costs with the total cost. CheckFailure covers the other outcome, a failure in
 * place of tables. Both go through Check, which hands a broken rule to Broken.
 */
#pragma once

// What every result of the cost model must satisfy, whatever it was given.
// A broken invariant aborts, which libFuzzer reports with the input.

#include "model/cost_tables.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tallivo::fuzz {

// A row or series of -1 means that the rule is not about one cell.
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

inline void CheckFailure(const CostFailure& failure)
{
    Check(!failure.message.isEmpty(), "a failure without a sentence");
    if (failure.field)
        Check(static_cast<int>(*failure.field) >= 0 && static_cast<std::size_t>(*failure.field) < FieldCount,
              "a failure names no field of the panel");
}

// `priceIsExact`: the price series holds four-decimal values (linear demand)
// rather than the constant price, a double.
inline void CheckTables(const CostTables& tables, int capacity, bool withMR, bool priceIsExact)
{
    // Rows 0 to capacity stand for the quantities and one blank row follows: a capacity of 20
    // gives 22 rows, 0 to 21.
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
        // Without marginal revenue unitgrid has three series, so the entry for series 4 is passed
        // over.
        if (s.series > s.grid->seriesCount())
            continue;
        Check(s.grid->isExact(s.series) == s.exact, "a series exact where it should not be, or the reverse", -1,
              s.series);
        for (int row = 0; row < rows; ++row) {
            const auto value = s.grid->cell(row, s.series);
            if (!value)
                continue;
            Check(std::isfinite(*value), "a cell that is not finite", row, s.series);
            Check(row <= capacity, "a number in the blank last row", row, s.series);
            if (s.exact)
                Check(s.grid->exact(row, s.series)->toDouble() == *value, "a cell whose double is not its count's",
                      row, s.series);
        }
    }

    // The marginal costs add up, in counts, to TC(Q) - TC(0).
    __int128 sum = 0;
    // The sum is kept in 128 bits because a difference of two totals can pass 64 bits: from -9E18
    // to 9E18 counts is 1.8E19, above the limit of about 9.2E18.
    for (int q = 1; q <= capacity; ++q) {
        const auto marginal = tables.unitgrid.exact(q, 2);
        Check(marginal.has_value(), "a blank marginal cost", q, 2);
        sum += marginal->count();
    }
    Check(sum == __int128(tables.costgrid.exact(capacity, 1)->count()) - tables.costgrid.exact(0, 1)->count(),
          "marginal costs that do not add up to the total");
}

} // namespace tallivo::fuzz
