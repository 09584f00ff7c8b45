#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QTableView>

#include <vector>

class QAction;

namespace tallivo {

class CostTableModel;
class LessonDocument;

// The table of the calculation shown (CostTableModel), for the dock under
// the charts. Its rows are of one fixed height and its columns as wide as
// their widest text, set once for each calculation, so that a scroll at any
// capacity paints only the rows in sight. The marker's row is kept in sight
// as the marker moves; a click on a row, or a move of the current row by the
// keys, moves the marker there through the document, pinned as a click on a
// chart pins it. Copy puts the selected cells on the clipboard.
class CostTableView : public QTableView {
    Q_OBJECT

public:
    explicit CostTableView(LessonDocument* document, QWidget* parent = nullptr);

    CostTableModel* costModel() const { return m_model; }
    // Ctrl+C and the context menu's Copy.
    QAction* copyAction;

    // The selected cells as tab-separated text: a header line naming the
    // selected columns, then a line for each row with a selected cell, both
    // in the table's order; a cell of those rows and columns that is not
    // selected stays empty. The cells keep every digit, as Copy table writes them.
    QString selectedText() const;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitSections();
    void followMarker();
    void currentRowChanged(const QModelIndex& current);
    void copySelection();

    // The glyphs of the characters the cells have used, in one font, each
    // with the font that draws it (a fallback where the font lacks it) and
    // its advance: a cell's number is placed from them without shaping its
    // text again, as every cell's digits are the same few characters.
    struct Glyph {
        // None for a character that draws no glyph.
        int font = -1;
        quint32 index = 0;
        qreal advance = 0;
    };
    struct GlyphCache {
        QFont font;
        // The font's own, whatever font draws a glyph.
        qreal ascent = 0;
        qreal descent = 0;
        std::vector<QRawFont> fonts;
        QHash<char16_t, Glyph> glyphs;
        const Glyph& glyph(char16_t character);
    };
    // The texts of a page, a run of glyphs for each font and colour.
    struct GlyphBatch;
    void addText(GlyphBatch& batch, GlyphCache& cache, const QColor& colour, const QString& text, const QRectF& cell);

    // A cell's text keeps this far from its right edge, as the style keeps it.
    int m_textMargin = 0;
    GlyphCache m_regular;
    GlyphCache m_bold;
    LessonDocument* m_document;
    CostTableModel* m_model;
    // While the view follows the document's marker, its own current row
    // moves without moving the marker.
    bool m_following = false;
};

} // namespace tallivo
