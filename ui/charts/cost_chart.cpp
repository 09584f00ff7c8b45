#include "ui/charts/cost_chart.h"

#include "ui/charts/scene_change.h"
#include "ui/common/design_scale.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

// Screen readers see a chart as a chart, with its name and description.
QAccessibleInterface* ChartAccessibility(const QString& className, QObject* object)
{
    if (className == QLatin1String("tallivo::CostChart") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
    return nullptr;
}

} // namespace

CostChart::CostChart(ChartKind kind, QWidget* parent)
    : QWidget(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&ChartAccessibility);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_scene.kind = kind;
    setFont(ChartFont());
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitLeastSize();
}

void CostChart::fitLeastSize()
{
    // Low enough to leave the others room, high enough for a plot that
    // still reads: two value labels apart beside it and the quantities under
    // it, in its font, so that Presentation's larger text keeps it readable.
    setMinimumSize(Twips(1500), std::max(Twips(900), fontMetrics().lineSpacing() * 9 / 2));
}

void CostChart::setScene(ChartScene scene)
{
    // A chart shows what it was made for, whatever the scene says.
    scene.kind = m_scene.kind;
    // The averages and the decision draw lines of their own from the same record.
    const bool same = DrawTheSame(m_scene, scene) && m_scene.averages == scene.averages
                   && m_scene.decision == scene.decision && m_scene.valueScale == scene.valueScale;
    m_scene = std::move(scene);
    if (!same) {
        invalidate();
        return;
    }
    // What is on screen stays; the layout is made again for the new record.
    m_painter.reset();
}

void CostChart::setOverlay(ChartOverlay overlay)
{
    const bool onlyTheMarker = overlay.guides == m_overlay.guides && overlay.shade == m_overlay.shade
                            && overlay.pinned == m_overlay.pinned;
    if (onlyTheMarker && overlay.marker == m_overlay.marker)
        return;
    if (onlyTheMarker && m_painter) {
        // Only the strips of the old and the new marker are painted again,
        // and the labels that make way for the marker, where they were and are.
        for (const std::optional<int>& marker : {m_overlay.marker, overlay.marker})
            if (marker)
                update(m_painter->markerStrip(*marker).toAlignedRect());
        const std::vector<ChartLabel> before = m_painter->labels(m_overlay);
        const std::vector<ChartLabel> after = m_painter->labels(overlay);
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (before[i].box != after[i].box)
                update((before[i].box.value_or(QRectF()) | after[i].box.value_or(QRectF())).toAlignedRect().adjusted(-1, -1, 1, 1));
    } else {
        update();
    }
    m_overlay = std::move(overlay);
}

void CostChart::setSideMargins(int left, int right)
{
    if (left == m_leftMargin && right == m_rightMargin)
        return;
    m_leftMargin = left;
    m_rightMargin = right;
    invalidate();
}

void CostChart::setLinesDraggable(bool on)
{
    m_linesDraggable = on;
    if (!on) {
        m_drag.reset();
        unsetCursor();
        letGoOfTheAxis();
    }
}

std::optional<DraggableLine> CostChart::lineAt(QPointF pointer) const
{
    if (!m_linesDraggable || !m_scene.calculation || m_scene.kind != ChartKind::UnitCost)
        return std::nullopt;
    // A little wider than the line itself, so that it is easy to take.
    const double reach = std::max(5.0, 2 * painter().dotRadius());
    return LineAt(*m_scene.calculation, painter().mapping(), pointer, reach);
}

