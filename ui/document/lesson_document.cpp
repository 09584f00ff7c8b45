#include "ui/document/lesson_document.h"

#include "ui/document/vector_state.h"

#include <QTimer>

#include <algorithm>

namespace tallivo {

const std::array<Field, FieldCount>& LessonAssignmentOrder()
{
    static const std::array<Field, FieldCount> order = [] {
        std::array<Field, FieldCount> fields{};
        std::size_t next = 0;
        fields[next++] = Field::YExponent;
        fields[next++] = Field::ZExponent;
        for (const InputRow& input : Inputs)
            if (input.field != Field::YExponent && input.field != Field::ZExponent)
                fields[next++] = input.field;
        return fields;
    }();
    return order;
}

LessonDocument::LessonDocument(QObject* parent)
    : QObject(parent)
    , m_liveTimer(new QTimer(this))
{
    m_lesson.texts = StartingInputTexts<QString>();
    m_liveTimer->setObjectName(QStringLiteral("LiveRedraw"));
    m_liveTimer->setSingleShot(true);
    m_liveTimer->setInterval(0);
    connect(m_liveTimer, &QTimer::timeout, this, &LessonDocument::redrawLive);
}

void LessonDocument::setText(Field field, const QString& text)
{
    if (m_lesson.texts[field] == text)
        return;
    m_lesson.texts[field] = text;
    if (field == Field::ConstantPrice)
        m_constprice = ReadFieldNumber(text.toStdString());
    emit textChanged(field, text);
    inputChanged();
}

void LessonDocument::setPriceModel(Lesson::PriceModel model)
{
    if (m_lesson.priceModel == model)
        return;
    m_lesson.priceModel = model;
    emit optionsChanged();
    inputChanged();
}

void LessonDocument::setShowMarginalRevenue(bool on)
{
    if (m_lesson.showMarginalRevenue == on)
        return;
    m_lesson.showMarginalRevenue = on;
    emit optionsChanged();
    inputChanged();
}

void LessonDocument::setDemandAndProfit(bool on)
{
    // The constant price is read afresh whenever the analysis is switched.
    m_constprice = ReadFieldNumber(text(Field::ConstantPrice).toStdString());
    if (m_lesson.demandAndProfit == on)
        return;
    m_lesson.demandAndProfit = on;
    emit optionsChanged();
    inputChanged();
}

void LessonDocument::setTaxes(bool on)
{
    if (m_lesson.taxes == on)
        return;
    m_lesson.taxes = on;
    emit optionsChanged();
    inputChanged();
}

void LessonDocument::setCapacity(std::int16_t capacity)
{
    capacity = std::max<std::int16_t>(capacity, 1);
    if (m_lesson.capacity == capacity)
        return;
    m_lesson.capacity = capacity;
    emit optionsChanged();
    inputChanged();
}

namespace {

// The view asked for, made whole: the decision stands on the averages, so
// turning it on turns them on, and turning them off takes it with them.
Lesson::View WholeView(Lesson::View view, const Lesson::View& before)
{
    if (view.shortRunDecision && !before.shortRunDecision)
        view.averageVariableAndFixedCost = true;
    if (!view.averageVariableAndFixedCost)
        view.shortRunDecision = false;
    return view;
}

} // namespace

void LessonDocument::setView(const Lesson::View& asked)
{
    const Lesson::View view = WholeView(asked, m_lesson.view);
    const Lesson::View& before = m_lesson.view;
    if (view == before)
        return;
    const bool comparing = before.compare;
    const bool redraw = before.redrawWhileEditing;
    m_lesson.view = view;
    // Turned on, comparing waits for the next calculation, which compares
    // with the one shown now; turned off, the dashed lines go at once.
    const bool dropCompared = view.compare != comparing && !view.compare && m_compared;
    if (view.compare != comparing) {
        m_liveRun = false;
        if (dropCompared)
            m_compared.reset();
    }
    emit viewChanged();
    if (dropCompared)
        emit comparedChanged();
    changed();
    if (view.redrawWhileEditing != redraw) {
        // What is on screen follows the lesson from now on: drawn at once
        // unless it shows the lesson as it is already.
        if (view.redrawWhileEditing) {
            if (!m_shownIsCurrent)
                redrawLive();
        } else {
            m_liveTimer->stop();
            setLiveFailure(std::nullopt);
        }
    }
}

std::optional<int> LessonDocument::inRange(std::optional<int> quantity) const
{
    // The one place where a marker is brought within the range.
    if (!quantity || !m_shown)
        return quantity;
    return std::clamp(*quantity, 0, m_shown->capacity());
}

void LessonDocument::setMarker(std::optional<int> quantity)
{
    quantity = m_shown ? inRange(quantity) : std::nullopt;
    if (quantity == m_lesson.markerQuantity)
        return;
    m_lesson.markerQuantity = quantity;
    emit markerChanged();
}

void LessonDocument::setMarkerPinned(bool pinned)
{
    if (pinned == m_pinned)
        return;
    m_pinned = pinned;
    emit markerChanged();
}

void LessonDocument::setValueAxis(std::size_t chart, const std::optional<ValueRange>& range)
{
    if ((range && !IsValueRange(*range)) || m_lesson.valueAxes.at(chart) == range)
        return;
    m_lesson.valueAxes.at(chart) = range;
    emit valueAxesChanged();
    changed();
}

void LessonDocument::fitValueAxes()
{
    if (std::ranges::none_of(m_lesson.valueAxes, [](const auto& axis) { return axis.has_value(); }))
        return;
    m_lesson.valueAxes.fill(std::nullopt);
    emit valueAxesChanged();
    changed();
}

void LessonDocument::setNote(const QString& note)
{
    if (note == m_lesson.note)
        return;
    m_lesson.note = note;
    emit noteChanged();
    changed();
}

void LessonDocument::setExercise(const std::optional<LessonExercise>& exercise)
{
    if (exercise == m_lesson.exercise)
        return;
    m_lesson.exercise = exercise;
    emit exerciseChanged();
    changed();
}

void LessonDocument::setFilePath(const QString& path)
{
    const bool renamed = path != m_filePath;
    m_filePath = path;
    setModified(false);
    if (renamed)
        emit filePathChanged(path);
}

void LessonDocument::setModified(bool modified)
{
    if (modified == m_modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void LessonDocument::changed()
{
    setModified(true);
}

void LessonDocument::inputChanged()
{
    m_shownIsCurrent = false;
    changed();
    // Not started again while it waits: a stream of changes faster than the
    // event loop still gets its calculation.
    if (m_lesson.view.redrawWhileEditing && !m_liveTimer->isActive())
        m_liveTimer->start();
}

std::expected<void, CostFailure> LessonDocument::setLesson(const Lesson& lesson)
{
    m_liveTimer->stop();
    m_lesson = lesson;
    m_lesson.view = WholeView(lesson.view, {});
    m_constprice = ReadFieldNumber(text(Field::ConstantPrice).toStdString());
    m_pinned = false;
    m_liveRun = false;
    setLiveFailure(std::nullopt);
    // The lesson's charts or none: what was shown belongs to another lesson,
    // and so does what it would be compared with.
    m_shown.reset();
    m_compared.reset();
    m_shownIsCurrent = false;
    emit lessonReplaced();
    emit calculationChanged();
    emit viewChanged();
    emit valueAxesChanged();
    // Redraw while editing needs no calculation of its own: this one is the lesson's.
    const auto calculated = calculate();
    // The lesson's marker, within its calculation's range, or as written.
    m_lesson.markerQuantity = inRange(lesson.markerQuantity);
    emit markerChanged();
    setModified(false);
    return calculated;
}

LessonDocument::Snapshot LessonDocument::snapshot() const
{
    return {m_lesson, m_constprice, m_pinned, m_filePath, m_modified, m_shown, m_compared, m_shownIsCurrent};
}

void LessonDocument::restore(const Snapshot& snapshot)
{
    m_liveTimer->stop();
    m_lesson = snapshot.lesson;
    m_constprice = snapshot.constprice;
    m_pinned = snapshot.pinned;
    m_liveRun = false;
    setLiveFailure(std::nullopt);
    m_shown = snapshot.shown;
    m_compared = snapshot.compared;
    m_shownIsCurrent = snapshot.shownIsCurrent;
    emit lessonReplaced();
    emit calculationChanged();
    emit viewChanged();
    emit valueAxesChanged();
    emit markerChanged();
    if (snapshot.filePath != m_filePath) {
        m_filePath = snapshot.filePath;
        emit filePathChanged(m_filePath);
    }
    setModified(snapshot.modified);
}

Lesson LessonDocument::lesson() const
{
    Lesson lesson = m_lesson;
    if (lesson.markerQuantity && *lesson.markerQuantity > lesson.capacity)
        lesson.markerQuantity.reset();
    return lesson;
}

CalculationInputs LessonDocument::inputs() const
{
    ParameterTexts texts;
    for (const InputRow& input : Inputs)
        texts[input.field] = m_lesson.texts[input.field].toStdString();
    return {
        .texts = std::move(texts),
        .constantPrice = m_constprice,
        .capacity = m_lesson.capacity,
        .profitMode = m_lesson.demandAndProfit,
        .linear = m_lesson.priceModel == Lesson::PriceModel::Linear,
        .showMR = m_lesson.showMarginalRevenue,
        .taxes = m_lesson.taxes,
    };
}

std::expected<void, CostFailure> LessonDocument::calculate()
{
    // What a live change still had to draw is drawn now.
    m_liveTimer->stop();
    ReleaseUpperVectorHalves();
    auto calculation = Calculate(inputs());
    if (!calculation)
        return std::unexpected(std::move(calculation.error()));
    setLiveFailure(std::nullopt);
    show(std::move(*calculation));
    m_shownIsCurrent = true;
    return {};
}

void LessonDocument::show(std::shared_ptr<const Calculation> calculation)
{
    m_liveRun = false;
    // While comparing, the calculation on screen becomes the one compared with.
    showRecord(std::move(calculation), m_lesson.view.compare ? m_shown : nullptr);
}

void LessonDocument::showLive(std::shared_ptr<const Calculation> calculation)
{
    std::shared_ptr<const Calculation> compared = m_compared;
    if (!m_liveRun)
        compared = m_lesson.view.compare ? m_shown : nullptr;
    m_liveRun = true;
    showRecord(std::move(calculation), std::move(compared));
}

void LessonDocument::showRecord(std::shared_ptr<const Calculation> calculation,
                                std::shared_ptr<const Calculation> compared)
{
    m_compared = std::move(compared);
    m_shown = std::move(calculation);
    // A calculation shown from elsewhere may not be the lesson's.
    m_shownIsCurrent = false;
    // The marker keeps its quantity, within the new range, before any view
    // draws the new calculation.
    const std::optional<int> marker = inRange(m_lesson.markerQuantity);
    const bool markerMoved = marker != m_lesson.markerQuantity;
    m_lesson.markerQuantity = marker;
    emit calculationChanged();
    if (markerMoved)
        emit markerChanged();
}

bool LessonDocument::liveRedrawPending() const
{
    return m_liveTimer->isActive();
}

void LessonDocument::redrawLive()
{
    m_liveTimer->stop();
    ReleaseUpperVectorHalves();
    auto calculation = Calculate(inputs());
    if (!calculation) {
        // The charts keep the last calculation that succeeded.
        setLiveFailure(std::move(calculation.error()));
        return;
    }
    setLiveFailure(std::nullopt);
    showLive(std::move(*calculation));
    m_shownIsCurrent = true;
}

void LessonDocument::setLiveFailure(std::optional<CostFailure> failure)
{
    if (!failure && !m_liveFailure)
        return;
    m_liveFailure = std::move(failure);
    emit liveFailureChanged();
}

} // namespace tallivo
