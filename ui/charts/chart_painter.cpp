#include "ui/charts/chart_painter.h"

#include "model/number_reading.h"
#include "ui/charts/column_aggregation.h"
#include "ui/charts/label_placement.h"
#include "ui/charts/part_bands.h"
#include "ui/common/design_scale.h"
#include "ui/common/vector_state.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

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
    // Adding 0 turns a -0 tick into 0, so that no label reads "-0".
    return QLocale().toString(value + 0.0, 'f', decimals);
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
    m_scale = FitValueScale(lowest, highest);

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

    // Each drawn stretch of a line cut into pieces a few pixels long.
    const double half = lineWidth() / 2 + 1;
    for (Series series : m_series) {
        const SeriesValues values = ValuesOf(calculation, series);
        m_seriesColumns.push_back(AggregatePerColumn(values, values.rows(), std::max(1, int(area.width()))));
        const QList<QPointF>& points = m_seriesColumns.back();
        std::optional<QPointF> before;
        for (const QPointF& point : points) {
            if (std::isnan(point.y())) {
                before.reset();
                continue;
            }
            const QPointF here(m_mapping.x(point.x()), m_mapping.y(point.y()));
            const QPointF from = before.value_or(here);
            const int pieces = std::max(1, int(std::ceil(QLineF(from, here).length() / 6)));
            for (int i = 0; i < pieces; ++i) {
                const QPointF a = from + (here - from) * (double(i) / pieces);
                const QPointF b = from + (here - from) * (double(i + 1) / pieces);
                m_seriesFootprint.push_back(QRectF(a, b).normalized().adjusted(-half, -half, half, half));
            }
            before = here;
        }
    }
    // By their left edges, once, as label placement looks them up.
    std::sort(m_seriesFootprint.begin(), m_seriesFootprint.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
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

std::vector<ChartPainter::EndName> ChartPainter::endNames() const
{
    std::vector<EndName> names;
    if (isEmpty())
        return names;
    for (Series series : m_series) {
        const SeriesValues values = ValuesOf(*m_scene.calculation, series);
        const int row = values.grid.lastRow(values.column);
        if (row >= 0)
            names.push_back({ShortName(series), InfoOf(series).colour.darker(115), m_mapping.y(values(row)), series});
    }
    // Each band is named at the middle of its right-hand end; a part that
    // is not shown there, or is nothing there, has no band to name.
    if (const auto bands = drawsBands() ? PartBandsAt(*m_scene.calculation, m_scene.calculation->capacity())
                                        : std::nullopt)
        for (int part = 1; part <= 4; ++part)
            if (bands->shown[part - 1] && bands->edges[part] != bands->edges[part - 1])
                names.push_back({BandName(part), BandNameColour(part),
                                 m_mapping.y((bands->edges[part - 1] + bands->edges[part]) / 2), std::nullopt, part});
    return names;
}

std::vector<QRectF> ChartPainter::endNameBoxes() const
{
    // Each name beside what it names; names that would touch are moved
    // apart, downwards first, then back up from the bottom.
    const std::vector<EndName> names = endNames();
    const QFontMetrics metrics(m_look.font);
    std::vector<std::size_t> order(names.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Equal heights keep the drawing order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return names[a].y < names[b].y; });
    const double height = metrics.height();
    std::vector<double> tops(names.size());
    double next = -std::numeric_limits<double>::infinity();
    for (std::size_t i : order) {
        tops[i] = std::max(names[i].y - height / 2, next);
        next = tops[i] + height;
    }
    double limit = plotArea().bottom() + height / 2;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        tops[*it] = std::min(tops[*it], limit - height);
        limit = tops[*it];
    }
    std::vector<QRectF> boxes;
    for (std::size_t i = 0; i < names.size(); ++i)
        boxes.emplace_back(plotArea().right() + Padding(m_look.font), tops[i],
                           metrics.horizontalAdvance(names[i].text) + 2, height);
    return boxes;
}

std::vector<std::pair<Series, QRectF>> ChartPainter::seriesNameBoxes() const
{
    const std::vector<EndName> names = endNames();
    const std::vector<QRectF> boxes = endNameBoxes();
    std::vector<std::pair<Series, QRectF>> series;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i].series)
            series.emplace_back(*names[i].series, boxes[i]);
    return series;
}

std::vector<std::pair<int, QRectF>> ChartPainter::bandNameBoxes() const
{
    const std::vector<EndName> names = endNames();
    const std::vector<QRectF> boxes = endNameBoxes();
    std::vector<std::pair<int, QRectF>> bands;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].series)
            bands.emplace_back(names[i].part, boxes[i]);
    return bands;
}

