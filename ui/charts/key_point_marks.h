#pragma once

#include "model/calculation.h"
#include "ui/charts/chart_painter.h"

#include <QStringList>

#include <vector>

namespace tallivo {

// The key points of a calculation as a chart marks them, in the order their
// labels are placed (the first gets the best place): the lowest average cost
// on the unit-cost chart; the highest profit, then the first and the last
// quantity of each break-even run on the profit chart, the run named once at
// its first quantity.
std::vector<ChartMark> KeyPointMarks(const Calculation& calculation, ChartKind chart);

// Every key point in words, with its quantity, for a screen reader and for a
// label that had no room on its chart.
QStringList KeyPointTexts(const Calculation& calculation);

} // namespace tallivo
