/*
 * Builds the guides, the shaded profit area and the texts that go with the charts, from the tables
 * of a calculation. ExactAt gives a Fixed4 count, preferred for text; ValueAt gives a double, used
 * for geometry and where no exact value exists. The text functions build on each other, from
 * NumberText through ValueText up to ComparedValueText and ChartDescription. A missing value
 * becomes a dash, or words in the description.
 */
#include "ui/charts/overlays.h"

#include "ui/charts/key_point_marks.h"
#include "ui/charts/short_run_view.h"

#include "model/number_text.h"

#include <QCoreApplication>

#include <algorithm>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(ChartStack)
};

// A count of ten-thousandths of any sign; 128 bits hold the difference of
// any two counts.
QString CountText(__int128 count, bool withPlus)
{
    // Zero counts as positive here and in ChangeText, so both put a plus before an unchanged
    // value.
    return (withPlus && count >= 0 ? QStringLiteral("+") : QString()) + GroupedCount(count);
}

QString ChangeText(double change)
{
    // A change that rounds to nothing is no change, whichever its sign:
    // GroupedDouble writes it without one.
    const QString text = GroupedDouble(change);
    return text.startsWith(QLatin1Char('-')) ? text : QStringLiteral("+") + text;
}

} // namespace

std::vector<SlopeGuide> SlopeGuides(const Calculation& calculation, int q)
{
    const CalculationTables& tables = calculation.tables;
    const auto total = ValueAt(tables, Series::TotalCost, q);
    const auto before = ValueAt(tables, Series::TotalCost, q - 1);
    const auto average = ValueAt(tables, Series::AverageCost, q);
    const auto marginal = ExactAt(tables, Series::MarginalCost, q);
    // The marginal guide needs the total cost at q - 1, so there are no guides below q = 1.
    if (q < 1 || !total || !before || !average || !marginal)
        return {};
    const double end = AxisEnd(calculation.capacity());
    const double slope = marginal->toDouble();
    // With total costs of 220 at q = 9 and 250 at q = 10, the marginal cost is 30. On an axis
    // ending at 20 the reach is 1.2, so the guide runs from (7.8, 184) through both points to
    // (11.2, 286). The floor of 0.6 takes over on axes shorter than 10.
    const double reach = std::max(0.6, 0.06 * end);
    return {
        {QPointF(0, 0), QPointF(end, *average * end), Series::AverageCost,
         Tr::tr("average cost = slope = %1").arg(NumberText(*average))},
        {QPointF(q - 1 - reach, *before - reach * slope), QPointF(q + reach, *total + reach * slope),
         Series::MarginalCost, Tr::tr("marginal cost = slope = %1").arg(NumberText(*marginal))},
    };
}

// The rectangle is in quantities and money, not pixels: q wide and as high as price and average
// cost differ, so its area is the profit or loss. Its first corner is at the price, which makes
// its height negative for a gain; whatever draws it must allow for that.
std::optional<ProfitShade> ProfitShadeAt(const Calculation& calculation, int q)
{
    const CalculationTables& tables = calculation.tables;
    const auto average = ValueAt(tables, Series::AverageCost, q);
    const auto price = ValueAt(tables, Series::Price, q);
    const auto profit = ExactAt(tables, Series::Profit, q);
    if (!average || !price || !profit)
        return std::nullopt;
    // The profit itself, exact, rather than (price - average) x q in doubles:
    // its sign says gain or loss without rounding. A loss is named a loss.
    const QRectF area(QPointF(0, *price), QPointF(q, *average));
    if (profit->count() >= 0)
        return ProfitShade{area, true, Tr::tr("profit = (price \u2212 average cost) \u00d7 q = %1").arg(NumberText(*profit))};
    // The count is widened before its sign is turned, so the lowest possible count does not
    // overflow; a profit of -50 reads as a loss of 50.
    return ProfitShade{area, false,
                       Tr::tr("loss = (average cost \u2212 price) \u00d7 q = %1")
                           .arg(CountText(-__int128(profit->count()), false))};
}

QString BlankText()
{
    return QStringLiteral("\u2014");
}

QString NumberText(Fixed4 value)
{
    return CountText(value.count(), false);
}

QString NumberText(double value)
{
    return GroupedDouble(value);
}

QString ValueText(const Calculation& calculation, Series series, int q)
{
    if (const auto exact = ExactAt(calculation.tables, series, q))
        return NumberText(*exact);
    if (const auto value = ValueAt(calculation.tables, series, q))
        return NumberText(*value);
    return BlankText();
}

