#pragma once

// Reads back what a chart shows and draws, through its record and its painter.

#include "ui/charts/cost_chart.h"
#include "ui/charts/overlays.h"
#include "ui/charts/series.h"
#include "ui/charts/short_run_view.h"

#include <QImage>

#include <cmath>
#include <optional>

namespace tallivo::testing {

// The value a chart shows of a series at quantity q.
inline std::optional<double> ValueOf(const CostChart* chart, Series series, int q)
{
    return ValueAt(chart->scene().calculation->tables, series, q);
}

// The pixel of a value at a quantity in a chart, by the chart's own mapping.
inline QPoint PixelOf(const PlotMapping& map, double quantity, double value)
{
    return QPoint(int(std::lround(map.x(quantity))), int(std::lround(map.y(value))));
}

inline QPoint PixelOf(const CostChart* chart, double quantity, double value)
{
    return PixelOf(chart->painter().mapping(), quantity, value);
}

inline QColor ColourOf(Series series)
{
    return InfoOf(series).colour;
}

inline bool NearColour(const QColor& a, const QColor& b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) < tolerance && std::abs(a.green() - b.green()) < tolerance
        && std::abs(a.blue() - b.blue()) < tolerance;
}

// Pixels of the colour within `radius` of `centre`.
inline int ColouredPixelsNear(const QImage& image, QPoint centre, int radius, const QColor& colour, int tolerance = 40)
{
    int found = 0;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
            if (image.rect().contains(x, y) && NearColour(image.pixelColor(x, y), colour, tolerance))
                ++found;
    return found;
}

// What the chart shows on screen, at one image pixel a widget pixel.
inline QImage Picture(CostChart* chart)
{
    return chart->grab().toImage().scaled(chart->size());
}

// Whether a label is one of the overlay's own texts, which a chart without
// room for them tells its screen reader rather than the line under the charts.
inline bool OverlayKind(ChartLabel::Kind kind)
{
    return kind == ChartLabel::Kind::GuideValue || kind == ChartLabel::Kind::ShadeValue
        || kind == ChartLabel::Kind::GuideName;
}

// A label as the note of labels left out names it: a series, a band or the
// supply by its full name.
inline QString ToldAs(const ChartLabel& label)
{
    return label.kind == ChartLabel::Kind::SeriesName ? ReadoutName(Series(label.index))
         : label.kind == ChartLabel::Kind::BandName  ? PartName(label.index)
         : label.kind == ChartLabel::Kind::Supply    ? SupplyName()
                                                     : label.text;
}

} // namespace tallivo::testing
