#pragma once

#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

namespace tallivo {

// The windows were designed for a 1024 × 768 screen; on a larger one every
// font and design distance grows with the screen's height, so that a class can
// read it from the back of the room.
double DesignScale();

// The desktop's own font size, taken at start-up before the program sets its
// fonts: a larger one makes every font of the program larger in proportion
// to the usual 9 points, and a smaller one leaves the design sizes.
void SetSystemFontSize(double points);

// Every font of the program is this much larger than its design size
// (1 as designed, larger for a projector); see SetPresentation.
void SetFontEnlargement(double factor);
double FontEnlargement();

// How much larger than its design size every font is now: the desktop's font
// and the enlargement together (1 as designed).
double FontGrowth();

// A font of the named family at the design size, scaled with the screen and
// the desktop's font; where the family is missing, the metric-compatible
// Liberation family stands in.
QFont DesignFont(const QStringList& families, double points, bool bold = true, bool italic = false);

inline QFont SansFont(double points = 8.25, bool bold = true, bool italic = false)
{
    return DesignFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")},
                      points, bold, italic);
}

inline QFont SerifFont(double points = 8.25, bool bold = true)
{
    return DesignFont({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")}, points, bold);
}

// The one font of every chart's text.
inline QFont ChartFont()
{
    return SansFont(8.25, false);
}

// Twips (1/1,440 inch, 15 to a pixel at 96 dpi) to scaled pixels.
int Twips(int twips);

// Twips for a control that shows text in `font`: as Twips, and larger in
// proportion where the font is larger than the design's 8.25 points (a larger
// desktop font), so that the control keeps room for its text.
int FontTwips(int twips, const QFont& font);

// A design rectangle in twips (left, top, width, height) to scaled pixels.
QRect TwipsRect(const QRect& twips);

// Opens a window maximized. Restored, it takes its design size at its design
// position (in twips), scaled like the fonts.
void ShowMaximized(QWidget* window, const QRect& designTwips);

} // namespace tallivo
