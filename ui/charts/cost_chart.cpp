#include "ui/charts/cost_chart.h"

#include "ui/charts/column_aggregation.h"
#include "ui/common/design_scale.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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

double LineWidth()
{
    return std::max(2.0, Scaled(1.8));
}

double DotRadius()
{
    return std::max(3.5, Scaled(3.2));
}

int Padding()
{
    return std::max(4, Twips(60));
}

int TickLength()
{
    return std::max(4, Twips(60));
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

// Light fills for the parts of a total: F, X, Y, Z.
QColor BandColour(int part)
{
    static const QColor colours[] = {QColor(120, 120, 120, 70), QColor(215, 25, 28, 55), QColor(0, 140, 50, 60),
                                     QColor(30, 70, 210, 55)};
    return colours[(part - 1) % 4];
}

QString ValueLabel(double value, int decimals)
{
    // Adding 0 turns a -0 tick into 0, so that no label reads "-0".
    return QLocale().toString(value + 0.0, 'f', decimals);
}

// A polyline through `points`, broken at every NaN.
void DrawBrokenLine(QPainter& painter, const PlotMapping& map, const QList<QPointF>& points)
{
    QPolygonF run;
    run.reserve(points.size());
    const auto flush = [&] {
        // A quarter pixel is below what antialiasing shows.
        if (run.size() >= 2)
            painter.drawPolyline(SimplifyPolyline(run, 0.25));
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

// A series' own point: a circle, a square, a triangle or a diamond.
void DrawSeriesPoint(QPainter& painter, int series, const QPointF& c, double r, const QColor& colour)
{
    painter.setPen(QPen(colour, 1));
    painter.setBrush(colour);
    switch ((series - 1) % 4) {
    case 0:
        painter.drawEllipse(c, r, r);
        break;
    case 1:
        painter.drawRect(QRectF(c.x() - r * 0.9, c.y() - r * 0.9, r * 1.8, r * 1.8));
        break;
    case 2:
        painter.drawPolygon(QPolygonF{{c.x(), c.y() - r * 1.2}, {c.x() + r * 1.1, c.y() + r * 0.8}, {c.x() - r * 1.1, c.y() + r * 0.8}});
        break;
    default:
        painter.drawPolygon(QPolygonF{{c.x(), c.y() - r * 1.3}, {c.x() + r, c.y()}, {c.x(), c.y() + r * 1.3}, {c.x() - r, c.y()}});
        break;
    }
}

// The last row of a series that holds a value, or -1.
int LastValueRow(const double* values, int rows, int stride)
{
    for (int row = rows - 1; row >= 0; --row)
        if (!std::isnan(values[row * stride]))
            return row;
    return -1;
}

} // namespace

Qt::PenStyle CostChart::SeriesLineStyle(int series)
{
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    return styles[(series - 1) % 4];
}

void CostChart::setSeriesNames(QStringList names)
{
    m_seriesNames = std::move(names);
    invalidate();
}

std::vector<QRectF> CostChart::endLabelBoxes() const
{
    // Each label beside its series' last value; labels that would touch are
    // moved apart, downwards first, then back up from the bottom.
    std::vector<QRectF> boxes;
    const PlotMapping map = mapping();
    const QFontMetrics metrics(font());
    struct End {
        int series;
        double y;
    };
    std::vector<End> ends;
    for (int series = 1; series <= seriesCount() && series <= m_seriesNames.size(); ++series) {
        const double* values = m_grid.values() + (series - 1);
        const int row = LastValueRow(values, rowCount(), seriesCount());
        if (row >= 0)
            ends.push_back({series, map.y(values[row * seriesCount()])});
    }
    std::vector<std::size_t> order(ends.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ends[a].y < ends[b].y; });
    const double height = metrics.height();
    std::vector<double> tops(ends.size());
    double next = -1e300;
    for (std::size_t i : order) {
        tops[i] = std::max(ends[i].y - height / 2, next);
        next = tops[i] + height;
    }
    double limit = map.area().bottom() + height / 2;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        tops[*it] = std::min(tops[*it], limit - height);
        limit = tops[*it];
    }
    boxes.resize(std::size_t(seriesCount()));
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const QString& name = m_seriesNames[ends[i].series - 1];
        boxes[std::size_t(ends[i].series - 1)] =
            QRectF(map.area().right() + Padding(), tops[i], metrics.horizontalAdvance(name) + 2, height);
    }
    return boxes;
}

