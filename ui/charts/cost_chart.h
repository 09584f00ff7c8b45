#pragma once

#include "ui/charts/chart_painter.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tallivo {

// One chart of the stack on screen. It holds what to draw (its scene and its
// overlay, both from the stack) and a picture of the scene, over which the
// overlay is painted without drawing the series again; ChartPainter does the
// drawing. It turns the pointer and the keys into requests for a marker, and
// tells screen readers it is a chart.
class CostChart : public QWidget {
    Q_OBJECT

public:
    explicit CostChart(ChartKind kind, QWidget* parent = nullptr);

    ChartKind kind() const { return m_scene.kind; }
    void setScene(ChartScene scene);
    const ChartScene& scene() const { return m_scene; }
    void setOverlay(ChartOverlay overlay);
    const ChartOverlay& overlay() const { return m_overlay; }
    void setSideMargins(int left, int right);
    // Thicker lines for a class: 1 by default.
    void setLineScale(double scale);
    void setStrongGrid(bool strong);

    // How the chart is drawn at its present size: its layout and its layers.
    const ChartPainter& painter() const;
    ChartLook look() const;

signals:
    // The student points at a quantity, clicks one to pin the marker there,
    // or steps to one with the keys; it may lie outside the calculation's
    // range, which the stack clamps. Esc on a pinned marker releases it.
    void markerPointed(int quantity);
    void markerPinned(int quantity);
    void markerRequested(int quantity);
    void pinReleased();
    void contextMenuRequested(const QPoint& globalPosition);
    // The scene, the size or the look changed: so may the layout, and which
    // labels have room.
    void layoutChanged();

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
    void invalidate();

    ChartScene m_scene;
    ChartOverlay m_overlay;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    double m_lineScale = 1;
    bool m_strongGrid = false;

    // The layout for the present size and the scene drawn into the picture;
    // both are made again after any change to the scene, the size or the look.
    mutable std::optional<ChartPainter> m_painter;
    QPixmap m_picture;
    bool m_pictureValid = false;
};

} // namespace tallivo
