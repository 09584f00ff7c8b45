#include "ui/charts/chart_stack.h"

#include "model/break_even.h"
#include "model/table_text.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/overlays.h"
#include "ui/charts/part_bands.h"
#include "ui/charts/readout_columns.h"
#include "ui/common/design_scale.h"
#include "ui/common/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

constexpr int PartCount = 4;

QLabel* MakeCaption(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SerifFont());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

CostChart* MakeChart(const char* name, ChartKind kind, QWidget* parent)
{
    auto* chart = new CostChart(kind, parent);
    chart->setObjectName(QString::fromLatin1(name));
    return chart;
}

void KeepRoomWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

// The middle chart's caption names what it shows.
QString MiddleChartCaption(const CalculationInputs& inputs, bool averages)
{
    const bool marginalRevenue = inputs.linear && inputs.showMR;
    QString caption;
    if (inputs.profitMode)
        caption = marginalRevenue
            ? ChartStack::tr("Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)")
            : ChartStack::tr("Demand curve (blue), average (red) and marginal costs (green)");
    else
        caption = marginalRevenue ? ChartStack::tr("Average (red) and marginal costs (green), marginal revenue (yellow)")
                                  : ChartStack::tr("Average costs (red) and marginal costs (green)");
    return averages ? ChartStack::tr("%1, average variable (purple) and average fixed costs (brown)").arg(caption)
                    : caption;
}

// Whether the calculation filled the series' column at some quantity.
bool Filled(const Calculation& calculation, Series series)
{
    const CostGrid& grid = GridOf(calculation.tables, series);
    const int column = InfoOf(series).column;
    return HasSeries(calculation.tables, series) && grid.firstRow(column) <= grid.lastRow(column);
}

// The texts of a column's lowest and highest value, the widest a value of it
// can be written: the same digits but for rounding.
QStringList ExtremeTexts(const CostGrid& grid, int column, int lastRow)
{
    if (column > grid.seriesCount())
        return {};
    const auto extremes = grid.extremes(column, lastRow);
    if (!extremes)
        return {};
    return {NumberText(extremes->first), NumberText(extremes->second)};
}

// A label's text where the label stands, as it shows it.
void PaintLabel(QPainter& painter, const QLabel* label, const QPoint& at)
{
    painter.save();
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    const int wrap = label->wordWrap() ? int(Qt::TextWordWrap) : 0;
    painter.drawText(QRect(at, label->size()), int(label->alignment()) | wrap, label->text());
    painter.restore();
}

} // namespace

