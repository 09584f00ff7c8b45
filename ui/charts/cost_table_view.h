#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QRawFont>
#include <QTableView>
#include <QTimer>

#include <utility>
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
// chart pins it. Copy puts the selected cells on the clipboard. While the
// program is idle, the pages of rows next to those in sight are painted
// ahead, so that a scroll copies them rather than drawing their text.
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
    // The rows' backgrounds, texts and grid where the viewport shows them, or, for
    // a block painted ahead, with `firstRow` at the top and the first column
    // at the left, each row as one that is neither the marker's nor selected.
    void paintRows(QPainter& painter, int firstRow, int lastRow, int firstColumn, int lastColumn, bool intoBlock);
    // A row drawn over the pages painted ahead: the marker's, or one with a
    // selected cell.
    bool paintedApart(int row) const;

    // Rows painted ahead as plain rows on the base colour, every column and
    // the grid: blocks of BlockRows rows.
    static constexpr int BlockRows = 16;
    static constexpr double MostBytesAhead = 32.0 * 1024 * 1024;
    struct RowBlock {
        int index = 0;
        QImage image;
    };
    const RowBlock* block(int index) const;
    // Left to right on an opaque base, with cells to paint.
    bool paintsAhead() const;
    // Drops the blocks painted ahead: their rows, columns or colours changed.
    void forgetBlocks();
    // The blocks of the rows in sight and of a page on either side of them.
    std::pair<int, int> wantedBlocks() const;
    // Paints the wanted blocks not painted yet, the nearest to the rows in
    // sight first, for a few milliseconds at a time.
    void prepareBlocks();
    std::vector<RowBlock> m_blocks;
    QTimer m_prepare;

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
