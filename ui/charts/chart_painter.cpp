#include "ui/charts/chart_painter.h"

#include "model/number_reading.h"
#include "model/number_text.h"
#include "ui/charts/column_aggregation.h"
#include "ui/charts/label_placement.h"
#include "ui/charts/part_bands.h"
#include "ui/common/design_scale.h"
#include "ui/document/vector_state.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>

namespace tallivo {

namespace {

// Sizes in scaled pixels, so that a projector shows what a desk screen shows.
double Scaled(double pixels)
{
    return pixels * DesignScale();
}

// The room around the texts grows with their font, as the panel's does.
int Padding(const QFont& font)
{
    return std::max(4, FontTwips(60, font));
}

int TickLength(const QFont& font)
{
    return std::max(4, FontTwips(60, font));
}

// The chart's own colours come from the palette, so that a high-contrast
// palette reaches the charts too: the plot on the base colour, the text in
// the text colour, grid and axes as blends of the two.
QColor Blend(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

struct ChartColours {
    QColor base, text, grid, axis, marker;
    explicit ChartColours(const QPalette& palette)
        : base(palette.color(QPalette::Base))
        , text(palette.color(QPalette::Text))
        , grid(Blend(base, text, 0.22))
        , axis(Blend(base, text, 0.65))
        , marker(Blend(base, text, 0.76))
    {
    }
    QColor veil(int alpha) const
    {
        QColor c = base;
        c.setAlpha(alpha);
        return c;
    }
};

QString ValueLabel(double value, int decimals)
{
    // A tick that rounds to zero reads "0", never "-0".
    return GroupedDouble(value, decimals);
}

// The part of a segment inside a rectangle, or none (Liang and Barsky).
std::optional<QLineF> ClippedTo(const QLineF& line, const QRectF& box)
{
    double t0 = 0;
    double t1 = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    const std::pair<double, double> edges[] = {{-dx, line.x1() - box.left()},
                                               {dx, box.right() - line.x1()},
                                               {-dy, line.y1() - box.top()},
                                               {dy, box.bottom() - line.y1()}};
    for (const auto& [p, q] : edges) {
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return QLineF(line.pointAt(t0), line.pointAt(t1));
}

QString QuantityLabel(int q)
{
    return QString::fromStdString(SignedText(q));
}

// A series' values by row, NaN for a blank, over the rows of its grid.
struct SeriesValues {
    const CostGrid& grid;
    int column;
    double operator()(int row) const { return grid.valueOrNaN(row, column); }
    int rows() const { return grid.rowCount(); }
};

// A grid holds a series on one run of rows: a row stands alone only when the
// run is one row long, and no row need be looked at to know it.
std::vector<int> IsolatedRows(const SeriesValues& values, int)
{
    const int first = values.grid.firstRow(values.column);
    return first == values.grid.lastRow(values.column) ? std::vector<int>{first} : std::vector<int>{};
}

SeriesValues ValuesOf(const Calculation& calculation, Series series)
{
    return {GridOf(calculation.tables, series), InfoOf(series).column};
}

// A polyline in the painter's pen, drawn as separate segments with flat
// ends: the raster engine fills those many times faster than a stroked
// polyline (a tenth of the time for a line across a wide chart). A dashed
// line's pattern runs on from one segment to the next. A solid line gets a
// dot of the pen's width at its ends and wherever it turns by more than a few
// degrees, which is what round caps and joins would add; the series' colours
// are opaque, so where segments and dots overlap nothing shows.
void DrawSegments(QPainter& painter, const QPolygonF& line)
{
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    const double width = pen.widthF();
    QPen flat = pen;
    flat.setCapStyle(Qt::FlatCap);
    if (pen.style() == Qt::SolidLine) {
        painter.setPen(flat);
        QList<QLineF> segments;
        segments.reserve(line.size() - 1);
        for (qsizetype i = 1; i < line.size(); ++i)
            segments.append(QLineF(line[i - 1], line[i]));
        painter.drawLines(segments);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        for (qsizetype i = 0; i < line.size(); ++i) {
            const bool end = i == 0 || i == line.size() - 1;
            // 0 degrees straight on, counter-clockwise up to 360.
            const double turn = end ? 0 : segments[i - 1].angleTo(segments[i]);
            if (end || std::min(turn, 360 - turn) > 5)
                painter.drawEllipse(line[i], width / 2, width / 2);
        }
    } else {
        // The dash offset counts in pen widths.
        double along = 0;
        for (qsizetype i = 1; i < line.size(); ++i) {
            const QLineF segment(line[i - 1], line[i]);
            flat.setDashOffset(along);
            painter.setPen(flat);
            painter.drawLine(segment);
            along += segment.length() / width;
        }
    }
    painter.setPen(pen);
    painter.setBrush(brush);
}

// A polyline through `points`, broken at every NaN.
void DrawBrokenLine(QPainter& painter, const PlotMapping& map, const QList<QPointF>& points)
{
    QPolygonF run;
    run.reserve(points.size());
    const auto flush = [&] {
        // A quarter pixel is below what antialiasing shows.
        if (run.size() >= 2)
            DrawSegments(painter, SimplifyPolyline(run, 0.25));
        run.clear();
    };
    for (const QPointF& point : points) {
        if (std::isnan(point.y())) {
            flush();
            continue;
        }
        run.append(QPointF(map.x(point.x()), map.y(point.y())));
    }
    flush();
}

void DrawDot(QPainter& painter, const QPointF& centre, double radius, const QColor& fill, const QColor& outline,
             double outlineWidth)
{
    painter.setPen(QPen(outline, outlineWidth));
    painter.setBrush(fill);
    painter.drawEllipse(centre, radius, radius);
}

// The last point of the segment from `from` to `to` that lies in `area`, if any.
std::optional<QPointF> VisibleEnd(const QPointF& from, const QPointF& to, const QRectF& area)
{
    // Liang-Barsky: the part of the segment, as t from 0 to 1, inside each edge.
    double low = 0;
    double high = 1;
    const QPointF d = to - from;
    const double p[] = {-d.x(), d.x(), -d.y(), d.y()};
    const double q[] = {from.x() - area.left(), area.right() - from.x(), from.y() - area.top(),
                        area.bottom() - from.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            low = std::max(low, t);
        else
            high = std::min(high, t);
    }
    if (low > high)
        return std::nullopt;
    return from + d * high;
}

QRectF DotBox(const QPointF& centre, double radius)
{
    return QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
}

void DrawSeriesPoint(QPainter& painter, PointShape shape, const QPointF& c, double r, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    switch (shape) {
    case PointShape::Circle:
        painter.drawEllipse(c, r, r);
        break;
    case PointShape::Square:
        painter.drawRect(QRectF(c.x() - r * 0.9, c.y() - r * 0.9, r * 1.8, r * 1.8));
        break;
    case PointShape::Triangle:
        painter.drawPolygon(QPolygonF{{c.x(), c.y() - r * 1.2}, {c.x() + r * 1.1, c.y() + r * 0.8}, {c.x() - r * 1.1, c.y() + r * 0.8}});
        break;
    case PointShape::Diamond:
        painter.drawPolygon(QPolygonF{{c.x(), c.y() - r * 1.3}, {c.x() + r, c.y()}, {c.x(), c.y() + r * 1.3}, {c.x() - r, c.y()}});
        break;
    case PointShape::InvertedTriangle:
        painter.drawPolygon(QPolygonF{{c.x(), c.y() + r * 1.2}, {c.x() + r * 1.1, c.y() - r * 0.8}, {c.x() - r * 1.1, c.y() - r * 0.8}});
        break;
    case PointShape::Cross:
        painter.setPen(QPen(colour, std::max(1.5, r * 0.7), Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
        painter.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
        break;
    }
}

} // namespace

ChartPainter::ChartPainter(ChartScene scene, ChartLook look, QSizeF size)
    : m_scene(std::move(scene))
    , m_look(std::move(look))
    , m_size(size)
{
    if (isEmpty())
        return;
    // A layout follows painting, whose vector state slows its arithmetic.
    ReleaseUpperVectorHalves();
    const Calculation& calculation = *m_scene.calculation;
    for (Series series : SeriesOf(m_scene.kind))
        if (draws(calculation, series))
            m_series.push_back(series);

    // The axis holds what is drawn: the calculation, the previous one over
    // the quantities both have, and the bands of the parts.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    const auto take = [&](const std::optional<std::pair<double, double>>& extremes) {
        if (extremes) {
            lowest = std::min(lowest, extremes->first);
            highest = std::max(highest, extremes->second);
        }
    };
    for (const Calculation* drawn : {&calculation, m_scene.previous.get()})
        if (drawn)
            for (Series series : SeriesOf(m_scene.kind))
                if (draws(*drawn, series))
                    take(GridOf(drawn->tables, series).extremes(InfoOf(series).column, calculation.capacity()));
    if (drawsBands())
        take(PartBandsRange(calculation));
    // The middle chart with the averages or the decision holds what the
    // lesson is about; an axis given is kept as it is.
    const auto decisionRange = m_scene.kind == ChartKind::UnitCost && (m_scene.averages || m_scene.decision)
                                 ? DecisionValueRange(calculation, {lowest, highest})
                                 : std::nullopt;
    // A fitted axis holds the solution's values too, so that a mark far from
    // the curves is seen; an axis given keeps it beyond, pointed at by an arrow.
    double markLowest = std::numeric_limits<double>::infinity();
    double markHighest = -markLowest;
    for (const SolutionMark& mark : m_scene.solution)
        if (mark.shape != SolutionMark::Shape::QuantityLine) {
            markLowest = std::min(markLowest, mark.value);
            markHighest = std::max(markHighest, mark.value);
        }
    if (m_scene.valueScale)
        m_scale = *m_scene.valueScale;
    else if (decisionRange)
        m_scale = FitValueRange(std::min(decisionRange->first, markLowest), std::max(decisionRange->second, markHighest));
    else
        m_scale = FitValueScale(std::min(lowest, markLowest), std::max(highest, markHighest));
    m_clipped = lowest < m_scale.low || highest > m_scale.high;

    const QFontMetrics metrics(m_look.font);
    const double left = std::max(m_look.leftMargin, valueLabelRoom());
    const double top = metrics.height() / 2.0 + Padding(m_look.font);
    const double bottom = metrics.height() + TickLength(m_look.font) + 2 * Padding(m_look.font);
    const double right = std::max(m_look.rightMargin, rightRoom());
    const QRectF area(left, top, std::max(1.0, size.width() - left - right), std::max(1.0, size.height() - top - bottom));
    const int capacity = calculation.capacity();
    // A point at an end of an axis stands whole inside the frame, the same
    // room at 0 as at the capacity, and above the top of the value axis
    // (below its bottom when that is not the line at 0).
    const double clear = dotRadius() * 1.3 + lineWidth();
    const QMarginsF inset(clear, m_scale.high > 0 ? clear : 0, clear, m_scale.low < 0 ? clear : 0);
    m_mapping = PlotMapping(area, 0, std::max(1, AxisEnd(capacity)), m_scale.low, m_scale.high, inset);

    const double widest = std::max(1, metrics.horizontalAdvance(QuantityLabel(capacity).trimmed()));
    m_quantityTicks = QuantityTicks(AxisEnd(capacity), m_mapping.pixelsPerQuantity(), widest);

    // Each series' values cut to the plot's pixel columns once: drawn from
    // these, and kept clear of by the labels.
    for (Series series : m_series) {
        const SeriesValues values = ValuesOf(calculation, series);
        m_seriesColumns.push_back(AggregatePerColumn(values, values.rows(), std::max(1, int(area.width()))));
    }
}

bool ChartPainter::draws(const Calculation& calculation, Series series) const
{
    return HasSeries(calculation.tables, series) && (m_scene.averages || !IsShortRunAverage(series));
}

double ChartPainter::lineWidth() const
{
    return std::max(2.0, Scaled(1.8)) * m_look.lineScale;
}

double ChartPainter::dotRadius() const
{
    return std::max(3.5, Scaled(3.2)) * m_look.lineScale;
}

double ChartPainter::solutionWidth() const
{
    return lineWidth() * 1.5;
}

double ChartPainter::ringRadius() const
{
    return dotRadius() * 2.2;
}

double ChartPainter::markerWidth() const
{
    return std::max(1.5, Scaled(1.2)) * m_look.lineScale;
}

QColor ChartPainter::BandColour(int part)
{
    // From dark to light, bottom to top, so that neighbours differ in grey
    // too; grey, blue, orange and yellow stay apart for a red-green deficiency.
    static const QColor colours[] = {QColor(128, 128, 128, 230), QColor(120, 165, 225, 230),
                                     QColor(240, 180, 100, 230), QColor(250, 235, 160, 230)};
    return colours[(part - 1) % 4];
}

QString ChartPainter::BandName(int part)
{
    static const char* const names[] = {QT_TRANSLATE_NOOP("ChartPainter", "F"), QT_TRANSLATE_NOOP("ChartPainter", "X"),
                                        QT_TRANSLATE_NOOP("ChartPainter", "Y"), QT_TRANSLATE_NOOP("ChartPainter", "Z")};
    return QCoreApplication::translate("ChartPainter", names[(part - 1) % 4]);
}

QColor ChartPainter::BandNameColour(int part)
{
    // Dark enough to read on white, the palest band's too.
    QColor colour = BandColour(part).darker(260);
    colour.setAlpha(255);
    return colour;
}

QColor ChartPainter::ShadeColour(bool gain)
{
    return gain ? QColor(0, 140, 50) : QColor(215, 25, 28);
}

QColor ChartPainter::GuideColour(Series series)
{
    // Apart from the red total and the earlier total drawn under it.
    return series == Series::AverageCost ? QColor(118, 42, 131) : QColor(0, 120, 45);
}

Qt::PenStyle ChartPainter::GuideLine(Series series)
{
    return series == Series::AverageCost ? Qt::DashDotLine : Qt::DotLine;
}

QString ChartPainter::GuideName(Series series)
{
    return series == Series::AverageCost ? QCoreApplication::translate("ChartPainter", "slope = AC")
                                         : QCoreApplication::translate("ChartPainter", "slope = MC");
}

QColor ChartPainter::SolutionColour(const QPalette& palette)
{
    // A dark teal ink on a light base (grey 31, where the series lie between
    // 67 and 135), a pale one on a dark base; no series is near either hue.
    return Blend(palette.color(QPalette::Text), QColor(0, 150, 190), 0.3);
}

QColor ChartPainter::PriceLineColour(const PriceLine& line)
{
    return InfoOf(line.breakEven ? Series::AverageCost : Series::AverageVariableCost).colour;
}

int ChartPainter::valueLabelRoom() const
{
    const QFontMetrics metrics(m_look.font);
    int widest = 0;
    for (double tick : m_scale.ticks)
        widest = std::max(widest, metrics.horizontalAdvance(ValueLabel(tick, m_scale.decimals)));
    return widest + TickLength(m_look.font) + 2 * Padding(m_look.font);
}

int ChartPainter::rightRoom() const
{
    const QFontMetrics metrics(m_look.font);
    const int lastLabel = isEmpty() ? 0 : metrics.horizontalAdvance(QuantityLabel(m_scene.calculation->capacity()).trimmed());
    int names = 0;
    for (Series series : SeriesOf(m_scene.kind))
        if (m_scene.averages || !IsShortRunAverage(series))
            names = std::max(names, metrics.horizontalAdvance(ShortName(series)));
    if (drawsBands())
        for (int part = 1; part <= 4; ++part)
            names = std::max(names, metrics.horizontalAdvance(BandName(part)));
    return std::max({2 * Padding(m_look.font), lastLabel / 2 + Padding(m_look.font), names + 2 * Padding(m_look.font)});
}

QStringList ChartPainter::quantityTickLabels() const
{
    QStringList labels;
    for (int q : m_quantityTicks)
        labels << QuantityLabel(q);
    return labels;
}

QStringList ChartPainter::valueTickLabels() const
{
    QStringList labels;
    if (isEmpty())
        return labels;
    for (double tick : m_scale.ticks)
        labels << ValueLabel(tick, m_scale.decimals);
    return labels;
}

bool ChartPainter::drawsDecision() const
{
    return !isEmpty() && m_scene.decision && m_scene.kind == ChartKind::UnitCost;
}

double ChartPainter::priceLineWidth() const
{
    return std::max(1.0, std::round(Scaled(1.3) * m_look.lineScale));
}

QRectF ChartPainter::quantityLabelBox(int q) const
{
    const QFontMetrics metrics(m_look.font);
    const double width = metrics.horizontalAdvance(QuantityLabel(q).trimmed()) + 2;
    return QRectF(m_mapping.x(q) - width / 2, plotArea().bottom() + TickLength(m_look.font) + Padding(m_look.font) / 2,
                  width, metrics.height());
}

const ChartPainter::SceneObstacles& ChartPainter::sceneObstacles() const
{
    if (m_obstacles)
        return *m_obstacles;
    SceneObstacles& obstacles = m_obstacles.emplace();
    if (isEmpty())
        return obstacles;
    const Calculation& calculation = *m_scene.calculation;
    const QRectF area = plotArea();
    const int columns = std::max(1, int(area.width()));
    // Each drawn stretch of a line cut into pieces a few pixels long, each
    // as wide as the line and a pixel of antialiasing on either side; each
    // line counted apart.
    int line = 0;
    const auto cut = [&](const QPointF& from, const QPointF& to, double half) {
        const double length = QLineF(from, to).length();
        const int pieces = int(std::clamp(std::ceil(length / 6), 1.0, 100000.0));
        for (int i = 0; i < pieces; ++i) {
            const QPointF a = from + (to - from) * (double(i) / pieces);
            const QPointF b = from + (to - from) * (double(i + 1) / pieces);
            obstacles.lines.push_back({QRectF(a, b).normalized().adjusted(-half, -half, half, half),
                                       std::max(1.0, length / pieces), line});
        }
    };
    const auto cutLine = [&](const QList<QPointF>& points, double half) {
        ++line;
        std::optional<QPointF> before;
        for (const QPointF& point : points) {
            if (std::isnan(point.y())) {
                before.reset();
                continue;
            }
            const QPointF here(m_mapping.x(point.x()), m_mapping.y(point.y()));
            // Only the stretch in the plot is drawn, where the labels are.
            if (const auto shown = ClippedTo(QLineF(before.value_or(here), here), area.adjusted(-half, -half, half, half)))
                cut(shown->p1(), shown->p2(), half);
            before = here;
        }
    };
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const Series series = m_series[i];
        const SeriesValues values = ValuesOf(calculation, series);
        // Marginal cost is the supply, drawn thicker, from the shutdown quantity on.
        const double width =
            series == Series::MarginalCost && drawsDecision() ? lineWidth() * SupplyWidthFactor : lineWidth();
        cutLine(m_seriesColumns[i], width / 2 + 1);
        const auto pointAt = [&](int row) { return QPointF(m_mapping.x(row), m_mapping.y(values(row))); };
        for (int row : IsolatedRows(values, values.rows()))
            obstacles.points.push_back(DotBox(pointAt(row), dotRadius() + 1));
    }
    if (const Calculation* previous = m_scene.previous.get())
        for (Series series : SeriesOf(m_scene.kind))
            if (draws(*previous, series)) {
                const SeriesValues values = ValuesOf(*previous, series);
                const int rows = std::min(values.rows(), calculation.capacity() + 1);
                cutLine(AggregatePerColumn(values, rows, columns), std::max(1.0, lineWidth() / 2) / 2 + 1);
            }
    // The line at 0, drawn bold across the plot where profit and loss part.
    if (const double zero = m_mapping.y(0); zero >= area.top() && zero <= area.bottom()) {
        ++line;
        cut(QPointF(area.left(), zero), QPointF(area.right(), zero), std::max(1.5, Scaled(1.2)) / 2 + 1);
    }
    if (drawsDecision()) {
        // Drawn on whole pixel rows, without antialiasing: exactly their width.
        for (const PriceLine& price : ShortRunPriceLines(calculation)) {
            const double y = std::round(m_mapping.y(price.price)) + 0.5;
            ++line;
            cut(QPointF(area.left(), y), QPointF(area.right(), y), priceLineWidth() / 2);
        }
        const auto supply = SupplyQuantities(calculation);
        if (supply && supply->first == supply->last)
            if (const auto value = ValueAt(calculation.tables, Series::MarginalCost, supply->first))
                obstacles.points.push_back(DotBox(QPointF(m_mapping.x(supply->first), m_mapping.y(*value)), dotRadius() * 1.6 + 1));
    }
    for (const ChartMark& mark : m_scene.marks)
        if (const auto value = ValueAt(calculation.tables, mark.series, mark.q))
            obstacles.points.push_back(DotBox(QPointF(m_mapping.x(mark.q), m_mapping.y(*value)), dotRadius() * 1.3 + 1));
    for (const SolutionMark& mark : m_scene.solution) {
        if (const auto drawn = solutionLine(mark)) {
            ++line;
            cut(drawn->p1(), drawn->p2(), solutionWidth() / 2 + 1);
        } else if (const auto at = solutionPoint(mark)) {
            obstacles.points.push_back(DotBox(*at, ringRadius() + solutionWidth() / 2 + 1));
        }
    }
    for (const EdgeArrow& arrow : edgeArrows()) {
        const double size = arrowSize();
        obstacles.points.push_back(QRectF(arrow.tip.x() - size, arrow.up ? arrow.tip.y() : arrow.tip.y() - 1.5 * size,
                                          2 * size, 1.5 * size));
    }
    // By their left edges, once, as label placement looks them up.
    std::sort(obstacles.lines.begin(), obstacles.lines.end(),
              [](const LinePiece& a, const LinePiece& b) { return a.box.left() < b.box.left(); });
    return obstacles;
}

const std::vector<ChartLabel>& ChartPainter::nameLabels() const
{
    if (!m_names)
        m_names = layOutNames();
    return *m_names;
}

const std::vector<ChartLabel>& ChartPainter::plotLabels(const ChartOverlay& overlay) const
{
    // The latest first: a marker move asks for the overlay shown, then for the new one.
    if (m_plotLayouts[1] && m_plotLayouts[1]->overlay == overlay)
        std::swap(m_plotLayouts[0], m_plotLayouts[1]);
    if (!m_plotLayouts[0] || !(m_plotLayouts[0]->overlay == overlay)) {
        m_plotLayouts[1] = std::move(m_plotLayouts[0]);
        m_plotLayouts[0] = PlotLayout{overlay, layOutPlot(overlay)};
    }
    return m_plotLayouts[0]->labels;
}

std::vector<ChartLabel> ChartPainter::layOutNames() const
{
    std::vector<ChartLabel> names;
    if (isEmpty())
        return names;
    // Each name at the height of what it names: a series' last value, the
    // middle of a band's right-hand end (a part not shown there, or nothing
    // there, has no band to name).
    std::vector<double> heights;
    for (Series series : m_series) {
        const SeriesValues values = ValuesOf(*m_scene.calculation, series);
        const int row = values.grid.lastRow(values.column);
        if (row < 0)
            continue;
        names.push_back({ChartLabel::Kind::SeriesName, int(series), ShortName(series), InfoOf(series).colour.darker(115), std::nullopt});
        heights.push_back(m_mapping.y(values(row)));
    }
    if (const auto bands = drawsBands() ? PartBandsAt(*m_scene.calculation, m_scene.calculation->capacity())
                                        : std::nullopt)
        for (int part = 1; part <= 4; ++part)
            if (bands->shown[part - 1] && bands->edges[part] != bands->edges[part - 1]) {
                names.push_back({ChartLabel::Kind::BandName, part, BandName(part), BandNameColour(part), std::nullopt});
                heights.push_back(m_mapping.y((bands->edges[part - 1] + bands->edges[part]) / 2));
            }

    // In the right-hand margin beside the plot, down to the middle of the
    // quantities' labels and clear of them.
    const QFontMetrics metrics(m_look.font);
    const double height = metrics.height();
    const QRectF plot = plotArea();
    const QRectF margin(plot.right(), 0, std::max(1.0, m_size.width() - plot.right()), plot.bottom() + height / 2);
    LabelObstacles ticks;
    for (int q : m_quantityTicks)
        ticks.boxes.push_back(quantityLabelBox(q));
    // Each name as near the end it names as the others leave it, in the
    // order of those ends from the top: the heights nearest their ends with
    // a line between two names (least squares, by pooling neighbours that
    // would touch), within the margin; the placer then keeps them clear of
    // the quantities' labels, sliding a name along the margin where one is in
    // its way.
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Equal heights keep the drawing order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return heights[a] < heights[b]; });
    const double pitch = height + 2;
    struct Pool {
        double sum;
        int count;
        double mean() const { return sum / count; }
    };
    std::vector<Pool> pools;
    for (std::size_t rank = 0; rank < order.size(); ++rank) {
        pools.push_back({heights[order[rank]] - double(rank) * pitch, 1});
        while (pools.size() > 1 && pools[pools.size() - 2].mean() > pools.back().mean()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    const double highest = margin.top() + height / 2;
    const double lowest = std::max(highest, margin.bottom() - height / 2 - double(order.size() - 1) * pitch);
    std::vector<double> at(names.size());
    std::size_t rank = 0;
    for (const Pool& pool : pools)
        for (int k = 0; k < pool.count; ++k, ++rank)
            at[order[rank]] = std::clamp(pool.mean(), highest, lowest) + double(rank) * pitch;
    std::vector<WantedLabel> wanted(names.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
        const std::size_t i = order[r];
        wanted[i] = {.anchor = QPointF(plot.right() + Padding(m_look.font), at[i]),
                     .size = QSizeF(metrics.horizontalAdvance(names[i].text) + 2, height),
                     .sides = {LabelSide::Right},
                     // The ends nearest the top and the bottom first, so that a name
                     // moved by the quantities' labels moves the others towards the middle.
                     .priority = -int(std::min(r, order.size() - 1 - r)),
                     .slides = int(std::ceil(margin.height() / height)),
                     .mostSteps = 0};
    }
    const auto placed = PlaceLabels(wanted, ticks, margin);
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i].box = placed[i];
    return names;
}

std::vector<ChartLabel> ChartPainter::layOutPlot(const ChartOverlay& overlay) const
{
    using Kind = ChartLabel::Kind;
    std::vector<ChartLabel> labels;
    if (isEmpty())
        return labels;
    const Calculation& calculation = *m_scene.calculation;
    const QFontMetrics metrics(m_look.font);
    const QRectF area = plotArea();
    const QRectF inner = area.adjusted(1, 1, -1, -1);
    const double height = metrics.height();
    // A label may cross a line, hiding of it what a crossing at 20 degrees
    // or steeper does; never lie along one.
    const double crossing = 3 * height;
    const SceneObstacles& scene = sceneObstacles();
    // The slopes are drawn lines too: no text lies along one.
    std::vector<LinePiece> guideLines;
    for (std::size_t i = 0; i < overlay.guides.size(); ++i) {
        const SlopeGuide& guide = overlay.guides[i];
        // Only the stretch in the plot is drawn: a slope may reach far beyond it.
        const auto inPlot = ClippedTo(QLineF(m_mapping.x(guide.from.x()), m_mapping.y(guide.from.y()),
                                             m_mapping.x(guide.to.x()), m_mapping.y(guide.to.y())),
                                      area);
        if (!inPlot)
            continue;
        const QPointF from = inPlot->p1();
        const QPointF to = inPlot->p2();
        const double length = inPlot->length();
        const int pieces = int(std::clamp(std::ceil(length / 6), 1.0, 4000.0));
        const double half = std::max(1.5, Scaled(1.3)) * m_look.lineScale / 2 + 1;
        for (int k = 0; k < pieces; ++k) {
            const QRectF box = QRectF(from + (to - from) * (double(k) / pieces), from + (to - from) * (double(k + 1) / pieces))
                                   .normalized()
                                   .adjusted(-half, -half, half, half);
            if (box.intersects(area))
                guideLines.push_back({box, length / pieces, -1 - int(i)});
        }
    }
    std::vector<LinePiece> drawn;
    std::span<const LinePiece> lines = scene.lines;
    if (!guideLines.empty()) {
        const auto byLeft = [](const LinePiece& a, const LinePiece& b) { return a.box.left() < b.box.left(); };
        std::sort(guideLines.begin(), guideLines.end(), byLeft);
        drawn.reserve(scene.lines.size() + guideLines.size());
        std::merge(scene.lines.begin(), scene.lines.end(), guideLines.begin(), guideLines.end(), std::back_inserter(drawn), byLeft);
        lines = drawn;
    }
    LabelObstacles obstacles{scene.points, {}, lines};
    if (overlay.marker)
        // The line and the dots on it.
        obstacles.lines.push_back({m_mapping.x(*overlay.marker), dotRadius() * 1.25 + 1});
    // The labels from `first` on, as wanted, each kept clear of by the next.
    const auto place = [&](const std::vector<WantedLabel>& wanted, std::size_t first) {
        const auto placed = PlaceLabels(wanted, obstacles, inner);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            labels[first + i].box = placed[i];
            if (placed[i])
                obstacles.boxes.push_back(*placed[i]);
        }
    };

