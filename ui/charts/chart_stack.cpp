#include "ui/charts/chart_stack.h"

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
    const QStringList names = {tr("q"), tr("Total cost"), tr("Average cost"), tr("Marginal cost"), tr("Price"),
                               tr("Marginal revenue"), tr("Profit")};
    for (int i = 0; i < 7; ++i) {
        for (int line = 0; line < 2; ++line) {
            auto* label = new QLabel(line == 0 ? names[i] : QStringLiteral("\u2014"), m_readoutPanel);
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
    arrangeReadout(7);
    MSChart1->installEventFilter(this);
    m_readoutPanel->installEventFilter(this);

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
}

bool ChartStack::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSChart1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_readoutPanel->setVisible(event->type() == QEvent::Show);
    if (watched == m_readoutPanel && event->type() == QEvent::Resize) {
        // As many columns as fit, in at most two bands: the window is meant to
        // be seen maximized, and a restored one keeps its room for the charts.
        int widest = 0;
        for (const auto& pair : m_readout)
            widest = std::max({widest, pair[0]->sizeHint().width(),
                               pair[1]->fontMetrics().horizontalAdvance(QStringLiteral("-000,000,000.0000"))});
        const int perColumn = widest + Twips(240);
        arrangeReadout(std::clamp(m_readoutPanel->width() / std::max(1, perColumn), 4, 7));
    }
    return QWidget::eventFilter(watched, event);
}

void ChartStack::arrangeReadout(int columns)
{
    auto* grid = static_cast<QGridLayout*>(m_readoutPanel->layout());
    if (columns == m_readoutColumns)
        return;
    m_readoutColumns = columns;
    for (int i = 0; i < 7; ++i)
        for (int line = 0; line < 2; ++line) {
            grid->removeWidget(m_readout[i][line]);
            grid->addWidget(m_readout[i][line], (i / columns) * 2 + line, i % columns);
        }
}

void ChartStack::setKeyPoints(const KeyPoints& points)
{
    std::vector<ChartMark> unit, profit;
    if (points.lowestAverageCost)
        unit.push_back({points.lowestAverageCost->q, 1, tr("lowest average cost")});
    if (points.highestProfit)
        profit.push_back({points.highestProfit->q, 1, tr("highest profit")});
    for (const KeyPoint& point : points.breakEven)
        profit.push_back({point.q, 1, tr("break-even")});
    MSChart1->setMarks({});
    MSChart2->setMarks(std::move(unit));
    MSChart3->setMarks(std::move(profit));
    alignPlotAreas();
    // The marker keeps its quantity while that is still in range.
    std::optional<int> marker = m_marker;
    if (marker && *marker > MSChart1->lastQuantity())
        marker.reset();
    m_marker.reset();
    setMarker(marker);
    updateReadout();
}

void ChartStack::setPriceIsConstant(bool constant)
{
    m_priceIsConstant = constant;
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
    int room = 0;
    for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
        if (chart->rowCount() > 0)
            room = std::max(room, chart->valueLabelRoom());
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setLeftMargin(room);
}

void ChartStack::updateReadout()
{
    const auto shown = [](std::optional<double> value) {
        return value ? QLocale().toString(*value, 'f', 4) : QStringLiteral("\u2014");
    };
    const std::optional<int> q = m_marker;
    // Chart rows count from 1; the row of quantity q is q + 1.
    const int row = q ? *q + 1 : 0;
    m_readout[0][1]->setText(q ? QLocale().toString(*q) : QStringLiteral("\u2014"));
    m_readout[1][1]->setText(shown(MSChart1->cell(row, 1)));
    for (int series = 1; series <= 4; ++series)
        m_readout[1 + series][1]->setText(shown(MSChart2->cell(row, series)));
    m_readout[6][1]->setText(shown(MSChart3->cell(row, 1)));
}

QStringList ChartStack::readoutNames() const
{
    QStringList names;
    for (const auto& pair : m_readout)
        names << pair[0]->text();
    return names;
}

QStringList ChartStack::readoutValues() const
{
    QStringList values;
    for (const auto& pair : m_readout)
        values << pair[1]->text();
    return values;
}

QString ChartStack::tableText() const
{
    const CostTables tables{MSChart1->grid(), MSChart2->grid(), MSChart3->grid()};
    return QString::fromStdString(TableText(tables, m_priceIsConstant));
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
