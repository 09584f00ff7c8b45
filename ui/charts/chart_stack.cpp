#include "ui/charts/chart_stack.h"

#include "model/break_even.h"
#include "model/number_text.h"
#include "model/table_text.h"
#include "ui/charts/class_texts.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/key_point_marks.h"
#include "ui/charts/overlays.h"
#include "ui/charts/part_bands.h"
#include "ui/charts/readout_columns.h"
#include "ui/charts/stack_layout.h"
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
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QSvgGenerator>

#include <algorithm>
#include <iterator>
#include <utility>
#include <cmath>

namespace tallivo {

namespace {

constexpr int PartCount = 4;

// With the decision shown, the part of the stack's height the middle chart
// keeps, so that the prices of the decision stand apart on a projector.
constexpr double DecisionChartShare = 0.45;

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

ChartStack::ChartStack(LessonDocument* document, QWidget* parent)
    : QWidget(parent)
    , m_document(document ? document : new LessonDocument(this))
{
    Label7 = MakeCaption("Label7", tr("Total costs"), this);
    MSChart1 = MakeChart("MSChart1", ChartKind::TotalCost, this);
    Label9 = MakeCaption("Label9", tr("Average costs (red) and marginal costs (green)"), this);
    MSChart2 = MakeChart("MSChart2", ChartKind::UnitCost, this);
    Label11 = MakeCaption("Label11", tr("Profits"), this);
    MSChart3 = MakeChart("MSChart3", ChartKind::Profit, this);

    // Laid out by LayOutStack (see arrangeParts), not by a QLayout, so that a
    // picture and a page are laid out by the same rule as the screen. The
    // profit chart gives its room to the others while it is hidden.
    for (QWidget* widget : std::initializer_list<QWidget*>{Label7, MSChart1, Label9, MSChart2})
        KeepRoomWhenHidden(widget);
    verdictLine = new QLabel(this);
    verdictLine->setObjectName(QStringLiteral("Verdict"));
    verdictLine->setFont(SerifFont());
    verdictLine->setWordWrap(true);
    verdictLine->hide();

    // The readout: each name over its value at the marked quantity. It is
    // shown with the charts.
    m_readoutScroll = new QScrollArea(this);
    m_readoutScroll->setObjectName(QStringLiteral("Readout"));
    m_readoutScroll->setFrameShape(QFrame::NoFrame);
    m_readoutScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_readoutScroll->setWidgetResizable(true);
    // Scrolled by the wheel or its bar; the keys move the marker on a chart.
    m_readoutScroll->setFocusPolicy(Qt::NoFocus);
    m_readoutScroll->viewport()->setAutoFillBackground(false);
    KeepRoomWhenHidden(m_readoutScroll);
    m_readoutScroll->hide();
    m_readoutPanel = new QWidget;
    m_readoutPanel->setObjectName(QStringLiteral("ReadoutBands"));
    m_readoutScroll->setWidget(m_readoutPanel);
    // On the stack's own background, as the texts above it (setWidget fills it).
    m_readoutPanel->setAutoFillBackground(false);
    // A band at a time, whichever way it is scrolled, so that no line shows cut.
    QScrollBar* bands = m_readoutScroll->verticalScrollBar();
    connect(bands, &QScrollBar::valueChanged, this, [bands](int value) {
        const int step = bands->singleStep();
        if (step > 1 && value % step != 0 && value != bands->maximum())
            bands->setValue(int(std::lround(double(value) / step)) * step);
    });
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
    compareNote = new QLabel(tr("Dashed lines: the calculation before this one."), this);
    compareNote->setObjectName(QStringLiteral("CompareNote"));
    compareNote->setFont(SansFont(8.25, false, true));
    compareNote->hide();
    partsNote = new QLabel(this);
    partsNote->setObjectName(QStringLiteral("PartsNote"));
    partsNote->setFont(SansFont(8.25, false, true));
    partsNote->setWordWrap(true);
    partsNote->hide();
    keyPointNote = new QLabel(this);
    keyPointNote->setObjectName(QStringLiteral("KeyPointNote"));
    keyPointNote->setFont(SansFont(8.25, false, true));
    keyPointNote->setWordWrap(true);
    keyPointNote->hide();
    m_parts = {Label7, MSChart1, Label9, MSChart2, Label11, MSChart3, verdictLine, m_readoutScroll,
               compareNote, partsNote, keyPointNote};
    // A part shown or hidden is placed at once, as a QLayout would place it.
    for (QWidget* part : m_parts)
        part->installEventFilter(this);
    MSChart1->installEventFilter(this);
    MSChart3->installEventFilter(this);
    m_readoutScroll->installEventFilter(this);
    m_readoutPanel->installEventFilter(this);

    for (CostChart* chart : {MSChart1, MSChart2, MSChart3}) {
        connect(chart, &CostChart::markerPointed, this, [this](int quantity) {
            if (!m_document->markerPinned())
                setMarker(quantity);
        });
        connect(chart, &CostChart::markerPinned, this, [this](int quantity) {
            setMarker(quantity);
            setPinned(true);
        });
        connect(chart, &CostChart::markerRequested, this, [this](int quantity) { setMarker(quantity); });
        connect(chart, &CostChart::pinReleased, this, [this] { setPinned(false); });
        connect(chart, &CostChart::contextMenuRequested, this, [this](const QPoint& at) { m_menu->popup(at); });
        connect(chart, &CostChart::layoutChanged, this, &ChartStack::chartsChanged);
        const std::size_t place = std::size_t(chart->kind());
        connect(chart, &CostChart::valueAxisZoomed, this,
                [this, place](const ValueRange& range) { m_document->setValueAxis(place, range); });
        connect(chart, &CostChart::valueAxisFitted, this, [this, place] { m_document->setValueAxis(place, std::nullopt); });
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
    const std::pair<QAction*, bool Lesson::View::*> options[] = {
        {compareAction, &Lesson::View::compare},
        {costByInputAction, &Lesson::View::costOfEachInput},
        {averagesAction, &Lesson::View::averageVariableAndFixedCost},
        {decisionAction, &Lesson::View::shortRunDecision}};
    for (const auto& [action, option] : options)
        connect(action, &QAction::toggled, this, [this, option](bool on) { viewOptionToggled(option, on); });

    connect(m_document, &LessonDocument::calculationChanged, this, [this] {
        m_profitTurnedOff = false;
        showRecord();
        if (calculation())
            emit calculationShown();
    });
    connect(m_document, &LessonDocument::comparedChanged, this, &ChartStack::showRecord);
    connect(m_document, &LessonDocument::viewChanged, this, &ChartStack::showView);
    connect(m_document, &LessonDocument::markerChanged, this, &ChartStack::updateReadout);
    connect(m_document, &LessonDocument::optionsChanged, this, &ChartStack::showOptions);
    connect(m_document, &LessonDocument::valueAxesChanged, this, [this] {
        beginBatch();
        updateScenes();
        endBatch();
    });
    m_shownView = m_document->view();
    showView();
}

bool ChartStack::profitShown() const
{
    return calculation() && calculation()->inputs.profitMode && !m_profitTurnedOff;
}

const std::shared_ptr<const Calculation>& ChartStack::calculation() const
{
    return m_document->shown();
}

const std::shared_ptr<const Calculation>& ChartStack::compared() const
{
    return m_document->compared();
}

std::shared_ptr<const Calculation> ChartStack::dashed() const
{
    if (calculation() && calculation()->untaxed)
        return calculation()->untaxed;
    return compared();
}

std::optional<int> ChartStack::marker() const
{
    return m_document->marker();
}

bool ChartStack::markerPinned() const
{
    return m_document->markerPinned();
}

bool ChartStack::eventFilter(QObject* watched, QEvent* event)
{
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        && std::find(m_parts.begin(), m_parts.end(), watched) != m_parts.end())
        arrangeParts();
    if (watched == MSChart1 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        m_readoutScroll->setVisible(event->type() == QEvent::Show);
    // The profit rectangle is drawn while profit is shown.
    if (watched == MSChart3 && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        updateOverlays();
    if (watched == m_readoutScroll && event->type() == QEvent::Resize)
        fitReadout();
    // More bands or lines in the readout: its room in the stack follows.
    if (watched == m_readoutPanel && event->type() == QEvent::LayoutRequest)
        arrangeParts();
    return QWidget::eventFilter(watched, event);
}

bool ChartStack::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A part shown, hidden or grown (a caption's new text, a readout of more
    // bands) asks its parent for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        arrangeParts();
    return handled;
}

void ChartStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeParts();
}

void ChartStack::arrangeParts()
{
    if (m_arranging)
        return;
    const QScopedValueRollback arranging(m_arranging, true);
    // The note of labels left out may take room from the charts or give it
    // back, which may change what is left out: placed again until it holds.
    const ArrangedFor arrangedFor{size(), calculation().get(), marker(), m_document->view()};
    if (arrangedFor != m_arrangedFor)
        m_notesSeen.clear();
    m_arrangedFor = arrangedFor;
    for (int pass = 0; pass < 8; ++pass) {
        placeParts();
        if (!m_noteStale)
            break;
        m_noteStale = false;
        if (!updateLeftOutNote())
            break;
    }
}

bool ChartStack::holding() const
{
    return m_document->inLiveRun() && m_held.size == size() && m_held.view == m_document->view()
        && m_held.heights.size() == m_parts.size();
}

double ChartStack::noteRoom(const QString& text) const
{
    double room = text.isEmpty() ? 0.0 : TextHeight(keyPointNote->font(), text, width(), true);
    // A dragged line moves the key points, and which labels find room with
    // them: the note keeps two lines' room while lines can be dragged.
    if (m_linesDraggable) {
        // Two lines of what it says, in the locale's digits and separators.
        const QString line = tr("Not labelled for want of room: %1.").arg(GroupedDouble(-1000));
        room = std::max(room, TextHeight(keyPointNote->font(), line + QLatin1Char('\n') + line, width(), true));
    }
    if (holding()) {
        const auto at = std::find(m_parts.begin(), m_parts.end(), keyPointNote) - m_parts.begin();
        room = std::max(room, m_held.heights[std::size_t(at)]);
    }
    return room;
}

void ChartStack::placeParts()
{
    // The readout's bands follow its width: given it first, it knows its height.
    if (m_readoutScroll->width() != width())
        m_readoutScroll->resize(width(), m_readoutScroll->height());
    const bool hold = holding();
    std::vector<StackPart> parts;
    std::vector<double> asked;
    double band = 0;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        const QWidget* widget = m_parts[i];
        StackPart part;
        part.shown = !widget->isHidden();
        part.keepsRoom = widget->sizePolicy().retainSizeWhenHidden();
        if (qobject_cast<const CostChart*>(widget)) {
            part.kind = StackPart::Kind::Chart;
            part.share = widget == MSChart2 && m_document->view().shortRunDecision ? DecisionChartShare : 0;
        } else if (widget == keyPointNote) {
            part.height = noteRoom(keyPointNote->isHidden() ? QString() : keyPointNote->text());
        } else if (widget == m_readoutScroll) {
            // Scrolled by whole bands, one at least, rather than cut.
            part.height = m_readoutPanel->sizeHint().height();
            const std::size_t columns = std::max<std::size_t>(1, m_arrangedColumns.size());
            const std::size_t bands = std::max<std::size_t>(1, (m_arrangedShown.size() + columns - 1) / columns);
            band = std::floor(part.height / double(bands));
            if (hold)
                part.height = m_held.heights[i];
            part.least = band;
            part.step = band;
        } else {
            part.height = widget->hasHeightForWidth() ? widget->heightForWidth(width()) : widget->sizeHint().height();
            // A note kept room for while hidden keeps a line of its font.
            if (widget->isHidden() && part.keepsRoom)
                part.height = std::max(part.height, TextHeight(widget->font(), QString(), width(), false));
            // A price dragged across the thresholds words the verdict anew:
            // while lines can be dragged it is given a line more than it
            // needs, and while holding that room serves as long as it will.
            const double more = widget == verdictLine && m_linesDraggable ? widget->fontMetrics().lineSpacing() + 1 : 0;
            part.height = hold && part.height <= m_held.heights[i] ? m_held.heights[i] : part.height + more;
        }
        asked.push_back(part.height);
        parts.push_back(part);
    }
    m_held.size = size();
    m_held.view = m_document->view();
    m_held.heights = std::move(asked);
    const StackGeometry geometry = LayOutStack(parts, size(), Twips(30), MSChart1->minimumHeight());
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (parts[i].shown)
            m_parts[i]->setGeometry(geometry.rects[i].toRect());
    if (band > 0) {
        m_readoutScroll->verticalScrollBar()->setSingleStep(int(band));
        m_readoutScroll->verticalScrollBar()->setPageStep(int(band));
    }
    // Captions that wrap and a readout of several bands need more height than
    // their minimum of one line: the stack asks for what its width needs, so
    // that the window grows rather than cut a text.
    // As wide as the widest part needs: a note on one line is not cut.
    int widest = 0;
    for (std::size_t i = 0; i < m_parts.size(); ++i)
        if (parts[i].shown || parts[i].keepsRoom)
            widest = std::max({widest, m_parts[i]->minimumSizeHint().width(), m_parts[i]->minimumWidth()});
    // The readout's widest column whole beside its scroll bar.
    if (!m_arrangedColumns.empty())
        widest = std::max(widest, *std::max_element(m_arrangedColumns.begin(), m_arrangedColumns.end())
                                      + m_readoutScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    const QSize needed(widest, int(std::ceil(geometry.minimumHeight)));
    if (needed != minimumSize())
        setMinimumSize(needed);
}

void ChartStack::showCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_document->show(std::move(calculation));
}

void ChartStack::showLiveCalculation(std::shared_ptr<const Calculation> calculation)
{
    m_document->showLive(std::move(calculation));
}

void ChartStack::showRecord()
{
    beginBatch();
    const auto batch = qScopeGuard([this] { endBatch(); });
    const std::shared_ptr<const Calculation>& calculation = m_document->shown();
    if (!calculation) {
        // A lesson that does not calculate shows no charts of another.
        for (QWidget* widget : std::initializer_list<QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11, MSChart3,
                                                               verdictLine, compareNote, partsNote, keyPointNote})
            widget->hide();
        for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
            chart->setScene({});
        measureReadout();
        updateReadout();
        return;
    }
    Label9->setText(MiddleChartCaption(calculation->inputs, m_document->view().averageVariableAndFixedCost));
    updateScenes();
    // The dashed lines are the firm without its taxes while a tax is not 0.
    compareNote->setText(calculation->untaxed ? tr("Dashed lines: the firm without the taxes.")
                                              : tr("Dashed lines: the calculation before this one."));
    compareNote->setVisible(calculation->untaxed || m_document->compared());
    updateVerdict();
    measureReadout();
    updateReadout();
    MSChart1->show();
    Label7->show();
    MSChart2->show();
    Label9->show();
    // A record made without the profit analysis (a practice question's may
    // be, after one made with it) has no profit chart to show.
    MSChart3->setVisible(profitShown());
    Label11->setVisible(profitShown());
}

void ChartStack::showOptions()
{
    // Turning the profit analysis off hides the profit chart at once; turning
    // it on waits for the next calculation.
    if (!m_document->demandAndProfit() && !m_profitTurnedOff) {
        m_profitTurnedOff = true;
        MSChart3->hide();
        Label11->hide();
        updateOverlays();
        tellLeftOutLabels();
    }
}

void ChartStack::viewOptionToggled(bool Lesson::View::*option, bool on)
{
    Lesson::View view = m_document->view();
    view.*option = on;
    m_document->setView(view);
    // The lesson may keep the option as it was (or change others with it).
    showView();
}

void ChartStack::showView()
{
    beginBatch();
    const auto batch = qScopeGuard([this] { endBatch(); });
    const Lesson::View& view = m_document->view();
    for (const auto& [action, on] : {std::pair{compareAction, view.compare},
                                     std::pair{costByInputAction, view.costOfEachInput},
                                     std::pair{averagesAction, view.averageVariableAndFixedCost},
                                     std::pair{decisionAction, view.shortRunDecision}}) {
        const QSignalBlocker blocker(action);
        action->setChecked(on);
    }
    const Lesson::View before = m_shownView;
    m_shownView = view;
    // While comparing, the note on the dashed lines and each value's line on
    // the earlier calculation keep their room before there is one.
    QSizePolicy policy = compareNote->sizePolicy();
    policy.setRetainSizeWhenHidden(view.compare);
    compareNote->setSizePolicy(policy);
    if (view.compare != before.compare && m_document->shown()) {
        measureReadout();
        updateReadout();
    }
    const bool charts = view.costOfEachInput != before.costOfEachInput
        || view.averageVariableAndFixedCost != before.averageVariableAndFixedCost
        || view.shortRunDecision != before.shortRunDecision;
    if (!charts || !m_document->shown())
        return;
    Label9->setText(MiddleChartCaption(m_document->shown()->inputs, view.averageVariableAndFixedCost));
    updateScenes();
    updateVerdict();
    fitReadout();
    updateReadout();
    // The middle chart's share goes with the decision.
    arrangeParts();
}

void ChartStack::updateScenes()
{
    if (!calculation())
        return;
    const Lesson::View& view = m_document->view();
    const bool bands = view.costOfEachInput;
    // A value axis the teacher set, or none to fit it.
    const auto axis = [this](ChartKind kind) -> std::optional<ValueScale> {
        const auto& range = m_document->valueAxis(std::size_t(kind));
        return range ? std::optional(ValueScaleWithin(range->low, range->high)) : std::nullopt;
    };
    MSChart1->setScene({ChartKind::TotalCost, calculation(), dashed(), bands, {}, false, false, axis(ChartKind::TotalCost),
                        solutionOn(ChartKind::TotalCost)});
    const auto marks = [this](ChartKind kind) {
        return m_answersHidden ? std::vector<ChartMark>() : KeyPointMarks(*calculation(), kind);
    };
    MSChart2->setScene({ChartKind::UnitCost, calculation(), dashed(), false, marks(ChartKind::UnitCost),
                        view.averageVariableAndFixedCost, view.shortRunDecision && !m_answersHidden,
                        axis(ChartKind::UnitCost), solutionOn(ChartKind::UnitCost)});
    MSChart3->setScene({ChartKind::Profit, calculation(), dashed(), false, marks(ChartKind::Profit), false, false,
                        axis(ChartKind::Profit), solutionOn(ChartKind::Profit)});
    alignPlotAreas();
    updatePartsNote();
}

std::vector<SolutionMark> ChartStack::solutionOn(ChartKind kind) const
{
    const PracticeChart chart = kind == ChartKind::TotalCost ? PracticeChart::TotalCost
                              : kind == ChartKind::UnitCost  ? PracticeChart::UnitCost
                                                             : PracticeChart::Profit;
    std::vector<SolutionMark> marks;
    std::copy_if(m_solution.begin(), m_solution.end(), std::back_inserter(marks),
                 [chart](const SolutionMark& mark) { return mark.chart == chart; });
    return marks;
}

void ChartStack::setSolution(std::vector<SolutionMark> marks)
{
    if (marks == m_solution)
        return;
    m_solution = std::move(marks);
    beginBatch();
    updateScenes();
    // Told whether or not a chart's layout changed: the description names the marks.
    chartsChanged();
    endBatch();
}

void ChartStack::setAnswersHidden(bool hidden)
{
    if (hidden == m_answersHidden)
        return;
    m_answersHidden = hidden;
    beginBatch();
    updateScenes();
    updateVerdict();
    updateOverlays();
    chartsChanged();
    endBatch();
    // The verdict's line comes and goes.
    arrangeParts();
}

void ChartStack::updatePartsNote()
{
    const QString missing =
        calculation() && m_document->view().costOfEachInput ? MissingPartsText(*calculation()) : QString();
    partsNote->setText(missing);
    partsNote->setVisible(!missing.isEmpty());
}

void ChartStack::tellLeftOutLabels()
{
    // The note takes room from the charts, which may leave out other labels:
    // while the parts are being placed, the placing tells the note itself.
    if (m_arranging) {
        m_noteStale = true;
        return;
    }
    m_notesSeen.clear();
    updateLeftOutNote();
}

bool ChartStack::updateLeftOutNote()
{
    // A label that has no room on its chart is named under the charts.
    QStringList left;
    if (calculation()) {
        // With the overlay shown: a key point's label that makes way for the
        // marker and finds no other room is named too.
        for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
            if (chart != MSChart3 || profitShown())
                left << chart->painter().leftOutLabels(chart->overlay());
    }
    const QString text = left.isEmpty() ? QString() : tr("Not labelled for want of room: %1.").arg(left.join(tr("; ")));
    const auto height = [&](const QString& note) {
        return note.isEmpty() ? 0.0 : TextHeight(keyPointNote->font(), note, width(), true);
    };
    const double before = keyPointNote->isHidden() ? 0.0 : height(keyPointNote->text());
    const double after = height(text);
    // A note that would give its room back to the charts for a note it has
    // already been at this size (so that it would be needed again) stays as
    // it is: the layout settles.
    if (after < before && m_notesSeen.contains(text))
        return false;
    m_notesSeen << text;
    keyPointNote->setText(text);
    keyPointNote->setVisible(!text.isEmpty());
    return after != before;
}

void ChartStack::setMarker(std::optional<int> quantity)
{
    // The lesson brings it within the range.
    m_document->setMarker(quantity);
}

void ChartStack::setPinned(bool pinned)
{
    m_document->setMarkerPinned(pinned);
}

void ChartStack::setPresentation(bool on)
{
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3}) {
        chart->setLineScale(on ? 2.0 : 1.0);
        chart->setStrongGrid(on);
    }
    alignPlotAreas();
    // The readout's columns measured again in the fonts of the new size.
    measureReadout();
    updateReadout();
    arrangeParts();
}