    // The solution's first, as what the student is to see now: a value
    // line's name at its right-hand end, else further along it; a quantity
    // line's beside it from the top down; a ring's around it. A mark beyond
    // the axis is left out, as a label without room is.
    std::vector<WantedLabel> wanted;
    const double solutionClear = solutionWidth() / 2 + 2;
    for (std::size_t i = 0; i < m_scene.solution.size(); ++i) {
        const SolutionMark& mark = m_scene.solution[i];
        if (mark.label.isEmpty())
            continue;
        labels.push_back({Kind::Solution, int(i), mark.label, SolutionColour(m_look.palette), std::nullopt});
        const QSizeF size(metrics.horizontalAdvance(mark.label) + 6, height);
        const auto drawn = solutionLine(mark);
        const auto point = solutionPoint(mark);
        WantedLabel name{.anchor = QPointF(-1e9, -1e9), .size = size, .priority = -int(i), .mayHide = crossing};
        if (drawn && mark.shape == SolutionMark::Shape::ValueLine) {
            name.anchor = QPointF(area.right() - Padding(m_look.font), drawn->y1());
            name.gap = solutionClear;
            name.sides = {LabelSide::AboveLeft, LabelSide::BelowLeft};
            name.slides = int(area.width() / size.width()) + 1;
            name.mostSteps = 0;
        } else if (drawn) {
            name.anchor = QPointF(drawn->x1(), area.top() + height / 2 + 2);
            name.gap = solutionClear;
            name.sides = {LabelSide::Right, LabelSide::Left};
            name.slides = int(area.height() / height) + 1;
            name.mostSteps = 0;
        } else if (point) {
            name.anchor = *point;
            name.gap = ringRadius() + solutionWidth() / 2 + 1;
        }
        wanted.push_back(name);
    }
    place(wanted, labels.size() - wanted.size());

