#include "ui/charts/chart_stack.h"

#include "model/table_text.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/overlays.h"
#include "ui/common/design_scale.h"
#include "ui/common/message_box.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>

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
QString MiddleChartCaption(const CalculationInputs& inputs)
{
    const bool marginalRevenue = inputs.linear && inputs.showMR;
    if (inputs.profitMode)
        return marginalRevenue
            ? ChartStack::tr("Demand curve (blue), average (red) and marginal costs (green), marginal revenue (yellow)")
            : ChartStack::tr("Demand curve (blue), average (red) and marginal costs (green)");
    return marginalRevenue ? ChartStack::tr("Average (red) and marginal costs (green), marginal revenue (yellow)")
                           : ChartStack::tr("Average costs (red) and marginal costs (green)");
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
        KeepRoomWhenHidden(widget);
        column->addWidget(widget, qobject_cast<CostChart*>(widget) ? 1 : 0);
    }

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
            // The columns share the charts' width rather than widen the window.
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
        connect(chart, &CostChart::markerRequested, this, [this](int quantity) { setMarker(quantity); });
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
    connect(compareAction, &QAction::toggled, this, &ChartStack::compareToggled);
    connect(costByInputAction, &QAction::toggled, this, &ChartStack::costByInputToggled);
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

void ChartStack::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    // While comparing, the calculation on screen becomes the one compared with.
    m_compared = compareAction->isChecked() ? std::move(m_calculation) : nullptr;
    m_calculation = std::move(calculation);
    Label9->setText(MiddleChartCaption(m_calculation->inputs));
    updateScenes();
    compareNote->setVisible(m_compared != nullptr);
    if (costByInputAction->isChecked())
        tellWhyTheSplitIsMissing();
    // The marker keeps its quantity, within the new range.
    m_marker = inRange(m_marker);
    updateReadout();
    MSChart1->show();
    Label7->show();
    MSChart2->show();
    Label9->show();
    if (m_calculation->inputs.profitMode) {
        MSChart3->show();
        Label11->show();
    }
}

void ChartStack::updateScenes()
{
    if (!m_calculation)
        return;
    const bool bands = costByInputAction->isChecked();
    MSChart1->setScene({ChartKind::TotalCost, m_calculation, m_compared, bands, {}});
    MSChart2->setScene({ChartKind::UnitCost, m_calculation, m_compared, false,
                        KeyPointMarks(*m_calculation, ChartKind::UnitCost)});
    MSChart3->setScene({ChartKind::Profit, m_calculation, m_compared, false,
                        KeyPointMarks(*m_calculation, ChartKind::Profit)});
    alignPlotAreas();
}

void ChartStack::tellLeftOutLabels()
{
    // A key point whose label has no room on its chart is named under the charts.
    if (!m_calculation)
        return;
    QStringList left = MSChart2->painter().leftOutLabels();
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

void ChartStack::setLineScale(double scale)
{
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setLineScale(scale);
    alignPlotAreas();
}

void ChartStack::updateOverlays()
{
    ChartOverlay total{m_marker, {}, std::nullopt};
    ChartOverlay unit{m_marker, {}, std::nullopt};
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
    MSChart3->setOverlay({m_marker, {}, std::nullopt});
}

void ChartStack::alignPlotAreas()
{
    int left = 0;
    int right = 0;
    for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
        if (!chart->painter().isEmpty()) {
            left = std::max(left, chart->painter().valueLabelRoom());
            right = std::max(right, chart->painter().rightRoom());
        }
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setSideMargins(left, right);
}

void ChartStack::fitReadout()
{
    // As many columns as their texts fit, in at most two bands: the window is
    // meant to be seen maximized, and a restored one keeps its room for the charts.
    int widest = 0;
    for (const auto& pair : m_readout)
        widest = std::max({widest, pair[0]->sizeHint().width(), pair[1]->sizeHint().width(),
                           pair[1]->fontMetrics().horizontalAdvance(QStringLiteral("-000,000,000.0000"))});
    const int perColumn = widest + Twips(240);
    const int all = int(m_readout.size());
    arrangeReadout(std::clamp(m_readoutPanel->width() / std::max(1, perColumn), (readoutShown() + 1) / 2, all));
}

int ChartStack::readoutShown() const
{
    // The parts of the total are shown only with their bands.
    const int all = int(m_readout.size());
    return costByInputAction && costByInputAction->isChecked() ? all : all - PartCount;
}

void ChartStack::arrangeReadout(int columns)
{
    auto* grid = static_cast<QGridLayout*>(m_readoutPanel->layout());
    const int shown = readoutShown();
    columns = std::min(columns, shown);
    if (columns == m_readoutColumns && shown == m_readoutShown)
        return;
    m_readoutColumns = columns;
    m_readoutShown = shown;
    for (int i = 0; i < int(m_readout.size()); ++i)
        for (int line = 0; line < 2; ++line) {
            QLabel* label = m_readout[i][line];
            grid->removeWidget(label);
            label->setVisible(i < shown);
            if (i < shown)
                grid->addWidget(label, (i / columns) * 2 + line, i % columns);
        }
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
    const QString readout = m_calculation ? ChartDescription(*m_calculation, m_marker) : QString();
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
    // Turned on, it waits for the next calculation; turned off, the dashed lines go at once.
    if (on)
        return;
    m_compared.reset();
    compareNote->hide();
    updateScenes();
    updateReadout();
}

void ChartStack::costByInputToggled(bool on)
{
    // The bands belong to the calculation shown, so they come and go at once.
    updateScenes();
    if (on)
        tellWhyTheSplitIsMissing();
    fitReadout();
    updateReadout();
}

void ChartStack::tellWhyTheSplitIsMissing()
{
    if (m_calculation && !m_calculation->costByInput)
        ShowMessage(this, m_calculation->costByInput.error().message);
}

QString ChartStack::tableText() const
{
    if (!m_calculation)
        return QString();
    return QString::fromStdString(TableText(m_calculation->tables, m_calculation->priceIsConstant()));
}

QRect ChartStack::pictureRegion() const
{
    QRect region;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11,
                                                                       MSChart3, m_readoutPanel, compareNote, keyPointNote})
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
    for (const QWidget* widget :
         std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11, MSChart3, compareNote,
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