ChartStack::ChartStack(QWidget* parent)
    : QWidget(parent)
{
    Label7 = MakeCaption("Label7", tr("Total costs"), this);
    MSChart1 = MakeChart("MSChart1", ChartKind::TotalCost, this);
    Label9 = MakeCaption("Label9", tr("Average costs (red) and marginal costs (green)"), this);
    MSChart2 = MakeChart("MSChart2", ChartKind::UnitCost, this);
    Label11 = MakeCaption("Label11", tr("Profits"), this);
    MSChart3 = MakeChart("MSChart3", ChartKind::Profit, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Twips(30));
    for (QWidget* widget : std::initializer_list<QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11, MSChart3}) {
        if (widget != Label11 && widget != MSChart3)
            KeepRoomWhenHidden(widget);
        column->addWidget(widget, qobject_cast<CostChart*>(widget) ? 1 : 0);
    }
    verdictLine = new QLabel(this);
    verdictLine->setObjectName(QStringLiteral("Verdict"));
    verdictLine->setFont(SerifFont());
    verdictLine->setWordWrap(true);
    verdictLine->hide();
    column->addWidget(verdictLine);

    // The readout: each name over its value at the marked quantity. It is
    // shown with the charts.
    m_readoutPanel = new QWidget(this);
    m_readoutPanel->setObjectName(QStringLiteral("Readout"));
    KeepRoomWhenHidden(m_readoutPanel);
    m_readoutPanel->hide();
    auto* readout = new QGridLayout(m_readoutPanel);
    readout->setContentsMargins(0, 0, 0, 0);
    readout->setHorizontalSpacing(Twips(240));
    readout->setVerticalSpacing(0);
    QStringList names{tr("q")};
    for (const SeriesInfo& info : AllSeries())
        names << ReadoutName(info.series);
    for (int part = 1; part <= PartCount; ++part)
        names << PartName(part);
    for (qsizetype i = 0; i < names.size(); ++i) {
        std::array<QLabel*, 2> pair{};
        for (int line = 0; line < 2; ++line) {
            auto* label = new QLabel(line == 0 ? names[i] : BlankText(), m_readoutPanel);
            label->setFont(line == 0 ? SansFont(8.25, true) : SansFont(8.25, false));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The columns share the charts' width rather than widen the
            // window; fitReadout gives each the width of its texts.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(1);
            label->setObjectName(QStringLiteral("Readout_%1_%2").arg(i).arg(line));
            pair[line] = label;
        }
        m_readout.push_back(pair);
    }
    column->addWidget(m_readoutPanel);
    compareNote = new QLabel(tr("Dashed lines: the calculation before this one."), this);
    compareNote->setObjectName(QStringLiteral("CompareNote"));
    compareNote->setFont(SansFont(8.25, false, true));
    compareNote->hide();
    column->addWidget(compareNote);
    partsNote = new QLabel(this);
    partsNote->setObjectName(QStringLiteral("PartsNote"));
    partsNote->setFont(SansFont(8.25, false, true));
    partsNote->setWordWrap(true);
    partsNote->hide();
    column->addWidget(partsNote);
    keyPointNote = new QLabel(this);
    keyPointNote->setObjectName(QStringLiteral("KeyPointNote"));
    keyPointNote->setFont(SansFont(8.25, false, true));
    keyPointNote->setWordWrap(true);
    keyPointNote->hide();
    column->addWidget(keyPointNote);
    MSChart1->installEventFilter(this);
    MSChart3->installEventFilter(this);
    m_readoutPanel->installEventFilter(this);

    for (CostChart* chart : {MSChart1, MSChart2, MSChart3}) {
        connect(chart, &CostChart::markerPointed, this, [this](int quantity) {
            if (!m_pinned)
                setMarker(quantity);
        });
        connect(chart, &CostChart::markerPinned, this, [this](int quantity) {
            setMarker(quantity);
            setPinned(true);
        });
        connect(chart, &CostChart::markerRequested, this, [this](int quantity) { setMarker(quantity); });
        connect(chart, &CostChart::pinReleased, this, [this] { setPinned(false); });
        connect(chart, &CostChart::contextMenuRequested, this, [this](const QPoint& at) { m_menu->popup(at); });
        connect(chart, &CostChart::layoutChanged, this, &ChartStack::tellLeftOutLabels);
    }

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    copyTableAction = m_menu->addAction(tr("&Copy table"));
    copyPictureAction = m_menu->addAction(tr("Copy &picture"));
    savePictureAction = m_menu->addAction(tr("&Save picture..."));
    connect(copyTableAction, &QAction::triggered, this, &ChartStack::copyTable);
    connect(copyPictureAction, &QAction::triggered, this, &ChartStack::copyPicture);
    connect(savePictureAction, &QAction::triggered, this, &ChartStack::savePictureAs);
    m_menu->addSeparator();
    compareAction = m_menu->addAction(tr("Co&mpare with the previous calculation"));
    compareAction->setCheckable(true);
    costByInputAction = m_menu->addAction(tr("Show the cost of each &input"));
    costByInputAction->setCheckable(true);
    averagesAction = m_menu->addAction(tr("Show &AVC and AFC"));
    averagesAction->setCheckable(true);
    decisionAction = m_menu->addAction(tr("Show the short-run &decision"));
    decisionAction->setCheckable(true);
    connect(compareAction, &QAction::toggled, this, &ChartStack::compareToggled);
    connect(costByInputAction, &QAction::toggled, this, &ChartStack::costByInputToggled);
    connect(averagesAction, &QAction::toggled, this, &ChartStack::averagesToggled);
    connect(decisionAction, &QAction::toggled, this, &ChartStack::decisionToggled);
}