    // The decision's next: each price's name beside its line, at the
    // right-hand end where that is free, else further along it, the higher
    // line's first; just clear of the line, or clear of a series drawn along
    // it too (an average that is constant) where that is all that hides it.
    // Then S beside the supply's end.
    wanted.clear();
    const std::size_t firstPrice = labels.size();
    if (drawsDecision()) {
        const double pen = priceLineWidth();
        const std::vector<PriceLine> lines = ShortRunPriceLines(calculation);
        std::vector<std::size_t> order(lines.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lines[a].price > lines[b].price; });
        for (std::size_t i = 0; i < lines.size(); ++i)
            labels.push_back({Kind::PriceLine, int(i), lines[i].label, PriceLineColour(lines[i]).darker(130), std::nullopt});
        for (std::size_t i : order) {
            const double width = metrics.horizontalAdvance(lines[i].label) + 6;
            // The line is drawn on the nearest pixel row.
            for (const double clear : {pen / 2 + 1, std::max(pen / 2 + 1, lineWidth() * SupplyWidthFactor / 2 + 1)}) {
                const WantedLabel name{.anchor = QPointF(area.right() - Padding(m_look.font), m_mapping.y(lines[i].price)),
                                       .size = QSizeF(width, height),
                                       .gap = clear + 1.25,
                                       .sides = {LabelSide::AboveLeft, LabelSide::BelowLeft},
                                       .mayHide = crossing,
                                       .slides = int(area.width() / width) + 1,
                                       .mostSteps = 0};
                std::optional<QRectF>& box = labels[firstPrice + i].box;
                box = PlaceLabels(std::vector{name}, obstacles, inner)[0];
                if (box) {
                    obstacles.boxes.push_back(*box);
                    break;
                }
            }
        }
        const auto supply = SupplyQuantities(calculation);
        if (const auto end = supply ? ValueAt(calculation.tables, Series::MarginalCost, supply->last) : std::nullopt) {
            labels.push_back({Kind::Supply, 0, SupplyLabel(), InfoOf(Series::MarginalCost).colour.darker(130), std::nullopt});
            WantedLabel name{.anchor = QPointF(m_mapping.x(supply->last), m_mapping.y(*end)),
                             .size = QSizeF(metrics.horizontalAdvance(SupplyLabel()) + 6, height),
                             .gap = dotRadius() + lineWidth() * SupplyWidthFactor / 2,
                             .sides = {LabelSide::AboveLeft, LabelSide::BelowLeft, LabelSide::Left, LabelSide::Above,
                                       LabelSide::Below, LabelSide::AboveRight, LabelSide::BelowRight, LabelSide::Right},
                             .mayHide = 0,
                             .mostSteps = 1};
            // Clear of every line beside the end of the supply, or beside
            // the supply a few of its widths back from its end where the
            // end has no room (at the plot's top); else at the end, hiding
            // no more of a line than a crossing does.
            // A supply that leaves the plot is named where it leaves, beside
            // its arrow, or where it is last in the plot.
            std::vector<QPointF> anchors;
            if (area.contains(name.anchor))
                anchors.push_back(name.anchor);
            else
                for (const EdgeArrow& arrow : edgeArrows())
                    if (arrow.series == Series::MarginalCost && arrow.tip.x() >= m_mapping.x(supply->first)
                        && (anchors.empty() || arrow.tip.x() > anchors.front().x()))
                        anchors.assign(1, arrow.tip);
            const auto mc = std::find(m_series.begin(), m_series.end(), Series::MarginalCost);
            if (mc != m_series.end()) {
                const QList<QPointF>& columns = m_seriesColumns[std::size_t(mc - m_series.begin())];
                for (qsizetype i = columns.size(); i-- > 0 && anchors.size() <= 6;) {
                    const QPointF& point = columns[i];
                    if (point.x() < supply->first)
                        break;
                    const QPointF at(m_mapping.x(point.x()), m_mapping.y(point.y()));
                    if (!std::isnan(point.y()) && area.contains(at)
                        && (anchors.empty() || at.x() <= anchors.back().x() - name.size.width() / 2))
                        anchors.push_back(at);
                }
            }
            std::optional<QRectF> box;
            for (const QPointF& anchor : anchors)
                if (!box) {
                    name.anchor = anchor;
                    box = PlaceLabels(std::vector{name}, obstacles, inner)[0];
                }
            if (box) {
                labels.back().box = box;
                obstacles.boxes.push_back(*box);
            } else if (!anchors.empty()) {
                name.anchor = anchors.front();
                name.mayHide = crossing;
                name.mostSteps = 3;
                wanted.push_back(name);
                place(wanted, labels.size() - 1);
            }
        }
    }

