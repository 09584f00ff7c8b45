#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>

namespace tallivo {

// Reduces a series of `count` values (x = 0 .. count-1, NaN for a blank) to at
// most four points per pixel column: the first, lowest, highest and last value
// of each column, in x order (the M4 aggregation). Drawn as a polyline it
// covers the same pixels as the full series. Blanks stay gaps: each run of
// blanks becomes one NaN point. With no more values than `columns`, every
// value is kept.
QList<QPointF> AggregatePerColumn(const double* values, int count, int stride, int columns);

// Drops the points of a polyline (in pixels) that lie within `tolerance` of
// the line through their kept neighbours (Douglas-Peucker), so that a smooth
// curve is stroked through a few points instead of several per pixel column.
// The first and last points are kept; no drawn pixel moves by more than the
// tolerance.
QPolygonF SimplifyPolyline(const QPolygonF& points, double tolerance);

} // namespace tallivo
