#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QSvgRenderer;

namespace tallivo {

// A window's design arrangement: children placed at their design positions in
// twips, scaled with the screen; the window keeps the whole arrangement centred.
class DesignCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DesignCanvas(QWidget* window);

    // Places a child at (left, top) with the given size, all in twips.
    void place(QWidget* child, int left, int top, int width, int height);
    QSize sizeHint() const override { return m_extent; }
    QSize minimumSizeHint() const override { return m_extent; }

private:
    QSize m_extent;
};

// A picture drawn from one of the program's SVG resources, fitted to its box.
class DesignPicture : public QWidget {
    Q_OBJECT

public:
    DesignPicture(const QString& resource, QWidget* parent);

    // A one-pixel border around a filled background, as behind the title logo.
    void setFramed(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* m_renderer;
    bool m_framed = false;
    QColor m_background;
};

// A word-wrapped caption of the sequence windows. Like the canvas and the
// pictures it leaves clicks to its window.
QLabel* MakeDesignLabel(const char* name, const QString& text, const QFont& font, const QColor& colour, QWidget* parent);

} // namespace tallivo