QColor CostChart::SeriesColour(int series)
{
    // Red, green, blue, yellow; the yellow is deep enough to read on white.
    static const QColor colours[] = {QColor(215, 25, 28), QColor(0, 140, 50), QColor(30, 70, 210), QColor(190, 140, 0)};
    return colours[(series - 1) % 4];
}

namespace {

// Screen readers see a chart as a chart, with its name and description.
QAccessibleInterface* ChartAccessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String("tallivo::CostChart") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

CostChart::CostChart(QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ChartAccessibility);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFont(ChartFont());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(Twips(1500), Twips(900));
}

void CostChart::setData(const CostGrid& grid)
{
    m_previous = std::move(m_grid);
    m_grid = grid;
    m_labels.assign(std::size_t(std::max(0, m_grid.rowCount())), QString());
    m_marks.clear();
    m_guides.clear();
    m_shade.reset();
    m_bands = CostGrid();
    if (m_marker && *m_marker > lastQuantity())
        m_marker.reset();
    fitScale();
    invalidate();
}

void CostChart::fitScale()
{
    // The axis holds what is drawn: the grid, and the previous one while comparing.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    const auto take = [&](const CostGrid& grid) {
        const double* values = grid.values();
        const std::size_t cells = std::size_t(grid.rowCount()) * std::size_t(grid.seriesCount());
        for (std::size_t i = 0; i < cells; ++i) {
            if (!std::isnan(values[i])) {
                lowest = std::min(lowest, values[i]);
                highest = std::max(highest, values[i]);
            }
        }
    };
    take(m_grid);
    if (comparing())
        take(m_previous);
    m_scale = FitValueScale(lowest, highest);
}

void CostChart::setComparing(bool comparing)
{
    if (comparing == m_comparing)
        return;
    m_comparing = comparing;
    fitScale();
    invalidate();
}

void CostChart::setBands(const CostGrid& parts)
{
    m_bands = parts;
    invalidate();
}

void CostChart::setGuides(std::vector<ChartGuide> guides, std::optional<ChartShade> shade)
{
    m_guides = std::move(guides);
    m_shade = std::move(shade);
    update();
}

void CostChart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > rowCount())
        return;
    m_labels[row - 1] = label;
    invalidate();
}

QString CostChart::rowLabel(int row) const
{
    return row >= 1 && row <= rowCount() ? m_labels[row - 1] : QString();
}

void CostChart::setMarker(std::optional<int> quantity)
{
    if (quantity && (*quantity < 0 || *quantity > lastQuantity()))
        quantity.reset();
    if (quantity == m_marker)
        return;
    // Only the strips of the old and the new marker are painted again.
    if (m_marker)
        update(markerBand(*m_marker));
    m_marker = quantity;
    if (m_marker)
        update(markerBand(*m_marker));
}

void CostChart::setMarks(std::vector<ChartMark> marks)
{
    m_marks = std::move(marks);
    invalidate();
}

void CostChart::setSideMargins(int left, int right)
{
    if (left == m_leftMargin && right == m_rightMargin)
        return;
    m_leftMargin = left;
    m_rightMargin = right;
    invalidate();
}

int CostChart::valueLabelRoom() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (double tick : m_scale.ticks)
        widest = std::max(widest, metrics.horizontalAdvance(ValueLabel(tick, m_scale.decimals)));
    return widest + TickLength() + 2 * Padding();
}

int CostChart::rightRoom() const
{
    const QFontMetrics metrics(font());
    const int lastLabel = metrics.horizontalAdvance(rowLabel(lastQuantity() + 1).trimmed());
    int names = 0;
    for (const QString& name : m_seriesNames)
        names = std::max(names, metrics.horizontalAdvance(name));
    return std::max({2 * Padding(), lastLabel / 2 + Padding(), names + 2 * Padding()});
}

QRectF CostChart::plotArea() const
{
    const QFontMetrics metrics(font());
    const double left = std::max(m_leftMargin, valueLabelRoom());
    const double top = metrics.height() / 2.0 + Padding();
    const double bottom = metrics.height() + TickLength() + 2 * Padding();
    const double right = std::max(m_rightMargin, rightRoom());
    return QRectF(left, top, std::max(1.0, width() - left - right), std::max(1.0, height() - top - bottom));
}

PlotMapping CostChart::mapping() const
{
    return PlotMapping(plotArea(), 0, std::max(1, rowCount() - 1), m_scale.low, m_scale.high);
}