    // The names at the slopes' ends next, beside their lines and clear of
    // them, before the values take a corner that may lie between.
    wanted.clear();
    const std::size_t firstGuide = labels.size();
    for (std::size_t i = 0; i < overlay.guides.size(); ++i) {
        const SlopeGuide& guide = overlay.guides[i];
        const auto end = VisibleEnd(QPointF(m_mapping.x(guide.from.x()), m_mapping.y(guide.from.y())),
                                    QPointF(m_mapping.x(guide.to.x()), m_mapping.y(guide.to.y())), area);
        const QString name = GuideName(guide.series);
        labels.push_back({Kind::GuideName, int(i), name, GuideColour(guide.series).darker(130), std::nullopt});
        // Without an end in the plot the name is left out, as a label without room is.
        wanted.push_back({.anchor = end.value_or(QPointF(-1e9, -1e9)),
                          .size = QSizeF(metrics.horizontalAdvance(name) + 4, height),
                          // The ray ends where a marker at the capacity stands.
                          .gap = dotRadius() * 1.25 + 2,
                          .sides = {LabelSide::AboveLeft, LabelSide::BelowLeft, LabelSide::Left, LabelSide::Below,
                                    LabelSide::Above, LabelSide::AboveRight, LabelSide::BelowRight, LabelSide::Right},
                          .mayHide = crossing,
                          // Beside the marker's line at the capacity it may stand further along the ray.
                          .slides = 2});
    }
    place(wanted, firstGuide);

