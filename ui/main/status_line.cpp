#include "ui/main/status_line.h"

#include <QEvent>

#include <algorithm>

namespace tallivo {

StatusLine::StatusLine(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // The line takes the width it is given rather than widen the window.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(1);
    keepOneLine();
}

void StatusLine::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    setToolTip(message);
    setAccessibleName(message);
    fit();
}

void StatusLine::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void StatusLine::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        keepOneLine();
        fit();
    }
}

void StatusLine::keepOneLine()
{
    // One line high whether or not it says anything, so that the charts
    // above do not move when a sentence comes or goes.
    setFixedHeight(fontMetrics().height() + 4);
}

void StatusLine::fit()
{
    setText(fontMetrics().elidedText(m_message, Qt::ElideRight, std::max(1, contentsRect().width())));
}

} // namespace tallivo