void ChartStack::setLinesDraggable(bool on)
{
    MSChart2->setLinesDraggable(on);
    if (on == m_linesDraggable)
        return;
    m_linesDraggable = on;
    // The note of labels left out comes and goes with a drag without moving the charts.
    QSizePolicy policy = keyPointNote->sizePolicy();
    policy.setRetainSizeWhenHidden(on);
    keyPointNote->setSizePolicy(policy);
    alignPlotAreas();
    arrangeParts();
}

void ChartStack::updateOverlays()
{
    ChartOverlay total{marker(), {}, std::nullopt, markerPinned()};
    ChartOverlay unit{marker(), {}, std::nullopt, markerPinned()};
    if (calculation()) {
        if (marker())
            total.guides = SlopeGuides(*calculation(), *marker());
        // Profit as a rectangle while profit is shown: at the marked quantity,
        // or without a marker at the quantity of highest profit, unless that
        // would answer the question asked.
        const auto& highest = calculation()->keyPoints.highestProfit;
        const int at = marker().value_or(highest && !m_answersHidden ? highest->q : -1);
        if (profitShown() && at >= 0)
            unit.shade = ProfitShadeAt(*calculation(), at);
        // The rectangle at the student's own quantity stays, to be read
        // against price and average cost; its value would be the answer.
        if (unit.shade && m_answersHidden)
            unit.shade->label.clear();
    }
    MSChart1->setOverlay(std::move(total));
    MSChart2->setOverlay(std::move(unit));
    MSChart3->setOverlay({marker(), {}, std::nullopt, markerPinned()});
    chartsChanged();
}

