#pragma once

#include "model/calculation.h"

#include <QColor>

#include <optional>
#include <span>
#include <vector>

namespace tallivo {

// The three charts of the stack, by what they show.
enum class ChartKind { TotalCost, UnitCost, Profit };

// Every series a chart can draw. A new one is a name here and a row in the
// table of series.cpp.
enum class Series {
    TotalCost, AverageCost, MarginalCost, Price, MarginalRevenue, Profit,
    AverageVariableCost, AverageFixedCost,
};

enum class PointShape { Circle, Square, Triangle, Diamond, InvertedTriangle, Cross };

// Where a series comes from and how it is drawn and named. Each series has
// its own line style and point shape besides its colour, so that no reader
// depends on telling the colours apart.
struct SeriesInfo {
    Series series;
    ChartKind chart;
    CostGrid CalculationTables::*grid;
    int column;
    QColor colour;
    Qt::PenStyle line;
    PointShape point;
    const char* shortName;   // at the series' right-hand end
    const char* readoutName; // over its value in the readout
    const char* spokenValue; // for a screen reader, the value as %1
};

// The table, in drawing order, which is also the order of the readout.
std::span<const SeriesInfo> AllSeries();
const SeriesInfo& InfoOf(Series series);
// The series of one chart, in drawing order, whether or not calculated.
std::vector<Series> SeriesOf(ChartKind chart);

// The texts of the table, translated.
QString ShortName(Series series);
QString ReadoutName(Series series);

// Whether the calculation has the column at all (marginal revenue only with
// linear demand and the box checked).
bool HasSeries(const CalculationTables& tables, Series series);
// Whether the calculation filled the series' column at some quantity: a
// column it has but left blank throughout (marginal revenue under a constant
// price) draws nothing.
bool Filled(const CalculationTables& tables, Series series);
const CostGrid& GridOf(const CalculationTables& tables, Series series);
// A series' value at quantity q: its double, or its exact value where the
// series is exact; blank outside the grid.
std::optional<double> ValueAt(const CalculationTables& tables, Series series, int q);
std::optional<Fixed4> ExactAt(const CalculationTables& tables, Series series, int q);

// The short run's averages, drawn, read out and copied only on request.
inline bool IsShortRunAverage(Series series)
{
    return series == Series::AverageVariableCost || series == Series::AverageFixedCost;
}

// The quantity axis runs from 0 to the capacity: the grid's blank row after
// the capacity takes no room.
inline int AxisEnd(int capacity)
{
    return capacity;
}

} // namespace tallivo
