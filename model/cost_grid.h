#pragma once

#include "model/fixed4.h"

#include <QtGlobal>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace tallivo {

// A table of rows 0 .. rowCount()-1 and series 1 .. seriesCount(). Each
// series holds numbers on one run of rows, which a calculation fills in order;
// its other cells are blank. A series is either exact, four-decimal values
// kept as their counts of ten-thousandths, or doubles (the average cost, the
// constant price). The double of a count is what the charts draw; only the
// count is exact beyond 2^52 ten-thousandths.
class CostGrid {
public:
    CostGrid() = default;
    // `exactSeries` has bit s - 1 set for each exact series s.
    CostGrid(int rowCount, int seriesCount, unsigned exactSeries = 0);

    int rowCount() const { return m_rowCount; }
    int seriesCount() const { return m_seriesCount; }
    bool isExact(int series) const
    {
        return series >= 1 && series <= m_seriesCount && (m_exactSeries >> (series - 1) & 1u) != 0;
    }
    std::optional<double> cell(int row, int series) const;
    // The exact value of a cell of an exact series; blank for a double series.
    std::optional<Fixed4> exact(int row, int series) const;
    // The cell's double, NaN for a blank; rows and series inside the grid only.
    double valueOrNaN(int row, int series) const
    {
        if (!filled(row, series))
            return std::numeric_limits<double>::quiet_NaN();
        const std::uint64_t bits = m_cells[indexOf(row, series)];
        return isExact(series) ? Fixed4::fromCount(std::int64_t(bits)).toDouble() : std::bit_cast<double>(bits);
    }
    // The same shape, kinds of series and cells; blank cells are alike.
    friend bool operator==(const CostGrid&, const CostGrid&) = default;

    // The lowest and the highest number of a series in rows 0 .. lastRow,
    // none where the series has no number there.
    std::optional<std::pair<double, double>> extremes(int series,
                                                      int lastRow = std::numeric_limits<int>::max()) const;
    // The rows that hold numbers, first to last; none when first > last.
    int firstRow(int series) const { return m_runs[series - 1].first; }
    int lastRow(int series) const { return m_runs[series - 1].last; }

    // A double series' cell, a number, next to the series' run or in it.
    void set(int row, int series, double value)
    {
        Q_ASSERT(!isExact(series) && !std::isnan(value));
        fill(row, series, std::bit_cast<std::uint64_t>(value));
    }
    // An exact series' cell, next to the series' run or in it.
    void set(int row, int series, Fixed4 value)
    {
        Q_ASSERT(isExact(series));
        fill(row, series, std::uint64_t(value.count()));
    }

private:
    struct Run {
        int first = std::numeric_limits<int>::max();
        int last = -1;
        friend bool operator==(const Run&, const Run&) = default;
    };
    std::size_t indexOf(int row, int series) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_seriesCount) + std::size_t(series - 1);
    }
    bool filled(int row, int series) const
    {
        const Run& run = m_runs[series - 1];
        return row >= run.first && row <= run.last;
    }
    void fill(int row, int series, std::uint64_t bits)
    {
        Run& run = m_runs[series - 1];
        Q_ASSERT(run.last < 0 || (row >= run.first - 1 && row <= run.last + 1));
        m_cells[indexOf(row, series)] = bits;
        // A calculation fills its rows in order: the last row moves, the first once.
        if (row > run.last)
            run.last = row;
        if (row < run.first) [[unlikely]]
            run.first = row;
    }

    int m_rowCount = 0;
    int m_seriesCount = 0;
    unsigned m_exactSeries = 0;
    // Row-major: a count for an exact series, a double's bits for the others.
    std::vector<std::uint64_t> m_cells;
    std::vector<Run> m_runs;
};

} // namespace tallivo