void ChartStack::chartsChanged()
{
    // Within a change of the whole stack each chart changes on its own: the
    // labels left out are told once, when all of them have.
    if (m_batchDepth > 0) {
        m_chartsChanged = true;
        return;
    }
    tellLeftOutLabels();
    describeCharts();
}

void ChartStack::beginBatch()
{
    ++m_batchDepth;
}

void ChartStack::endBatch()
{
    if (--m_batchDepth == 0 && std::exchange(m_chartsChanged, false))
        chartsChanged();
}

void ChartStack::alignPlotAreas()
{
    int left = 0;
    int right = 0;
    // The profit chart is shown only with the profit analysis.
    const bool profit = calculation() && calculation()->inputs.profitMode;
    for (const CostChart* chart : {MSChart1, MSChart2, MSChart3})
        if (!chart->painter().isEmpty() && (chart != MSChart3 || profit)) {
            left = std::max(left, chart->painter().valueLabelRoom());
            right = std::max(right, chart->painter().rightRoom());
        }
    // While a line can be dragged, the value labels have room for a minus
    // sign and two more groups of digits, and during a run the margins stay
    // while the labels fit them: a drag does not move the plots sideways.
    if (m_linesDraggable) {
        const QFontMetrics metrics(MSChart1->font());
        const int more =
            metrics.horizontalAdvance(GroupedInteger(-1000000)) - metrics.horizontalAdvance(GroupedInteger(1));
        if (holding() && left <= m_held.left)
            left = m_held.left;
        else
            left += more;
        if (holding())
            right = std::max(right, m_held.right);
    }
    m_held.left = left;
    m_held.right = right;
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        chart->setSideMargins(left, right);
}

