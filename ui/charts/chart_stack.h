#pragma once

#include "model/key_points.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QMenu;

namespace tallivo {

class CostChart;

// The three charts of the main window, one above the other with their
// captions, sharing one quantity marker and one readout of the values there.
// A hidden chart keeps its room, and the three plot areas share one left edge,
// so that one quantity stands at one place in all three.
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

    // The last steps of a calculation, once the charts hold its grids: the key
    // points to mark, and what the calculation was made from. The inputs tell
    // whether the price is a constant (a double) or on the linear demand (exact
    // to four decimals), and give the total cost split by input (see
    // CostByInput) while that is asked for.
    void setKeyPoints(const KeyPoints& points);
    void setCalculationInputs(const CalculationInputs& inputs);

    void setMarker(std::optional<int> quantity);
    std::optional<int> marker() const { return m_marker; }
    // Each name in the readout and the value under it.
    QStringList readoutNames() const { return readoutLine(0); }
    QStringList readoutValues() const { return readoutLine(1); }

    QMenu* contextMenu() const { return m_menu; }
    QAction* copyTableAction;
    QAction* copyPictureAction;
    QAction* savePictureAction;
    QAction* compareAction = nullptr;
    QAction* costByInputAction = nullptr;
    // Says what the dashed lines are, while they are drawn.
    QLabel* compareNote;

    // What the context menu's items put out.
    QString tableText() const;
    QImage picture() const;
    // Writes the picture as PNG or SVG by the name's extension; a failure is
    // told to the student and leaves no file behind.
    bool savePicture(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void alignPlotAreas();
    QStringList readoutLine(int line) const;
    int readoutShown() const;
    void fitReadout();
    void arrangeReadout(int columns);
    void updateGuides();
    void describeCharts();
    void compareToggled(bool on);
    void costByInputToggled();
    void updateReadout();
    void paintPicture(QPainter& painter, const QRect& region) const;
    QRect pictureRegion() const;
    void copyTable();
    void copyPicture();
    void savePictureAs();

    QMenu* m_menu;
    QWidget* m_readoutPanel;
    int m_readoutColumns = 0;
    int m_readoutShown = 0;
    // q, total, average, marginal, price, marginal revenue, profit, then the
    // four parts of the total.
    static constexpr int ReadoutColumns = 11;
    QLabel* m_readout[ReadoutColumns][2];
    void splitCostByInput();

    std::optional<CalculationInputs> m_inputs;
    CostGrid m_parts;
    std::optional<int> m_marker;
    std::optional<int> m_highestProfit;
};

} // namespace tallivo
