/*
 * Holds the one table that ties each series to its chart, its grid column, its look and its names,
 * and answers questions about a series by looking up its row. Readers of values go from the series
 * to its row, from there to a grid of the given tables, and then to the row's column in that grid.
 * Nothing is cached, so the results depend only on the tables passed in.
 */
#include "ui/charts/series.h"

#include <QCoreApplication>

namespace tallivo {

namespace {

// Red, green, blue, yellow; the yellow is deep enough to read on white.
const QColor Red(215, 25, 28);
const QColor Green(0, 140, 50);
const QColor Blue(30, 70, 210);
const QColor Yellow(190, 140, 0);
const QColor Purple(140, 40, 170);
const QColor Brown(140, 80, 20);

// Row order matters, since it is the drawing and readout order. The colours are defined above
// because objects in one file are initialised in order of definition, and the rows copy them.
// QT_TRANSLATE_NOOP only marks a text for extraction and leaves it untranslated here. Its context
// must stay the same as the one given to translate() below, or the translation is not found.
const SeriesInfo Table[] = {
    {Series::TotalCost, ChartKind::TotalCost, &CostTables::costgrid, 1, Red, Qt::SolidLine, PointShape::Circle,
     QT_TRANSLATE_NOOP("Series", "TC"), QT_TRANSLATE_NOOP("Series", "Total cost"),
     QT_TRANSLATE_NOOP("Series", "total cost %1")},
    {Series::AverageCost, ChartKind::UnitCost, &CostTables::unitgrid, 1, Red, Qt::SolidLine, PointShape::Circle,
     QT_TRANSLATE_NOOP("Series", "AC"), QT_TRANSLATE_NOOP("Series", "Average cost"),
     QT_TRANSLATE_NOOP("Series", "average cost %1")},
    {Series::AverageVariableCost, ChartKind::UnitCost, &CalculationTables::shortrungrid, 1, Purple, Qt::CustomDashLine,
     PointShape::InvertedTriangle, QT_TRANSLATE_NOOP("Series", "AVC"), QT_TRANSLATE_NOOP("Series", "Average variable cost"),
     QT_TRANSLATE_NOOP("Series", "average variable cost %1")},
    {Series::AverageFixedCost, ChartKind::UnitCost, &CalculationTables::shortrungrid, 2, Brown, Qt::DashDotDotLine,
     PointShape::Cross, QT_TRANSLATE_NOOP("Series", "AFC"), QT_TRANSLATE_NOOP("Series", "Average fixed cost"),
     QT_TRANSLATE_NOOP("Series", "average fixed cost %1")},
    {Series::MarginalCost, ChartKind::UnitCost, &CostTables::unitgrid, 2, Green, Qt::DashLine, PointShape::Square,
     QT_TRANSLATE_NOOP("Series", "MC"), QT_TRANSLATE_NOOP("Series", "Marginal cost"),
     QT_TRANSLATE_NOOP("Series", "marginal cost %1")},
    {Series::Price, ChartKind::UnitCost, &CostTables::unitgrid, 3, Blue, Qt::DotLine, PointShape::Triangle,
     QT_TRANSLATE_NOOP("Series", "P"), QT_TRANSLATE_NOOP("Series", "Price"), QT_TRANSLATE_NOOP("Series", "price %1")},
    {Series::MarginalRevenue, ChartKind::UnitCost, &CostTables::unitgrid, 4, Yellow, Qt::DashDotLine,
     PointShape::Diamond, QT_TRANSLATE_NOOP("Series", "MR"), QT_TRANSLATE_NOOP("Series", "Marginal revenue"),
     QT_TRANSLATE_NOOP("Series", "marginal revenue %1")},
    {Series::Profit, ChartKind::Profit, &CostTables::profitgrid, 1, Red, Qt::SolidLine, PointShape::Circle,
     QT_TRANSLATE_NOOP("Series", "Profit"), QT_TRANSLATE_NOOP("Series", "Profit"),
     QT_TRANSLATE_NOOP("Series", "profit %1")},
};

} // namespace

std::span<const SeriesInfo> AllSeries()
{
    return Table;
}

const SeriesInfo& InfoOf(Series series)
{
    for (const SeriesInfo& info : Table)
        if (info.series == series)
            return info;
    // Relies on every value of Series having a row. For one without, the behaviour is undefined,
    // not an empty result.
    Q_UNREACHABLE();
}

// The order is that of the table, not of the enum: the unit-cost chart gives AC, AVC, AFC, MC, P,
// MR.
std::vector<Series> SeriesOf(ChartKind chart)
{
    std::vector<Series> series;
    for (const SeriesInfo& info : Table)
        if (info.chart == chart)
            series.push_back(info.series);
    return series;
}

// Translated at each call, so a change of the application's language shows the next time the name
// is asked for.
QString ShortName(Series series)
{
    return QCoreApplication::translate("Series", InfoOf(series).shortName);
}

QString ReadoutName(Series series)
{
    return QCoreApplication::translate("Series", InfoOf(series).readoutName);
}

// Columns of series count from 1, so a unit grid with three series has the price (column 3) but
// not marginal revenue (column 4).
bool HasSeries(const CalculationTables& tables, Series series)
{
    return InfoOf(series).column <= GridOf(tables, series).seriesCount();
}

bool Filled(const CalculationTables& tables, Series series)
{
    const CostGrid& grid = GridOf(tables, series);
    const int column = InfoOf(series).column;
    // An empty column is told by a first row after its last. HasSeries comes first so that the
    // rows are not asked of a column the grid lacks.
    return HasSeries(tables, series) && grid.firstRow(column) <= grid.lastRow(column);
}

const CostGrid& GridOf(const CalculationTables& tables, Series series)
{
    // The row stores a pointer to a member, applied here to the given tables. The reference points
    // into `tables` and must not outlive it.
    return tables.*InfoOf(series).grid;
}

std::optional<double> ValueAt(const CalculationTables& tables, Series series, int q)
{
    return GridOf(tables, series).cell(q, InfoOf(series).column);
}

// Reads the same cell as ValueAt, but without going through a double, for sums and differences
// that must stay exact.
std::optional<Fixed4> ExactAt(const CalculationTables& tables, Series series, int q)
{
    return GridOf(tables, series).exact(q, InfoOf(series).column);
}

} // namespace tallivo
