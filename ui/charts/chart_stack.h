#pragma once

#include "model/calculation.h"
#include "model/practice_exercise.h"
#include "ui/charts/series.h"
#include "ui/document/lesson_document.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QScrollArea;

namespace tallivo {

class CostChart;

// The three charts of the main window, one above the other with their
// captions, sharing one quantity marker and one readout of the values there.
// It shows one calculation at a time: it fills, labels, marks and shows or
// hides its charts from that record alone. The charts shown share the room:
// the profit chart, hidden without the profit analysis, gives its room to the
// other two. The plot areas share their left and right edges, so that one
// quantity stands at one place in all three.
class ChartStack : public QWidget {
    Q_OBJECT

public:
    // A view of the lesson: it shows the lesson's calculation, marker and view
    // options, and changes them through it. Without one it keeps its own.
    explicit ChartStack(LessonDocument* document = nullptr, QWidget* parent = nullptr);
    LessonDocument* document() const { return m_document; }

    QLabel* Label7;
    CostChart* MSChart1;
    QLabel* Label9;
    CostChart* MSChart2;
    QLabel* Label11;
    CostChart* MSChart3;

    // Shows a calculation in place of the one before: captions, charts, key
    // points, comparison and the cost of each input. The marker keeps its
    // quantity, brought back within the new range.
    void showCalculation(std::shared_ptr<const Calculation> calculation);
    // The same for a calculation made by a live change of the fields. While
    // comparing, the dashed lines stay those of the calculation shown when the
    // run of live changes began; a calculation shown by showCalculation, or
    // comparing turned on, ends the run.
    void showLiveCalculation(std::shared_ptr<const Calculation> calculation);
    const std::shared_ptr<const Calculation>& calculation() const;
    // The calculation drawn dashed under this one while comparing, or none.
    const std::shared_ptr<const Calculation>& compared() const;
    // What the charts draw dashed and the readout gives beside each value:
    // while a tax is not 0 the same firm without the taxes, whether or not
    // comparing; otherwise the calculation compared, or none.
    std::shared_ptr<const Calculation> dashed() const;

    // Moves the marker of all three charts; a quantity outside 0 .. capacity
    // is brought to the nearer end.
    void setMarker(std::optional<int> quantity);
    std::optional<int> marker() const;
    // A click pins the marker: the pointer no longer moves it, the keys and
    // another click still do. Esc releases it.
    bool markerPinned() const;
    // Each name in the readout and the value under it.
    QStringList readoutNames() const { return readoutLine(0); }
    QStringList readoutValues() const { return readoutLine(1); }
    // For a projector at the back of a room: every line and dot twice as
    // thick and a stronger grid.
    void setPresentation(bool on);
    // Whether the price line of the middle chart can be taken with the mouse.
    void setLinesDraggable(bool on);
    // A question's solution, each mark on its chart over whatever it shows,
    // until another is set; none when empty. A calculation shown keeps it.
    void setSolution(std::vector<SolutionMark> marks);
    const std::vector<SolutionMark>& solution() const { return m_solution; }
    // While a practice question is open, what would answer it stays off the
    // charts, their description and the findings: the key points, the profit
    // shade's value (and the shade itself without a marker, as it then stands
    // at the highest profit) and the short-run decision's lines, labels and
    // verdict. The curves, the marker and the readout stay: reading values off
    // them is the question.
    void setAnswersHidden(bool hidden);
    bool answersHidden() const { return m_answersHidden; }

    QMenu* contextMenu() const { return m_menu; }
    QAction* copyTableAction;
    QAction* copyPictureAction;
    QAction* savePictureAction;
    QAction* compareAction = nullptr;
    QAction* costByInputAction = nullptr;
    // AVC and AFC on the middle chart, in the readout and the copied table.
    QAction* averagesAction = nullptr;
    // The shutdown and break-even prices, the supply and the verdict; it
    // turns the averages on, and goes with them.
    QAction* decisionAction = nullptr;
    // Says what the dashed lines are, while they are drawn.
    QLabel* compareNote;
    // The short-run decision in words, under the charts while it is shown.
    QLabel* verdictLine;
    // Names the key points whose labels have no room on their charts.
    QLabel* keyPointNote;
    // Names a part of the total that the bands and the readout leave out.
    QLabel* partsNote;

    // Whether the profit chart shows the calculation: it was made with the
    // profit analysis, which is still on.
    bool profitShown() const;
    // The key points of the calculation shown, one sentence each, and the
    // verdict's lines while the decision is shown, as a handout prints them.
    QStringList findings() const;

