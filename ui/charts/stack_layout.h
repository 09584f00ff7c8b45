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
    // A text that scrolls (the readout) may be given less than its height,
    // down to `least`, in whole steps of `step` (its bands), so that what it
    // shows is never cut; 0 for a text that is always given its height.
    double least = 0;
    double step = 0;
    // The part of the whole height a chart keeps, while the height allows,
    // before a scrolling text is given more than its least and before the
    // other charts grow past their least (the chart a lesson is about).
    double share = 0;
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
// that take room. The height goes first to the texts, each chart its
// `minimumChartHeight` and a scrolling text its least; then a chart its
// share; then a scrolling text the rest of its height; what is left raises
// the lowest charts first, so that charts without a share end up equal.
StackGeometry LayOutStack(const std::vector<StackPart>& parts, QSizeF size, double spacing,
                          double minimumChartHeight = 0);

// The height of a text in a font at a width, wrapped at words or on one line.
double TextHeight(const QFont& font, const QString& text, double width, bool wrap);

} // namespace tallivo
