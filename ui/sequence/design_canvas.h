#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

class QLabel;
class QSvgRenderer;

namespace tallivo {

// A window's design arrangement: children at their design positions and sizes
// in twips, scaled with the screen, the whole arrangement centred in the
// window. Where the fonts are larger than designed (a larger desktop font,
// Presentation), the arrangement grows with them as far as the window has
// room; a text that needs more than its box takes it, and what stands below it
// moves down, keeping its distance. Where the window has too little room, the
// arrangement and its fonts shrink together until it fits: every text whole,
// in its design order and colour, none covering another.
class DesignCanvas : public QWidget {
    Q_OBJECT

public:
    explicit DesignCanvas(QWidget* window);

    // Places a child at (left, top) with the given size, all in twips; a
    // label keeps the font it has now as the one it is meant to show.
    void place(QWidget* child, int left, int top, int width, int height);

    // The arrangement with the fonts as large as asked.
    QSize sizeHint() const override;
    // Any room will do: the arrangement shrinks to it.
    QSize minimumSizeHint() const override { return {}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Item {
        QWidget* child;
        QRect twips;
        QFont font; // a label's, as asked
    };
    struct Arrangement {
        std::vector<QRect> boxes; // by item
        QSize extent;
        bool textsFit = true;
    };
    // The arrangement with distances across `across` times and down `down`
    // times the design's, and the fonts `scale` times their design size.
    Arrangement arrange(double across, double down, double scale) const;
    QFont fontAt(const Item& item, double scale) const;

    std::vector<Item> m_items;
};

// A picture drawn from one of the program's SVG resources, fitted to its box.
class DesignPicture : public QWidget {
    Q_OBJECT

public:
    DesignPicture(const QString& resource, QWidget* parent);
    // A picture of lettering, its lines written in the language spoken: each
    // line takes the place of one text of the picture, in their order, and is
    // narrowed to the picture's width when it is wider.
    DesignPicture(const QString& resource, const QStringList& lines, QWidget* parent);

    // The lines written in the picture, or none for a picture without words.
    const QStringList& lines() const { return m_lines; }

    // A one-pixel border around a filled background, as behind the title logo.
    void setFramed(const QColor& background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSvgRenderer* m_renderer;
    QStringList m_lines;
    bool m_framed = false;
    QColor m_background;
};

// A word-wrapped caption of the sequence windows. Like the canvas and the
// pictures it leaves clicks to its window.
QLabel* MakeDesignLabel(const char* name, const QString& text, const QFont& font, const QColor& colour, QWidget* parent);

} // namespace tallivo