bool ChartStack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSChart1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_readoutPanel->setVisible(event->type() == QEvent::Show);
    // The profit rectangle is drawn while profit is shown.
    if (watched == MSChart3 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateOverlays();
    if (watched == m_readoutPanel && event->type() == QEvent::Resize)
        fitReadout();
    return QWidget::eventFilter(watched, event);
}

bool ChartStack::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest)
        keepRoomForTexts();
    return handled;
}

void ChartStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    keepRoomForTexts();
}

void ChartStack::keepRoomForTexts()
{
    // Captions that wrap and a readout of several bands need more height than
    // their minimum of one line: the stack asks for what its width needs, so
    // that the window grows rather than cut a text.
    const int needed = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalMinimumSize().height();
    if (needed != minimumHeight())
        setMinimumHeight(needed);
}

void ChartStack::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_liveRun = false;
    // While comparing, the calculation on screen becomes the one compared with.
    showRecord(std::move(calculation), compareAction->isChecked() ? m_calculation : nullptr);
}

void ChartStack::showLiveCalculation(std::shared_ptr<const Calculation> calculation)
{
    std::shared_ptr<const Calculation> compared = m_compared;
    if (!m_liveRun)
        compared = compareAction->isChecked() ? m_calculation : nullptr;
    m_liveRun = true;
    showRecord(std::move(calculation), std::move(compared));
}

void ChartStack::showRecord(std::shared_ptr<const Calculation> calculation, std::shared_ptr<const Calculation> compared)
{
    m_compared = std::move(compared);
    m_calculation = std::move(calculation);
    Label9->setText(MiddleChartCaption(m_calculation->inputs, averagesAction->isChecked()));
    updateScenes();
    compareNote->setVisible(m_compared != nullptr);
    updateVerdict();
    // The marker keeps its quantity, within the new range.
    m_marker = inRange(m_marker);
    measureReadout();
    updateReadout();
    MSChart1->show();
    Label7->show();
    MSChart2->show();
    Label9->show();
    if (m_calculation->inputs.profitMode) {
        MSChart3->show();
        Label11->show();
    }
    emit calculationShown();
}

void ChartStack::updateScenes()
{
    if (!m_calculation)
        return;
    const bool bands = costByInputAction->isChecked();
    MSChart1->setScene({ChartKind::TotalCost, m_calculation, m_compared, bands, {}});
    MSChart2->setScene({ChartKind::UnitCost, m_calculation, m_compared, false,
                        KeyPointMarks(*m_calculation, ChartKind::UnitCost), averagesAction->isChecked(),
                        decisionAction->isChecked()});
    MSChart3->setScene({ChartKind::Profit, m_calculation, m_compared, false,
                        KeyPointMarks(*m_calculation, ChartKind::Profit)});
    alignPlotAreas();
    updatePartsNote();
}

void ChartStack::updatePartsNote()
{
    const QString missing =
        m_calculation && costByInputAction->isChecked() ? MissingPartsText(*m_calculation) : QString();
    partsNote->setText(missing);
    partsNote->setVisible(!missing.isEmpty());
}

void ChartStack::tellLeftOutLabels()
{
    // A label that has no room on its chart is named under the charts.
    if (!m_calculation)
        return;
    QStringList left = MSChart1->painter().leftOutLabels() + MSChart2->painter().leftOutLabels();
    if (m_calculation->inputs.profitMode)
        left << MSChart3->painter().leftOutLabels();
    keyPointNote->setText(left.isEmpty() ? QString() : tr("Not labelled for want of room: %1.").arg(left.join(tr("; "))));
    keyPointNote->setVisible(!left.isEmpty());
}

std::optional<int> ChartStack::inRange(std::optional<int> quantity) const
{
    // The one place where a marker is brought within the range.
    if (!quantity || !m_calculation)
        return std::nullopt;
    return std::clamp(*quantity, 0, m_calculation->capacity());
}

void ChartStack::setMarker(std::optional<int> quantity)
{
    quantity = inRange(quantity);
    if (quantity == m_marker)
        return;
    m_marker = quantity;
    updateReadout();
}

void ChartStack::setPinned(bool pinned)
{
    if (pinned == m_pinned)
        return;
    m_pinned = pinned;
    updateOverlays();
}

