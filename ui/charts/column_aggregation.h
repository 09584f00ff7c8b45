#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace tallivo {

// Reduces a series of `count` values (x = 0 .. count-1, NaN for a blank) to at
// most four points per pixel column: the first, lowest, highest and last value
// of each column, in x order (the M4 aggregation). Drawn as a polyline it
// covers the same pixels as the full series. Blanks stay gaps: each run of
// blanks becomes one NaN point. With no more values than `columns`, every
// value is kept. `valueAt(i)` gives the value at x = i.
template <typename ValueAt>
QList<QPointF> AggregatePerColumn(const ValueAt& valueAt, int count, int columns);

// Drops the points of a polyline (in pixels) that lie within `tolerance` of
// the line through their kept neighbours (Douglas-Peucker), so that a smooth
// curve is stroked through a few points instead of several per pixel column.
// The first and last points are kept; no drawn pixel moves by more than the
// tolerance.
QPolygonF SimplifyPolyline(const QPolygonF& points, double tolerance);

namespace detail {

// One pixel column's extremes, by index so that they can be put in x order.
struct Bucket {
    int first = -1, last = -1, lowest = -1, highest = -1;
    double low = 0, high = 0;

    void add(int index, double value)
    {
        if (first < 0) {
            first = lowest = highest = index;
            low = high = value;
        } else {
            if (value < low) {
                lowest = index;
                low = value;
            }
            if (value > high) {
                highest = index;
                high = value;
            }
        }
        last = index;
    }

    template <typename ValueAt>
    void flushInto(QList<QPointF>& points, const ValueAt& valueAt)
    {
        if (first < 0)
            return;
        int indexes[4] = {first, lowest, highest, last};
        std::sort(std::begin(indexes), std::end(indexes));
        int previous = -1;
        for (int index : indexes) {
            if (index != previous)
                points.append(QPointF(index, valueAt(index)));
            previous = index;
        }
        *this = Bucket();
    }
};

} // namespace detail

template <typename ValueAt>
QList<QPointF> AggregatePerColumn(const ValueAt& valueAt, int count, int columns)
{
    QList<QPointF> points;
    if (count <= 0)
        return points;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (columns <= 0 || count <= columns) {
        points.reserve(count);
        bool inGap = false;
        for (int i = 0; i < count; ++i) {
            const double value = valueAt(i);
            if (std::isnan(value)) {
                if (!inGap)
                    points.append(QPointF(i, nan));
                inGap = true;
            } else {
                points.append(QPointF(i, value));
                inGap = false;
            }
        }
        return points;
    }

    points.reserve(4 * columns + 16);
    // Value i falls in column int(i / valuesPerColumn); the first value of the
    // next column is found once a column, not divided out for every value.
    const double valuesPerColumn = double(count) / columns;
    const auto firstOfColumnAfter = [&](int column) {
        int first = int(std::ceil((column + 1) * valuesPerColumn));
        while (first > 0 && int((first - 1) / valuesPerColumn) > column)
            --first;
        while (int(first / valuesPerColumn) <= column)
            ++first;
        return first;
    };
    detail::Bucket bucket;
    bool inGap = false;
    for (int start = 0; start < count;) {
        const int end = std::min(count, firstOfColumnAfter(int(start / valuesPerColumn)));
        int i = start;
        // The numbers a column starts with, swept with their extremes held
        // in registers: a series of thousands of rows is mostly these.
        if (const double first = valueAt(i); !std::isnan(first)) {
            double low = first, high = first;
            int lowest = i, highest = i;
            int next = i + 1;
            for (; next < end; ++next) {
                const double value = valueAt(next);
                if (std::isnan(value)) [[unlikely]]
                    break;
                if (value < low) {
                    low = value;
                    lowest = next;
                }
                if (value > high) {
                    high = value;
                    highest = next;
                }
            }
            bucket = detail::Bucket{i, next - 1, lowest, highest, low, high};
            inGap = false;
            i = next;
        }
        // From a blank on, value by value.
        for (; i < end; ++i) {
            const double value = valueAt(i);
            if (std::isnan(value)) {
                bucket.flushInto(points, valueAt);
                if (!inGap)
                    points.append(QPointF(i, nan));
                inGap = true;
            } else {
                bucket.add(i, value);
                inGap = false;
            }
        }
        bucket.flushInto(points, valueAt);
        start = end;
    }
    return points;
}

} // namespace tallivo
