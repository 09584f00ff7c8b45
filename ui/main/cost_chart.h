#pragma once

#include "model/cost_tables.h"

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

class QChart;
class QChartView;
class QCategoryAxis;
class QLineSeries;
class QValueAxis;

namespace tallivo {

// One line chart of a grid: one data row per grid row, one series per grid
// series, blank cells drawn as gaps. It keeps the whole grid for read-back;
// what is drawn is reduced to a few points per pixel column, so a large grid
// costs no more to draw than the screen has pixels. Rows are numbered from 1.
class CostChart : public QWidget {
    Q_OBJECT

public:
    explicit CostChart(QWidget* parent = nullptr);

    // Replaces everything the chart shows; every row label becomes empty.
    void setData(const CostGrid& grid);
    void setRowLabel(int row, const QString& label);

    int rowCount() const { return m_rowCount; }
    int seriesCount() const { return m_seriesCount; }
    std::optional<double> cell(int row, int series) const;
    QString rowLabel(int row) const;
    // The points handed to Qt Charts for one series, for tests of what is drawn.
    int drawnPointCount(int series) const;
    QRectF plotArea() const;
    // The labels of the quantity axis's ticks, left to right.
    QStringList quantityTicks() const;

    // Moves the plot areas of charts stacked one above the other to a common
    // left edge, so that one quantity stands at the same place in each.
    static void AlignPlotAreas(std::initializer_list<CostChart*> charts);

signals:
    // The plot area has moved or changed size.
    void plotAreaChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void scheduleAxisUpdate();
    void updateQuantityAxis();

    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QCategoryAxis* m_quantityAxis = nullptr;
    QValueAxis* m_valueAxis = nullptr;
    std::vector<QLineSeries*> m_series;

    int m_rowCount = 0;
    int m_seriesCount = 0;
    std::vector<double> m_cells; // row-major, NaN for a blank
    std::vector<QString> m_labels;
    int m_drawnWidth = -1;
    int m_alignmentMargin = 0;
    bool m_axisUpdatePending = false;
    bool m_settingData = false;
};

} // namespace tallivo
