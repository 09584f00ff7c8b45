#include "ui/charts/chart_stack.h"

#include "model/cost_by_input.h"
#include "model/table_text.h"
#include "ui/charts/cost_chart.h"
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

// What the readout shows for a blank.
const QString Blank = QStringLiteral("\u2014");

QLabel* MakeCaption(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(SerifFont());
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

CostChart* MakeChart(const char* name, QWidget* parent)
{
    auto* chart = new CostChart(parent);
    chart->setObjectName(QString::fromLatin1(name));
    return chart;
}

void KeepRoomWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

ChartStack::ChartStack(QWidget* parent)
    : QWidget(parent)
{
    Label7 = MakeCaption("Label7", tr("Total costs"), this);
    MSChart1 = MakeChart("MSChart1", this);
    Label9 = MakeCaption("Label9", tr("Average costs (red) and marginal costs (green)"), this);
    MSChart2 = MakeChart("MSChart2", this);
    Label11 = MakeCaption("Label11", tr("Profits"), this);
    MSChart3 = MakeChart("MSChart3", this);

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
    KeepRoomWhenHidden(m_readoutPanel);
    m_readoutPanel->hide();
    auto* readout = new QGridLayout(m_readoutPanel);
    readout->setContentsMargins(0, 0, 0, 0);
    readout->setHorizontalSpacing(Twips(240));
    readout->setVerticalSpacing(0);
    const QStringList names = {tr("q"),          tr("Total cost"),       tr("Average cost"), tr("Marginal cost"),
                               tr("Price"),      tr("Marginal revenue"), tr("Profit"),       tr("Fixed cost F"),
                               tr("Cost of X"),  tr("Cost of Y"),        tr("Cost of Z")};
    for (int i = 0; i < ReadoutColumns; ++i) {
        for (int line = 0; line < 2; ++line) {
            auto* label = new QLabel(line == 0 ? names[i] : Blank, m_readoutPanel);
            label->setFont(line == 0 ? SansFont(8.25, true) : SansFont(8.25, false));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The columns share the charts' width rather than widen the window.
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            label->setMinimumWidth(1);
            label->setObjectName(QStringLiteral("Readout_%1_%2").arg(i).arg(line));
            m_readout[i][line] = label;
        }
    }
    column->addWidget(m_readoutPanel);
    compareNote = new QLabel(tr("Dashed lines: the calculation before this one."), this);
    compareNote->setObjectName(QStringLiteral("CompareNote"));
    compareNote->setFont(SansFont(8.25, false, true));
    compareNote->hide();
    column->addWidget(compareNote);
    MSChart1->installEventFilter(this);
    MSChart3->installEventFilter(this);
    m_readoutPanel->installEventFilter(this);

    MSChart1->setSeriesNames({tr("TC")});
    MSChart2->setSeriesNames({tr("AC"), tr("MC"), tr("P"), tr("MR")});
    MSChart3->setSeriesNames({tr("Profit")});
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3}) {
        connect(chart, &CostChart::markerRequested, this, [this](int quantity) { setMarker(quantity); });
        connect(chart, &CostChart::contextMenuRequested, this, [this](const QPoint& at) { m_menu->popup(at); });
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
        updateGuides();
    if (watched == m_readoutPanel && event->type() == QEvent::Resize)
        fitReadout();
    return QWidget::eventFilter(watched, event);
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
    arrangeReadout(std::clamp(m_readoutPanel->width() / std::max(1, perColumn), (readoutShown() + 1) / 2, ReadoutColumns));
}

int ChartStack::readoutShown() const
{
    // The parts of the total are shown only with their bands.
    return costByInputAction && costByInputAction->isChecked() ? ReadoutColumns : 7;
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
    for (int i = 0; i < ReadoutColumns; ++i)
        for (int line = 0; line < 2; ++line) {
            QLabel* label = m_readout[i][line];
            grid->removeWidget(label);
            label->setVisible(i < shown);
            if (i < shown)
                grid->addWidget(label, (i / columns) * 2 + line, i % columns);
        }
}