    // The values of the slopes and the shade, one a line, in a corner of the
    // plot: the first of top-left, top-right, bottom-right and bottom-left
    // that hides no line, else the first that hides no more than a crossing.
    QStringList values;
    const std::size_t firstValue = labels.size();
    for (std::size_t i = 0; i < overlay.guides.size(); ++i) {
        labels.push_back({Kind::GuideValue, int(i), overlay.guides[i].label,
                          GuideColour(overlay.guides[i].series).darker(130), std::nullopt});
        values << overlay.guides[i].label;
    }
    if (overlay.shade && !overlay.shade->label.isEmpty()) {
        labels.push_back({Kind::ShadeValue, 0, overlay.shade->label, ShadeColour(overlay.shade->gain).darker(130), std::nullopt});
        values << overlay.shade->label;
    }
    if (!values.isEmpty()) {
        QSizeF block(0, values.size() * (height + 3.0));
        for (const QString& line : values)
            block.setWidth(std::max(block.width(), metrics.horizontalAdvance(line) + 6.0));
        const QRectF corners = area.adjusted(2, 2, -2, -2);
        const std::pair<QPointF, LabelSide> starts[] = {{corners.topLeft(), LabelSide::BelowRight},
                                                        {corners.topRight(), LabelSide::BelowLeft},
                                                        {corners.bottomRight(), LabelSide::AboveLeft},
                                                        {corners.bottomLeft(), LabelSide::AboveRight}};
        std::optional<QRectF> where;
        for (const double hide : {0.0, crossing})
            for (const auto& [corner, side] : starts)
                if (!where)
                    where = PlaceLabels(std::vector{WantedLabel{.anchor = corner, .size = block, .sides = {side}, .mayHide = hide}},
                                        obstacles, corners)[0];
        if (where) {
            obstacles.boxes.push_back(*where);
            const bool right = where->center().x() > area.center().x();
            double y = where->top();
            for (std::size_t i = firstValue; i < labels.size(); ++i) {
                const double width = metrics.horizontalAdvance(labels[i].text) + 6;
                labels[i].box = QRectF(right ? where->right() - width : where->left(), y, width, height + 2);
                y += height + 3;
            }
        } else {
            // No corner holds them all: each value on its own, in the first
            // corner with room, moved along the plot's edge or away from it.
            // A value too long for the room beside the marker goes on two
            // lines, broken before its number.
            for (std::size_t i = firstValue; i < labels.size(); ++i) {
                const QString text = labels[i].text;
                const qsizetype cut = text.lastIndexOf(QStringLiteral(" = "));
                QStringList forms{text};
                if (cut > 0)
                    forms << text.left(cut + 2) + QLatin1Char('\n') + text.mid(cut + 3);
                for (const QString& form : forms) {
                    const QStringList lines = form.split(QLatin1Char('\n'));
                    double width = 0;
                    for (const QString& line : lines)
                        width = std::max(width, metrics.horizontalAdvance(line) + 6.0);
                    const QSizeF size(width, lines.size() * height + 2);
                    for (const double hide : {0.0, crossing})
                        for (const auto& [corner, side] : starts)
                            if (!labels[i].box)
                                labels[i].box = PlaceLabels(
                                    std::vector{WantedLabel{.anchor = corner,
                                                            .size = size,
                                                            .sides = {side},
                                                            .mayHide = hide,
                                                            .slides = int(area.width() / size.width()),
                                                            .mostSteps = int(area.height() / size.height())}},
                                    obstacles, corners)[0];
                    if (labels[i].box) {
                        labels[i].text = form;
                        obstacles.boxes.push_back(*labels[i].box);
                        break;
                    }
                }
            }
        }
    }

    // Then the marks' labels.
    wanted.clear();
    const std::size_t firstName = labels.size();
    const double markRadius = dotRadius() * 1.3 + 1;
    for (std::size_t i = 0; i < m_scene.marks.size(); ++i) {
        const ChartMark& mark = m_scene.marks[i];
        const auto value = ValueAt(calculation.tables, mark.series, mark.q);
        // A dot alone names nothing; a key point with no value drawn is told in words only.
        if (mark.label.isEmpty() || !value)
            continue;
        labels.push_back({Kind::Mark, int(i), mark.label, ChartColours(m_look.palette).text, std::nullopt});
        // Earlier marks first; a mark beyond the axis is left out, as a label without room is.
        const QPointF at(m_mapping.x(mark.q), m_mapping.y(*value));
        wanted.push_back({.anchor = area.contains(at) ? at : QPointF(-1e9, -1e9),
                          .size = QSizeF(metrics.horizontalAdvance(mark.label) + 4, height),
                          .gap = markRadius + 1,
                          .priority = -int(i) - 1,
                          .mayHide = crossing});
    }
    place(wanted, firstName);
    return labels;
}