    // What the context menu's items put out.
    QString tableText() const;
    QImage picture() const;
    // Writes the picture as PNG or SVG by the name's extension; a failure is
    // told to the student and leaves no file behind.
    bool savePicture(const QString& path);

    // Paints what the stack shows, as on screen: the captions and charts that
    // are shown, with their shade, slopes and marker, the note on the dashed
    // lines and the readout, scaled into `target` (keeping its proportions).
    void paintStack(QPainter& painter, const QRectF& target) const;
    // Paints the captions and charts that are shown, with their overlays,
    // laid out afresh for the target's size rather than scaled: on a page the
    // texts keep their own size, as a reader holds paper closer than a screen.
    void paintPage(QPainter& painter, const QRectF& target) const;
    // The part of the stack that paintStack paints, in the stack's pixels.
    QRect pictureRegion() const;

signals:
    // A calculation is shown, by either of the two above.
    void calculationShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the lesson changed: the calculation shown, the view options, the
    // marker, the profit analysis.
    void showRecord();
    void showView();
    void showOptions();
    void updateScenes();
    // The marks of the solution drawn on the chart of this kind.
    std::vector<SolutionMark> solutionOn(ChartKind kind) const;
    void updateOverlays();
    void alignPlotAreas();
    QStringList readoutLine(int line) const;
    std::vector<int> readoutShown() const;
    void measureReadout();
    void fitReadout();
    void arrangeReadout(const std::vector<int>& shown, const std::vector<int>& columnWidths);
    void updateReadout();
    void setPinned(bool pinned);
    // Places every part by the one layout of the stack, and the note of
    // labels left out with it.
    void arrangeParts();
    void placeParts();
    // Whether the layout holds still: a run of live changes at the size and
    // the view it was placed for.
    bool holding() const;
    // The room the note of labels left out takes with `text`: two lines kept
    // for it while lines can be dragged, and no less than it had while holding.
    double noteRoom(const QString& text) const;
    // Names the labels left out; false when the note's room stays as it was.
    bool updateLeftOutNote();
    // A chart's layout or overlay changed: the note and what a screen reader
    // hears follow, once a change of the whole stack is over.
    void chartsChanged();
    void beginBatch();
    void endBatch();
    void describeCharts();
    void tellLeftOutLabels();
    void viewOptionToggled(bool Lesson::View::*option, bool on);
    void updateVerdict();
    void updatePartsNote();
    void copyTable();
    void copyPicture();
    void savePictureAs();

    QMenu* m_menu;
    // The readout's bands, scrolled by whole bands when the stack is too
    // low for all of them.
    QScrollArea* m_readoutScroll;
    QWidget* m_readoutPanel;
    // Every part, top to bottom, as the layout places them.
    std::vector<QWidget*> m_parts;
    // q, each series, then the four parts of the total: each a name over a value.
    std::vector<std::array<QLabel*, 2>> m_readout;
    // The widest text of each, over every quantity of the calculation, so
    // that the columns stay put while the marker moves.
    std::vector<int> m_readoutWidths;
    std::vector<int> m_arrangedShown;
    std::vector<int> m_arrangedColumns;

    LessonDocument* m_document;
    // What the parts were last placed for.
    struct ArrangedFor {
        QSize size;
        const Calculation* calculation = nullptr;
        std::optional<int> marker;
        Lesson::View view;
        friend bool operator==(const ArrangedFor&, const ArrangedFor&) = default;
    };
    ArrangedFor m_arrangedFor;
    // What the parts asked for when last placed, and the side margins of the
    // plots: during a run of live changes no part is given less, the readout
    // exactly as much (it scrolls rather than push the charts), and the
    // margins stay while the axis labels fit them.
    struct Held {
        QSize size;
        Lesson::View view;
        std::vector<double> heights;
        int left = 0;
        int right = 0;
    };
    Held m_held;
    bool m_linesDraggable = false;
    bool m_arranging = false;
    bool m_noteStale = false;
    int m_batchDepth = 0;
    bool m_chartsChanged = false;
    // The notes the stack has shown for what it was last placed for.
    QStringList m_notesSeen;
    // The profit analysis was turned off since the calculation shown was made:
    // its profit chart stays hidden until the next one.
    bool m_profitTurnedOff = false;
    // The view options drawn now, to tell what a change of them needs.
    Lesson::View m_shownView;
    // The solution drawn, the marks of every chart, as last set.
    std::vector<SolutionMark> m_solution;
    bool m_answersHidden = false;
};

} // namespace tallivo