void ChartStack::setKeyPoints(const KeyPoints& points)
{
    std::vector<ChartMark> unit, profit;
    m_highestProfit = points.highestProfit ? std::optional<int>(points.highestProfit->q) : std::nullopt;
    if (points.lowestAverageCost)
        unit.push_back({points.lowestAverageCost->q, 1, tr("lowest average cost")});
    if (points.highestProfit)
        profit.push_back({points.highestProfit->q, 1, tr("highest profit")});
    for (const KeyPoint& point : points.breakEven)
        profit.push_back({point.q, 1, tr("break-even")});
    MSChart1->setMarks({});
    MSChart2->setMarks(std::move(unit));
    MSChart3->setMarks(std::move(profit));
    const bool compare = compareAction->isChecked();
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setComparing(compare);
    compareNote->setVisible(compare && MSChart1->comparing());
    alignPlotAreas();
    // The marker keeps its quantity while that is still in range.
    std::optional<int> marker = m_marker;
    if (marker && *marker > MSChart1->lastQuantity())
        marker.reset();
    m_marker.reset();
    setMarker(marker);
    updateReadout();
}

void ChartStack::setCalculationInputs(const CalculationInputs& inputs)
{
    m_inputs = inputs;
    splitCostByInput();
    updateReadout();
}

void ChartStack::splitCostByInput()
{
    // Only while asked for: at a large capacity the parts are as big as the table.
    m_parts = costByInputAction->isChecked() && m_inputs ? CostByInput(*m_inputs).value_or(CostGrid()) : CostGrid();
    MSChart1->setBands(m_parts);
}

void ChartStack::compareToggled(bool on)
{
    // Turned on, it waits for the next calculation; turned off, the dashed lines go at once.
    if (on)
        return;
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setComparing(false);
    compareNote->hide();
    alignPlotAreas();
    updateReadout();
}

void ChartStack::costByInputToggled()
{
    // The bands belong to the calculation shown, so they come and go at once.
    splitCostByInput();
    updateReadout();
}

void ChartStack::describeCharts()
{
    // Each chart is named by its caption and described by the readout at the
    // marked quantity, so that a screen reader hears what the readout shows.
    const std::pair<CostChart*, QLabel*> charts[] = {{MSChart1, Label7}, {MSChart2, Label9}, {MSChart3, Label11}};
    QString readout;
    if (m_marker) {
        QStringList values;
        const auto number = [](std::optional<double> v) {
            return v ? QLocale().toString(*v, 'f', 4) : tr("no value");
        };
        const int row = *m_marker + 1;
        values << tr("total cost %1").arg(number(MSChart1->cell(row, 1)))
               << tr("average cost %1").arg(number(MSChart2->cell(row, 1)))
               << tr("marginal cost %1").arg(number(MSChart2->cell(row, 2)))
               << tr("price %1").arg(number(MSChart2->cell(row, 3)))
               << tr("marginal revenue %1").arg(number(MSChart2->cell(row, 4)))
               << tr("profit %1").arg(number(MSChart3->cell(row, 1)));
        readout = tr("At q = %1: %2.").arg(QLocale().toString(*m_marker), values.join(tr(", ")));
    } else {
        readout = tr("No quantity is marked: use Left, Right, Home and End to move the marker.");
    }
    for (const auto& [chart, caption] : charts) {
        chart->setAccessibleName(caption->text());
        if (chart->accessibleDescription() != readout)
            chart->setAccessibleDescription(readout);
    }
}

void ChartStack::updateGuides()
{
    const auto value = [](const CostChart* chart, int q, int series) { return chart->cell(q + 1, series); };
    // The slopes at the marked quantity: average cost is the slope of the ray
    // from the origin, marginal cost the slope of the step to q.
    std::vector<ChartGuide> slopes;
    const std::optional<int> q = m_marker;
    if (q && *q >= 1) {
        const auto total = value(MSChart1, *q, 1);
        const auto before = value(MSChart1, *q - 1, 1);
        const auto average = value(MSChart2, *q, 1);
        const auto marginal = value(MSChart2, *q, 2);
        if (total && before && average && marginal) {
            const double end = MSChart1->rowCount() - 1;
            slopes.push_back({QPointF(0, 0), QPointF(end, *average * end), CostChart::SeriesColour(1),
                              tr("average cost = slope = %1").arg(QLocale().toString(*average, 'f', 4))});
            const double reach = std::max(0.6, 0.06 * end);
            slopes.push_back({QPointF(*q - 1 - reach, *before - reach * *marginal),
                              QPointF(*q + reach, *total + reach * *marginal), CostChart::SeriesColour(2),
                              tr("marginal cost = slope = %1").arg(QLocale().toString(*marginal, 'f', 4))});
        }
    }
    MSChart1->setGuides(std::move(slopes), std::nullopt);

    // Profit as the rectangle between price and average cost, from 0 to the
    // marked quantity, or to the quantity of highest profit without a marker.
    std::optional<ChartShade> rectangle;
    if (MSChart3->isVisible()) {
        const std::optional<int> at = q ? q : m_highestProfit;
        const auto average = at ? value(MSChart2, *at, 1) : std::nullopt;
        const auto price = at ? value(MSChart2, *at, 3) : std::nullopt;
        if (average && price) {
            const double profit = (*price - *average) * *at;
            const QColor colour = *price >= *average ? CostChart::SeriesColour(2) : CostChart::SeriesColour(1);
            rectangle = ChartShade{QRectF(QPointF(0, *price), QPointF(*at, *average)), colour,
                                   tr("profit = (price \u2212 average cost) \u00d7 q = %1")
                                       .arg(QLocale().toString(profit, 'f', 4))};
        }
    }
    MSChart2->setGuides({}, rectangle);
}

