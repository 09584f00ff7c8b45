#include "ui/charts/label_placement.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace tallivo {

namespace {

// Clear of the drawn lines a label stands no further than a step from its
// anchor: one far from its point would be read as another's.
constexpr int StepsWhereClear = 1;

// A label slides by a quarter of its length, so that it moves no further
// than it must to clear another.
constexpr int SlidesALength = 4;

bool Vertical(LabelSide side)
{
    // Above or below the anchor: moved and slid along x, stepped away along y.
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

// Every place a label may take, nearest first: each side at the gap, then
// moved into the area, then slid along its side a quarter of its length at a
// time (right or down first), all of that again a step further from the
// anchor.
template <typename Try>
void ForEachPlace(const WantedLabel& label, int steps, const QRectF& area, double spacing, Try&& place)
{
    for (int step = 0; step <= steps; ++step) {
        const auto away = [&](LabelSide side) {
            return step * ((Vertical(side) ? label.size.height() : label.size.width() / 4) + spacing);
        };
        for (const bool moved : {false, true})
            for (LabelSide side : label.sides) {
                const QRectF at = AtSide(label, side, away(side));
                if (place(moved ? IntoArea(at, Vertical(side), area) : at))
                    return;
            }
        for (int slide = 1; slide <= SlidesALength * label.slides; ++slide)
            for (const int sign : {1, -1})
                for (LabelSide side : label.sides) {
                    const bool alongX = Vertical(side);
                    const double length = ((alongX ? label.size.width() : label.size.height()) + spacing) / SlidesALength;
                    const QPointF by = alongX ? QPointF(sign * slide * length, 0) : QPointF(0, sign * slide * length);
                    if (place(AtSide(label, side, away(side)).translated(by)))
                        return;
                }
    }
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
    // The pieces of line by their left edges, so that only those near a
    // place are looked at. A chart gives them sorted already: its labels
    // are placed again at every move of the marker.
    const auto byLeft = [](const LinePiece& a, const LinePiece& b) { return a.box.left() < b.box.left(); };
    std::vector<LinePiece> sorted;
    std::span<const LinePiece> drawn = obstacles.drawn;
    if (!std::is_sorted(drawn.begin(), drawn.end(), byLeft)) {
        sorted.assign(drawn.begin(), drawn.end());
        std::sort(sorted.begin(), sorted.end(), byLeft);
        drawn = sorted;
    }
    double widest = 0;
    for (const LinePiece& piece : drawn)
        widest = std::max(widest, piece.box.width());
    // How much of the lines a box hides: of all of them, and of the one it
    // hides most of; counted until that is more than `most`.
    struct Hidden {
        double total = 0;
        double ofOne = 0;
    };
    std::vector<std::pair<int, double>> byLine;
    const auto hidden = [&](const QRectF& box, double most) {
        Hidden found;
        byLine.clear();
        auto it = std::lower_bound(drawn.begin(), drawn.end(), box.left() - widest - spacing,
                                   [](const LinePiece& a, double left) { return a.box.left() < left; });
        for (; it != drawn.end() && it->box.left() < box.right() + spacing && found.ofOne <= most; ++it) {
            if (!Touches(box, it->box, spacing))
                continue;
            const auto line = std::find_if(byLine.begin(), byLine.end(), [&](const auto& l) { return l.first == it->line; });
            double& ofLine = line == byLine.end() ? byLine.emplace_back(it->line, 0.0).second : line->second;
            ofLine += it->length;
            found.total += it->length;
            found.ofOne = std::max(found.ofOne, ofLine);
        }
        return found;
    };

    std::vector<std::optional<QRectF>> placed(wanted.size());
    for (std::size_t i : order) {
        const WantedLabel& label = wanted[i];
        // Clear of the lines near the anchor first, the first place that is;
        // else, as far as it may stand, where it hides least of them.
        ForEachPlace(label, std::min(StepsWhereClear, label.mostSteps), area, spacing, [&](const QRectF& box) {
            if (free(box) && hidden(box, 0).ofOne == 0)
                placed[i] = box;
            return placed[i].has_value();
        });
        if (!placed[i]) {
            double least = std::numeric_limits<double>::infinity();
            ForEachPlace(label, label.mostSteps, area, spacing, [&](const QRectF& box) {
                if (free(box)) {
                    const Hidden found = hidden(box, label.mayHide);
                    if (found.ofOne <= label.mayHide && found.total < least) {
                        least = found.total;
                        placed[i] = box;
                    }
                }
                return false;
            });
        }
        if (placed[i])
            taken.push_back(*placed[i]);
    }
    return placed;
}

} // namespace tallivo
