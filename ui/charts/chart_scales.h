#pragma once

#include <QMarginsF>
#include <QRectF>

#include <cmath>
#include <utility>
#include <vector>

namespace tallivo {

// The value axis of one chart: ticks at whole multiples of a step of 1, 2,
// 2.5 or 5 times a power of ten.
struct ValueScale {
    double low = 0;   // the bottom of the plot: the lowest tick, unless set by hand
    double high = 1;  // the top of the plot: the highest tick, unless set by hand
    double step = 0.2;
    int decimals = 1; // that the step needs, so that every label differs
    std::vector<double> ticks;
    friend bool operator==(const ValueScale&, const ValueScale&) = default;
};

// Fits the values from `lowest` to `highest` (lowest > highest when there are
// none) with five to seven ticks where it can. Values that are all positive
// start at 0, values that are all negative end at 0, and a range that crosses
// 0 holds it as a tick. Equal values still get a range of their own. Every
// fit starts afresh: the result depends on these two numbers alone.
ValueScale FitValueScale(double lowest, double highest);

// The same fit without holding 0, for an axis that shows only the values
// that matter: 0 is held only where the range reaches within a quarter of its
// height of it, so that an axis near 0 does not stop just short of it.
ValueScale FitValueRange(double lowest, double highest);

// An axis from exactly `low` to `high` (low < high), as a teacher zoomed it:
// the step a fit of that range takes, with the ticks that lie within it.
ValueScale ValueScaleWithin(double low, double high);

// The range of an axis zoomed by `factor` (below 1 closer, above 1 further)
// about `value`, which stays where it was.
std::pair<double, double> ZoomedRange(double low, double high, double value, double factor);

// The quantities that get a label on an axis from 0 to `last`: every step-th,
// where the step is 1, 2 or 5 times a power of ten and leaves half a label's
// width between neighbouring labels.
std::vector<int> QuantityTicks(int last, double pixelsPerQuantity, double labelWidth);

// From data (quantity, value) to pixels in a plot area, and back. The data's
// ranges fill the area less `inset`, so that a point at an end of a range
// stands clear of the frame.
class PlotMapping {
public:
    PlotMapping() = default;
    PlotMapping(const QRectF& area, double quantityLow, double quantityHigh, double valueLow, double valueHigh,
                const QMarginsF& inset = {});

    double x(double quantity) const { return m_inner.left() + (quantity - m_quantityLow) * m_xScale; }
    double y(double value) const { return m_inner.bottom() - (value - m_valueLow) * m_yScale; }
    // The value at pixel row `y`, the inverse of y().
    double value(double y) const { return m_valueLow + (m_inner.bottom() - y) / m_yScale; }
    // The quantity at pixel column `x`, the inverse of x().
    double quantity(double x) const { return m_quantityLow + (x - m_inner.left()) / m_xScale; }
    // The whole quantity nearest to pixel column `x`, within the axis.
    int quantityAt(double x) const;
    double pixelsPerQuantity() const { return m_xScale; }
    const QRectF& area() const { return m_area; }

private:
    QRectF m_area;
    QRectF m_inner;
    double m_quantityLow = 0, m_quantityHigh = 1, m_valueLow = 0;
    double m_xScale = 1, m_yScale = 1;
};

// The rows of a series (x = 0 .. count-1, NaN for a blank) whose value has no
// neighbouring value to be joined to: drawn as points of their own.
// `valueAt(i)` gives the value at x = i.
template <typename ValueAt>
std::vector<int> IsolatedRows(const ValueAt& valueAt, int count)
{
    // One look at each value: whether the one before, this one and the next hold a number.
    std::vector<int> rows;
    bool before = false;
    bool here = count > 0 && !std::isnan(valueAt(0));
    for (int row = 0; row < count; ++row) {
        const bool after = row + 1 < count && !std::isnan(valueAt(row + 1));
        if (here && !before && !after)
            rows.push_back(row);
        before = here;
        here = after;
    }
    return rows;
}


} // namespace tallivo
