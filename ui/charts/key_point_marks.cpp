/*
 * Turns the key points already held by a calculation into marks on one chart and into lines of
 * text. Both functions read calculation.keyPoints, and a point that is not there adds nothing, so
 * either list may come back empty.
 */
#include "ui/charts/key_point_marks.h"

#include "model/break_even.h"
#include "model/number_text.h"

#include <QCoreApplication>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(KeyPoints)
};

} // namespace

std::vector<ChartMark> KeyPointMarks(const Calculation& calculation, ChartKind chart)
{
    const KeyPoints& points = calculation.keyPoints;
    std::vector<ChartMark> marks;
    if (chart == ChartKind::UnitCost && points.lowestAverageCost)
        marks.push_back({points.lowestAverageCost->q, Series::AverageCost, Tr::tr("lowest average cost")});
    // Every chart but profit leaves here: unit cost with one mark at most, the others with an
    // empty list.
    if (chart != ChartKind::Profit)
        return marks;
    if (points.highestProfit)
        marks.push_back({points.highestProfit->q, Series::Profit, Tr::tr("highest profit")});
    for (const QuantityRun& run : points.breakEven) {
        marks.push_back({run.first, Series::Profit, BreakEvenLabel(run, calculation.capacity())});
        // A run of one quantity gets one mark. A run from 40 to 60 gets its label at 40 and a
        // second mark without text at 60.
        if (run.last != run.first)
            marks.push_back({run.last, Series::Profit, QString()});
    }
    return marks;
}

QStringList KeyPointTexts(const Calculation& calculation)
{
    const KeyPoints& points = calculation.keyPoints;
    QStringList texts;
    if (points.lowestAverageCost)
        texts << Tr::tr("lowest average cost at q = %1").arg(GroupedInteger(points.lowestAverageCost->q));
    if (points.highestProfit)
        texts << Tr::tr("highest profit at q = %1").arg(GroupedInteger(points.highestProfit->q));
    for (const QuantityRun& run : points.breakEven)
        texts << BreakEvenLabel(run, calculation.capacity());
    return texts;
}

} // namespace tallivo