void ChartStack::setMarker(std::optional<int> quantity)
{
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setMarker(quantity);
    if (quantity == m_marker)
        return;
    m_marker = quantity;
    updateReadout();
}

void ChartStack::alignPlotAreas()
{
    int left = 0;
    int right = 0;
    for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
        if (chart->rowCount() > 0) {
            left = std::max(left, chart->valueLabelRoom());
            right = std::max(right, chart->rightRoom());
        }
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setSideMargins(left, right);
}

void ChartStack::updateReadout()
{
    const auto number = [](double value) { return QLocale().toString(value, 'f', 4); };
    const std::optional<int> q = m_marker;
    // Chart rows count from 1; the row of quantity q is q + 1.
    const int row = q ? *q + 1 : 0;
    const auto shown = [&](const CostChart* chart, int series) {
        const auto value = chart->cell(row, series);
        QString text = value ? number(*value) : Blank;
        // While comparing: the value before, and the change.
        if (chart->comparing()) {
            const auto before = chart->previous().cell(row - 1, series);
            if (before && value)
                text += tr("\nwas %1 (%2%3)").arg(number(*before), *value >= *before ? QStringLiteral("+") : QString(),
                                                  number(*value - *before));
            else if (before)
                text += tr("\nwas %1").arg(number(*before));
        }
        return text;
    };
    m_readout[0][1]->setText(q ? QLocale().toString(*q) : Blank);
    m_readout[1][1]->setText(shown(MSChart1, 1));
    for (int series = 1; series <= 4; ++series)
        m_readout[1 + series][1]->setText(shown(MSChart2, series));
    m_readout[6][1]->setText(shown(MSChart3, 1));
    for (int part = 1; part <= 4; ++part) {
        const auto value = m_parts.cell(row - 1, part);
        m_readout[6 + part][1]->setText(value ? number(*value) : Blank);
    }
    describeCharts();
    fitReadout();
    updateGuides();
}

QStringList ChartStack::readoutLine(int line) const
{
    QStringList texts;
    for (const auto& pair : m_readout)
        if (pair[line]->isVisibleTo(m_readoutPanel))
            texts << pair[line]->text();
    return texts;
}

QString ChartStack::tableText() const
{
    const CostTables tables{MSChart1->grid(), MSChart2->grid(), MSChart3->grid()};
    const bool priceIsConstant = m_inputs && m_inputs->profitMode && !m_inputs->linear;
    return QString::fromStdString(TableText(tables, priceIsConstant));
}

QRect ChartStack::pictureRegion() const
{
    QRect region;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11, MSChart3})
        if (widget->isVisible())
            region |= widget->geometry();
    return region;
}

void ChartStack::paintPicture(QPainter& painter, const QRect& region) const
{
    painter.fillRect(QRect(QPoint(0, 0), region.size()), palette().color(QPalette::Window));
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11, MSChart3}) {
        if (!widget->isVisible())
            continue;
        painter.save();
        painter.translate(widget->pos() - region.topLeft());
        if (const auto* chart = qobject_cast<const CostChart*>(widget)) {
            chart->paintChart(painter);
        } else {
            const auto* label = static_cast<const QLabel*>(widget);
            painter.setFont(label->font());
            painter.setPen(label->palette().color(QPalette::WindowText));
            painter.drawText(label->rect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        }
        painter.restore();
    }
}

QImage ChartStack::picture() const
{
    const QRect region = pictureRegion();
    QImage image(region.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    paintPicture(painter, region);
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
            paintPicture(painter, region);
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
