#include "ui/charts/cost_table_view.h"

#include "ui/charts/cost_table_model.h"
#include "ui/document/lesson_document.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHeaderView>
#include <QPainter>
#include <QPaintEvent>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace tallivo {

CostTableView::CostTableView(LessonDocument* document, QWidget* parent)
    : QTableView(parent)
    , m_document(document)
    , m_model(new CostTableModel(document, this))
{
    setModel(m_model);
    // The quantity is the first column, as in Copy table.
    verticalHeader()->hide();
    // Rows of one fixed height and columns sized once for each calculation to
    // their widest text: no row or column asks its cells for a size, and no
    // text is ever wider than its cell.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    copyAction = new QAction(tr("&Copy"), this);
    copyAction->setObjectName(QStringLiteral("TableCopy"));
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(copyAction);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copyAction, &QAction::triggered, this, &CostTableView::copySelection);

    connect(m_model, &QAbstractItemModel::modelReset, this, [this] {
        fitSections();
        followMarker();
    });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &CostTableView::currentRowChanged);
    connect(document, &LessonDocument::markerChanged, this, &CostTableView::followMarker);
    fitSections();
    followMarker();
}

void CostTableView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // Presentation enlarges the font and sets the window's style sheet anew,
    // which gives the header its font: the rows and columns grow with them.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitSections();
}

const CostTableView::Glyph& CostTableView::GlyphCache::glyph(char16_t character)
{
    if (const auto found = glyphs.constFind(character); found != glyphs.constEnd())
        return *found;
    // Laid out once, as the font draws it, fallback and all.
    QTextLayout layout(QString(QChar(character)), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Glyph glyph;
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (!runs.isEmpty() && !runs.front().glyphIndexes().isEmpty()) {
        const QGlyphRun& run = runs.front();
        const auto known = std::find(fonts.begin(), fonts.end(), run.rawFont());
        glyph.font = int(known - fonts.begin());
        if (known == fonts.end())
            fonts.push_back(run.rawFont());
        glyph.index = run.glyphIndexes().front();
        glyph.advance = layout.lineAt(0).naturalTextWidth();
    }
    return *glyphs.insert(character, glyph);
}

struct CostTableView::GlyphBatch {
    struct Run {
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    // By the cache, its font and the colour.
    std::map<std::tuple<const GlyphCache*, int, QRgb>, Run> runs;
};

void CostTableView::addText(GlyphBatch& batch, GlyphCache& cache, const QColor& colour, const QString& text,
                            const QRectF& cell)
{
    qreal width = 0;
    for (QChar character : text)
        width += cache.glyph(character.unicode()).advance;
    // Right-aligned and centred on the row, as the style aligns a cell's text.
    qreal x = cell.right() - m_textMargin - width;
    const qreal baseline = cell.top() + std::round((cell.height() - cache.ascent - cache.descent) / 2 + cache.ascent);
    for (QChar character : text) {
        const Glyph& glyph = cache.glyph(character.unicode());
        if (glyph.font >= 0) {
            GlyphBatch::Run& run = batch.runs[{&cache, glyph.font, colour.rgba()}];
            run.indexes << glyph.index;
            run.positions << QPointF(x, baseline);
        }
        x += glyph.advance;
    }
}

void CostTableView::paintEvent(QPaintEvent* event)
{
    // The rows in sight alone, each cell's text placed from the glyphs its
    // characters had before: a page costs the same at any capacity.
    QPainter painter(viewport());
    const QPalette& colours = palette();
    painter.fillRect(event->rect(), colours.brush(QPalette::Base));
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    // Below the last row or right of the last column there is nothing to paint.
    const QRect area = event->rect();
    const int firstRow = rowAt(area.top());
    const int firstColumn = columnAt(area.left());
    if (firstRow < 0 || firstColumn < 0)
        return;
    const int lastRow = rowAt(area.bottom()) < 0 ? m_model->rowCount() - 1 : rowAt(area.bottom());
    const int lastColumn = columnAt(area.right()) < 0 ? m_model->columnCount() - 1 : columnAt(area.right());
    const int height = rowHeight(0);
    const QColor text = colours.color(QPalette::Text);
    const QColor highlightedText = colours.color(QPalette::HighlightedText);
    const QItemSelectionModel* selection = selectionModel();
    const bool anySelected = selection->hasSelection();
    GlyphBatch batch;
    const QModelIndex current = currentIndex();
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = rowViewportPosition(row);
        const QModelIndex first = m_model->index(row, 0);
        const QVariant tint = m_model->data(first, Qt::BackgroundRole);
        const QVariant font = m_model->data(first, Qt::FontRole);
        GlyphCache& cache = font.isValid() && font.value<QFont>().bold() ? m_bold : m_regular;
        if (tint.isValid())
            painter.fillRect(QRect(0, y, viewport()->width(), height), tint.value<QBrush>());
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QRect cell(columnViewportPosition(column), y, columnWidth(column), height);
            const QModelIndex index = m_model->index(row, column);
            const bool selected = anySelected && selection->isSelected(index);
            if (selected)
                painter.fillRect(cell, colours.brush(QPalette::Highlight));
            addText(batch, cache, selected ? highlightedText : text, m_model->data(index).toString(), cell);
        }
    }
    for (const auto& [key, run] : batch.runs) {
        const auto& [cache, font, colour] = key;
        QGlyphRun glyphs;
        glyphs.setRawFont(cache->fonts[std::size_t(font)]);
        glyphs.setGlyphIndexes(run.indexes);
        glyphs.setPositions(run.positions);
        painter.setPen(QColor::fromRgba(colour));
        painter.drawGlyphRun(QPointF(), glyphs);
    }
    if (showGrid()) {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        QColor grid = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
        // Blended over the base once, so that each line is a plain fill
        // rather than a blend of every pixel.
        const QColor base = colours.color(QPalette::Base);
        const double alpha = grid.alphaF();
        grid = QColor::fromRgbF(float(grid.redF() * alpha + base.redF() * (1 - alpha)),
                                float(grid.greenF() * alpha + base.greenF() * (1 - alpha)),
                                float(grid.blueF() * alpha + base.blueF() * (1 - alpha)));
        const int bottom = rowViewportPosition(lastRow) + height;
        const int right = columnViewportPosition(lastColumn) + columnWidth(lastColumn);
        for (int row = firstRow; row <= lastRow; ++row)
            painter.fillRect(QRect(0, rowViewportPosition(row) + height - 1, right, 1), grid);
        for (int column = firstColumn; column <= lastColumn; ++column)
            painter.fillRect(QRect(columnViewportPosition(column) + columnWidth(column) - 1, 0, 1, bottom), grid);
    }
    // The current cell framed, as the keys move it.
    if (current.isValid() && hasFocus() && current.row() >= firstRow && current.row() <= lastRow) {
        const QRect cell = visualRect(current);
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(cell.adjusted(0, 0, -2, -2));
    }
}

void CostTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A smaller dock, or taller rows, would leave the marker's row out of sight.
    followMarker();
}

void CostTableView::fitSections()
{
    // The marker's row is bold: the columns are as wide as its text.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetricsF regularMetrics(font());
    const QFontMetricsF boldMetrics(bold);
    m_regular = {font(), regularMetrics.ascent(), regularMetrics.descent(), {}, {}};
    m_bold = {bold, boldMetrics.ascent(), boldMetrics.descent(), {}, {}};
    const QFontMetrics metrics(bold);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    m_textMargin = margin;
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(metrics.height() + 2 * margin);
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // One digit more than the widest text, for a value whose rounding
        // gains a digit and for the cell's own margins.
        int width = 0;
        for (const QString& text : m_model->widestTexts(column))
            width = std::max(width, metrics.horizontalAdvance(text));
        width += metrics.horizontalAdvance(QLatin1Char('0')) + 2 * margin;
        horizontalHeader()->resizeSection(column, std::max(width, horizontalHeader()->sectionSizeHint(column)));
    }
}

void CostTableView::followMarker()
{
    const std::optional<int> marker = m_document->marker();
    if (!marker || *marker < 0 || *marker >= m_model->rowCount())
        return;
    const int column = currentIndex().isValid() ? currentIndex().column() : 0;
    const QModelIndex at = m_model->index(*marker, column);
    m_following = true;
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::NoUpdate);
    m_following = false;
    scrollTo(at, QAbstractItemView::EnsureVisible);
}

void CostTableView::currentRowChanged(const QModelIndex& current)
{
    if (m_following || !current.isValid())
        return;
    m_document->setMarker(current.row());
    m_document->setMarkerPinned(true);
}

QString CostTableView::selectedText() const
{
    std::set<int> rows, columns;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    if (rows.empty())
        return {};
    QStringList header;
    for (int column : columns)
        header << m_model->headerData(column, Qt::Horizontal).toString();
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row : rows) {
        QStringList cells;
        for (int column : columns)
            cells << (selectionModel()->isSelected(m_model->index(row, column)) ? m_model->fullText(row, column)
                                                                                : QString());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

void CostTableView::copySelection()
{
    const QString text = selectedText();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

} // namespace tallivo