void ChartStack::setPresentation(bool on)
{
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3}) {
        chart->setLineScale(on ? 2.0 : 1.0);
        chart->setStrongGrid(on);
    }
    alignPlotAreas();
}

void ChartStack::setLinesDraggable(bool on)
{
    MSChart2->setLinesDraggable(on);
}

void ChartStack::updateOverlays()
{
    ChartOverlay total{m_marker, {}, std::nullopt, m_pinned};
    ChartOverlay unit{m_marker, {}, std::nullopt, m_pinned};
    if (m_calculation) {
        if (m_marker)
            total.guides = SlopeGuides(*m_calculation, *m_marker);
        // Profit as a rectangle while profit is shown: at the marked quantity,
        // or without a marker at the quantity of highest profit.
        const auto& highest = m_calculation->keyPoints.highestProfit;
        const std::optional<int> at = m_marker ? m_marker : highest ? std::optional<int>(highest->q) : std::nullopt;
        if (MSChart3->isVisible() && at)
            unit.shade = ProfitShadeAt(*m_calculation, *at);
    }
    MSChart1->setOverlay(std::move(total));
    MSChart2->setOverlay(std::move(unit));
    MSChart3->setOverlay({m_marker, {}, std::nullopt, m_pinned});
}

void ChartStack::alignPlotAreas()
{
    int left = 0;
    int right = 0;
    // The profit chart is shown only with the profit analysis.
    const bool profit = m_calculation && m_calculation->inputs.profitMode;
    for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
        if (!chart->painter().isEmpty() && (chart != MSChart3 || profit)) {
            left = std::max(left, chart->painter().valueLabelRoom());
            right = std::max(right, chart->painter().rightRoom());
        }
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setSideMargins(left, right);
}

std::vector<int> ChartStack::readoutShown() const
{
    // q, the series the calculation filled, and the parts of the total only
    // with their bands.
    std::vector<int> shown{0};
    int index = 1;
    for (const SeriesInfo& info : AllSeries()) {
        // The short run's averages only with their lines.
        const bool asked = !IsShortRunAverage(info.series) || (averagesAction && averagesAction->isChecked());
        if (m_calculation && asked && Filled(*m_calculation, info.series))
            shown.push_back(index);
        ++index;
    }
    if (costByInputAction && costByInputAction->isChecked())
        for (int part = 0; part < PartCount; ++part)
            shown.push_back(index + part);
    return shown;
}

