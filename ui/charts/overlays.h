#pragma once

// The economics drawn over the charts and written under them, as plain
// functions of a calculation and a quantity.

#include "model/calculation.h"
#include "model/lesson_file.h"
#include "model/practice_exercise.h"
#include "ui/charts/series.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace tallivo {

// A line through the plot in data coordinates (quantity, value), in its
// series' colour, labelled.
struct SlopeGuide {
    QPointF from;
    QPointF to;
    Series series;
    QString label;
    friend bool operator==(const SlopeGuide&, const SlopeGuide&) = default;
};

// At q >= 1 on the total-cost chart: average cost as the slope of the ray from
// the origin through the total at q, to the end of the axis; marginal cost as
// the slope of the step from q - 1 to q, drawn a little beyond both ends.
std::vector<SlopeGuide> SlopeGuides(const Calculation& calculation, int q);

// Profit as the rectangle between price and average cost from 0 to q, in
// data coordinates; a gain when the profit is not negative. Its label says
// "profit" for a gain and "loss" for a loss.
struct ProfitShade {
    QRectF area;
    bool gain = true;
    QString label;
    friend bool operator==(const ProfitShade&, const ProfitShade&) = default;
};

std::optional<ProfitShade> ProfitShadeAt(const Calculation& calculation, int q);

// What the readout writes for a blank.
QString BlankText();
// An exact value to its four decimals, or a double rounded to four, grouped
// as every number a student reads (GroupedFixed4, GroupedDouble).
QString NumberText(Fixed4 value);
QString NumberText(double value);
// A series' value at q; blank where it has none.
QString ValueText(const Calculation& calculation, Series series, int q);
// The same, and while comparing the value before and the change, exact where
// both values are: "was 3359.2052 (+300.0000)"; "+0.0000" when unchanged.
// Beside the same firm without its taxes (shown.untaxed): "without taxes
// 3359.2052 (+150.0000)".
QString ComparedValueText(const Calculation& shown, const Calculation* before, Series series, int q);
// The cost of input `part` (1 to 4: F, X, Y, Z) at q, blank without a split.
QString PartText(const Calculation& calculation, int part, int q);
QString PartName(int part);

// What a screen reader hears of the charts: the value at the marked quantity
// of every series drawn, the short run's averages among them while they are
// shown; every key point; while the decision is shown, its two prices and
// the supply, as drawn; and the marks of a solution drawn on the chart, by
// their labels. Without `answers`, neither the key points nor the decision:
// they would answer a practice question.
QString ChartDescription(const Calculation& calculation, std::optional<int> q, const Lesson::View& view = {},
                         std::span<const SolutionMark> solution = {}, bool answers = true);

} // namespace tallivo
