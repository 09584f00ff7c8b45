#pragma once

// Reads back what a chart shows and draws, through its record and its painter.

#include "ui/charts/cost_chart.h"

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

} // namespace tallivo::testing
