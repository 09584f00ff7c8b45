#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace tallivo {

// The windows were designed for a 1024 × 768 screen; on a larger one every
// font and design distance grows with the screen's height, so that a class can
// read it from the back of the room.
double DesignScale();

// A font of the named family at the design size, scaled; where the family is
// missing, the metric-compatible Liberation family stands in.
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

// Opens a window maximized; without a window manager (a bare X server) the
// window is also given the whole available screen, which is what maximized means.
void ShowMaximized(QWidget* window);

} // namespace tallivo