std::vector<ChartLabel> ChartPainter::labels(const ChartOverlay& overlay) const
{
    std::vector<ChartLabel> all = nameLabels();
    const std::vector<ChartLabel>& plot = plotLabels(overlay);
    all.insert(all.end(), plot.begin(), plot.end());
    return all;
}

namespace {

bool OverlayText(ChartLabel::Kind kind)
{
    return kind == ChartLabel::Kind::GuideValue || kind == ChartLabel::Kind::ShadeValue
        || kind == ChartLabel::Kind::GuideName;
}

} // namespace

QStringList ChartPainter::leftOutOverlayTexts(const ChartOverlay& overlay) const
{
    QStringList left;
    for (const ChartLabel& label : plotLabels(overlay))
        if (!label.box && OverlayText(label.kind))
            left << label.text;
    return left;
}

QStringList ChartPainter::leftOutLabels(const ChartOverlay& overlay) const
{
    // A series, a band or the supply by its full name: a letter or two
    // alone says little.
    QStringList left;
    for (const ChartLabel& label : labels(overlay))
        if (!label.box && !OverlayText(label.kind))
            left << (label.kind == ChartLabel::Kind::SeriesName ? ReadoutName(Series(label.index))
                     : label.kind == ChartLabel::Kind::BandName ? PartName(label.index)
                     : label.kind == ChartLabel::Kind::Supply   ? SupplyName()
                                                                 : label.text);
    return left;
}

std::vector<std::pair<Series, QRectF>> ChartPainter::seriesNameBoxes() const
{
    std::vector<std::pair<Series, QRectF>> boxes;
    for (const ChartLabel& label : nameLabels())
        if (label.kind == ChartLabel::Kind::SeriesName && label.box)
            boxes.emplace_back(Series(label.index), *label.box);
    return boxes;
}

std::vector<std::pair<int, QRectF>> ChartPainter::bandNameBoxes() const
{
    std::vector<std::pair<int, QRectF>> boxes;
    for (const ChartLabel& label : nameLabels())
        if (label.kind == ChartLabel::Kind::BandName && label.box)
            boxes.emplace_back(label.index, *label.box);
    return boxes;
}

std::vector<QRectF> ChartPainter::markLabelBoxes(const ChartOverlay& overlay) const
{
    std::vector<QRectF> boxes(m_scene.marks.size());
    for (const ChartLabel& label : plotLabels(overlay))
        if (label.kind == ChartLabel::Kind::Mark)
            boxes[std::size_t(label.index)] = label.box.value_or(QRectF());
    return boxes;
}

std::vector<QRectF> ChartPainter::solutionLabelBoxes(const ChartOverlay& overlay) const
{
    std::vector<QRectF> boxes(m_scene.solution.size());
    for (const ChartLabel& label : plotLabels(overlay))
        if (label.kind == ChartLabel::Kind::Solution)
            boxes[std::size_t(label.index)] = label.box.value_or(QRectF());
    return boxes;
}

std::vector<QRectF> ChartPainter::guideTextBoxes(const ChartOverlay& overlay) const
{
    std::vector<QRectF> boxes;
    for (const ChartLabel& label : plotLabels(overlay))
        if (label.kind == ChartLabel::Kind::GuideValue || label.kind == ChartLabel::Kind::ShadeValue)
            boxes.push_back(label.box.value_or(QRectF()));
    return boxes;
}

std::vector<QRectF> ChartPainter::guideNameBoxes(const ChartOverlay& overlay) const
{
    std::vector<QRectF> boxes;
    for (const ChartLabel& label : plotLabels(overlay))
        if (label.kind == ChartLabel::Kind::GuideName)
            boxes.push_back(label.box.value_or(QRectF()));
    return boxes;
}

std::vector<std::pair<QString, QRectF>> ChartPainter::decisionLabelBoxes(const ChartOverlay& overlay) const
{
    std::vector<std::pair<QString, QRectF>> boxes;
    for (const ChartLabel& label : plotLabels(overlay))
        if (label.kind == ChartLabel::Kind::PriceLine || label.kind == ChartLabel::Kind::Supply)
            boxes.emplace_back(label.text, label.box.value_or(QRectF()));
    return boxes;
}

void ChartPainter::paintLabels(QPainter& painter, const std::vector<ChartLabel>& labels,
                               std::initializer_list<ChartLabel::Kind> kinds) const
{
    const ChartColours colours(m_look.palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_look.font);
    for (const ChartLabel& label : labels) {
        if (!label.box || std::find(kinds.begin(), kinds.end(), label.kind) == kinds.end())
            continue;
        painter.setPen(label.colour);
        // The names stand in the margin; the texts in the plot on a veil, so
        // that a line they cross does not cross their letters.
        if (label.kind == ChartLabel::Kind::SeriesName || label.kind == ChartLabel::Kind::BandName) {
            painter.drawText(*label.box, Qt::AlignLeft | Qt::AlignVCenter, label.text);
            continue;
        }
        const bool overlayText = label.kind == ChartLabel::Kind::GuideValue || label.kind == ChartLabel::Kind::ShadeValue
                              || label.kind == ChartLabel::Kind::GuideName;
        painter.fillRect(*label.box, colours.veil(overlayText ? 225 : 210));
        painter.drawText(*label.box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

void ChartPainter::paintSeriesNames(QPainter& painter) const
{
    paintLabels(painter, nameLabels(), {ChartLabel::Kind::SeriesName, ChartLabel::Kind::BandName});
}

void ChartPainter::paintDecisionLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    paintLabels(painter, plotLabels(overlay), {ChartLabel::Kind::PriceLine, ChartLabel::Kind::Supply});
}

void ChartPainter::paintGuideLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    // The values in a corner, each in its line's colour, and the names at the lines' ends.
    paintLabels(painter, plotLabels(overlay),
                {ChartLabel::Kind::GuideValue, ChartLabel::Kind::ShadeValue, ChartLabel::Kind::GuideName});
}

void ChartPainter::paintMarkLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    paintLabels(painter, plotLabels(overlay), {ChartLabel::Kind::Mark});
}

void ChartPainter::paintSolutionLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    paintLabels(painter, plotLabels(overlay), {ChartLabel::Kind::Solution});
}

int ChartPainter::drawnPointCount(Series series) const
{
    if (isEmpty() || !HasSeries(m_scene.calculation->tables, series))
        return 0;
    const SeriesValues values = ValuesOf(*m_scene.calculation, series);
    return int(AggregatePerColumn(values, values.rows(), std::max(1, int(plotArea().width()))).size());
}

int ChartPainter::isolatedPointCount(Series series) const
{
    if (isEmpty() || !HasSeries(m_scene.calculation->tables, series))
        return 0;
    const SeriesValues values = ValuesOf(*m_scene.calculation, series);
    return int(IsolatedRows(values, values.rows()).size());
}

void ChartPainter::paint(QPainter& painter) const
{
    paintBackground(painter);
    if (isEmpty())
        return;
    paintGrid(painter);
    paintAxisLabels(painter);
    paintBands(painter);
    paintPrevious(painter);
    paintPriceLines(painter);
    paintSeries(painter);
    paintSupply(painter);
    paintEdgeArrows(painter);
    paintSeriesNames(painter);
    paintMarks(painter);
}

void ChartPainter::paintBackground(QPainter& painter) const
{
    painter.fillRect(QRectF(QPointF(0, 0), m_size), ChartColours(m_look.palette).base);
}

