#include "ui/common/design_scale.h"

#include <QEvent>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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

namespace {

// A least size that grows while the window manager is still maximizing a
// window (a lesson laid out as it opens) makes Qt resize the window to it,
// which the window manager takes for leaving the maximized state. In a
// window's first moments, at its least size, that is not the user's doing, so
// the window is maximized again.
class KeepMaximizedAtFirst : public QObject {
public:
    explicit KeepMaximizedAtFirst(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
        QTimer::singleShot(2000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        constexpr Qt::WindowStates Kept = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
        if (event->type() == QEvent::WindowStateChange && m_tries < 3) {
            QPointer window = static_cast<QWidget*>(watched);
            // Qt grew it to its least size; a user's restoring gives it another.
            const bool grownToLeast = window->width() == window->minimumWidth() || window->height() == window->minimumHeight();
            if (!(window->windowState() & Kept) && grownToLeast) {
                ++m_tries;
                QTimer::singleShot(0, window, [window] {
                    if (window)
                        window->showMaximized();
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    int m_tries = 0;
};

} // namespace

void ShowMaximized(QWidget* window, const QRect& designTwips)
{
    QRect normal = TwipsRect(designTwips);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        normal.translate(screen->availableGeometry().topLeft());
    // The design position is the frame's, the design size the window's own.
    window->resize(normal.size());
    window->move(normal.topLeft());
    new KeepMaximizedAtFirst(window);
    window->showMaximized();
    // Without a window manager nothing maximizes it (and a lesson's least
    // size may have grown it past the screen's edge): it is given the screen.
    // A frame the window manager drew is left to it, whatever its margins.
    QTimer::singleShot(1000, window, [window] {
        const QScreen* screen = window->screen();
        if (!screen || !window->isMaximized())
            return;
        const QRect room = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        if (size.width() < room.width() * 9 / 10 || size.height() < room.height() * 9 / 10
            || !room.contains(window->frameGeometry()))
            window->setGeometry(room);
    });
}

} // namespace tallivo