void CostChart::showWhatCanBeTaken(QPointF pointer)
{
    const auto line = m_drag ? std::optional(m_drag->line) : lineAt(pointer);
    if (!line)
        unsetCursor();
    else if (*line == DraggableLine::ConstantPrice)
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(m_drag ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
}

void CostChart::dragTo(QPointF pointer, bool turning)
{
    turning = turning && m_drag->line == DraggableLine::Demand;
    if (turning != m_drag->turning)
        m_drag = Reanchored(*m_drag, m_dragPointer, turning);
    m_dragPointer = pointer;
    const auto moved = DragLine(*m_drag, pointer);
    if (!moved || moved->text == m_draggedText)
        return;
    m_draggedText = moved->text;
    emit lineDragged(moved->field, moved->text);
}

void CostChart::setLineScale(double scale)
{
    if (scale == m_lineScale)
        return;
    m_lineScale = scale;
    invalidate();
}

void CostChart::setStrongGrid(bool strong)
{
    if (strong == m_strongGrid)
        return;
    m_strongGrid = strong;
    invalidate();
}

ChartLook CostChart::look() const
{
    return {font(), palette(), m_lineScale, m_leftMargin, m_rightMargin, m_strongGrid};
}

const ChartPainter& CostChart::painter() const
{
    if (!m_painter) {
        ChartScene scene = m_scene;
        if (m_heldScale && !scene.valueScale)
            scene.valueScale = m_heldScale;
        m_painter.emplace(std::move(scene), look(), QSizeF(size()));
    }
    return *m_painter;
}

void CostChart::letGoOfTheAxis()
{
    if (!m_heldScale)
        return;
    m_heldScale.reset();
    // Fitted again to the line where it was let go, unless the teacher set the axis.
    if (!m_scene.valueScale)
        invalidate();
}

void CostChart::invalidate()
{
    m_painter.reset();
    m_pictureValid = false;
    update();
    emit layoutChanged();
}

void CostChart::paintEvent(QPaintEvent*)
{
    const QSize pixels = size() * devicePixelRatioF();
    if (m_picture.size() != pixels) {
        m_picture = QPixmap(pixels);
        m_picture.setDevicePixelRatio(devicePixelRatioF());
        m_pictureValid = false;
    }
    if (!m_pictureValid) {
        QPainter picture(&m_picture);
        painter().paint(picture);
        m_pictureValid = true;
    }
    QPainter on(this);
    on.drawPixmap(0, 0, m_picture);
    painter().paintOverlay(on, m_overlay);
    if (hasFocus()) {
        on.setRenderHint(QPainter::Antialiasing, false);
        on.setPen(QPen(palette().color(QPalette::Highlight), 2));
        on.setBrush(Qt::NoBrush);
        on.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CostChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    invalidate();
}

void CostChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag) {
        dragTo(event->position(), event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    showWhatCanBeTaken(event->position());
    // Over a line that can be taken, the pointer is about to take it, not to
    // read a quantity: the marker stays where the student last read.
    if (lineAt(event->position()))
        return;
    const ChartPainter& layout = painter();
    const QRectF area = layout.plotArea();
    const double x = event->position().x();
    if (!layout.isEmpty() && x >= area.left() - layout.dotRadius() && x <= area.right() + layout.dotRadius())
        emit markerPointed(layout.mapping().quantityAt(x));
}

void CostChart::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (const auto line = lineAt(event->position())) {
            setFocus(Qt::MouseFocusReason);
            m_drag = TakeLine(*m_scene.calculation, painter().mapping(), *line, event->position());
            m_heldScale = painter().valueScale();
            m_dragPointer = event->position();
            // Taking the line writes nothing: only a move does.
            const auto here = DragLine(*m_drag, m_dragPointer);
            m_draggedText = here ? here->text : QString();
            showWhatCanBeTaken(event->position());
            return;
        }
    }
    if (event->button() == Qt::LeftButton && !painter().isEmpty()) {
        setFocus(Qt::MouseFocusReason);
        emit markerPinned(painter().mapping().quantityAt(event->position().x()));
    }
    QWidget::mousePressEvent(event);
}

void CostChart::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag && event->button() == Qt::LeftButton) {
        m_drag.reset();
        // The axis fits the line where it was let go.
        letGoOfTheAxis();
        showWhatCanBeTaken(event->position());
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CostChart::mouseDoubleClickEvent(QMouseEvent* event)
{
    const ChartPainter& layout = painter();
    const QPointF at = event->position();
    // The value axis: its labels left of the plot, as high as the plot.
    if (event->button() == Qt::LeftButton && !layout.isEmpty() && at.x() < layout.plotArea().left()
        && at.y() >= layout.plotArea().top() - fontMetrics().height() && at.y() <= layout.plotArea().bottom() + fontMetrics().height()) {
        emit valueAxisFitted();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void CostChart::wheelEvent(QWheelEvent* event)
{
    const ChartPainter& layout = painter();
    if (!event->modifiers().testFlag(Qt::ControlModifier) || layout.isEmpty() || m_drag) {
        QWidget::wheelEvent(event);
        return;
    }
    event->accept();
    // A notch of the wheel forward brings the values a fifth closer; back, as far again.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0)
        return;
    const ValueScale& scale = layout.valueScale();
    const double value = layout.mapping().value(std::clamp(event->position().y(), layout.plotArea().top(), layout.plotArea().bottom()));
    const auto [low, high] = ZoomedRange(scale.low, scale.high, value, std::pow(0.8, notches));
    emit valueAxisZoomed(ValueRange{low, high});
}

void CostChart::keyPressEvent(QKeyEvent* event)
{
    const std::optional<int> marker = m_overlay.marker;
    const auto request = [&](int quantity) {
        if (m_scene.calculation)
            emit markerRequested(quantity);
    };
    switch (event->key()) {
    case Qt::Key_Left:
        request(marker ? *marker - 1 : 0);
        break;
    case Qt::Key_Right:
        request(marker ? *marker + 1 : 0);
        break;
    case Qt::Key_Home:
        request(0);
        break;
    case Qt::Key_End:
        request(m_scene.calculation ? m_scene.calculation->capacity() : 0);
        break;
    case Qt::Key_Escape:
        // Only a pinned marker takes Esc; otherwise it goes on to the window.
        if (m_overlay.pinned) {
            emit pinReleased();
            break;
        }
        QWidget::keyPressEvent(event);
        break;
    case Qt::Key_F10:
        // Shift+F10 opens the context menu, as the Menu key does.
        if (event->modifiers() == Qt::ShiftModifier) {
            emit contextMenuRequested(mapToGlobal(rect().center()));
            break;
        }
        QWidget::keyPressEvent(event);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void CostChart::contextMenuEvent(QContextMenuEvent* event)
{
    // From the keyboard the menu opens in the middle of the chart.
    const QPoint position =
        event->reason() == QContextMenuEvent::Keyboard ? mapToGlobal(rect().center()) : event->globalPos();
    emit contextMenuRequested(position);
}

void CostChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void CostChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CostChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new palette or font draws the chart again.
    if (event->type() == QEvent::FontChange)
        fitLeastSize();
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        invalidate();
}

} // namespace tallivo