std::vector<int> CostChart::tickRows(const PlotMapping& map) const
{
    // The longest label (by characters) stands for the widest.
    const QString* longest = nullptr;
    for (const QString& label : m_labels)
        if (!longest || label.size() > longest->size())
            longest = &label;
    const QFontMetrics metrics(font());
    const double widest = std::max(1, longest ? metrics.horizontalAdvance(longest->trimmed()) : 1);
    std::vector<int> rows;
    for (int row : QuantityTicks(rowCount() - 1, map.pixelsPerQuantity(), widest))
        if (!m_labels[row].isEmpty())
            rows.push_back(row);
    return rows;
}

QStringList CostChart::quantityTicks() const
{
    QStringList ticks;
    for (int row : tickRows(mapping()))
        ticks << m_labels[row];
    return ticks;
}

QStringList CostChart::valueTicks() const
{
    QStringList ticks;
    if (rowCount() == 0)
        return ticks;
    for (double tick : m_scale.ticks)
        ticks << ValueLabel(tick, m_scale.decimals);
    return ticks;
}

int CostChart::drawnPointCount(int series) const
{
    if (!m_pictureValid) {
        QImage scratch(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        QPainter painter(&scratch);
        paintChart(painter);
    }
    return series >= 1 && series <= int(m_drawnPoints.size()) ? m_drawnPoints[series - 1] : 0;
}

int CostChart::isolatedPointCount(int series) const
{
    drawnPointCount(series);
    return series >= 1 && series <= int(m_isolatedPoints.size()) ? m_isolatedPoints[series - 1] : 0;
}

void CostChart::paintChart(QPainter& painter) const
{
    const ChartColours colours(palette());
    painter.fillRect(rect(), colours.base);
    m_drawnPoints.assign(std::size_t(seriesCount()), 0);
    m_isolatedPoints.assign(std::size_t(seriesCount()), 0);
    if (rowCount() == 0)
        return;
    const PlotMapping map = mapping();
    const QRectF area = map.area();
    const QFontMetrics metrics(font());
    painter.setFont(font());

    // Grid lines at the ticks, with their labels.
    painter.setPen(QPen(colours.grid, 1));
    for (double tick : m_scale.ticks)
        painter.drawLine(QPointF(area.left(), std::round(map.y(tick)) + 0.5), QPointF(area.right(), std::round(map.y(tick)) + 0.5));
    const std::vector<int> quantityRows = tickRows(map);
    for (int row : quantityRows)
        painter.drawLine(QPointF(std::round(map.x(row)) + 0.5, area.top()), QPointF(std::round(map.x(row)) + 0.5, area.bottom()));

    painter.setPen(colours.axis);
    // In a short chart every second or third tick is labelled, so that no two labels touch.
    const double tickSpacing = area.height() / std::max<std::size_t>(1, m_scale.ticks.size() - 1);
    const int labelEvery = std::max(1, int(std::ceil(metrics.height() * 1.1 / std::max(1.0, tickSpacing))));
    for (std::size_t i = 0; i < m_scale.ticks.size(); ++i) {
        const double tick = m_scale.ticks[i];
        if (i % labelEvery != 0)
            continue;
        const QString label = ValueLabel(tick, m_scale.decimals);
        const QRectF box(0, map.y(tick) - metrics.height(), area.left() - TickLength() - Padding(), 2 * metrics.height());
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, label);
        painter.drawLine(QPointF(area.left() - TickLength(), map.y(tick)), QPointF(area.left(), map.y(tick)));
    }
    for (int row : quantityRows) {
        const QString label = m_labels[row].trimmed();
        const double x = map.x(row);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + TickLength()));
        const double labelWidth = metrics.horizontalAdvance(label) + 2;
        painter.drawText(QRectF(x - labelWidth / 2, area.bottom() + TickLength() + Padding() / 2, labelWidth,
                                metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    painter.setPen(QPen(colours.axis, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));
    // The line at 0 is stronger than the grid, so profit and loss part clearly.
    painter.setPen(QPen(colours.text, std::max(1.5, Scaled(1.2))));
    painter.drawLine(QPointF(area.left(), map.y(0)), QPointF(area.right(), map.y(0)));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double pen = LineWidth();
    painter.setClipRect(area.adjusted(-pen - DotRadius(), -pen - DotRadius(), pen + DotRadius(), pen + DotRadius()));
    const int rows = rowCount();
    const int stride = seriesCount();
    const bool rowMarkers = map.pixelsPerQuantity() >= 12;

    // The parts of the total, stacked from 0, one band each, sampled once a
    // pixel column.
    if (showsBands()) {
        // Quantities 0 .. Q: the blank row after the capacity has no parts.
        const int last = std::min(m_bands.rowCount(), rows) - 2;
        const int columns = std::max(1, std::min(last, int(map.x(last) - map.x(0))));
        std::vector<double> below(std::size_t(columns + 1), 0.0);
        std::vector<int> sampled;
        for (int column = 0; column <= columns; ++column)
            sampled.push_back(int(std::lround(double(column) / columns * last)));
        for (int part = 1; part <= m_bands.seriesCount(); ++part) {
            QPolygonF band;
            std::vector<double> above(below.size());
            for (int column = 0; column <= columns; ++column) {
                const auto value = m_bands.cell(sampled[column], part);
                above[column] = below[column] + value.value_or(0);
            }
            for (int column = 0; column <= columns; ++column)
                band << QPointF(map.x(sampled[column]), map.y(above[column]));
            for (int column = columns; column >= 0; --column)
                band << QPointF(map.x(sampled[column]), map.y(below[column]));
            QColor fill = BandColour(part);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawPolygon(band);
            below = std::move(above);
        }
    }

    // The previous calculation, thin and dashed, under the new one.
    if (comparing()) {
        const int previousRows = m_previous.rowCount();
        const int previousStride = m_previous.seriesCount();
        for (int series = 1; series <= previousStride; ++series) {
            QPen dashed(SeriesColour(series), std::max(1.0, LineWidth() / 2), Qt::DashLine);
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            DrawBrokenLine(painter, map,
                           AggregatePerColumn(m_previous.values() + (series - 1), previousRows, previousStride,
                                              std::max(1, int(area.width()))));
        }
    }
    for (int series = 1; series <= seriesCount(); ++series) {
        const double* values = m_grid.values() + (series - 1);
        const QColor colour = SeriesColour(series);
        const QList<QPointF> points = AggregatePerColumn(values, rows, stride, std::max(1, int(area.width())));
        m_drawnPoints[series - 1] = int(points.size());
        QPen linePen(colour, pen, SeriesLineStyle(series));
        linePen.setCapStyle(series == 1 ? Qt::RoundCap : Qt::FlatCap);
        linePen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(linePen);
        painter.setBrush(Qt::NoBrush);
        DrawBrokenLine(painter, map, points);

        const std::vector<int> isolated = IsolatedRows(values, rows, stride);
        m_isolatedPoints[series - 1] = int(isolated.size());
        for (int row : isolated)
            DrawSeriesPoint(painter, series, QPointF(map.x(row), map.y(values[row * stride])), DotRadius(), colour);
        if (rowMarkers) {
            for (int row = 0; row < rows; ++row)
                if (!std::isnan(values[row * stride]))
                    DrawSeriesPoint(painter, series, QPointF(map.x(row), map.y(values[row * stride])),
                                    DotRadius() * 0.7, colour);
        }
    }

    // The series' names at their right-hand ends.
    painter.setClipping(false);
    const std::vector<QRectF> ends = endLabelBoxes();
    for (int series = 1; series <= int(ends.size()); ++series) {
        if (ends[series - 1].isEmpty())
            continue;
        painter.setPen(SeriesColour(series).darker(115));
        painter.drawText(ends[series - 1], Qt::AlignLeft | Qt::AlignVCenter, m_seriesNames[series - 1]);
    }

    // Key points: a ringed dot and its name, kept inside the plot.
    for (const ChartMark& mark : m_marks) {
        const auto value = m_grid.cell(mark.row, mark.series);
        if (!value)
            continue;
        const QPointF centre(map.x(mark.row), map.y(*value));
        DrawDot(painter, centre, DotRadius() * 1.3, SeriesColour(mark.series), colours.text, 1.5);
        const double labelWidth = metrics.horizontalAdvance(mark.label) + 4;
        double x = centre.x() + DotRadius() * 1.6;
        if (x + labelWidth > area.right())
            x = std::max(area.left(), centre.x() - DotRadius() * 1.6 - labelWidth);
        double y = centre.y() - DotRadius() * 1.6 - metrics.height();
        if (y < area.top())
            y = centre.y() + DotRadius() * 1.6;
        const QRectF box(x, y, labelWidth, metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.veil(210));
        painter.drawRect(box);
        painter.setPen(colours.text);
        painter.drawText(box, Qt::AlignCenter, mark.label);
    }
    painter.restore();
}

void CostChart::paintEvent(QPaintEvent*)
{
    m_updatePending = false;
    const ChartColours colours(palette());
    const QSize pixels = size() * devicePixelRatioF();
    if (m_picture.size() != pixels) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(devicePixelRatioF());
        m_pictureValid = false;
    }
    if (!m_pictureValid) {
        QPainter picture(&m_picture);
        paintChart(picture);
        m_pictureValid = true;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);

    if (rowCount() > 0 && (m_shade || !m_guides.empty())) {
        const PlotMapping map = mapping();
        const QRectF area = map.area();
        const QFontMetrics metrics(font());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(area);
        if (m_shade) {
            const QRectF box = QRectF(QPointF(map.x(m_shade->area.left()), map.y(m_shade->area.top())),
                                      QPointF(map.x(m_shade->area.right()), map.y(m_shade->area.bottom())))
                                   .normalized();
            QColor fill = m_shade->colour;
            fill.setAlpha(70);
            painter.fillRect(box, fill);
            painter.setPen(QPen(m_shade->colour, 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(box);
        }
        for (const ChartGuide& guide : m_guides) {
            painter.setPen(QPen(guide.colour, std::max(1.5, Scaled(1.3))));
            painter.drawLine(QPointF(map.x(guide.from.x()), map.y(guide.from.y())),
                             QPointF(map.x(guide.to.x()), map.y(guide.to.y())));
        }
        // The labels stand in the plot's top-left corner, one a line, each in its line's colour.
        double y = area.top() + 2;
        const auto label = [&](const QString& text, const QColor& colour) {
            const double width = metrics.horizontalAdvance(text) + 6;
            const QRectF box(area.left() + 4, y, width, metrics.height() + 2);
            painter.fillRect(box, colours.veil(225));
            painter.setPen(colour.darker(130));
            painter.drawText(box, Qt::AlignCenter, text);
            y += box.height() + 1;
        };
        for (const ChartGuide& guide : m_guides)
            label(guide.label, guide.colour);
        if (m_shade)
            label(m_shade->label, m_shade->colour);
        painter.restore();
    }

    if (m_marker && rowCount() > 0) {
        const PlotMapping map = mapping();
        const QRectF area = map.area();
        const double x = map.x(*m_marker);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(colours.marker, std::max(1.5, Scaled(1.2)), Qt::DashLine);
        painter.setPen(pen);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (int series = 1; series <= seriesCount(); ++series)
            if (const auto value = m_grid.cell(*m_marker, series))
                DrawDot(painter, QPointF(x, map.y(*value)), DotRadius() * 1.25, SeriesColour(series), colours.base, 1.5);
    }
    if (hasFocus()) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CostChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidate();
}

QRect CostChart::markerBand(int quantity) const
{
    const int x = int(std::lround(mapping().x(quantity)));
    const int half = int(std::ceil(DotRadius() * 1.25 + 3));
    return QRect(x - half, 0, 2 * half + 1, height());
}

void CostChart::invalidate()
{
    m_pictureValid = false;
    // Labels arrive one row at a time; the chart is painted once, afterwards.
    if (!m_updatePending) {
        m_updatePending = true;
        update();
    }
}

void CostChart::requestMarker(int quantity)
{
    if (lastQuantity() < 0)
        return;
    emit markerRequested(std::clamp(quantity, 0, lastQuantity()));
}

void CostChart::mouseMoveEvent(QMouseEvent* event)
{
    const QRectF area = plotArea();
    const double x = event->position().x();
    if (rowCount() > 1 && x >= area.left() - DotRadius() && x <= area.right() + DotRadius())
        requestMarker(mapping().quantityAt(x));
}

void CostChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rowCount() > 1) {
        setFocus(Qt::MouseFocusReason);
        requestMarker(mapping().quantityAt(event->position().x()));
    }
    QWidget::mousePressEvent(event);
}

void CostChart::keyPressEvent(QKeyEvent* event)
{
    const int last = lastQuantity();
    switch (event->key()) {
    case Qt::Key_Left:
        requestMarker(m_marker ? *m_marker - 1 : 0);
        break;
    case Qt::Key_Right:
        requestMarker(m_marker ? *m_marker + 1 : 0);
        break;
    case Qt::Key_Home:
        requestMarker(0);
        break;
    case Qt::Key_End:
        requestMarker(last);
        break;
    case Qt::Key_F10:
        // Shift+F10 opens the context menu, as the Menu key does.
        if (event->modifiers() == Qt::ShiftModifier) {
            emit contextMenuRequested(mapToGlobal(rect().center()));
            break;
        }
        QWidget::keyPressEvent(event);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CostChart::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard the menu opens in the middle of the chart.
    const QPoint position =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos();
    emit contextMenuRequested(position);
}

void CostChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CostChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new palette or font draws the chart again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        invalidate();
}

void CostChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace tallivo
