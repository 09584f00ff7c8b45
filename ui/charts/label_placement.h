#pragma once

// Where the texts of a chart go, so that none covers another, a fixed text, a
// dot or the marker's line, nor hides more of a drawn line than a crossing
// does: a plain function of rectangles, the one placer of every label.
//
// Use: describe each label by the point it names, the size of its box and
// the sides it may take, in the order preferred; give what labels must keep
// clear of (the boxes of texts already placed, the dots, the marker's line),
// the drawn lines they may cross but not lie along, and the area they must
// stay in; PlaceLabels answers, label by label, the box it takes or none when
// it cannot be placed. A label left out is told in words elsewhere (a note
// under the charts, the accessible description).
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
    // along its side into the area, then slid along its side, then stepped
    // away from the anchor.
    std::vector<LabelSide> sides = AllLabelSides();
    // Higher priorities are placed first and so get the preferred places;
    // equal priorities go in the order given.
    int priority = 0;
    // How much of each drawn line, as a length along it, the label may hide
    // where no place clear of them is free: a crossing, never a stretch.
    double mayHide = 0;
    // How many of its own lengths the label may slide along its side, each
    // way, a quarter of a length at a time, the nearest first: a name that
    // stays beside what it names.
    int slides = 0;
    // How many steps (its height, or a quarter of its width beside the
    // anchor) it may stand further from its anchor and still be read as its.
    int mostSteps = 3;
};

// A vertical line over the whole area (the marker's), as wide as twice
// `halfWidth`.
struct VerticalLine {
    double x = 0;
    double halfWidth = 1;
};

// A short piece of a drawn line: the box it covers, its width included, its
// length, and which line it is of.
struct LinePiece {
    QRectF box;
    double length = 0;
    int line = 0;
};

struct LabelObstacles {
    std::vector<QRectF> boxes;
    std::vector<VerticalLine> lines;
    // The drawn lines, in small pieces: no label hides more of any one than
    // its `mayHide`, and one hides as little of them as it can. Not held: a chart keeps
    // its pieces, sorted by their left edges, for every placement.
    std::span<const LinePiece> drawn;
};

// One answer for each wanted label, in the order given: its box, inside
// `area`, clear of every obstacle and of every other box by at least
// `spacing`, hiding none of the drawn lines where it can and otherwise the
// least it can, no more of any one than its `mayHide`; or none where no
// tried place will do.
std::vector<std::optional<QRectF>> PlaceLabels(std::span<const WantedLabel> wanted, const LabelObstacles& obstacles,
                                               const QRectF& area, double spacing = 1);

} // namespace tallivo
