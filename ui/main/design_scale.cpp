/*
 * Scales design sizes to the primary screen; the scale is read at each call, so sizes already
 * handed out stay as they were.
 */
#include "ui/main/design_scale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tallivo {

double DesignScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    // An available height of 1152 gives 1.5; below 768 it stays 1.
    return std::clamp(screen->availableGeometry().height() / 768.0, 1.0, 3.0);
}

QFont DesignFont(const QStringList& families, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points * DesignScale());
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int Twips(int twips)
{
    // At scale 1.5, 120 twips give 8 * 1.5 = 12 pixels.
    return int(std::lround(twips / 15.0 * DesignScale()));
}

void ShowMaximized(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
}

} // namespace tallivo