ChartPainter::OverlayTexts ChartPainter::overlayTexts(const ChartOverlay& overlay) const
{
    OverlayTexts texts;
    if (isEmpty())
        return texts;
    const QFontMetrics metrics(m_look.font);
    const QRectF area = plotArea();

    // The values of the slopes and the shade, one a line, in a corner of the
    // plot: the first of top-left, top-right, bottom-right and bottom-left
    // that hides no line, else the first clear of the marker's line.
    QStringList lines;
    for (const SlopeGuide& guide : overlay.guides)
        lines << guide.label;
    if (overlay.shade)
        lines << overlay.shade->label;
    QSizeF block(0, lines.size() * (metrics.height() + 3.0));
    for (const QString& line : lines)
        block.setWidth(std::max(block.width(), metrics.horizontalAdvance(line) + 6.0));
    LabelObstacles marker;
    if (overlay.marker)
        // The line and the dots on it.
        marker.lines.push_back({m_mapping.x(*overlay.marker), dotRadius() * 1.25 + 1});
    marker.preferClear = m_seriesFootprint;
    const QRectF inner = area.adjusted(2, 2, -2, -2);
    const std::pair<QPointF, LabelSide> corners[] = {{inner.topLeft(), LabelSide::BelowRight},
                                                     {inner.topRight(), LabelSide::BelowLeft},
                                                     {inner.bottomRight(), LabelSide::AboveLeft},
                                                     {inner.bottomLeft(), LabelSide::AboveRight}};
    std::optional<QRectF> where;
    for (const bool cover : {false, true})
        for (const auto& [corner, side] : corners)
            if (!where && !lines.isEmpty())
                where = PlaceLabels(std::vector{WantedLabel{corner, block, 0, {side}, 0, cover}}, marker, inner)[0];
    const QRectF at = where.value_or(QRectF(inner.topLeft(), block));
    const bool right = at.center().x() > area.center().x();
    double y = at.top();
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line) + 6;
        texts.guideTexts.emplace_back(right ? at.right() - width : at.left(), y, width, metrics.height() + 2);
        y += metrics.height() + 3;
    }

    // The names at the slopes' ends and the marks' labels, placed together.
    LabelObstacles obstacles = std::move(marker);
    obstacles.boxes = texts.guideTexts;
    for (const auto& [text, box] : decisionLabelBoxes())
        if (!box.isEmpty())
            obstacles.boxes.push_back(box);
    const double markRadius = dotRadius() * 1.3 + 1;
    std::vector<WantedLabel> wanted;
    for (const SlopeGuide& guide : overlay.guides) {
        const auto end = VisibleEnd(QPointF(m_mapping.x(guide.from.x()), m_mapping.y(guide.from.y())),
                                    QPointF(m_mapping.x(guide.to.x()), m_mapping.y(guide.to.y())), area);
        // Without an end in the plot the name is left out, as a label without room is.
        wanted.push_back({end.value_or(QPointF(-1e9, -1e9)),
                          QSizeF(metrics.horizontalAdvance(GuideName(guide.series)) + 4, metrics.height()),
                          dotRadius(),
                          {LabelSide::AboveLeft, LabelSide::BelowLeft, LabelSide::Left, LabelSide::Below,
                           LabelSide::Above, LabelSide::AboveRight, LabelSide::BelowRight, LabelSide::Right},
                          1});
    }
    const std::size_t firstMark = wanted.size();
    std::vector<bool> labelled;
    for (const ChartMark& mark : m_scene.marks) {
        const auto value = ValueAt(m_scene.calculation->tables, mark.series, mark.q);
        const QPointF centre = value ? QPointF(m_mapping.x(mark.q), m_mapping.y(*value)) : QPointF(-1e9, -1e9);
        if (value)
            obstacles.boxes.push_back(DotBox(centre, markRadius));
        labelled.push_back(value && !mark.label.isEmpty());
        // Earlier marks first.
        wanted.push_back({centre, QSizeF(metrics.horizontalAdvance(mark.label) + 4, metrics.height()),
                          markRadius + 1, AllLabelSides(), -int(labelled.size())});
    }
    const auto placed = PlaceLabels(wanted, obstacles, area.adjusted(1, 1, -1, -1));
    for (std::size_t i = 0; i < firstMark; ++i)
        texts.guideNames.push_back(placed[i].value_or(QRectF()));
    for (std::size_t i = firstMark; i < wanted.size(); ++i)
        texts.markLabels.push_back(labelled[i - firstMark] ? placed[i].value_or(QRectF()) : QRectF());
    return texts;
}

std::vector<QRectF> ChartPainter::markLabelBoxes(const ChartOverlay& overlay) const
{
    return overlayTexts(overlay).markLabels;
}

QStringList ChartPainter::leftOutLabels() const
{
    QStringList left;
    const std::vector<QRectF> boxes = markLabelBoxes();
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].isEmpty() && !m_scene.marks[i].label.isEmpty()
            && ValueAt(m_scene.calculation->tables, m_scene.marks[i].series, m_scene.marks[i].q))
            left << m_scene.marks[i].label;
    return left;
}

