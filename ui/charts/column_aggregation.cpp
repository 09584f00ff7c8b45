#include "ui/charts/column_aggregation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace tallivo {

namespace {

// One pixel column's extremes, by index so that they can be put in x order.
struct Bucket {
    int first = -1, last = -1, lowest = -1, highest = -1;

    void add(int index, const double* values, int stride)
    {
        if (first < 0) {
            first = lowest = highest = index;
        } else {
            if (values[index * stride] < values[lowest * stride])
                lowest = index;
            if (values[index * stride] > values[highest * stride])
                highest = index;
        }
        last = index;
    }

    void flushInto(QList<QPointF>& points, const double* values, int stride)
    {
        if (first < 0)
            return;
        int indexes[4] = {first, lowest, highest, last};
        std::sort(std::begin(indexes), std::end(indexes));
        int previous = -1;
        for (int index : indexes) {
            if (index != previous)
                points.append(QPointF(index, values[index * stride]));
            previous = index;
        }
        *this = Bucket();
    }
};

} // namespace

QList<QPointF> AggregatePerColumn(const double* values, int count, int stride, int columns)
{
    QList<QPointF> points;
    if (count <= 0)
        return points;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (columns <= 0 || count <= columns) {
        points.reserve(count);
        bool inGap = false;
        for (int i = 0; i < count; ++i) {
            const double value = values[i * stride];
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
    const double valuesPerColumn = double(count) / columns;
    Bucket bucket;
    int bucketColumn = 0;
    bool inGap = false;
    for (int i = 0; i < count; ++i) {
        const int column = int(i / valuesPerColumn);
        if (column != bucketColumn) {
            bucket.flushInto(points, values, stride);
            bucketColumn = column;
        }
        if (std::isnan(values[i * stride])) {
            bucket.flushInto(points, values, stride);
            if (!inGap)
                points.append(QPointF(i, nan));
            inGap = true;
        } else {
            bucket.add(i, values, stride);
            inGap = false;
        }
    }
    bucket.flushInto(points, values, stride);
    return points;
}

QPolygonF SimplifyPolyline(const QPolygonF& points, double tolerance)
{
    const qsizetype count = points.size();
    if (count <= 2)
        return points;
    std::vector<bool> keep(std::size_t(count), false);
    keep.front() = keep.back() = true;
    // An explicit stack of spans rather than recursion: a zigzag of thousands
    // of points must not run deep.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, count - 1}};
    const double limit = tolerance * tolerance;
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF a = points[first];
        const QPointF b = points[last];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length = dx * dx + dy * dy;
        double farthest = -1;
        qsizetype index = first;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF p = points[i];
            double distance;
            if (length == 0) {
                distance = (p.x() - a.x()) * (p.x() - a.x()) + (p.y() - a.y()) * (p.y() - a.y());
            } else {
                // Distance to the segment, squared.
                const double t = std::clamp(((p.x() - a.x()) * dx + (p.y() - a.y()) * dy) / length, 0.0, 1.0);
                const double ex = a.x() + t * dx - p.x();
                const double ey = a.y() + t * dy - p.y();
                distance = ex * ex + ey * ey;
            }
            if (distance > farthest) {
                farthest = distance;
                index = i;
            }
        }
        if (farthest > limit) {
            keep[std::size_t(index)] = true;
            spans.push_back({first, index});
            spans.push_back({index, last});
        }
    }
    QPolygonF kept;
    kept.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        if (keep[std::size_t(i)])
            kept.append(points[i]);
    return kept;
}

} // namespace tallivo
