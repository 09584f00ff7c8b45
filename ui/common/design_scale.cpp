#include "ui/common/design_scale.h"

#include <QFontInfo>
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
    return std::clamp(screen->availableGeometry().height() / 768.0, 1.0, 3.0);
}

namespace {

double systemFontScale = 1.0;
double fontEnlargement = 1.0;

} // namespace

void SetSystemFontSize(double points)
{
    systemFontScale = std::clamp(points / 9.0, 1.0, 3.0);
}

void SetFontEnlargement(double factor)
{
    fontEnlargement = factor;
}

double FontEnlargement()
{
    return fontEnlargement;
}

double FontGrowth()
{
    return systemFontScale * fontEnlargement;
}

QFont DesignFont(const QStringList& families, double points, bool bold, bool italic)
{
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(points * DesignScale() * systemFontScale * fontEnlargement);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int Twips(int twips)
{
    return int(std::lround(twips / 15.0 * DesignScale()));
}

int FontTwips(int twips, const QFont& font)
{
    // The design measured its distances against text of 8.25 points at 96 dots per inch.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dotsPerInch = screen ? screen->logicalDotsPerInchY() : 96.0;
    // The size asked for, not the one the font system rounded it to, so that
    // the design fonts keep the design distances.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    const double fontScale = points / 8.25 * dotsPerInch / 96.0;
    return std::max(Twips(twips), int(std::lround(twips / 15.0 * fontScale)));
}

QRect TwipsRect(const QRect& twips)
{
    return QRect(Twips(twips.left()), Twips(twips.top()), Twips(twips.width()), Twips(twips.height()));
}

void ShowMaximized(QWidget* window, const QRect& designTwips)
{
    QRect normal = TwipsRect(designTwips);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        normal.translate(screen->availableGeometry().topLeft());
    // The design position is the frame's, the design size the window's own.
    window->resize(normal.size());
    window->move(normal.topLeft());
    window->showMaximized();
}

} // namespace tallivo
