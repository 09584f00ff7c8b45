#include "ui/charts/short_run_view.h"

#include "ui/charts/overlays.h"

#include <QCoreApplication>

namespace tallivo {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("ChartStack", text);
}

} // namespace

std::vector<PriceLine> ShortRunPriceLines(const Calculation& calculation)
{
    if (!calculation.shortRun)
        return {};
    const ShortRun& run = *calculation.shortRun;
    // Without a fixed cost AVC is AC, so the two lowest points are one.
    if (run.costs.fixedCost == Fixed4())
        return {{run.breakEven.average,
                 Tr("shutdown price = break-even price = %1").arg(NumberText(run.breakEven.average)), true}};
    return {{run.shutdown.average, Tr("shutdown price %1").arg(NumberText(run.shutdown.average)), false},
            {run.breakEven.average, Tr("break-even price %1").arg(NumberText(run.breakEven.average)), true}};
}

std::optional<QuantitySpan> SupplyQuantities(const Calculation& calculation)
{
    if (!calculation.shortRun)
        return std::nullopt;
    return QuantitySpan{calculation.shortRun->shutdown.q, calculation.capacity()};
}

QString SupplyLabel()
{
    return Tr("S");
}

QString SupplyName()
{
    return Tr("the supply S");
}

} // namespace tallivo
