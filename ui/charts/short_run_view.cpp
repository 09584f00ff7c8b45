/*
 * Turns the short-run results of a calculation into what the middle chart shows: threshold lines
 * with labels, the span of the supply, and a value range centred on the decision. Each of the
 * functions taking a calculation first checks that a short run exists and returns nothing
 * otherwise. They only read the calculation, so they can be called in any order.
 */
#include "ui/charts/short_run_view.h"

#include "ui/charts/overlays.h"
#include "ui/charts/series.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ChartStack)
};

} // namespace

std::vector<PriceLine> ShortRunPriceLines(const Calculation& calculation)
{
    if (!calculation.shortRun)
        return {};
    const ShortRun& run = *calculation.shortRun;
    // Without a fixed cost AVC is AC, so the two lowest points are one.
    if (run.costs.fixedCost == Fixed4())
        return {{run.breakEven.average,
                 Tr::tr("shutdown price = break-even price = %1").arg(NumberText(run.breakEven.average)), true}};
    // The shutdown price comes first, and the flag tells the two lines apart without reading their
    // labels.
    return {{run.shutdown.average, Tr::tr("shutdown price %1").arg(NumberText(run.shutdown.average)), false},
            {run.breakEven.average, Tr::tr("break-even price %1").arg(NumberText(run.breakEven.average)), true}};
}

std::optional<QuantitySpan> SupplyQuantities(const Calculation& calculation)
{
    if (!calculation.shortRun)
        return std::nullopt;
    // Both ends are included. Below the shutdown quantity, marginal cost is not part of the
    // supply.
    return QuantitySpan{calculation.shortRun->shutdown.q, calculation.capacity()};
}

QString SupplyLabel()
{
    return Tr::tr("S");
}

QString SupplyName()
{
    return Tr::tr("the supply S");
}

// Collects every value that must stay visible, adds a margin, and then trims the margin, but not
// those values, to what is drawn.
std::optional<std::pair<double, double>> DecisionValueRange(const Calculation& calculation,
                                                            std::pair<double, double> drawn)
{
    if (!calculation.shortRun)
        return std::nullopt;
    double lowest = std::min(calculation.shortRun->shutdown.average, calculation.shortRun->breakEven.average);
    double highest = std::max(calculation.shortRun->shutdown.average, calculation.shortRun->breakEven.average);
    // The thresholds of the firm without its taxes are drawn too.
    if (const Calculation* untaxed = calculation.untaxed.get(); untaxed && untaxed->shortRun)
        for (const AveragePoint& point : {untaxed->shortRun->shutdown, untaxed->shortRun->breakEven}) {
            lowest = std::min(lowest, point.average);
            highest = std::max(highest, point.average);
        }
    // A series may be absent, or have no extremes when its column is blank, and then it leaves the
    // range as it is.
    for (const Series series : {Series::Price, Series::MarginalRevenue})
        if (HasSeries(calculation.tables, series))
            if (const auto extremes = GridOf(calculation.tables, series).extremes(InfoOf(series).column, calculation.capacity())) {
                lowest = std::min(lowest, extremes->first);
                highest = std::max(highest, extremes->second);
            }
    const double largest = std::max(std::fabs(lowest), std::fabs(highest));
    // The twentieth keeps the range open when all the values coincide: at 100 the margin is 5.
    // When they are all 0 it is 1, so the axis never has zero height.
    const double margin = std::max((highest - lowest) / 4, largest > 0 ? largest / 20 : 1.0);
    // With values from 20 to 28 the margin is 2, so the range is 18 to 30 if `drawn` is wider, and
    // 19 to 29 if `drawn` is just that. The outer min and max keep 20 and 28 inside even where
    // `drawn` stops short of them.
    return std::pair{std::min(lowest, std::max(lowest - margin, drawn.first)),
                     std::max(highest, std::min(highest + margin, drawn.second))};
}

} // namespace tallivo