std::vector<QRectF> ChartPainter::guideTextBoxes(const ChartOverlay& overlay) const
{
    return overlayTexts(overlay).guideTexts;
}

std::vector<QRectF> ChartPainter::guideNameBoxes(const ChartOverlay& overlay) const
{
    return overlayTexts(overlay).guideNames;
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
    paintSeriesNames(painter);
    paintMarks(painter);
    paintDecisionLabels(painter);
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
    const double tickSpacing = area.height() / std::max<std::size_t>(1, m_scale.ticks.size() - 1);
    const int labelEvery = std::max(1, int(std::ceil(metrics.height() * 1.1 / std::max(1.0, tickSpacing))));
    for (std::size_t i = 0; i < m_scale.ticks.size(); i += std::size_t(labelEvery)) {
        const double y = m_mapping.y(m_scale.ticks[i]);
        const QRectF box(0, y - metrics.height(), area.left() - TickLength(m_look.font) - Padding(m_look.font),
                         2 * metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, ValueLabel(m_scale.ticks[i], m_scale.decimals));
        painter.drawLine(QPointF(area.left() - TickLength(m_look.font), y), QPointF(area.left(), y));
    }
    for (int q : m_quantityTicks) {
        const QString label = QuantityLabel(q).trimmed();
        const double x = m_mapping.x(q);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength(m_look.font)));
        const double labelWidth = metrics.horizontalAdvance(label) + 2;
        painter.drawText(QRectF(x - labelWidth / 2, area.bottom() + TickLength(m_look.font) + Padding(m_look.font) / 2, labelWidth,
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    // The frame, and the line at 0, stronger than the grid, so that profit
    // and loss part clearly.
    painter.setPen(QPen(colours.axis, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setPen(QPen(colours.text, std::max(1.5, Scaled(1.2))));
    painter.drawLine(QPointF(area.left(), m_mapping.y(0)), QPointF(area.right(), m_mapping.y(0)));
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
    const QRectF area = plotArea();
    const double pen = lineWidth();
    const double reach = pen + dotRadius();
    const bool rowMarkers = m_mapping.pixelsPerQuantity() >= 12;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(area.adjusted(-reach, -reach, reach, reach));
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

void ChartPainter::paintSeriesNames(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_look.font);
    const std::vector<EndName> names = endNames();
    const std::vector<QRectF> boxes = endNameBoxes();
    for (std::size_t i = 0; i < names.size(); ++i) {
        painter.setPen(names[i].colour);
        painter.drawText(boxes[i], Qt::AlignLeft | Qt::AlignVCenter, names[i].text);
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
            DrawDot(painter, QPointF(m_mapping.x(mark.q), m_mapping.y(*value)), dotRadius() * 1.3,
                    InfoOf(mark.series).colour, colours.text, 1.5);
    painter.restore();
}

void ChartPainter::paintMarkLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    if (isEmpty())
        return;
    const ChartColours colours(m_look.palette);
    const std::vector<QRectF> boxes = markLabelBoxes(overlay);
    painter.save();
    painter.setFont(m_look.font);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isEmpty())
            continue;
        painter.fillRect(boxes[i], colours.veil(210));
        painter.setPen(colours.text);
        painter.drawText(boxes[i], Qt::AlignCenter, m_scene.marks[i].label);
    }
    painter.restore();
}

std::vector<std::pair<QString, QRectF>> ChartPainter::decisionLabelBoxes() const
{
    std::vector<std::pair<QString, QRectF>> boxes;
    if (isEmpty() || !m_scene.decision || m_scene.kind != ChartKind::UnitCost)
        return boxes;
    const Calculation& calculation = *m_scene.calculation;
    const QFontMetrics metrics(m_look.font);
    const QRectF area = plotArea();
    const double height = metrics.height();
    const double pad = Padding(m_look.font);
    // Placed before the marks' labels, which make way for them: clear of the marks' dots.
    std::vector<QRectF> taken;
    for (const ChartMark& mark : m_scene.marks)
        if (const auto value = ValueAt(calculation.tables, mark.series, mark.q))
            taken.push_back(DotBox(QPointF(m_mapping.x(mark.q), m_mapping.y(*value)), dotRadius() * 1.3 + 1));

    // Each price's name at the right-hand end of its line, above it; below
    // it, or at the left-hand end, where that is taken. From the top down, so
    // that of two close lines the lower one's name moves below it.
    const std::vector<PriceLine> lines = ShortRunPriceLines(calculation);
    std::vector<std::size_t> order(lines.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lines[a].price > lines[b].price; });
    std::vector<QRectF> placed(lines.size());
    for (std::size_t i : order) {
        const double width = metrics.horizontalAdvance(lines[i].label) + 6;
        const double y = m_mapping.y(lines[i].price);
        const double right = area.right() - pad - width;
        const double left = area.left() + pad;
        placed[i] = FirstFreeBox({QRectF(right, y - 1 - height, width, height), QRectF(right, y + 1, width, height),
                                  QRectF(left, y - 1 - height, width, height), QRectF(left, y + 1, width, height)},
                                 taken, area);
        taken.push_back(placed[i]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        boxes.push_back({lines[i].label, placed[i]});

    // S beside the supply's last point, inside the plot.
    const auto supply = SupplyQuantities(calculation);
    const auto end = supply ? ValueAt(calculation.tables, Series::MarginalCost, supply->last) : std::nullopt;
    if (end) {
        const QPointF centre(m_mapping.x(supply->last), m_mapping.y(*end));
        const double gap = dotRadius() + lineWidth() * SupplyWidthFactor / 2;
        const QString label = SupplyLabel();
        const double width = metrics.horizontalAdvance(label) + 6;
        const double x = centre.x() - gap - width;
        boxes.push_back({label, FirstFreeBox({QRectF(x, centre.y() - gap - height, width, height),
                                              QRectF(x, centre.y() + gap, width, height),
                                              QRectF(centre.x() + gap, centre.y() - gap - height, width, height),
                                              QRectF(centre.x() + gap, centre.y() + gap, width, height)},
                                             taken, area)});
    }
    return boxes;
}

void ChartPainter::paintPriceLines(QPainter& painter) const
{
    if (isEmpty() || !m_scene.decision || m_scene.kind != ChartKind::UnitCost)
        return;
    const QRectF area = plotArea();
    painter.save();
    painter.setClipRect(area);
    for (const PriceLine& line : ShortRunPriceLines(*m_scene.calculation)) {
        // On a whole pixel row, as the grid is.
        const double y = std::round(m_mapping.y(line.price)) + 0.5;
        painter.setPen(QPen(PriceLineColour(line), std::max(1.0, std::round(Scaled(1.3) * m_look.lineScale))));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    painter.restore();
}

void ChartPainter::paintSupply(QPainter& painter) const
{
    if (isEmpty() || !m_scene.decision || m_scene.kind != ChartKind::UnitCost)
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
    painter.setClipRect(plotArea().adjusted(-reach, -reach, reach, reach));
    painter.setPen(QPen(colour, lineWidth() * SupplyWidthFactor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    DrawBrokenLine(painter, m_mapping, AggregatePerColumn(fromShutdown, values.rows(), std::max(1, int(plotArea().width()))));
    // A supply of one quantity is a point.
    if (supply->first == supply->last && !std::isnan(values(supply->first)))
        DrawSeriesPoint(painter, PointShape::Circle, QPointF(m_mapping.x(supply->first), m_mapping.y(values(supply->first))),
                        dotRadius() * 1.6, colour);
    painter.restore();
}

void ChartPainter::paintDecisionLabels(QPainter& painter) const
{
    const std::vector<std::pair<QString, QRectF>> boxes = decisionLabelBoxes();
    if (boxes.empty())
        return;
    const ChartColours colours(m_look.palette);
    const std::vector<PriceLine> lines = ShortRunPriceLines(*m_scene.calculation);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(m_look.font);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QColor colour = i < lines.size() ? PriceLineColour(lines[i]) : InfoOf(Series::MarginalCost).colour;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.veil(210));
        painter.drawRect(boxes[i].second);
        painter.setPen(colour.darker(130));
        painter.drawText(boxes[i].second, Qt::AlignCenter, boxes[i].first);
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
    paintGuideLabels(painter, overlay);
    paintMarkLabels(painter, overlay);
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

void ChartPainter::paintGuideLabels(QPainter& painter, const ChartOverlay& overlay) const
{
    // The values in a corner, each in its line's colour, and the names at the lines' ends.
    const ChartColours colours(m_look.palette);
    const OverlayTexts texts = overlayTexts(overlay);
    painter.setFont(m_look.font);
    const auto label = [&](const QRectF& box, const QString& text, const QColor& colour) {
        if (box.isEmpty())
            return;
        painter.fillRect(box, colours.veil(225));
        painter.setPen(colour.darker(130));
        painter.drawText(box, Qt::AlignCenter, text);
    };
    std::size_t line = 0;
    for (std::size_t i = 0; i < overlay.guides.size(); ++i) {
        const Series series = overlay.guides[i].series;
        label(texts.guideTexts[line++], overlay.guides[i].label, GuideColour(series));
        label(texts.guideNames[i], GuideName(series), GuideColour(series));
    }
    if (overlay.shade)
        label(texts.guideTexts[line], overlay.shade->label, ShadeColour(overlay.shade->gain));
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
    for (Series series : m_series)
        if (const auto value = ValueAt(m_scene.calculation->tables, series, q))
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
