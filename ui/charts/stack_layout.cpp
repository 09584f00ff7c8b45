/*
 * Divides the height of the chart stack among its parts and measures the texts that go into it.
 * Every part that takes room first gets its least height, and what is left is handed out in
 * passes: shares of charts, then scrolling texts, then the lowest charts. Each pass lowers the
 * same `room`, so their order is the order of priority. Positions are worked out last, when the
 * heights are final.
 */
#include "ui/charts/stack_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallivo {

namespace {

// A least height of 0, or one not below the full height, makes the text a fixed one that always
// gets `height`.
bool Scrolls(const StackPart& part)
{
    return part.kind == StackPart::Kind::Text && part.least > 0 && part.least < part.height;
}

// Raises the lowest of `heights` first, by whole pixels, until `room` is spent:
// heights that start equal stay within a pixel of each other, the first ones
// taking the odd pixels.
void RaiseLowestFirst(std::vector<double>& heights, double room)
{
    room = std::floor(room);
    while (room >= 1 && !heights.empty()) {
        const double lowest = *std::min_element(heights.begin(), heights.end());
        double next = std::numeric_limits<double>::infinity();
        int atLowest = 0;
        for (double h : heights) {
            if (h == lowest)
                ++atLowest;
            else
                next = std::min(next, h);
        }
        // Raises the lowest group up to the next height at most, where the groups merge. Heights
        // 100, 100, 130 with room 75 first become three of 130 with 15 left, then three of 135.
        const double each = std::min(std::floor(room / atLowest), next - lowest);
        if (each >= 1) {
            for (double& h : heights)
                if (h == lowest)
                    h += each;
            room -= each * atLowest;
            continue;
        }
        // Reached when there are fewer pixels than lowest heights, or the next height is less than
        // a pixel away. At least one pixel is spent here, so the outer loop ends.
        for (double& h : heights)
            if (h == lowest && room >= 1) {
                h += 1;
                room -= 1;
            }
    }
}

} // namespace

StackGeometry LayOutStack(const std::vector<StackPart>& parts, QSizeF size, double spacing,
                          double minimumChartHeight)
{
    StackGeometry geometry;
    geometry.rects.resize(parts.size());
    std::vector<double> heights(parts.size(), 0.0);
    std::vector<std::size_t> charts;
    std::vector<std::size_t> scrolling;
    int taking = 0;
    double taken = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StackPart& part = parts[i];
        if (!part.shown && !part.keepsRoom)
            continue;
        ++taking;
        if (part.kind == StackPart::Kind::Chart) {
            charts.push_back(i);
            heights[i] = minimumChartHeight;
        } else if (Scrolls(part)) {
            scrolling.push_back(i);
            heights[i] = part.least;
        } else {
            heights[i] = part.height;
        }
        taken += heights[i];
    }
    if (taking > 1)
        taken += spacing * (taking - 1);
    // Taken before any room is handed out, so it does not depend on the height of `size`.
    geometry.minimumHeight = taken;
    // When the height is too small the room is 0, and the parts keep their least heights and run
    // past the bottom.
    double room = std::floor(std::max(0.0, size.height() - taken));
    for (std::size_t i : charts) {
        // A share counts from the whole height, not from the room: 0.5 of 600 with a least of 120
        // asks for 180 more. Earlier charts are served first if the room runs short.
        const double more = std::min(room, std::max(0.0, std::ceil(parts[i].share * size.height()) - heights[i]));
        heights[i] += more;
        room -= more;
    }
    for (std::size_t i : scrolling) {
        const StackPart& part = parts[i];
        double more = std::min(room, part.height - part.least);
        // Rounded down to whole steps only when the full height does not fit. With height 100,
        // least 20, step 20 and room 50, the text gains 40, and the other 10 go to the charts.
        if (part.step > 0 && more < part.height - part.least)
            more = std::floor(more / part.step) * part.step;
        heights[i] += more;
        room -= more;
    }
    std::vector<double> chartHeights;
    for (std::size_t i : charts)
        chartHeights.push_back(heights[i]);
    RaiseLowestFirst(chartHeights, room);
    for (std::size_t k = 0; k < charts.size(); ++k)
        heights[charts[k]] = chartHeights[k];
    double y = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StackPart& part = parts[i];
        if (!part.shown && !part.keepsRoom)
            continue;
        // A hidden part that keeps its room still moves y on, but its rectangle stays empty.
        if (part.shown)
            geometry.rects[i] = QRectF(0, y, size.width(), heights[i]);
        y += heights[i] + spacing;
    }
    return geometry;
}

double TextHeight(const QFont& font, const QString& text, double width, bool wrap)
{
    const QFontMetricsF metrics(font);
    if (!wrap)
        return std::ceil(metrics.height());
    // The box is far taller than a text needs, so only the width limits it. An empty text still
    // gets the height of one line from the max below.
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    return std::ceil(std::max(box.height(), metrics.height()));
}

} // namespace tallivo
