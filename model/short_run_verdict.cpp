#include "model/short_run_verdict.h"

#include "model/number_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace tallivo {

namespace {

QString Tr(const char* sentence)
{
    return QCoreApplication::translate("ShortRunVerdict", sentence);
}

QString Quantity(int q)
{
    return GroupedInteger(q);
}

QString BestQuantity(ProfitPoint best)
{
    if (best.profit > Fixed4())
        return Tr("Best quantity: q = %1, with a profit of %2.").arg(Quantity(best.q), GroupedFixed4(best.profit));
    if (best.profit == Fixed4())
        return Tr("Best quantity: q = %1, with neither profit nor loss.").arg(Quantity(best.q));
    // The loss is the profit's magnitude; its text, not its count, is negated,
    // as the most negative count has no positive counterpart.
    return Tr("Best quantity: q = %1, with a loss of %2.").arg(Quantity(best.q), GroupedFixed4(best.profit).mid(1));
}

QString Prices(const ShortRun& run)
{
    if (run.costs.fixedCost == Fixed4())
        return Tr("With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.")
            .arg(GroupedDouble(run.breakEven.average), Quantity(run.breakEven.q));
    return Tr("Shutdown price (lowest average variable cost): %1 at q = %2. "
              "Break-even price (lowest average cost): %3 at q = %4.")
        .arg(GroupedDouble(run.shutdown.average), Quantity(run.shutdown.q), GroupedDouble(run.breakEven.average),
             Quantity(run.breakEven.q));
}

QString ConstantPriceDecision(double price, const ShortRun& run)
{
    const QString p = GroupedDouble(price);
    const QString fixedCost = GroupedFixed4(run.costs.fixedCost);
    const auto toBreakEven = CompareWithAverage(price, run.breakEven.total, run.breakEven.q);
    if (toBreakEven > 0)
        return Tr("The price %1 is above the break-even price: the firm makes a profit.").arg(p);
    if (toBreakEven == 0)
        return Tr("The price %1 equals the break-even price: the firm just covers its costs.").arg(p);
    const auto toShutdown = CompareWithAverage(price, run.shutdown.total, run.shutdown.q);
    if (toShutdown > 0)
        return Tr("The price %1 is between the shutdown price and the break-even price: the firm makes a loss "
                  "smaller than its fixed cost of %2, so it keeps producing in the short run.")
            .arg(p, fixedCost);
    if (toShutdown == 0)
        return Tr("The price %1 equals the shutdown price: producing q = %2 loses exactly the fixed cost of %3, "
                  "as shutting down does.")
            .arg(p, Quantity(run.shutdown.q), fixedCost);
    return Tr("The price %1 is below the shutdown price: the firm shuts down (q = 0), and its loss is the fixed "
              "cost of %2.")
        .arg(p, fixedCost);
}

QString LinearDemandDecision(std::span<const Fixed4> price, std::span<const Fixed4> totalCost, const ShortRun& run)
{
    const QString fixedCost = GroupedFixed4(run.costs.fixedCost);
    const int q = run.best->q;
    // A best quantity from 1 on earns more than the -FC of q = 0, so its price
    // is above the average variable cost there.
    if (q == 0)
        return Tr("At no quantity is the price above the average variable cost there: the firm shuts down, and "
                  "its loss is the fixed cost of %1.")
            .arg(fixedCost);
    const auto n = static_cast<std::int16_t>(q);
    const QString p = GroupedFixed4(price[q]);
    const QString average = GroupedDouble(divide(totalCost[q], n));
    const auto toAverage = CompareWithAverage(price[q], totalCost[q], q);
    if (toAverage > 0)
        return Tr("At q = %1 the price %2 is above the average cost %3: the firm makes a profit.")
            .arg(Quantity(q), p, average);
    if (toAverage == 0)
        return Tr("At q = %1 the price %2 equals the average cost: the firm just covers its costs.").arg(Quantity(q), p);
    return Tr("At q = %1 the price %2 is below the average cost %3 but above the average variable cost %4: the "
              "firm makes a loss smaller than its fixed cost of %5, so it keeps producing in the short run.")
        .arg(Quantity(q), p, average, GroupedDouble(*run.costs.averageVariableCost[q]), fixedCost);
}

} // namespace

QString ShortRunVerdict(const ShortRunInputs& inputs, const ShortRun& run)
{
    QStringList lines;
    if (const auto& analysis = inputs.profitAnalysis) {
        const QString decision = std::visit(
            [&](const auto& price) {
                if constexpr (std::is_same_v<std::decay_t<decltype(price)>, ConstantPrice>)
                    return ConstantPriceDecision(price.value, run);
                else
                    return LinearDemandDecision(price.perQuantity, inputs.totalCost, run);
            },
            analysis->price);
        lines << BestQuantity(*run.best) + QLatin1Char(' ') + decision;
    }
    lines << Prices(run);
    return lines.join(QLatin1Char('\n'));
}

} // namespace tallivo
