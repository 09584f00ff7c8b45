#pragma once

#include "model/cost_tables.h"
#include "ui/charts/chart_scales.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace tallivo {

// A labelled dot that the chart keeps after a calculation.
struct ChartMark {
    int row = 0; // grid row, from 0
    int series = 1;
    QString label;
};

// A line through the plot in data coordinates (quantity, value), drawn with
// the marker and labelled at its far end.
struct ChartGuide {
    QPointF from;
    QPointF to;
    QColor colour;
    QString label;
};

// A shaded rectangle in data coordinates, with its label.
struct ChartShade {
    QRectF area;
    QColor colour;
    QString label;
};

// One line chart of a grid: one data row per grid row, one series per grid
// series, blank cells drawn as gaps and values without a neighbour as points.
// It keeps its own copy of the grid for read-back. What it draws is reduced to
// a few points per pixel column and kept as a picture, over which the
// quantity marker is painted without drawing the series again. Rows are
// numbered from 1 in the interface, as in the grid's labels.
class CostChart : public QWidget {
    Q_OBJECT

public:
    explicit CostChart(QWidget* parent = nullptr);

    // Replaces everything the chart shows; every row label becomes empty.
    void setData(const CostGrid& grid);
    void setRowLabel(int row, const QString& label);

    int rowCount() const { return m_grid.rowCount(); }
    int seriesCount() const { return m_grid.seriesCount(); }
    std::optional<double> cell(int row, int series) const { return m_grid.cell(row - 1, series); }
    QString rowLabel(int row) const;
    const CostGrid& grid() const { return m_grid; }

    // The largest quantity the marker can stand on (the last labelled row), or -1.
    int lastQuantity() const { return m_grid.rowCount() - 2; }
    void setMarker(std::optional<int> quantity);
    std::optional<int> marker() const { return m_marker; }
    void setMarks(std::vector<ChartMark> marks);
    const std::vector<ChartMark>& marks() const { return m_marks; }

    // Drawn over the chart with the marker, so they follow it at no cost.
    void setGuides(std::vector<ChartGuide> guides, std::optional<ChartShade> shade);
    const std::vector<ChartGuide>& guides() const { return m_guides; }
    const std::optional<ChartShade>& shade() const { return m_shade; }

    // The grid before the last setData, drawn as thin dashed lines under the
    // new one while comparing.
    void setComparing(bool comparing);
    bool comparing() const { return m_comparing && m_previous.rowCount() > 0; }
    const CostGrid& previous() const { return m_previous; }

    // Stacked, lightly filled bands under the first series: the parts of a
    // total, one series each, bottom to top. An empty grid draws none.
    void setBands(const CostGrid& parts);
    bool showsBands() const { return m_bands.rowCount() > 0; }

    // What is drawn, for tests: the plot area, the axes' labels and the
    // points of each series after the reduction.
    QRectF plotArea() const;
    QStringList quantityTicks() const;
    QStringList valueTicks() const;
    const ValueScale& valueScale() const { return m_scale; }
    int drawnPointCount(int series) const;
    int isolatedPointCount(int series) const;
    static QColor SeriesColour(int series);
    // Each series has its own line style and point shape besides its colour:
    // solid and round, dashed and square, dotted and triangular, dash-dot and
    // diamond, so that no reader depends on telling the colours apart.
    static Qt::PenStyle SeriesLineStyle(int series);

    // Short names drawn at the right-hand end of each series, in its colour.
    void setSeriesNames(QStringList names);
    const QStringList& seriesNames() const { return m_seriesNames; }
    // Where each end label was drawn, in pixels, for tests.
    std::vector<QRectF> endLabelBoxes() const;

    // The room the value labels need on the left, and the series' names and
    // the last quantity on the right; stacked charts all take the largest, so
    // that their plot areas share their left and right edges.
    int valueLabelRoom() const;
    int rightRoom() const;
    void setSideMargins(int left, int right);

    // Draws the whole chart, without the marker, for a picture of it.
    void paintChart(QPainter& painter) const;

signals:
    // The student points at, clicks, or steps to a quantity.
    void markerRequested(int quantity);
    void contextMenuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    PlotMapping mapping() const;
    std::vector<int> tickRows(const PlotMapping& map) const;
    QRect markerBand(int quantity) const;
    void invalidate();
    void requestMarker(int quantity);

    void fitScale();

    CostGrid m_grid;
    CostGrid m_previous;
    CostGrid m_bands;
    bool m_comparing = false;
    std::vector<ChartGuide> m_guides;
    std::optional<ChartShade> m_shade;
    std::vector<QString> m_labels;
    QStringList m_seriesNames;
    ValueScale m_scale;
    std::vector<ChartMark> m_marks;
    std::optional<int> m_marker;
    int m_leftMargin = 0;
    int m_rightMargin = 0;

    // The rendered chart, and what it drew, for tests.
    mutable QPixmap m_picture;
    mutable bool m_pictureValid = false;
    mutable std::vector<int> m_drawnPoints;
    mutable std::vector<int> m_isolatedPoints;
    bool m_updatePending = false;
};

} // namespace tallivo