void ChartStack::measureReadout()
{
    // The widest text each value can take for this calculation: the texts of
    // its lowest and highest values and, while comparing, a line of the
    // widest earlier value and the widest change the two allow.
    m_readoutWidths.assign(m_readout.size(), 0);
    if (!m_calculation)
        return;
    const int capacity = m_calculation->capacity();
    const auto widest = [](const QFontMetrics& metrics, const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    m_readoutWidths[0] = m_readout[0][1]->fontMetrics().horizontalAdvance(QLocale().toString(capacity));
    std::size_t index = 1;
    for (const SeriesInfo& info : AllSeries()) {
        const QFontMetrics metrics = m_readout[index][1]->fontMetrics();
        const CostGrid& grid = m_calculation->tables.*info.grid;
        const QStringList now = ExtremeTexts(grid, info.column, capacity);
        int width = widest(metrics, now);
        if (m_compared) {
            const CostGrid& before = m_compared->tables.*info.grid;
            const QStringList was = ExtremeTexts(before, info.column, capacity);
            const auto range = [&](const CostGrid& g) {
                const auto e = info.column <= g.seriesCount() ? g.extremes(info.column, capacity) : std::nullopt;
                return e ? std::max(std::fabs(e->first), std::fabs(e->second)) : 0.0;
            };
            if (!was.isEmpty()) {
                const QString change = QStringLiteral("+") + NumberText(range(grid) + range(before));
                for (const QString& text : was)
                    width = std::max(width, metrics.size(0, tr("\nwas %1 (%2)").arg(text, change)).width());
            }
        }
        m_readoutWidths[index++] = width;
    }
    if (m_calculation->costByInput)
        for (int part = 1; part <= PartCount; ++part, ++index)
            m_readoutWidths[index] = widest(m_readout[index][1]->fontMetrics(),
                                            ExtremeTexts(*m_calculation->costByInput, part, capacity));
}

void ChartStack::fitReadout()
{
    // Each column as wide as its widest name or value, as many a band as fit
    // the width, and as many bands as that needs: a value is shown whole.
    const std::vector<int> shown = readoutShown();
    std::vector<int> widths;
    for (int i : shown) {
        const auto& [name, value] = m_readout[std::size_t(i)];
        const int stable = std::size_t(i) < m_readoutWidths.size() ? m_readoutWidths[std::size_t(i)] : 0;
        widths.push_back(std::max({stable, name->fontMetrics().size(0, name->text()).width(),
                                   value->fontMetrics().size(0, value->text()).width()}) + 2 * value->margin()
                         + 1);
    }
    arrangeReadout(shown, ReadoutColumns(widths, m_readoutPanel->width(), Twips(240)));
}

void ChartStack::arrangeReadout(const std::vector<int>& shown, const std::vector<int>& columnWidths)
{
    if (shown == m_arrangedShown && columnWidths == m_arrangedColumns)
        return;
    m_arrangedShown = shown;
    m_arrangedColumns = columnWidths;
    auto* grid = static_cast<QGridLayout*>(m_readoutPanel->layout());
    for (const auto& pair : m_readout)
        for (QLabel* label : pair) {
            grid->removeWidget(label);
            label->hide();
        }
    const std::size_t columns = columnWidths.size();
    for (std::size_t k = 0; k < shown.size(); ++k)
        for (int line = 0; line < 2; ++line) {
            QLabel* label = m_readout[std::size_t(shown[k])][std::size_t(line)];
            grid->addWidget(label, int(k / columns) * 2 + line, int(k % columns));
            label->show();
        }
    // The width beyond the texts is shared in proportion, so that each
    // column keeps at least its own.
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnStretch(column, std::size_t(column) < columns ? columnWidths[std::size_t(column)] : 0);
}

void ChartStack::updateReadout()
{
    const std::optional<int> q = m_marker;
    m_readout[0][1]->setText(q ? QLocale().toString(*q) : BlankText());
    std::size_t column = 1;
    for (const SeriesInfo& info : AllSeries())
        m_readout[column++][1]->setText(m_calculation && q
                                            ? ComparedValueText(*m_calculation, m_compared.get(), info.series, *q)
                                            : BlankText());
    for (int part = 1; part <= PartCount; ++part)
        m_readout[column++][1]->setText(m_calculation && q ? PartText(*m_calculation, part, *q) : BlankText());
    describeCharts();
    fitReadout();
    updateOverlays();
}

void ChartStack::describeCharts()
{
    // Each chart is named by its caption and described by the readout at the
    // marked quantity, so that a screen reader hears what the readout shows.
    const std::pair<CostChart*, QLabel*> charts[] = {{MSChart1, Label7}, {MSChart2, Label9}, {MSChart3, Label11}};
    const QString readout =
        m_calculation ? ChartDescription(*m_calculation, m_marker, averagesAction->isChecked()) : QString();
    for (const auto& [chart, caption] : charts) {
        chart->setAccessibleName(caption->text());
        if (chart->accessibleDescription() != readout)
            chart->setAccessibleDescription(readout);
    }
}

QStringList ChartStack::readoutLine(int line) const
{
    QStringList texts;
    for (const auto& pair : m_readout)
        if (pair[line]->isVisibleTo(m_readoutPanel))
            texts << pair[line]->text();
    return texts;
}

void ChartStack::compareToggled(bool on)
{
    // Turned on, it waits for the next calculation, which compares with the
    // one shown now; turned off, the dashed lines go at once.
    m_liveRun = false;
    if (on)
        return;
    m_compared.reset();
    compareNote->hide();
    updateScenes();
    measureReadout();
    updateReadout();
}

void ChartStack::costByInputToggled(bool)
{
    // The bands belong to the calculation shown, so they come and go at once.
    updateScenes();
    updateReadout();
}

void ChartStack::averagesToggled(bool on)
{
    // The decision stands on the averages: it goes with them.
    if (!on)
        decisionAction->setChecked(false);
    if (m_calculation)
        Label9->setText(MiddleChartCaption(m_calculation->inputs, on));
    updateScenes();
    updateVerdict();
    fitReadout();
    updateReadout();
}

void ChartStack::decisionToggled(bool on)
{
    if (on)
        averagesAction->setChecked(true);
    updateScenes();
    updateVerdict();
}

void ChartStack::updateVerdict()
{
    // With the averages alone, the line names only a short run that could
    // not be formed.
    verdictLine->setText(m_calculation ? m_calculation->verdict : QString());
    verdictLine->setVisible(m_calculation
                            && (decisionAction->isChecked()
                                || (averagesAction->isChecked() && !m_calculation->shortRun)));
}

QStringList ChartStack::findings() const
{
    QStringList lines;
    if (!m_calculation)
        return lines;
    const auto value = [&](Series series, int q) {
        return tr("%1 %2").arg(ReadoutName(series).toLower(), ValueText(*m_calculation, series, q));
    };
    const KeyPoints& points = m_calculation->keyPoints;
    if (!MSChart2->isHidden() && points.lowestAverageCost)
        lines << tr("lowest average cost at q = %1: %2")
                     .arg(QLocale().toString(points.lowestAverageCost->q),
                          value(Series::AverageCost, points.lowestAverageCost->q));
    const bool profit = !MSChart3->isHidden();
    if (profit && points.highestProfit)
        lines << tr("highest profit at q = %1: %2")
                     .arg(QLocale().toString(points.highestProfit->q), value(Series::Profit, points.highestProfit->q));
    // A break-even run is one line, with the profit at both its ends.
    for (const QuantityRun& run : profit ? points.breakEven : std::vector<QuantityRun>())
        lines << (run.first == run.last
                      ? tr("%1: %2").arg(BreakEvenLabel(run, m_calculation->capacity()), value(Series::Profit, run.first))
                      : tr("%1: %2 at q = %3, %4 at q = %5")
                            .arg(BreakEvenLabel(run, m_calculation->capacity()), value(Series::Profit, run.first),
                                 QLocale().toString(run.first), ValueText(*m_calculation, Series::Profit, run.last),
                                 QLocale().toString(run.last)));
    if (decisionAction->isChecked())
        lines << m_calculation->verdict.split(QLatin1Char('\n'));
    return lines;
}

QString ChartStack::tableText() const
{
    if (!m_calculation)
        return QString();
    const CostGrid* averages = averagesAction->isChecked() ? &m_calculation->tables.shortrungrid : nullptr;
    return QString::fromStdString(TableText(m_calculation->tables, averages));
}

QRect ChartStack::pictureRegion() const
{
    QRect region;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11,
                                                                       MSChart3, verdictLine, m_readoutPanel, compareNote,
                                                                       partsNote, keyPointNote})
        if (widget->isVisible())
            region |= widget->geometry();
    return region;
}

