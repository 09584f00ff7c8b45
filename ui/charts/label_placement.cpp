#include "ui/charts/label_placement.h"

#include <algorithm>
#include <numeric>

namespace tallivo {

namespace {

// A label stepped away from its anchor stays near enough to be read as its.
constexpr int MostSteps = 3;

bool Vertical(LabelSide side)
{
    // Above or below the anchor: moved along x, stepped away along y.
    return side != LabelSide::Right && side != LabelSide::Left;
}

QRectF AtSide(const WantedLabel& label, LabelSide side, double step)
{
    const double w = label.size.width();
    const double h = label.size.height();
    const double ax = label.anchor.x();
    const double ay = label.anchor.y();
    const double near = label.gap + step;
    switch (side) {
    case LabelSide::AboveRight:
        return {ax + label.gap, ay - near - h, w, h};
    case LabelSide::AboveLeft:
        return {ax - label.gap - w, ay - near - h, w, h};
    case LabelSide::BelowRight:
        return {ax + label.gap, ay + near, w, h};
    case LabelSide::BelowLeft:
        return {ax - label.gap - w, ay + near, w, h};
    case LabelSide::Above:
        return {ax - w / 2, ay - near - h, w, h};
    case LabelSide::Below:
        return {ax - w / 2, ay + near, w, h};
    case LabelSide::Right:
        return {ax + near, ay - h / 2, w, h};
    case LabelSide::Left:
        return {ax - near - w, ay - h / 2, w, h};
    }
    return {};
}

// The box moved along its side until it lies within the area, where it can.
QRectF IntoArea(QRectF box, bool alongX, const QRectF& area)
{
    if (alongX && box.width() <= area.width())
        box.moveLeft(std::clamp(box.left(), area.left(), area.right() - box.width()));
    if (!alongX && box.height() <= area.height())
        box.moveTop(std::clamp(box.top(), area.top(), area.bottom() - box.height()));
    return box;
}

bool Inside(const QRectF& box, const QRectF& area)
{
    constexpr double slack = 1e-9;
    return box.left() >= area.left() - slack && box.right() <= area.right() + slack && box.top() >= area.top() - slack
        && box.bottom() <= area.bottom() + slack;
}

bool Touches(const QRectF& box, const QRectF& other, double spacing)
{
    return box.left() < other.right() + spacing && other.left() < box.right() + spacing
        && box.top() < other.bottom() + spacing && other.top() < box.bottom() + spacing;
}

} // namespace

std::vector<LabelSide> AllLabelSides()
{
    return {LabelSide::AboveRight, LabelSide::AboveLeft, LabelSide::BelowRight, LabelSide::BelowLeft,
            LabelSide::Above,      LabelSide::Below,     LabelSide::Right,      LabelSide::Left};
}

std::vector<std::optional<QRectF>> PlaceLabels(std::span<const WantedLabel> wanted, const LabelObstacles& obstacles,
                                               const QRectF& area, double spacing)
{
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return wanted[a].priority > wanted[b].priority; });

    std::vector<QRectF> taken = obstacles.boxes;
    const auto free = [&](const QRectF& box) {
        if (!Inside(box, area))
            return false;
        for (const QRectF& other : taken)
            if (Touches(box, other, spacing))
                return false;
        for (const VerticalLine& line : obstacles.lines)
            if (box.left() < line.x + line.halfWidth + spacing && line.x - line.halfWidth - spacing < box.right())
                return false;
        return true;
    };
    // The boxes to keep clear of, by their left edges, so that only those
    // near a place are looked at. A chart gives them sorted already: its
    // labels are placed again at every move of the marker.
    const auto byLeft = [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); };
    std::vector<QRectF> sorted;
    const std::vector<QRectF>* given = &obstacles.preferClear;
    if (!std::is_sorted(given->begin(), given->end(), byLeft)) {
        sorted = *given;
        std::sort(sorted.begin(), sorted.end(), byLeft);
        given = &sorted;
    }
    const std::vector<QRectF>& soft = *given;
    double widest = 0;
    for (const QRectF& box : soft)
        widest = std::max(widest, box.width());
    const auto clearOfSoft = [&](const QRectF& box) {
        auto it = std::lower_bound(soft.begin(), soft.end(), box.left() - widest - spacing,
                                   [](const QRectF& a, double left) { return a.left() < left; });
        for (; it != soft.end() && it->left() < box.right() + spacing; ++it)
            if (Touches(box, *it, spacing))
                return false;
        return true;
    };

    std::vector<std::optional<QRectF>> placed(wanted.size());
    for (std::size_t i : order) {
        const WantedLabel& label = wanted[i];
        // Nearer places first: every side at the gap, then moved into the
        // area, then all of that a step further from the anchor. Clear of
        // the soft obstacles first, but no further than a step: a label far
        // from its point would be read as another's.
        for (const bool soften : {false, true})
            for (int step = 0; step <= (soften ? MostSteps : 1) && !placed[i] && (!soften || label.mayCover); ++step)
                for (const bool moved : {false, true})
                    for (LabelSide side : label.sides) {
                        if (placed[i])
                            break;
                        const double away =
                            step * ((Vertical(side) ? label.size.height() : label.size.width() / 4) + spacing);
                        const QRectF at = AtSide(label, side, away);
                        const QRectF box = moved ? IntoArea(at, Vertical(side), area) : at;
                        if (free(box) && (soften || clearOfSoft(box)))
                            placed[i] = box;
                    }
        if (placed[i])
            taken.push_back(*placed[i]);
    }
    return placed;
}

} // namespace tallivo
