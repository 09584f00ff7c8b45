#pragma once

#include "model/calculation.h"
#include "model/lesson_file.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>

class QTimer;

namespace tallivo {

// The lesson: what the main window holds, apart from any widget. The panel,
// the menus and the charts change it; it calculates one immutable record
// from it and tells what changed, and they show that. Nothing here reads a
// widget.
class LessonDocument : public QObject {
    Q_OBJECT

public:
    explicit LessonDocument(QObject* parent = nullptr);

    // The inputs, as typed.
    const Lesson::Texts& texts() const { return m_lesson.texts; }
    const QString& text(Field field) const { return m_lesson.texts[field]; }
    void setText(Field field, const QString& text);
    Lesson::PriceModel priceModel() const { return m_lesson.priceModel; }
    void setPriceModel(Lesson::PriceModel model);
    bool showMarginalRevenue() const { return m_lesson.showMarginalRevenue; }
    void setShowMarginalRevenue(bool on);
    // The demand and profit analysis (the profit item of the Issues menu).
    bool demandAndProfit() const { return m_lesson.demandAndProfit; }
    void setDemandAndProfit(bool on);
    // The taxes on the firm (their item of the Issues menu): their fields are
    // read only while on.
    bool taxes() const { return m_lesson.taxes; }
    void setTaxes(bool on);
    // The largest quantity charted, from 1.
    std::int16_t capacity() const { return m_lesson.capacity; }
    void setCapacity(std::int16_t capacity);
    // The constant selling price as read from its field when that field last
    // changed or the profit analysis was switched; 0 before either.
    const FieldNumber& constprice() const { return m_constprice; }

    // The view options. The one setter keeps them whole: the decision stands
    // on the averages, so it turns them on, and they take it with them when
    // turned off; redraw while editing, turned on, calculates at once.
    const Lesson::View& view() const { return m_lesson.view; }
    void setView(const Lesson::View& view);

    // The marked quantity, within 0 .. the capacity shown while a calculation
    // is shown; a lesson's own marker is kept as it is until one is.
    std::optional<int> marker() const { return m_lesson.markerQuantity; }
    void setMarker(std::optional<int> quantity);
    bool markerPinned() const { return m_pinned; }
    void setMarkerPinned(bool pinned);

    // A chart's value axis as the teacher set it, by the chart's place from
    // the top (0 to 2), or none where the chart fits its own; a range that is
    // no axis (IsValueRange) leaves it as it was. fitValueAxes returns every
    // chart to its fitted axis.
    const std::optional<ValueRange>& valueAxis(std::size_t chart) const { return m_lesson.valueAxes.at(chart); }
    void setValueAxis(std::size_t chart, const std::optional<ValueRange>& range);
    void fitValueAxes();

    // The question for the class.
    const QString& note() const { return m_lesson.note; }
    void setNote(const QString& note);

    // The exercise the lesson carries, or none; a change marks the lesson modified.
    const std::optional<LessonExercise>& exercise() const { return m_lesson.exercise; }
    void setExercise(const std::optional<LessonExercise>& exercise);

    // The lesson file open, or empty; whether the lesson has changed since it
    // was opened or saved.
    const QString& filePath() const { return m_filePath; }
    bool isModified() const { return m_modified; }
    // Opened or saved: the lesson is that file's, unchanged.
    void setFilePath(const QString& path);

    // The whole lesson, as a file keeps it. A marker beyond a capacity
    // lowered since the charts were drawn is not the lesson's.
    Lesson lesson() const;
    // Replaces the whole lesson and calculates it, as Calculate would: its
    // charts, or none when it does not calculate, never the charts of the
    // lesson before; a new comparison run. Its marker is kept either way.
    std::expected<void, CostFailure> setLesson(const Lesson& lesson);

    // Everything the window shows of the lesson, exactly: set aside while
    // other firms are shown (practising), and put back as it was, with its
    // file, its unsaved changes, its pinned marker and the very calculations
    // it showed, none made anew.
    struct Snapshot {
        Lesson lesson;
        FieldNumber constprice = 0.0;
        bool pinned = false;
        QString filePath;
        bool modified = false;
        std::shared_ptr<const Calculation> shown;
        std::shared_ptr<const Calculation> compared;
        bool shownIsCurrent = false;
    };
    Snapshot snapshot() const;
    void restore(const Snapshot& snapshot);

    // What a calculation reads from the lesson.
    CalculationInputs inputs() const;
    // Calculate: the lesson through the model; shown when it succeeds, and
    // while comparing, the calculation shown before becomes the compared one.
    // A failure leaves what is shown as it was.
    std::expected<void, CostFailure> calculate();
    // Shows a calculation made elsewhere, as Calculate shows its own.
    void show(std::shared_ptr<const Calculation> calculation);
    // The same for a calculation made by a live change: while comparing, the
    // dashed lines stay those of the calculation shown when the run of live
    // changes began.
    void showLive(std::shared_ptr<const Calculation> calculation);
    const std::shared_ptr<const Calculation>& shown() const { return m_shown; }
    const std::shared_ptr<const Calculation>& compared() const { return m_compared; }
    // Why the last live change could not be drawn, while it stands.
    const std::optional<CostFailure>& liveFailure() const { return m_liveFailure; }
    // Whether a live change waits for its calculation.
    bool liveRedrawPending() const;
    // Whether the calculation shown was made by a live change of a run that
    // no Calculate, lesson or turn of Compare has ended since.
    bool inLiveRun() const { return m_liveRun; }

signals:
    // A field's text, changed in the lesson; a widget that shows it follows.
    void textChanged(Field field, const QString& text);
    // The price model, the marginal-revenue box, the profit analysis, the
    // taxes or the capacity.
    void optionsChanged();
    void viewChanged();
    void markerChanged();
    void noteChanged();
    void exerciseChanged();
    void valueAxesChanged();
    // A lesson replaced the one before: every field, option and view anew,
    // the fields in the order a lesson is put in them.
    void lessonReplaced();
    // Another calculation is shown (with the one compared with it, or none).
    void calculationChanged();
    // The calculation shown stays; the one compared with it is gone.
    void comparedChanged();
    void liveFailureChanged();
    void modifiedChanged(bool modified);
    void filePathChanged(const QString& path);

private:
    void inputChanged();
    void changed();
    void setModified(bool modified);
    void showRecord(std::shared_ptr<const Calculation> calculation, std::shared_ptr<const Calculation> compared);
    void redrawLive();
    void setLiveFailure(std::optional<CostFailure> failure);
    std::optional<int> inRange(std::optional<int> quantity) const;

    Lesson m_lesson;
    FieldNumber m_constprice = 0.0;
    bool m_pinned = false;
    QString m_filePath;
    bool m_modified = false;
    std::shared_ptr<const Calculation> m_shown;
    std::shared_ptr<const Calculation> m_compared;
    bool m_liveRun = false;
    // Whether the calculation shown is that of the lesson as it is now.
    bool m_shownIsCurrent = false;
    std::optional<CostFailure> m_liveFailure;
    // Started by a live change, so that changes faster than a calculation
    // are calculated once, from the lesson as it then is.
    QTimer* m_liveTimer;
};

// The fields in the order a lesson is put in them. The exponents come first:
// the Text2 handling that follows them leaves the bracketed wordings of the Y
// and Z captions on screen, as at start.
const std::array<Field, FieldCount>& LessonAssignmentOrder();

} // namespace tallivo
