#pragma once

#include "ui/charts/chart_painter.h"

namespace tallivo {

// Whether two scenes of a chart draw the same picture: the same values in the
// chart's series, now and before, the same bands, marks and solution. A new
// calculation that leaves a chart as it was (a new price leaves the total
// cost) need not draw that chart again.
bool DrawTheSame(const ChartScene& a, const ChartScene& b);

} // namespace tallivo