void ChartPainter::paintGrid(QPainter& painter) const
{
    const QRectF area = plotArea();
    painter.save();
    const ChartColours colours(m_look.palette);
    painter.setPen(m_look.strongGrid ? QPen(Blend(colours.grid, colours.axis, 0.5), 2) : QPen(colours.grid, 1));
    for (double tick : m_scale.ticks) {
        const double y = std::round(m_mapping.y(tick)) + 0.5;
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    for (int q : m_quantityTicks) {
        const double x = std::round(m_mapping.x(q)) + 0.5;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    painter.restore();
}

void ChartPainter::paintAxisLabels(QPainter& painter) const
{
    const ChartColours colours(m_look.palette);
    const QRectF area = plotArea();
    const QFontMetrics metrics(m_look.font);
    painter.save();
    painter.setFont(m_look.font);
    painter.setPen(colours.axis);
    // In a short chart every second or third tick is labelled, so that no two labels touch.
    const double tickSpacing = std::fabs(m_mapping.y(0) - m_mapping.y(m_scale.step));
    const int labelEvery = std::max(1, int(std::ceil(metrics.height() * 1.1 / std::max(1.0, tickSpacing))));
    for (std::size_t i = 0; i < m_scale.ticks.size(); i += std::size_t(labelEvery)) {
        const double y = m_mapping.y(m_scale.ticks[i]);
        const QRectF box(0, y - metrics.height(), area.left() - TickLength(m_look.font) - Padding(m_look.font),
                         2 * metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ValueLabel(m_scale.ticks[i], m_scale.decimals));
        painter.drawLine(QPointF(area.left() - TickLength(m_look.font), y), QPointF(area.left(), y));
    }
    for (int q : m_quantityTicks) {
        const double x = m_mapping.x(q);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength(m_look.font)));
        painter.drawText(quantityLabelBox(q), Qt::AlignHCenter | Qt::AlignTop, QuantityLabel(q).trimmed());
    }
    // The frame, and the line at 0, stronger than the grid, so that profit
    // and loss part clearly.
    painter.setPen(QPen(colours.axis, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
    // An axis that does not reach 0 has no line at 0.
    if (const double zero = m_mapping.y(0); zero >= area.top() && zero <= area.bottom()) {
        painter.setPen(QPen(colours.text, std::max(1.5, Scaled(1.2))));
        painter.drawLine(QPointF(area.left(), zero), QPointF(area.right(), zero));
    }
    painter.restore();
}

bool ChartPainter::drawsBands() const
{
    return !isEmpty() && m_scene.bands && m_scene.kind == ChartKind::TotalCost && m_scene.calculation->costByInput;
}

void ChartPainter::paintBands(QPainter& painter) const
{
    if (!drawsBands())
        return;
    // The parts of the total, one band each (see PartBandsAt), sampled once a
    // pixel column over the quantities 0 .. Q.
    const int last = m_scene.calculation->capacity();
    const int columns = std::max(1, std::min(last, int(m_mapping.x(last) - m_mapping.x(0))));
    std::vector<int> sampled;
    std::vector<std::optional<PartBands>> bands;
    for (int column = 0; column <= columns; ++column) {
        sampled.push_back(int(std::lround(double(column) / columns * last)));
        bands.push_back(PartBandsAt(*m_scene.calculation, sampled.back()));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plotArea());
    painter.setPen(Qt::NoPen);
    for (int part = 1; part <= 4; ++part) {
        painter.setBrush(BandColour(part));
        // One polygon for each run of columns where the part is shown.
        const auto shown = [&](std::size_t column) { return bands[column] && bands[column]->shown[part - 1]; };
        for (std::size_t first = 0; first < sampled.size();) {
            if (!shown(first)) {
                ++first;
                continue;
            }
            std::size_t end = first;
            while (end < sampled.size() && shown(end))
                ++end;
            QPolygonF band;
            for (std::size_t column = first; column < end; ++column)
                band << QPointF(m_mapping.x(sampled[column]), m_mapping.y(bands[column]->edges[part]));
            for (std::size_t column = end; column-- > first;)
                band << QPointF(m_mapping.x(sampled[column]), m_mapping.y(bands[column]->edges[part - 1]));
            painter.drawPolygon(band);
            first = end;
        }
    }
    painter.restore();
}

void ChartPainter::paintPrevious(QPainter& painter) const
{
    if (isEmpty() || !m_scene.previous)
        return;
    const Calculation& previous = *m_scene.previous;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plotArea());
    painter.setBrush(Qt::NoBrush);
    for (Series series : SeriesOf(m_scene.kind)) {
        if (!draws(previous, series))
            continue;
        painter.setPen(QPen(InfoOf(series).colour, std::max(1.0, lineWidth() / 2), Qt::DashLine));
        // Over the quantities both calculations have.
        const SeriesValues values = ValuesOf(previous, series);
        const int rows = std::min(values.rows(), m_scene.calculation->capacity() + 1);
        DrawBrokenLine(painter, m_mapping, AggregatePerColumn(values, rows, std::max(1, int(plotArea().width()))));
    }
    painter.restore();
}

void ChartPainter::paintSeries(QPainter& painter) const
{
    if (isEmpty())
        return;
    const double pen = lineWidth();
    const double reach = pen + dotRadius();
    const bool rowMarkers = m_mapping.pixelsPerQuantity() >= 12;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(seriesClip(reach));
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const SeriesInfo& info = InfoOf(m_series[i]);
        const SeriesValues values = ValuesOf(*m_scene.calculation, m_series[i]);
        QPen linePen(info.colour, pen, info.line);
        // Long dashes, apart from the dashes of marginal cost.
        if (info.line == Qt::CustomDashLine)
            linePen.setDashPattern({7, 3});
        linePen.setCapStyle(info.line == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
        linePen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(linePen);
        painter.setBrush(Qt::NoBrush);
        // The line's simplification follows the painting of what lies under it.
        ReleaseUpperVectorHalves();
        DrawBrokenLine(painter, m_mapping, m_seriesColumns[i]);

        const auto pointAt = [&](int row) { return QPointF(m_mapping.x(row), m_mapping.y(values(row))); };
        for (int row : IsolatedRows(values, values.rows()))
            DrawSeriesPoint(painter, info.point, pointAt(row), dotRadius(), info.colour);
        if (rowMarkers)
            for (int row = values.grid.firstRow(values.column); row <= values.grid.lastRow(values.column); ++row)
                DrawSeriesPoint(painter, info.point, pointAt(row), dotRadius() * 0.7, info.colour);
    }
    painter.restore();
}

void ChartPainter::paintMarks(QPainter& painter) const
{
    if (isEmpty())
        return;
    // The dots only: their labels make way for the overlay, so they are drawn with it.
    const ChartColours colours(m_look.palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ChartMark& mark : m_scene.marks)
        if (const auto value = ValueAt(m_scene.calculation->tables, mark.series, mark.q))
            if (const QPointF at(m_mapping.x(mark.q), m_mapping.y(*value)); plotArea().contains(at))
                DrawDot(painter, at, dotRadius() * 1.3, InfoOf(mark.series).colour, colours.text, 1.5);
    painter.restore();
}

std::optional<QPointF> ChartPainter::solutionPoint(const SolutionMark& mark) const
{
    if (mark.shape != SolutionMark::Shape::Point)
        return std::nullopt;
    const QPointF at(m_mapping.x(mark.quantity), m_mapping.y(mark.value));
    return plotArea().contains(at) ? std::optional(at) : std::nullopt;
}

std::optional<QLineF> ChartPainter::solutionLine(const SolutionMark& mark) const
{
    const QRectF area = plotArea();
    if (mark.shape == SolutionMark::Shape::ValueLine) {
        const double y = m_mapping.y(mark.value);
        if (y >= area.top() && y <= area.bottom())
            return QLineF(area.left(), y, area.right(), y);
    } else if (mark.shape == SolutionMark::Shape::QuantityLine) {
        const double x = m_mapping.x(mark.quantity);
        if (x >= area.left() && x <= area.right())
            return QLineF(x, area.top(), x, area.bottom());
    }
    return std::nullopt;
}

void ChartPainter::paintSolution(QPainter& painter) const
{
    if (isEmpty() || m_scene.solution.empty())
        return;
    const QColor colour = SolutionColour(m_look.palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const SolutionMark& mark : m_scene.solution) {
        if (const auto drawn = solutionLine(mark)) {
            painter.setClipRect(plotArea());
            painter.setPen(QPen(colour, solutionWidth(), SolutionLine, Qt::FlatCap));
            painter.drawLine(*drawn);
        } else if (const auto at = solutionPoint(mark)) {
            // Hollow, so that the point it rings shows; whole at an end of
            // an axis, as a series' dot is.
            painter.setClipRect(seriesClip(ringRadius() + solutionWidth()));
            painter.setPen(QPen(colour, solutionWidth()));
            painter.drawEllipse(*at, ringRadius(), ringRadius());
        }
    }
    painter.restore();
}

void ChartPainter::paintPriceLines(QPainter& painter) const
{
    if (!drawsDecision())
        return;
    const QRectF area = plotArea();
    painter.save();
    painter.setClipRect(area);
    // The firm's without its taxes first, dashed and thinner as its series
    // are, so that the taxed lines are drawn whole over them.
    const Calculation* untaxed = m_scene.calculation->untaxed.get();
    if (untaxed && m_scene.previous.get() == untaxed)
        for (const PriceLine& line : ShortRunPriceLines(*untaxed)) {
            const double y = std::round(m_mapping.y(line.price)) + 0.5;
            painter.setPen(QPen(PriceLineColour(line), std::max(1.0, priceLineWidth() / 2), Qt::DashLine));
            painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        }
    for (const PriceLine& line : ShortRunPriceLines(*m_scene.calculation)) {
        // On a whole pixel row, as the grid is.
        const double y = std::round(m_mapping.y(line.price)) + 0.5;
        painter.setPen(QPen(PriceLineColour(line), priceLineWidth()));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.restore();
}

void ChartPainter::paintSupply(QPainter& painter) const
{
    if (!drawsDecision())
        return;
    const auto supply = SupplyQuantities(*m_scene.calculation);
    if (!supply)
        return;
    const SeriesValues values = ValuesOf(*m_scene.calculation, Series::MarginalCost);
    const auto fromShutdown = [&](int row) {
        return row < supply->first ? std::numeric_limits<double>::quiet_NaN() : values(row);
    };
    const QColor colour = InfoOf(Series::MarginalCost).colour;
    const double reach = lineWidth() * SupplyWidthFactor + dotRadius();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(seriesClip(reach));
    painter.setPen(QPen(colour, lineWidth() * SupplyWidthFactor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    DrawBrokenLine(painter, m_mapping, AggregatePerColumn(fromShutdown, values.rows(), std::max(1, int(plotArea().width()))));
    // A supply of one quantity is a point.
    if (supply->first == supply->last && !std::isnan(values(supply->first)))
        DrawSeriesPoint(painter, PointShape::Circle, QPointF(m_mapping.x(supply->first), m_mapping.y(values(supply->first))),
                        dotRadius() * 1.6, colour);
    painter.restore();
}

QRectF ChartPainter::seriesClip(double reach) const
{
    const QRectF area = plotArea();
    return m_clipped ? area.adjusted(-reach, 0, reach, 0) : area.adjusted(-reach, -reach, reach, reach);
}

double ChartPainter::arrowSize() const
{
    return dotRadius() * 1.6;
}

std::vector<EdgeArrow> ChartPainter::edgeArrows() const
{
    std::vector<EdgeArrow> arrows;
    if (isEmpty())
        return arrows;
    const QRectF area = plotArea();
    const double size = arrowSize();
    // The solution's marks beyond the axis, after the series'.
    const auto solutionArrows = [&] {
        for (const SolutionMark& mark : m_scene.solution) {
            if (mark.shape == SolutionMark::Shape::QuantityLine || solutionLine(mark) || solutionPoint(mark))
                continue;
            const bool up = m_mapping.y(mark.value) < area.top();
            const double x = mark.shape == SolutionMark::Shape::Point ? m_mapping.x(mark.quantity) : area.right();
            arrows.push_back({std::nullopt, QPointF(std::clamp(x, area.left() + size, area.right() - size),
                                                    up ? area.top() : area.bottom()),
                              up});
        }
    };
    if (!m_clipped) {
        solutionArrows();
        return arrows;
    }
    // Above the plot -1, in it 0, below it 1.
    const auto side = [&](const QPointF& at) { return at.y() < area.top() ? -1 : at.y() > area.bottom() ? 1 : 0; };
    for (std::size_t i = 0; i < m_series.size(); ++i) {
        const std::size_t first = arrows.size();
        const auto add = [&](double x, bool up) {
            x = std::clamp(x, area.left() + size, area.right() - size);
            for (std::size_t k = first; k < arrows.size(); ++k)
                if (arrows[k].up == up && std::fabs(arrows[k].tip.x() - x) < 2 * size)
                    return;
            arrows.push_back({m_series[i], QPointF(x, up ? area.top() : area.bottom()), up});
        };
        std::optional<QPointF> before;
        std::optional<QPointF> start;
        bool inside = false;
        for (const QPointF& point : m_seriesColumns[i]) {
            if (std::isnan(point.y())) {
                before.reset();
                continue;
            }
            const QPointF here(m_mapping.x(point.x()), m_mapping.y(point.y()));
            if (!start)
                start = here;
            inside = inside || side(here) == 0;
            if (before && side(*before) != side(here))
                // Where the stretch between them crosses each edge it crosses.
                for (const double edge : {area.top(), area.bottom()}) {
                    const double t = (edge - before->y()) / (here.y() - before->y());
                    if (t >= 0 && t <= 1)
                        add(before->x() + t * (here.x() - before->x()), edge == area.top());
                }
            before = here;
        }
        // A series wholly beyond the axis is pointed at where it starts.
        if (start && !inside)
            add(start->x(), side(*start) < 0);
    }
    solutionArrows();
    return arrows;
}

void ChartPainter::paintEdgeArrows(QPainter& painter) const
{
    const std::vector<EdgeArrow> arrows = edgeArrows();
    if (arrows.empty())
        return;
    const double size = arrowSize();
    const ChartColours colours(m_look.palette);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const EdgeArrow& arrow : arrows) {
        const double base = arrow.tip.y() + (arrow.up ? 1.5 : -1.5) * size;
        painter.setPen(QPen(colours.base, 1));
        painter.setBrush(arrow.series ? InfoOf(*arrow.series).colour : SolutionColour(m_look.palette));
        painter.drawPolygon(QPolygonF{arrow.tip, QPointF(arrow.tip.x() + size, base), QPointF(arrow.tip.x() - size, base)});
    }
    painter.restore();
}

void ChartPainter::paintOverlay(QPainter& painter, const ChartOverlay& overlay) const
{
    if (isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(plotArea());
    if (overlay.shade)
        paintShade(painter, *overlay.shade);
    paintGuides(painter, overlay.guides);
    // Over the shade, whose edge may lie along a price line of the solution.
    paintSolution(painter);
    // The texts in the plot make way for the marker, so they are drawn with it.
    paintDecisionLabels(painter, overlay);
    paintGuideLabels(painter, overlay);
    paintMarkLabels(painter, overlay);
    paintSolutionLabels(painter, overlay);
    painter.restore();
    if (overlay.marker)
        paintMarker(painter, *overlay.marker, overlay.pinned);
}

void ChartPainter::paintShade(QPainter& painter, const ProfitShade& shade) const
{
    const QRectF box = QRectF(QPointF(m_mapping.x(shade.area.left()), m_mapping.y(shade.area.top())),
                              QPointF(m_mapping.x(shade.area.right()), m_mapping.y(shade.area.bottom())))
                           .normalized();
    const QColor colour = ShadeColour(shade.gain);
    QColor fill = colour;
    fill.setAlpha(shade.gain ? 70 : 35);
    painter.fillRect(box, fill);
    // A loss is hatched, so that it differs from a gain without its colour.
    if (!shade.gain) {
        QColor hatch = colour;
        hatch.setAlpha(200);
        QBrush lines(hatch, Qt::BDiagPattern);
        lines.setTransform(QTransform::fromScale(std::max(1.0, Scaled(1)), std::max(1.0, Scaled(1))));
        painter.fillRect(box, lines);
    }
    painter.setPen(QPen(colour, 1.5 * m_look.lineScale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
}

void ChartPainter::paintGuides(QPainter& painter, const std::vector<SlopeGuide>& guides) const
{
    for (const SlopeGuide& guide : guides) {
        QPen pen(GuideColour(guide.series), std::max(1.5, Scaled(1.3)) * m_look.lineScale, GuideLine(guide.series));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(m_mapping.x(guide.from.x()), m_mapping.y(guide.from.y())),
                         QPointF(m_mapping.x(guide.to.x()), m_mapping.y(guide.to.y())));
    }
}

void ChartPainter::paintMarker(QPainter& painter, int q, bool pinned) const
{
    const ChartColours colours(m_look.palette);
    const QRectF area = plotArea();
    const double x = m_mapping.x(q);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colours.marker, markerWidth(), pinned ? Qt::SolidLine : Qt::DashLine));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    // A value beyond the axis has no dot: the readout tells it.
    for (Series series : m_series)
        if (const auto value = ValueAt(m_scene.calculation->tables, series, q); value && area.contains(x, m_mapping.y(*value)))
            DrawDot(painter, QPointF(x, m_mapping.y(*value)), dotRadius() * 1.25, InfoOf(series).colour, colours.base,
                    1.5);
    painter.restore();
}

QRectF ChartPainter::markerStrip(int q) const
{
    const double half = std::ceil(dotRadius() * 1.25 + 3);
    const double x = std::round(m_mapping.x(q));
    return QRectF(x - half, 0, 2 * half + 1, m_size.height());
}

} // namespace tallivo
