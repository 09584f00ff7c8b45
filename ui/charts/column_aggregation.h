#pragma once

#include <QList>
#include <QPointF>

namespace tallivo {

// Reduces a series of `count` values (x = 0 .. count-1, NaN for a blank) to at
// most four points per pixel column: the first, lowest, highest and last value
// of each column, in x order (the M4 aggregation). Drawn as a polyline it
// covers the same pixels as the full series. Blanks stay gaps: each run of
// blanks becomes one NaN point. With no more values than `columns`, every
// value is kept.
QList<QPointF> AggregatePerColumn(const double* values, int count, int stride, int columns);

} // namespace tallivo
