#include "model/short_run_verdict.h"

#include "model/number_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <optional>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ShortRunVerdict)
};

QString Quantity(int q)
{
    return GroupedInteger(q);
}

QString BestQuantity(ProfitPoint best)
{
    if (best.profit > Fixed4())
        return Tr::tr("Best quantity: q = %1, with a profit of %2.").arg(Quantity(best.q), GroupedFixed4(best.profit));
    if (best.profit == Fixed4())
        return Tr::tr("Best quantity: q = %1, with neither profit nor loss.").arg(Quantity(best.q));
    // The loss is the profit's magnitude; its text, not its count, is negated,
    // as the most negative count has no positive counterpart.
    return Tr::tr("Best quantity: q = %1, with a loss of %2.").arg(Quantity(best.q), GroupedFixed4(best.profit).mid(1));
}

QString Prices(const ShortRun& run)
{
    if (run.costs.fixedCost == Fixed4())
        return Tr::tr("With no fixed cost, the shutdown price equals the break-even price: %1 at q = %2.")
            .arg(GroupedDouble(run.breakEven.average), Quantity(run.breakEven.q));
    return Tr::tr("Shutdown price (lowest average variable cost): %1 at q = %2. "
              "Break-even price (lowest average cost): %3 at q = %4.")
        .arg(GroupedDouble(run.shutdown.average), Quantity(run.shutdown.q), GroupedDouble(run.breakEven.average),
             Quantity(run.breakEven.q));
}

// The lowest quantity above the best one with the same profit, if any: the
// firm is indifferent between the two, and the best is the lower.
std::optional<int> TiedQuantity(std::span<const Fixed4> profit, ProfitPoint best)
{
    for (std::size_t q = std::size_t(best.q) + 1; q < profit.size(); ++q)
        if (profit[q] == best.profit)
            return int(q);
    return std::nullopt;
}

// The decision is read from the best quantity and its exact profit in the
// table, so that the words never contradict the numbers shown with them; the
// price's exact comparison with the two prices only chooses between saying
// that it equals one of them and saying that it is within the table's
// rounding of it. The table rounds the revenue P x q to four decimals and
// rounding keeps the order, so a profit, a loss at a quantity from 1 on, and
// shutting down alone are each what the exact comparison says too; only
// "just covers" and "loses exactly the fixed cost" can hold in the table for
// a price a little off the threshold.
QString ConstantPriceDecision(double price, std::span<const Fixed4> profit, const ShortRun& run)
{
    const ProfitPoint best = *run.best;
    const Fixed4 fixedCostCount = run.costs.fixedCost;
    const QString p = GroupedDouble(price);
    const QString fixedCost = GroupedFixed4(fixedCostCount);
    const auto coversAt = [&](int q) {
        if (CompareWithAverage(price, run.breakEven.total, run.breakEven.q) == 0)
            return Tr::tr("The price %1 equals the break-even price: the firm just covers its costs.").arg(p);
        return Tr::tr("The price %1 is within the table's rounding of the break-even price %2: at q = %3 the revenue, "
                  "rounded to four decimals, equals the total cost, so the firm just covers its costs.")
            .arg(GroupedShortest(price), GroupedDouble(run.breakEven.average), Quantity(q));
    };
    if (best.q > 0) {
        if (best.profit > Fixed4())
            return Tr::tr("The price %1 is above the break-even price: the firm makes a profit.").arg(p);
        if (best.profit == Fixed4())
            return coversAt(best.q);
        return Tr::tr("The price %1 is between the shutdown price and the break-even price: the firm makes a loss "
                  "smaller than its fixed cost of %2, so it keeps producing in the short run.")
            .arg(p, fixedCost);
    }
    // Producing nothing earns minus the fixed cost; a quantity that earns as
    // much leaves the firm indifferent.
    const std::optional<int> tie = TiedQuantity(profit, best);
    if (!tie) {
        if (fixedCostCount < Fixed4())
            return Tr::tr("The price %1 is below the shutdown price: the firm shuts down (q = 0), and as its fixed cost "
                      "is negative, that leaves it a profit of %2.")
                .arg(p, GroupedFixed4(best.profit));
        if (fixedCostCount == Fixed4())
            return Tr::tr("The price %1 is below the shutdown price: the firm shuts down (q = 0), and as it has no fixed "
                      "cost, it makes neither profit nor loss.")
                .arg(p);
        return Tr::tr("The price %1 is below the shutdown price: the firm shuts down (q = 0), and its loss is the fixed "
                  "cost of %2.")
            .arg(p, fixedCost);
    }
    if (fixedCostCount == Fixed4())
        return coversAt(*tie);
    if (fixedCostCount < Fixed4())
        return Tr::tr("The price %1 is at the shutdown price: producing q = %2 earns the same profit of %3 as shutting "
                  "down does, and the firm is indifferent.")
            .arg(p, Quantity(*tie), GroupedFixed4(best.profit));
    if (CompareWithAverage(price, run.shutdown.total, run.shutdown.q) == 0)
        return Tr::tr("The price %1 equals the shutdown price: producing q = %2 loses exactly the fixed cost of %3, "
                  "as shutting down does.")
            .arg(p, Quantity(*tie), fixedCost);
    return Tr::tr("The price %1 is within the table's rounding of the shutdown price %2: at q = %3 the revenue, rounded "
              "to four decimals, equals the variable cost, so producing loses exactly the fixed cost of %4, as "
              "shutting down does, and the firm is indifferent.")
        .arg(GroupedShortest(price), GroupedDouble(run.shutdown.average), Quantity(*tie), fixedCost);
}

