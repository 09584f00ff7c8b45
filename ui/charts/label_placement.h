#pragma once

// Where the texts over a chart's plot go, so that none covers another, a
// fixed text, a point or the marker's line: a plain function of rectangles.
//
// Use: describe each label by the point it names, the size of its box and
// the sides it may take, in the order preferred; give what labels must keep
// clear of (the boxes of texts already placed, the dots, the marker's line),
// what they should keep clear of where they can (the series' lines), and the
// area they must stay in; PlaceLabels answers, label by label, the
// box it takes or none when it cannot be placed. A label left out should
// still be told in words elsewhere (the readout, the accessible description).
//
//     std::vector<WantedLabel> wanted{{.anchor = dot, .size = text, .gap = 5, .priority = 1}};
//     const LabelObstacles obstacles{.boxes = {fixedText}, .lines = {{markerX, 2}}};
//     const auto boxes = PlaceLabels(wanted, obstacles, plotArea);

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <span>
#include <vector>

namespace tallivo {

// A side of its anchor a label may take: beside a corner (the box's near
// corner at the gap from the anchor), or centred on one side.
enum class LabelSide { AboveRight, AboveLeft, BelowRight, BelowLeft, Above, Below, Right, Left };

// Every side, the corners first, right before left and above before below.
std::vector<LabelSide> AllLabelSides();

struct WantedLabel {
    QPointF anchor;
    QSizeF size;
    // The room between the anchor and the nearest edge of the box.
    double gap = 0;
    // Tried in this order; each side is tried where it is first, then moved
    // along its side into the area, then stepped away from the anchor.
    std::vector<LabelSide> sides = AllLabelSides();
    // Higher priorities are placed first and so get the preferred places;
    // equal priorities go in the order given.
    int priority = 0;
    // Whether the label may cover the soft obstacles (`preferClear`) when
    // no place clear of them is free, rather than be left out.
    bool mayCover = true;
};

// A vertical line over the whole area (the marker's), as wide as twice
// `halfWidth`.
struct VerticalLine {
    double x = 0;
    double halfWidth = 1;
};

struct LabelObstacles {
    std::vector<QRectF> boxes;
    std::vector<VerticalLine> lines;
    // Kept clear of where any tried place is, else covered: small boxes
    // along what a label would hide, such as a series' line.
    std::vector<QRectF> preferClear;
};

// One answer for each wanted label, in the order given: its box, inside
// `area`, clear of every obstacle and of every other box by at least
// `spacing` (and of `preferClear` where it can be); or none where no tried
// place is free.
std::vector<std::optional<QRectF>> PlaceLabels(std::span<const WantedLabel> wanted, const LabelObstacles& obstacles,
                                               const QRectF& area, double spacing = 1);

} // namespace tallivo
