#include "ui/charts/groove_keeping_scroll_bar.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace tallivo {

GrooveKeepingScrollBar::GrooveKeepingScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
{
}

void GrooveKeepingScrollBar::paintEvent(QPaintEvent* event)
{
    // A hovered or pressed part takes the style's own look, which only the
    // scroll bar's own painting knows.
    // At either end the slider meets an arrow, and which is painted over
    // the other is the style's.
    if (underMouse() || isSliderDown() || QApplication::mouseButtons() != Qt::NoButton || sliderPosition() <= minimum()
        || sliderPosition() >= maximum()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.activeSubControls = QStyle::SC_None;
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("%1 %2 %3x%4 %5 %6")
                            .arg(quintptr(style()))
                            .arg(palette().cacheKey())
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(int(option.state));
    if (key != m_grooveKey) {
        m_groove = QPixmap(size() * ratio);
        m_groove.setDevicePixelRatio(ratio);
        m_groove.fill(Qt::transparent);
        QPainter groove(&m_groove);
        option.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SubControls(QStyle::SC_ScrollBarSlider);
        style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &groove, this);
        m_grooveKey = key;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_groove);
    option.subControls = QStyle::SC_ScrollBarSlider;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

} // namespace tallivo
