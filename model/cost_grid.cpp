/*
 * Reads single cells and finds the range of a series in a grid of 64-bit words. A series' run of
 * rows, not the content of a word, tells whether a cell is blank, so the run is consulted before a
 * word is decoded as a count or as a double.
 */
#include "model/cost_grid.h"

namespace tallivo {

// Words start at zero and runs start empty, so the blank cells of two grids compare equal.
CostGrid::CostGrid(int rowCount, int seriesCount, unsigned exactSeries)
    : m_rowCount(rowCount)
    , m_seriesCount(seriesCount)
    , m_exactSeries(exactSeries)
    , m_cells(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(seriesCount))
    , m_runs(static_cast<std::size_t>(seriesCount))
{
}

std::optional<double> CostGrid::cell(int row, int series) const
{
    // The bounds come first because valueOrNaN indexes the runs and cells unchecked.
    if (row < 0 || row >= m_rowCount || series < 1 || series > m_seriesCount)
        return std::nullopt;
    const double value = valueOrNaN(row, series);
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

std::optional<Fixed4> CostGrid::exact(int row, int series) const
{
    // isExact also checks the series' range, so it must stand before filled, which indexes the
    // runs with it.
    if (row < 0 || row >= m_rowCount || !isExact(series) || !filled(row, series))
        return std::nullopt;
    return Fixed4::fromCount(std::int64_t(m_cells[indexOf(row, series)]));
}

std::optional<std::pair<double, double>> CostGrid::extremes(int series, int lastRow) const
{
    // The series must be inside the grid; only the rows are limited here. An empty run or a
    // negative lastRow gives none.
    const Run& run = m_runs[series - 1];
    const int last = std::min(run.last, lastRow);
    if (last < run.first)
        return std::nullopt;
    const auto scan = [&](auto valueOf) {
        auto low = valueOf(m_cells[indexOf(run.first, series)]);
        auto high = low;
        for (int row = run.first + 1; row <= last; ++row) {
            const auto value = valueOf(m_cells[indexOf(row, series)]);
            low = std::min(low, value);
            high = std::max(high, value);
        }
        return std::pair{low, high};
    };
    // Counts are compared as counts: their doubles keep the order. The
    // extremes of whole numbers do not depend on the order they are met in,
    // so four lanes of rows go side by side; the charts ask for them at every
    // layout.
    if (isExact(series)) {
        const std::uint64_t* cells = &m_cells[indexOf(run.first, series)];
        // Neighbouring rows of a series lie one full row of words apart: with 3 series, series 2
        // is at words 1, 4, 7.
        const std::size_t stride = std::size_t(m_seriesCount);
        const std::size_t count = std::size_t(last - run.first) + 1;
        std::int64_t low[4], high[4];
        // Every lane starts from the first cell, so a lane that meets no rows cannot distort the
        // result.
        for (int lane = 0; lane < 4; ++lane)
            low[lane] = high[lane] = std::int64_t(cells[0]);
        std::size_t i = 0;
        for (; i + 4 <= count; i += 4)
            for (std::size_t lane = 0; lane < 4; ++lane) {
                const auto value = std::int64_t(cells[(i + lane) * stride]);
                low[lane] = std::min(low[lane], value);
                high[lane] = std::max(high[lane], value);
            }
        // The rows left over go to lane 0: of 10 rows, the lanes take 8 and this loop the last 2.
        for (; i < count; ++i) {
            const auto value = std::int64_t(cells[i * stride]);
            low[0] = std::min(low[0], value);
            high[0] = std::max(high[0], value);
        }
        const std::int64_t lowest = std::min({low[0], low[1], low[2], low[3]});
        const std::int64_t highest = std::max({high[0], high[1], high[2], high[3]});
        return std::pair{Fixed4::fromCount(lowest).toDouble(), Fixed4::fromCount(highest).toDouble()};
    }
    return scan([](std::uint64_t bits) { return std::bit_cast<double>(bits); });
}

} // namespace tallivo
