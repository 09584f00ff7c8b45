/*
 * Turns a calculation into translated text: readout cells for one marked quantity, and lines that
 * state the key points and the verdict. The readout functions share one column numbering, with q
 * at 0, the series from 1 in the order of AllSeries, then the parts of the total, so a change to
 * that layout must reach both. No state is kept between calls.
 */
#include "ui/charts/class_texts.h"

#include "model/break_even.h"
#include "model/number_text.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/overlays.h"
#include "ui/charts/series.h"

#include <QCoreApplication>

namespace tallivo {

namespace {

constexpr int PartCount = 4;

// The translation context of these texts.
struct ClassTexts {
    Q_DECLARE_TR_FUNCTIONS(ClassTexts)
};

} // namespace

int ReadoutColumnCount()
{
    return 1 + int(AllSeries().size()) + PartCount;
}

std::vector<ReadoutEntry> ReadoutEntries(const Calculation& shown, const Calculation* compared,
                                         const Lesson::View& view, std::optional<int> marker)
{
    std::vector<ReadoutEntry> entries;
    entries.push_back({0, ClassTexts::tr("q"), marker ? GroupedInteger(*marker) : BlankText()});
    int column = 1;
    for (const SeriesInfo& info : AllSeries()) {
        const bool asked = !IsShortRunAverage(info.series) || view.averageVariableAndFixedCost;
        if (asked && Filled(shown.tables, info.series))
            entries.push_back({column, ReadoutName(info.series),
                               marker ? ComparedValueText(shown, compared, info.series, *marker) : BlankText()});
        // Counted for a series left out as well, so hiding one does not shift the rest: if the
        // second series is skipped, the third still gets column 3.
        ++column;
    }
    // By now column is one past the last series. With ten series it is 11 and the parts take 11 to
    // 14, the last place in a count of 15.
    if (view.costOfEachInput)
        for (int part = 1; part <= PartCount; ++part)
            entries.push_back(
                {column + part - 1, PartName(part), marker ? PartText(shown, part, *marker) : BlankText()});
    return entries;
}

QStringList Findings(const Calculation& shown, const Lesson::View& view, bool profitShown)
{
    QStringList lines;
    // "average cost 52.3456": a whole phrase in each language, whose nouns
    // keep their capitals where its language writes them.
    const auto value = [&](Series series, int q) {
        return QCoreApplication::translate("Series", InfoOf(series).spokenValue).arg(ValueText(shown, series, q));
    };
    const KeyPoints& points = shown.keyPoints;
    // Both texts go into one arg() call, which fills the markers in a single pass, so inserted
    // text is not searched for markers again.
    if (points.lowestAverageCost)
        lines << ClassTexts::tr("lowest average cost at q = %1: %2")
                     .arg(GroupedInteger(points.lowestAverageCost->q),
                          value(Series::AverageCost, points.lowestAverageCost->q));
    if (profitShown && points.highestProfit)
        lines << ClassTexts::tr("highest profit at q = %1: %2")
                     .arg(GroupedInteger(points.highestProfit->q), value(Series::Profit, points.highestProfit->q));
    // A break-even run is one line, with the profit at both its ends.
    for (const QuantityRun& run : profitShown ? points.breakEven : std::vector<QuantityRun>())
        lines << (run.first == run.last
                      ? ClassTexts::tr("%1: %2").arg(BreakEvenLabel(run, shown.capacity()), value(Series::Profit, run.first))
                      : ClassTexts::tr("%1: %2 at q = %3, %4 at q = %5")
                            .arg(BreakEvenLabel(run, shown.capacity()), value(Series::Profit, run.first),
                                 GroupedInteger(run.first), ValueText(shown, Series::Profit, run.last),
                                 GroupedInteger(run.last)));
    // Empty parts are kept, so a blank line in the verdict stays a line of its own.
    if (view.shortRunDecision)
        lines << shown.verdict.split(QLatin1Char('\n'));
    return lines;
}

} // namespace tallivo