QString LinearDemandDecision(std::span<const Fixed4> price, std::span<const Fixed4> totalCost, const ShortRun& run)
{
    const QString fixedCost = GroupedFixed4(run.costs.fixedCost);
    const int q = run.best->q;
    // A best quantity from 1 on earns more than the -FC of q = 0, so its price
    // is above the average variable cost there.
    if (q == 0 && run.costs.fixedCost < Fixed4())
        return Tr::tr("At no quantity is the price above the average variable cost there: the firm shuts down, and as "
                  "its fixed cost is negative, that leaves it a profit of %1.")
            .arg(GroupedFixed4(run.best->profit));
    if (q == 0 && run.costs.fixedCost == Fixed4())
        return Tr::tr("At no quantity is the price above the average variable cost there: the firm shuts down, and as "
                  "it has no fixed cost, it makes neither profit nor loss.");
    if (q == 0)
        return Tr::tr("At no quantity is the price above the average variable cost there: the firm shuts down, and "
                  "its loss is the fixed cost of %1.")
            .arg(fixedCost);
    const auto n = static_cast<std::int16_t>(q);
    const QString p = GroupedFixed4(price[q]);
    const QString average = GroupedDouble(divide(totalCost[q], n));
    const auto toAverage = CompareWithAverage(price[q], totalCost[q], q);
    if (toAverage > 0)
        return Tr::tr("At q = %1 the price %2 is above the average cost %3: the firm makes a profit.")
            .arg(Quantity(q), p, average);
    if (toAverage == 0)
        return Tr::tr("At q = %1 the price %2 equals the average cost: the firm just covers its costs.").arg(Quantity(q), p);
    return Tr::tr("At q = %1 the price %2 is below the average cost %3 but above the average variable cost %4: the "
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
                    return ConstantPriceDecision(price.value, analysis->profit, run);
                else
                    return LinearDemandDecision(price.perQuantity, inputs.totalCost, run);
            },
            analysis->price);
        lines << BestQuantity(*run.best) + QLatin1Char(' ') + decision;
    }
    lines << Prices(run);
    return lines.join(QLatin1Char('\n'));
}

namespace {

// A price from its value without the taxes to its value with them; unchanged
// only where the two averages are exactly equal.
QString PriceChange(const char* moved, const char* unchanged, const AveragePoint& with, const AveragePoint& without)
{
    if (CompareAverages(with.total, with.q, without.total, without.q) == std::strong_ordering::equal)
        return Tr::tr(unchanged).arg(GroupedDouble(with.average));
    return Tr::tr(moved).arg(GroupedDouble(without.average), GroupedDouble(with.average));
}

} // namespace

QString TaxesVerdict(const ShortRun& taxed, const ShortRun& untaxed, Fixed4 lumpSum, Fixed4 perUnit)
{
    const QString breakEven = PriceChange(QT_TRANSLATE_NOOP("ShortRunVerdict", "the break-even price goes from %1 to %2"),
                                          QT_TRANSLATE_NOOP("ShortRunVerdict", "the break-even price stays at %1"),
                                          taxed.breakEven, untaxed.breakEven);
    const QString shutdown = PriceChange(QT_TRANSLATE_NOOP("ShortRunVerdict", "the shutdown price goes from %1 to %2"),
                                         QT_TRANSLATE_NOOP("ShortRunVerdict", "the shutdown price stays at %1"),
                                         taxed.shutdown, untaxed.shutdown);
    if (!taxed.best || !untaxed.best)
        return Tr::tr("With the taxes, %1 and %2.").arg(breakEven, shutdown);
    const int q = taxed.best->q;
    const QString best = q == untaxed.best->q
        ? Tr::tr("the best quantity stays at q = %1").arg(Quantity(q))
        : Tr::tr("the best quantity goes from q = %1 to q = %2").arg(Quantity(untaxed.best->q), Quantity(q));
    // Each tax fits four decimals; their sum at q may not, so it is formed wide.
    const __int128 paid = __int128(lumpSum.count()) + __int128(perUnit.count()) * q;
    // A subsidy is taken off: its text, not its count, loses the sign, as
    // the most negative count has no positive counterpart.
    const char* sentence = perUnit < Fixed4()
        ? QT_TRANSLATE_NOOP("ShortRunVerdict",
                            "With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 \u2212 %5 \u00d7 %6 = %7.")
        : QT_TRANSLATE_NOOP("ShortRunVerdict",
                            "With the taxes, %1, %2 and %3; the tax paid at the best quantity is %4 + %5 \u00d7 %6 = %7.");
    const QString perUnitText = perUnit < Fixed4() ? GroupedFixed4(perUnit).mid(1) : GroupedFixed4(perUnit);
    return Tr::tr(sentence).arg(breakEven, shutdown, best, GroupedFixed4(lumpSum), perUnitText, Quantity(q),
                            GroupedCount(paid));
}

} // namespace tallivo
