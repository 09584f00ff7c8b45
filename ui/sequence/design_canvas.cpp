#include "ui/sequence/design_canvas.h"

#include "ui/common/design_scale.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace tallivo {

DesignCanvas::DesignCanvas(QWidget* window)
    : QWidget(window)
{
    auto* layout = new QGridLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this, 0, 0, Qt::AlignCenter);
}

void DesignCanvas::place(QWidget* child, int left, int top, int width, int height)
{
    child->setParent(this);
    child->setGeometry(Twips(left), Twips(top), Twips(width), Twips(height));
    m_extent = m_extent.expandedTo(QSize(Twips(left + width), Twips(top + height)));
    setFixedSize(m_extent);
}

DesignPicture::DesignPicture(const QString& resource, QWidget* parent)
    : QWidget(parent)
    , m_renderer(new QSvgRenderer(resource, this))
{
    m_renderer->setAspectRatioMode(Qt::KeepAspectRatio);
}

void DesignPicture::setFramed(const QColor& background)
{
    m_framed = true;
    m_background = background;
    update();
}

void DesignPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (m_framed) {
        painter.fillRect(rect(), m_background);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        box = rect().adjusted(1, 1, -1, -1);
    }
    m_renderer->render(&painter, box);
}

QLabel* MakeDesignLabel(const char* name, const QString& text, const QFont& font, const QColor& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

} // namespace tallivo
