#include "ui/charts/stack_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace tallivo {

StackGeometry LayOutStack(const std::vector<StackPart>& parts, QSizeF size, double spacing,
                          double minimumChartHeight)
{
    StackGeometry geometry;
    geometry.rects.resize(parts.size());
    int taking = 0;
    int charts = 0;
    double texts = 0;
    for (const StackPart& part : parts) {
        if (!part.shown && !part.keepsRoom)
            continue;
        ++taking;
        if (part.kind == StackPart::Kind::Chart)
            ++charts;
        else
            texts += part.height;
    }
    const double spacings = taking > 1 ? spacing * (taking - 1) : 0;
    geometry.minimumHeight = texts + spacings + charts * minimumChartHeight;
    // Whole pixels shared out so that the charts together fill what is left.
    const double left = std::max(0.0, size.height() - texts - spacings);
    const double share = charts > 0 ? std::max(minimumChartHeight, std::floor(left / charts)) : 0;
    double extra = charts > 0 ? std::max(0.0, left - share * charts) : 0;
    double y = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StackPart& part = parts[i];
        if (!part.shown && !part.keepsRoom)
            continue;
        double height = part.height;
        if (part.kind == StackPart::Kind::Chart) {
            const double one = std::min(1.0, extra);
            height = share + one;
            extra -= one;
        }
        if (part.shown)
            geometry.rects[i] = QRectF(0, y, size.width(), height);
        y += height + spacing;
    }
    return geometry;
}

double TextHeight(const QFont& font, const QString& text, double width, bool wrap)
{
    const QFontMetricsF metrics(font);
    if (!wrap)
        return std::ceil(metrics.height());
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), Qt::AlignLeft | Qt::TextWordWrap, text);
    return std::ceil(std::max(box.height(), metrics.height()));
}

} // namespace tallivo
