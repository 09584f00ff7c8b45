#include "ui/main/cost_chart.h"

#include "ui/main/column_aggregation.h"
#include "ui/common/design_scale.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QLineSeries>
#include <QTimer>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallivo {

namespace {

// The chart's own margins; the left one grows to align stacked plot areas.
const QMargins ChartMargins(4, 4, 8, 4);

const QColor& SeriesColour(int series)
{
    // Red, green, blue, yellow; the yellow is deep enough to read on white.
    static const QColor colours[] = {QColor(220, 20, 20), QColor(0, 150, 40), QColor(20, 60, 220), QColor(230, 180, 0)};
    return colours[(series - 1) % 4];
}

} // namespace

CostChart::CostChart(QWidget* parent)
    : QWidget(parent)
    , m_chart(new QChart)
    , m_quantityAxis(new QCategoryAxis)
    , m_valueAxis(new QValueAxis)
{
    m_chart->legend()->hide();
    m_chart->setAnimationOptions(QChart::NoAnimation);
    m_chart->setMargins(ChartMargins);
    m_chart->setBackgroundRoundness(0);
    m_chart->setLocalizeNumbers(true);

    const QFont font = ChartFont();
    for (QAbstractAxis* axis : {static_cast<QAbstractAxis*>(m_quantityAxis), static_cast<QAbstractAxis*>(m_valueAxis)}) {
        axis->setLabelsFont(font);
        m_chart->addAxis(axis, axis == m_quantityAxis ? Qt::AlignBottom : Qt::AlignLeft);
    }
    m_quantityAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);

    m_view = new QChartView(m_chart, this);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    // The drawn points follow the pixels, so a new plot width needs a new reduction.
    connect(m_chart, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
        if (!m_settingData && int(area.width()) != m_drawnWidth)
            redraw();
        emit plotAreaChanged();
    });
}

