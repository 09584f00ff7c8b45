/*
 * Thins a polyline from its two end points inwards: the point farthest from the segment between
 * them is kept if it lies beyond the tolerance, and the spans on either side of it are then
 * treated alike. Marks are set by original index, so the result keeps the input order whichever
 * span is handled first.
 */
#include "ui/charts/column_aggregation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace tallivo {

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
    // Distances stay squared, which spares a square root: for (0,0), (5,3), (10,0) and a tolerance
    // of 1, the middle point gives 9 against a limit of 1 and is kept.
    const double limit = tolerance * tolerance;
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        const QPointF a = points[first];
        const QPointF b = points[last];
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        const double length = dx * dx + dy * dy;
        // Below any squared limit, so a span with no points inside is not split.
        double farthest = -1;
        qsizetype index = first;
        for (qsizetype i = first + 1; i < last; ++i) {
            const QPointF p = points[i];
            double distance;
            // Ends that coincide would make the division for t a division by zero.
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
