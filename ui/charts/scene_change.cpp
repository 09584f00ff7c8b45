#include "ui/charts/scene_change.h"

namespace tallivo {

namespace {

// The grids a chart's series come from, compared whole: one grid holds all
// the series of a chart, and a calculation leaves its other cells blank.
bool SameSeries(ChartKind kind, const Calculation* a, const Calculation* b)
{
    if (a == b)
        return true;
    if (!a || !b)
        return false;
    for (Series series : SeriesOf(kind))
        if (!(GridOf(a->tables, series) == GridOf(b->tables, series)))
            return false;
    return true;
}

} // namespace

bool DrawTheSame(const ChartScene& a, const ChartScene& b)
{
    if (a.kind != b.kind || a.bands != b.bands || a.marks != b.marks || a.solution != b.solution
        || !SameSeries(a.kind, a.calculation.get(), b.calculation.get())
        || !SameSeries(a.kind, a.previous.get(), b.previous.get()))
        return false;
    if (!a.bands || a.kind != ChartKind::TotalCost || a.calculation == b.calculation)
        return true;
    const auto& partsA = a.calculation->costByInput;
    const auto& partsB = b.calculation->costByInput;
    return partsA.has_value() == partsB.has_value() && (!partsA || *partsA == *partsB);
}

} // namespace tallivo