void CostChart::setData(const CostGrid& grid)
{
    m_rowCount = grid.rowCount();
    m_seriesCount = grid.seriesCount();
    m_cells.assign(std::size_t(m_rowCount) * m_seriesCount, std::numeric_limits<double>::quiet_NaN());
    for (int row = 0; row < m_rowCount; ++row)
        for (int series = 1; series <= m_seriesCount; ++series)
            if (const auto value = grid.cell(row, series))
                m_cells[std::size_t(row) * m_seriesCount + (series - 1)] = *value;
    m_labels.assign(m_rowCount, QString());

    while (int(m_series.size()) > m_seriesCount) {
        m_chart->removeSeries(m_series.back());
        delete m_series.back();
        m_series.pop_back();
    }
    while (int(m_series.size()) < m_seriesCount) {
        auto* series = new QLineSeries;
        QPen pen(SeriesColour(int(m_series.size()) + 1));
        pen.setWidthF(2.0);
        series->setPen(pen);
        m_chart->addSeries(series);
        series->attachAxis(m_quantityAxis);
        series->attachAxis(m_valueAxis);
        m_series.push_back(series);
    }

    // The value axis fits every number with a little room above and below.
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (double value : m_cells) {
        if (!std::isnan(value)) {
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    if (lowest > highest) {
        lowest = 0;
        highest = 1;
    }
    const double room = highest > lowest ? (highest - lowest) * 0.05 : std::max(1.0, std::fabs(highest) * 0.05);
    // The margin never crosses zero: costs that are all positive start at 0.
    const double bottom = lowest >= 0 ? std::max(0.0, lowest - room) : lowest - room;
    const double top = highest <= 0 ? std::min(0.0, highest + room) : highest + room;
    // Clear first, so that the range changes do not rebuild the old geometry,
    // and draw once, after the ranges have settled the plot area.
    m_settingData = true;
    for (QLineSeries* series : m_series)
        series->clear();
    m_valueAxis->setRange(bottom, top);
    m_valueAxis->applyNiceNumbers();
    // Plain digits, grouped in the user's locale, with as many decimals as the ticks need.
    const double tickStep = (m_valueAxis->max() - m_valueAxis->min()) / std::max(1, m_valueAxis->tickCount() - 1);
    const int decimals = std::clamp(int(std::ceil(-std::log10(tickStep) - 1e-9)), 0, 6);
    m_valueAxis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    m_quantityAxis->setRange(0, std::max(1, m_rowCount - 1));
    m_settingData = false;
    redraw();
}

void CostChart::setRowLabel(int row, const QString& label)
{
    if (row < 1 || row > m_rowCount)
        return;
    m_labels[row - 1] = label;
    scheduleAxisUpdate();
}

std::optional<double> CostChart::cell(int row, int series) const
{
    if (row < 1 || row > m_rowCount || series < 1 || series > m_seriesCount)
        return std::nullopt;
    const double value = m_cells[std::size_t(row - 1) * m_seriesCount + (series - 1)];
    if (std::isnan(value))
        return std::nullopt;
    return value;
}

QString CostChart::rowLabel(int row) const
{
    return row >= 1 && row <= m_rowCount ? m_labels[row - 1] : QString();
}

int CostChart::drawnPointCount(int series) const
{
    return series >= 1 && series <= int(m_series.size()) ? int(m_series[series - 1]->count()) : 0;
}

QRectF CostChart::plotArea() const
{
    return m_chart->plotArea();
}

QStringList CostChart::quantityTicks() const
{
    return m_quantityAxis->categoriesLabels();
}

void CostChart::AlignPlotAreas(std::initializer_list<CostChart*> charts)
{
    // Where each plot area would start without the extra margin, and the
    // rightmost of those, which every chart then moves to.
    qreal target = 0;
    for (const CostChart* chart : charts)
        if (chart->isVisible())
            target = std::max(target, chart->m_chart->plotArea().left() - chart->m_alignmentMargin);
    for (CostChart* chart : charts) {
        if (!chart->isVisible())
            continue;
        const int margin = int(std::lround(target - (chart->m_chart->plotArea().left() - chart->m_alignmentMargin)));
        if (margin != chart->m_alignmentMargin) {
            chart->m_alignmentMargin = margin;
            chart->m_chart->setMargins(ChartMargins + QMargins(margin, 0, 0, 0));
        }
    }
}

void CostChart::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit plotAreaChanged();
    if (int(m_chart->plotArea().width()) != m_drawnWidth)
        redraw();
}

void CostChart::redraw()
{
    const int width = int(m_chart->plotArea().width());
    m_drawnWidth = width;
    if (m_rowCount == 0)
        return;
    for (int series = 0; series < m_seriesCount; ++series)
        m_series[series]->replace(AggregatePerColumn(m_cells.data() + series, m_rowCount, m_seriesCount, std::max(width, 1)));
    scheduleAxisUpdate();
}

void CostChart::scheduleAxisUpdate()
{
    // Labels arrive one row at a time; the ticks are rebuilt once, afterwards.
    if (m_axisUpdatePending)
        return;
    m_axisUpdatePending = true;
    QTimer::singleShot(0, this, [this] {
        m_axisUpdatePending = false;
        updateQuantityAxis();
    });
}

void CostChart::updateQuantityAxis()
{
    for (const QString& label : m_quantityAxis->categoriesLabels())
        m_quantityAxis->remove(label);
    if (m_rowCount == 0)
        return;

    // Thin the ticks so that labels never touch: every step-th row, where the
    // step is 1, 2 or 5 times a power of ten and leaves half a label between
    // neighbours. The longest label (by characters) stands for the widest.
    const QString* longest = &m_labels.front();
    for (const QString& label : m_labels)
        if (label.size() > longest->size())
            longest = &label;
    const QFontMetrics metrics(m_quantityAxis->labelsFont());
    const int widest = std::max(1, metrics.horizontalAdvance(*longest));
    const double plotWidth = std::max(1.0, m_chart->plotArea().width());
    const double rowsPerPixel = std::max(1, m_rowCount - 1) / plotWidth;
    const double minimumStep = rowsPerPixel * widest * 1.5;
    int step = 1;
    for (int magnitude = 1; step < minimumStep; magnitude *= 10) {
        for (int factor : {1, 2, 5}) {
            step = factor * magnitude;
            if (step >= minimumStep)
                break;
        }
    }
    for (int row = 0; row < m_rowCount; row += step)
        if (!m_labels[row].isEmpty())
            m_quantityAxis->append(m_labels[row], row);
}

} // namespace tallivo
