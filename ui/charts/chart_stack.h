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
// hides its charts from that record alone. A hidden chart keeps its room, and
// the three plot areas share their left and right edges, so that one quantity
// stands at one place in all three.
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
    const std::shared_ptr<const Calculation>& calculation() const { return m_calculation; }
    // The calculation drawn dashed under this one while comparing, or none.
    const std::shared_ptr<const Calculation>& compared() const { return m_compared; }

    // Moves the marker of all three charts; a quantity outside 0 .. capacity
    // is brought to the nearer end.
    void setMarker(std::optional<int> quantity);
    std::optional<int> marker() const { return m_marker; }
    // Each name in the readout and the value under it.
    QStringList readoutNames() const { return readoutLine(0); }
    QStringList readoutValues() const { return readoutLine(1); }
    // Every line and dot of the charts this much thicker: 1 on a desk.
    void setLineScale(double scale);

    QMenu* contextMenu() const { return m_menu; }
    QAction* copyTableAction;
    QAction* copyPictureAction;
    QAction* savePictureAction;
    QAction* compareAction = nullptr;
    QAction* costByInputAction = nullptr;
    // Says what the dashed lines are, while they are drawn.
    QLabel* compareNote;
    // Names the key points whose labels have no room on their charts.
    QLabel* keyPointNote;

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
    // The part of the stack that paintStack paints, in the stack's pixels.
    QRect pictureRegion() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<int> inRange(std::optional<int> quantity) const;
    void updateScenes();
    void updateOverlays();
    void alignPlotAreas();
    QStringList readoutLine(int line) const;
    int readoutShown() const;
    void fitReadout();
    void arrangeReadout(int columns);
    void updateReadout();
    void describeCharts();
    void tellLeftOutLabels();
    void compareToggled(bool on);
    void costByInputToggled(bool on);
    void tellWhyTheSplitIsMissing();
    void copyTable();
    void copyPicture();
    void savePictureAs();

    QMenu* m_menu;
    QWidget* m_readoutPanel;
    int m_readoutColumns = 0;
    int m_readoutShown = 0;
    // q, each series, then the four parts of the total: each a name over a value.
    std::vector<std::array<QLabel*, 2>> m_readout;

    std::shared_ptr<const Calculation> m_calculation;
    std::shared_ptr<const Calculation> m_compared;
    std::optional<int> m_marker;
};

} // namespace tallivo
