#pragma once

#include "model/calculation.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;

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
    explicit ChartStack(QWidget* parent = nullptr);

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
    const std::shared_ptr<const Calculation>& calculation() const { return m_calculation; }
    // The calculation drawn dashed under this one while comparing, or none.
    const std::shared_ptr<const Calculation>& compared() const { return m_compared; }

    // Moves the marker of all three charts; a quantity outside 0 .. capacity
    // is brought to the nearer end.
    void setMarker(std::optional<int> quantity);
    std::optional<int> marker() const { return m_marker; }
    // A click pins the marker: the pointer no longer moves it, the keys and
    // another click still do. Esc releases it.
    bool markerPinned() const { return m_pinned; }
    // Each name in the readout and the value under it.
    QStringList readoutNames() const { return readoutLine(0); }
    QStringList readoutValues() const { return readoutLine(1); }
    // For a projector at the back of a room: every line and dot twice as
    // thick and a stronger grid.
    void setPresentation(bool on);
    // Whether the price line of the middle chart can be taken with the mouse.
    void setLinesDraggable(bool on);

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
    void showRecord(std::shared_ptr<const Calculation> calculation, std::shared_ptr<const Calculation> compared);
    std::optional<int> inRange(std::optional<int> quantity) const;
    void updateScenes();
    void updateOverlays();
    void alignPlotAreas();
    QStringList readoutLine(int line) const;
    std::vector<int> readoutShown() const;
    void measureReadout();
    void fitReadout();
    void arrangeReadout(const std::vector<int>& shown, const std::vector<int>& columnWidths);
    void updateReadout();
    void setPinned(bool pinned);
    void keepRoomForTexts();
    void describeCharts();
    void tellLeftOutLabels();
    void compareToggled(bool on);
    void costByInputToggled(bool on);
    void averagesToggled(bool on);
    void decisionToggled(bool on);
    void updateVerdict();
    void updatePartsNote();
    void copyTable();
    void copyPicture();
    void savePictureAs();

    QMenu* m_menu;
    QWidget* m_readoutPanel;
    // q, each series, then the four parts of the total: each a name over a value.
    std::vector<std::array<QLabel*, 2>> m_readout;
    // The widest text of each, over every quantity of the calculation, so
    // that the columns stay put while the marker moves.
    std::vector<int> m_readoutWidths;
    std::vector<int> m_arrangedShown;
    std::vector<int> m_arrangedColumns;

    std::shared_ptr<const Calculation> m_calculation;
    std::shared_ptr<const Calculation> m_compared;
    bool m_liveRun = false;
    std::optional<int> m_marker;
    bool m_pinned = false;
};

} // namespace tallivo