// With no earlier value the text stays plain; with an earlier value but none now, the change is
// left out. The wording about taxes depends on the pointer being shown.untaxed itself: an equal
// copy would read as the calculation before.
QString ComparedValueText(const Calculation& shown, const Calculation* before, Series series, int q)
{
    QString text = ValueText(shown, series, q);
    if (!before)
        return text;
    const auto was = ValueAt(before->tables, series, q);
    if (!was)
        return text;
    const auto now = ValueAt(shown.tables, series, q);
    QString change;
    if (now) {
        const auto exactNow = ExactAt(shown.tables, series, q);
        const auto exactWas = ExactAt(before->tables, series, q);
        // Exact counts are subtracted whole, 125000 - 100000 = 25000 being a change of 2.5; if
        // either side is only a double, the doubles are subtracted.
        change = exactNow && exactWas ? CountText(__int128(exactNow->count()) - exactWas->count(), true)
                                      : ChangeText(*now - *was);
    }
    const QString wasText = ValueText(*before, series, q);
    // The same firm without its taxes, or the calculation before.
    if (before == shown.untaxed.get())
        return text + (now ? Tr::tr("\nwithout taxes %1 (%2)").arg(wasText, change) : Tr::tr("\nwithout taxes %1").arg(wasText));
    return text + (now ? Tr::tr("\nwas %1 (%2)").arg(wasText, change) : Tr::tr("\nwas %1").arg(wasText));
}

QString PartName(int part)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("ChartStack", "Fixed cost F"),
                                        QT_TRANSLATE_NOOP("ChartStack", "Cost of X"),
                                        QT_TRANSLATE_NOOP("ChartStack", "Cost of Y"),
                                        QT_TRANSLATE_NOOP("ChartStack", "Cost of Z")};
    // The names are only marked for translation above and looked up here, so their context must
    // stay the one Tr declares. Parts count from 1 to 4.
    return Tr::tr(names[part - 1]);
}

QString PartText(const Calculation& calculation, int part, int q)
{
    if (!calculation.costByInput)
        return BlankText();
    const auto value = calculation.costByInput->exact(q, part);
    return value ? NumberText(*value) : BlankText();
}

// Without answers the key points and the decision are withheld, while the labelled marks of the
// solution are still told.
QString ChartDescription(const Calculation& calculation, std::optional<int> q, const Lesson::View& view,
                         std::span<const SolutionMark> solution, bool answers)
{
    // The key points are named whether or not their labels found room.
    const QStringList points = answers ? KeyPointTexts(calculation) : QStringList();
    // Each optional sentence starts with its own space and is empty when there is nothing to say,
    // so they join without stray gaps.
    const QString keyPoints = points.isEmpty() ? QString() : Tr::tr(" Key points: %1.").arg(points.join(Tr::tr("; ")));
    QString decision;
    if (answers && view.shortRunDecision && calculation.shortRun) {
        QStringList drawn;
        for (const PriceLine& line : ShortRunPriceLines(calculation))
            drawn << Tr::tr("%1 at q = %2")
                         .arg(line.label, GroupedInteger(line.breakEven ? calculation.shortRun->breakEven.q
                                                                        : calculation.shortRun->shutdown.q));
        if (const auto supply = SupplyQuantities(calculation))
            drawn << Tr::tr("%1 along marginal cost from q = %2 to %3")
                         .arg(SupplyName(), GroupedInteger(supply->first), GroupedInteger(supply->last));
        decision = Tr::tr(" The short-run decision: %1.").arg(drawn.join(Tr::tr("; ")));
    }
    QStringList marks;
    for (const SolutionMark& mark : solution)
        if (!mark.label.isEmpty())
            marks << mark.label;
    const QString drawnSolution = marks.isEmpty() ? QString() : Tr::tr(" The solution drawn: %1.").arg(marks.join(Tr::tr("; ")));
    if (!q)
        return Tr::tr("No quantity is marked: use Left, Right, Home and End to move the marker.") + keyPoints + decision
             + drawnSolution;
    QStringList values;
    for (const SeriesInfo& info : AllSeries()) {
        if ((IsShortRunAverage(info.series) && !view.averageVariableAndFixedCost)
            || !Filled(calculation.tables, info.series))
            continue;
        // A blank is tested apart from ValueText, whose dash would say little when spoken.
        const bool blank = !ValueAt(calculation.tables, info.series, *q);
        values << QCoreApplication::translate("Series", info.spokenValue)
                      .arg(blank ? Tr::tr("no value") : ValueText(calculation, info.series, *q));
    }
    return Tr::tr("At q = %1: %2.").arg(GroupedInteger(*q), values.join(Tr::tr(", "))) + keyPoints + decision + drawnSolution;
}

} // namespace tallivo