void ChartStack::paintStack(QPainter& painter, const QRectF& target) const
{
    const QRect region = pictureRegion();
    if (region.isEmpty())
        return;
    const double scale = std::min(target.width() / region.width(), target.height() / region.height());
    painter.save();
    painter.translate(target.center() - QPointF(region.width(), region.height()) * scale / 2);
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(0, 0), region.size()), palette().color(QPalette::Window));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11,
                                                                       MSChart3, verdictLine, compareNote, partsNote,
                                                                       keyPointNote}) {
        if (!widget->isVisible())
            continue;
        const QPoint at = widget->pos() - region.topLeft();
        if (const auto* chart = qobject_cast<const CostChart*>(widget)) {
            painter.save();
            painter.translate(at);
            painter.setClipRect(chart->rect());
            chart->painter().paint(painter);
            chart->painter().paintOverlay(painter, chart->overlay());
            painter.restore();
        } else {
            PaintLabel(painter, static_cast<const QLabel*>(widget), at);
        }
    }
    if (m_readoutPanel->isVisible())
        for (const auto& pair : m_readout)
            for (const QLabel* label : pair)
                if (label->isVisibleTo(m_readoutPanel))
                    PaintLabel(painter, label, m_readoutPanel->pos() + label->pos() - region.topLeft());
    painter.restore();
}

