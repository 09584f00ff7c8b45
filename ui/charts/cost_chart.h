#pragma once

#include "model/lesson_file.h"
#include "ui/charts/chart_painter.h"
#include "ui/charts/line_drag.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

namespace tallivo {

// One chart of the stack on screen. It holds what to draw (its scene and its
// overlay, both from the stack) and a picture of the scene, over which the
// overlay is painted without drawing the series again; ChartPainter does the
// drawing. It turns the pointer and the keys into requests for a marker, and
// tells screen readers it is a chart.
//
// While lines may be dragged, the price line (a constant price or a linear
// demand) can be taken with the left button: the pointer shows it over the
// line, and each move asks for the text of the field the line stands for.
// Shift turns a demand about its intercept. A press on the line takes it and
// does not pin the marker. While the line is held, the marker stays where it
// was (where the pointer took the line, or where it is pinned), so that the
// readout and the profit rectangle there show what the move does; once the
// line is let go, an unpinned marker follows the pointer again. The value
// axis stays as it was when the line was taken until it is let go, so that
// the line stays under the pointer.
//
// Ctrl and the wheel zoom the value axis about the pointer; a double-click
// on the value axis's labels asks for the fitted axis again.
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
    // Whether the price line can be taken with the mouse; off by default.
    void setLinesDraggable(bool on);
    bool isDraggingLine() const { return m_drag.has_value(); }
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
    // A taken line moved: `text` is what `field` now holds for it.
    void lineDragged(tallivo::Field field, const QString& text);
    // The scene, the size or the look changed: so may the layout, and which
    // labels have room.
    void layoutChanged();
    // The value axis zoomed to `range`, or asked to fit itself again.
    void valueAxisZoomed(const tallivo::ValueRange& range);
    void valueAxisFitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitLeastSize();
    void invalidate();
    std::optional<DraggableLine> lineAt(QPointF pointer) const;
    void dragTo(QPointF pointer, bool turning);
    void showWhatCanBeTaken(QPointF pointer);
    // The line let go: the axis fits itself again.
    void letGoOfTheAxis();

    ChartScene m_scene;
    ChartOverlay m_overlay;
    int m_leftMargin = 0;
    int m_rightMargin = 0;
    double m_lineScale = 1;
    bool m_linesDraggable = false;
    std::optional<LineDrag> m_drag;
    // Where the pointer was at the last move of the drag, and what it wrote.
    QPointF m_dragPointer;
    QString m_draggedText;
    // The value axis at the press, held while the line is dragged.
    std::optional<ValueScale> m_heldScale;
    bool m_strongGrid = false;

    // The layout for the present size and the scene drawn into the picture;
    // both are made again after any change to the scene, the size or the look.
    mutable std::optional<ChartPainter> m_painter;
    QPixmap m_picture;
    bool m_pictureValid = false;
};

} // namespace tallivo