std::vector<int> ChartStack::readoutShown() const
{
    std::vector<int> shown;
    if (!calculation())
        return {0};
    for (const ReadoutEntry& entry : ReadoutEntries(*calculation(), dashed().get(), m_document->view(), marker()))
        shown.push_back(entry.column);
    return shown;
}

void ChartStack::measureReadout()
{
    // The widest text each value can take for this calculation: the texts of
    // its lowest and highest values and, while comparing, a line of the
    // widest earlier value and the widest change the two allow. Before there
    // is an earlier calculation the line is reserved for one like this one,
    // so that the first live change does not reflow the readout; during a
    // run of live changes no column narrows.
    std::vector<int> before = holding() ? m_readoutWidths : std::vector<int>();
    m_readoutWidths.assign(m_readout.size(), 0);
    if (!calculation())
        return;
    const Calculation* earlier =
        dashed() ? dashed().get() : m_document->view().compare ? calculation().get() : nullptr;
    const int capacity = calculation()->capacity();
    const auto widest = [](const QFontMetrics& metrics, const QStringList& texts) {
        int width = 0;
        for (const QString& text : texts)
            width = std::max(width, metrics.horizontalAdvance(text));
        return width;
    };
    m_readoutWidths[0] = m_readout[0][1]->fontMetrics().horizontalAdvance(GroupedInteger(capacity));
    std::size_t index = 1;
    for (const SeriesInfo& info : AllSeries()) {
        const QFontMetrics metrics = m_readout[index][1]->fontMetrics();
        const CostGrid& grid = calculation()->tables.*info.grid;
        const QStringList now = ExtremeTexts(grid, info.column, capacity);
        int width = widest(metrics, now);
        if (earlier) {
            const CostGrid& before = earlier->tables.*info.grid;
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
    if (calculation()->costByInput)
        for (int part = 1; part <= PartCount; ++part, ++index)
            m_readoutWidths[index] = widest(m_readout[index][1]->fontMetrics(),
                                            ExtremeTexts(*calculation()->costByInput, part, capacity));
    for (std::size_t i = 0; i < before.size() && i < m_readoutWidths.size(); ++i)
        m_readoutWidths[i] = std::max(m_readoutWidths[i], before[i]);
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
    // The scroll bar's width kept free, so that its coming does not reflow the bands.
    const int room = m_readoutScroll->width() - m_readoutScroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    arrangeReadout(shown, ReadoutColumns(widths, room, Twips(240)));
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
    // While comparing, each value keeps the room of its line on the earlier
    // calculation, there or not yet.
    // Measured on digits and separators of the locale, which a fallback font
    // may draw taller.
    const QString number = GroupedDouble(-1000);
    const QString twoLines = number + tr("\nwas %1 (%2)").arg(number, QStringLiteral("+") + number);
    const bool comparing = (m_document->view().compare && calculation()) || dashed();
    for (const auto& pair : m_readout) {
        QLabel* value = pair[1];
        value->setMinimumHeight(comparing ? value->fontMetrics().size(0, twoLines).height() : 0);
    }
    // Every column blank but those the calculation and the view fill.
    for (std::size_t column = 1; column < m_readout.size(); ++column)
        m_readout[column][1]->setText(BlankText());
    m_readout[0][1]->setText(marker() ? GroupedInteger(*marker()) : BlankText());
    if (calculation())
        for (const ReadoutEntry& entry :
             ReadoutEntries(*calculation(), dashed().get(), m_document->view(), marker()))
            m_readout[std::size_t(entry.column)][1]->setText(entry.value);
    fitReadout();
    updateOverlays();
}

void ChartStack::describeCharts()
{
    // Each chart is named by its caption and described by the readout at the
    // marked quantity, so that a screen reader hears what the readout shows.
    const std::pair<CostChart*, QLabel*> charts[] = {{MSChart1, Label7}, {MSChart2, Label9}, {MSChart3, Label11}};
    const QString readout =
        calculation() ? ChartDescription(*calculation(), marker(), m_document->view(), {}, !m_answersHidden)
                      : QString();
    for (const auto& [chart, caption] : charts) {
        chart->setAccessibleName(caption->text());
        // A chart with a solution drawn names its marks too.
        const std::vector<SolutionMark> marks = solutionOn(chart->kind());
        QString description = calculation() && !marks.empty()
                                ? ChartDescription(*calculation(), marker(), m_document->view(), marks, !m_answersHidden)
                                : readout;
        // The overlay's texts that have no room on the chart are heard here:
        // under the charts they would change with every move of the marker.
        if (calculation())
            if (const QStringList left = chart->painter().leftOutOverlayTexts(chart->overlay()); !left.isEmpty())
                description += QLatin1Char(' ') + tr("Not drawn for want of room: %1.").arg(left.join(tr("; ")));
        if (chart->accessibleDescription() != description)
            chart->setAccessibleDescription(description);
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

void ChartStack::updateVerdict()
{
    // With the averages alone, the line names only a short run that could
    // not be formed.
    verdictLine->setText(calculation() ? calculation()->verdict : QString());
    verdictLine->setVisible(calculation()
                            && ((m_document->view().shortRunDecision && !m_answersHidden)
                                || (m_document->view().averageVariableAndFixedCost && !calculation()->shortRun)));
}

QStringList ChartStack::findings() const
{
    if (!calculation() || m_answersHidden)
        return {};
    return Findings(*calculation(), m_document->view(), profitShown());
}

QString ChartStack::tableText() const
{
    if (!calculation())
        return QString();
    const CostGrid* averages =
        m_document->view().averageVariableAndFixedCost ? &calculation()->tables.shortrungrid : nullptr;
    return QString::fromStdString(TableText(calculation()->tables, averages, &calculation()->tables.taxgrid));
}

QRect ChartStack::pictureRegion() const
{
    QRect region;
    for (const QWidget* widget : std::initializer_list<const QWidget*>{Label7, MSChart1, Label9, MSChart2, Label11,
                                                                       MSChart3, verdictLine, m_readoutScroll, compareNote,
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
    if (m_readoutScroll->isVisible()) {
        // The bands the readout shows, as scrolled.
        painter.save();
        painter.setClipRect(m_readoutScroll->geometry().translated(-region.topLeft()));
        for (const auto& pair : m_readout)
            for (const QLabel* label : pair)
                if (label->isVisibleTo(m_readoutPanel))
                    PaintLabel(painter, label, label->mapTo(this, QPoint(0, 0)) - region.topLeft());
        painter.restore();
    }
    painter.restore();
}

void ChartStack::paintPage(QPainter& painter, const QRectF& target) const
{
    struct Shown {
        const QLabel* caption;
        const CostChart* chart;
    };
    std::vector<Shown> shown;
    for (const Shown part : {Shown{Label7, MSChart1}, Shown{Label9, MSChart2}, Shown{Label11, MSChart3}})
        if (part.chart->isVisible() && !part.chart->painter().isEmpty())
            shown.push_back(part);
    if (shown.empty())
        return;
    // The screen's layout at the page's size: the captions as high as their
    // texts at the page's width, the charts sharing the rest, and under them
    // the labels that have no room on the page, named.
    const QFont noteFont = keyPointNote->font();
    const auto layOut = [&](const QString& note) {
        std::vector<StackPart> parts;
        for (const Shown& part : shown) {
            parts.push_back({StackPart::Kind::Text, true, false,
                             TextHeight(part.caption->font(), part.caption->text(), target.width(), true)});
            parts.push_back({StackPart::Kind::Chart, true, false, 0});
        }
        if (!note.isEmpty())
            parts.push_back({StackPart::Kind::Text, true, false, TextHeight(noteFont, note, target.width(), true)});
        return LayOutStack(parts, target.size(), 2, 40);
    };
    // Laid out once to learn the room their labels need, then again with the
    // largest, so that one quantity stands at one place in every chart.
    const auto chartsOf = [&](const StackGeometry& geometry) {
        int left = 0;
        int right = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const ChartPainter trial(shown[i].chart->scene(), shown[i].chart->look(), geometry.rects[2 * i + 1].size());
            left = std::max(left, trial.valueLabelRoom());
            right = std::max(right, trial.rightRoom());
        }
        std::vector<ChartPainter> pages;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ChartLook look = shown[i].chart->look();
            look.leftMargin = left;
            look.rightMargin = right;
            pages.emplace_back(shown[i].chart->scene(), look, geometry.rects[2 * i + 1].size());
        }
        return pages;
    };
    const auto noteOf = [&](const std::vector<ChartPainter>& pages) {
        QStringList left;
        for (std::size_t i = 0; i < pages.size(); ++i)
            left << pages[i].leftOutLabels(shown[i].chart->overlay());
        return left.isEmpty() ? QString() : tr("Not labelled for want of room: %1.").arg(left.join(tr("; ")));
    };
    StackGeometry geometry = layOut(QString());
    std::vector<ChartPainter> pages = chartsOf(geometry);
    QString note = noteOf(pages);
    if (!note.isEmpty()) {
        // The charts a little shorter for the note: their labels again.
        geometry = layOut(note);
        pages = chartsOf(geometry);
        note = noteOf(pages);
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const QRectF captionBox = geometry.rects[2 * i].translated(target.topLeft());
        painter.save();
        painter.setFont(shown[i].caption->font());
        painter.setPen(shown[i].caption->palette().color(QPalette::WindowText));
        painter.drawText(captionBox, Qt::AlignCenter | Qt::TextWordWrap, shown[i].caption->text());
        painter.restore();
        const QRectF chartBox = geometry.rects[2 * i + 1].translated(target.topLeft());
        painter.save();
        painter.translate(chartBox.topLeft());
        painter.setClipRect(QRectF(QPointF(0, 0), chartBox.size()));
        pages[i].paint(painter);
        pages[i].paintOverlay(painter, shown[i].chart->overlay());
        painter.restore();
    }
    if (!note.isEmpty() && geometry.rects.size() > 2 * shown.size()) {
        painter.save();
        painter.setFont(noteFont);
        painter.setPen(keyPointNote->palette().color(QPalette::WindowText));
        painter.drawText(geometry.rects[2 * shown.size()].translated(target.topLeft()), Qt::AlignLeft | Qt::TextWordWrap, note);
        painter.restore();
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
