#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

class QFont;
class QString;

namespace tallivo {

// One part of the chart stack, top to bottom: a text (a caption, the verdict,
// the readout, a note) as high as it needs at the stack's width, or a chart,
// which shares what the texts leave.
struct StackPart {
    enum class Kind { Text, Chart };
    Kind kind = Kind::Text;
    // Shown, or hidden; a hidden part that keeps its room still takes it.
    bool shown = true;
    bool keepsRoom = false;
    // A text's height at the width (TextHeight); a chart's is given by the layout.
    double height = 0;
};

struct StackGeometry {
    // One per part, in order; empty for a hidden part without room.
    std::vector<QRectF> rects;
    // The height below which a text would be cut: every text and spacing, and
    // the charts at their least.
    double minimumHeight = 0;
};

// The one layout of the stack, for the screen, a picture of it and a page:
// the parts one above the other across the whole width, `spacing` between two
// that take room, the charts sharing the height the texts leave equally and
// never lower than `minimumChartHeight`.
StackGeometry LayOutStack(const std::vector<StackPart>& parts, QSizeF size, double spacing,
                          double minimumChartHeight = 0);

// The height of a text in a font at a width, wrapped at words or on one line.
double TextHeight(const QFont& font, const QString& text, double width, bool wrap);

} // namespace tallivo