void ChartStack::paintPage(QPainter& painter, const QRectF& target) const
{
    struct Part {
        const QLabel* caption;
        const CostChart* chart;
    };
    std::vector<Part> parts;
    for (const Part part : {Part{Label7, MSChart1}, Part{Label9, MSChart2}, Part{Label11, MSChart3}})
        if (part.chart->isVisible() && !part.chart->painter().isEmpty())
            parts.push_back(part);
    if (parts.empty())
        return;
    const double gap = 4;
    double captions = 0;
    std::vector<double> captionHeights;
    for (const Part& part : parts) {
        const QFontMetricsF metrics(part.caption->font());
        const double height = metrics.boundingRect(QRectF(0, 0, target.width(), 1000),
                                                   Qt::AlignCenter | Qt::TextWordWrap, part.caption->text())
                                  .height();
        captionHeights.push_back(height);
        captions += height + gap;
    }
    const double chartHeight = std::max(40.0, (target.height() - captions) / double(parts.size()));
    const QSizeF size(target.width(), chartHeight);
    // Laid out once to learn the room their labels need, then again with the
    // largest, so that one quantity stands at one place in every chart.
    int left = 0;
    int right = 0;
    for (const Part& part : parts) {
        const ChartPainter trial(part.chart->scene(), part.chart->look(), size);
        left = std::max(left, trial.valueLabelRoom());
        right = std::max(right, trial.rightRoom());
    }
    double y = target.top();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QRectF captionBox(target.left(), y, target.width(), captionHeights[i]);
        painter.save();
        painter.setFont(parts[i].caption->font());
        painter.setPen(parts[i].caption->palette().color(QPalette::WindowText));
        painter.drawText(captionBox, Qt::AlignCenter | Qt::TextWordWrap, parts[i].caption->text());
        painter.restore();
        y += captionHeights[i] + gap / 2;
        ChartLook look = parts[i].chart->look();
        look.leftMargin = left;
        look.rightMargin = right;
        const ChartPainter page(parts[i].chart->scene(), look, size);
        painter.save();
        painter.translate(target.left(), y);
        painter.setClipRect(QRectF(QPointF(0, 0), size));
        page.paint(painter);
        page.paintOverlay(painter, parts[i].chart->overlay());
        painter.restore();
        y += chartHeight + gap / 2;
    }
}

QImage ChartStack::picture() const
{
    const QRect region = pictureRegion();
    QImage image(region.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    paintStack(painter, QRectF(QPointF(0, 0), region.size()));
    return image;
}

void ChartStack::copyTable()
{
    QApplication::clipboard()->setText(tableText());
}

void ChartStack::copyPicture()
{
    QApplication::clipboard()->setImage(picture());
}

void ChartStack::savePictureAs()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save picture"), QDir::home().filePath(tr("tallivo-charts.png")), tr("Pictures (*.png *.svg)"),
        nullptr, QFileDialog::DontUseNativeDialog);
    if (!path.isEmpty())
        savePicture(path);
}

bool ChartStack::savePicture(const QString& path)
{
    QString target = path;
    QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix.isEmpty()) {
        target += QStringLiteral(".png");
        suffix = QStringLiteral("png");
    }
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        ShowMessage(this, tr("Pictures are saved as PNG or SVG: end the name '%1' with .png or .svg.")
                              .arg(QFileInfo(target).fileName()));
        return false;
    }
    QSaveFile file(target);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        if (suffix == QLatin1String("svg")) {
            const QRect region = pictureRegion();
            QSvgGenerator svg;
            svg.setOutputDevice(&file);
            svg.setSize(region.size());
            svg.setViewBox(QRect(QPoint(0, 0), region.size()));
            svg.setTitle(tr("Tallivo charts"));
            QPainter painter(&svg);
            paintStack(painter, QRectF(QPointF(0, 0), region.size()));
            painter.end();
        } else {
            written = picture().save(&file, "PNG");
        }
    }
    // Until the commit the file is a temporary one beside the target, removed on failure.
    if (written)
        written = file.commit();
    else
        file.cancelWriting();
    if (!written)
        ShowMessage(this, tr("The picture could not be saved as '%1': %2")
                              .arg(QDir::toNativeSeparators(target), file.errorString()));
    return written;
}

} // namespace tallivo
