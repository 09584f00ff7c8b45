#include "ui/charts/cost_table_view.h"

#include "ui/charts/cost_table_model.h"
#include "ui/charts/groove_keeping_scroll_bar.h"
#include "ui/document/lesson_document.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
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
#include <cmath>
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
    // A page down moves the slider alone, not the groove under it.
    setVerticalScrollBar(new GrooveKeepingScrollBar(Qt::Vertical, this));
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

    m_prepare.setSingleShot(true);
    m_prepare.setInterval(0);
    connect(&m_prepare, &QTimer::timeout, this, &CostTableView::prepareBlocks);
    // The blocks painted ahead hold the cells' texts as the sections place them.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    forgetBlocks();
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &CostTableView::forgetBlocks);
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
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LayoutDirectionChange)
        forgetBlocks();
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

void CostTableView::paintRows(QPainter& painter, int firstRow, int lastRow, int firstColumn, int lastColumn,
                              bool intoBlock)
{
    const QPalette& colours = palette();
    const int height = rowHeight(0);
    const QColor text = colours.color(QPalette::Text);
    const QColor highlightedText = colours.color(QPalette::HighlightedText);
    const QItemSelectionModel* selection = selectionModel();
    const bool anySelected = !intoBlock && selection->hasSelection();
    const QHeaderView* columns = horizontalHeader();
    GlyphBatch batch;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int y = intoBlock ? (row - firstRow) * height : rowViewportPosition(row);
        GlyphCache* cache = &m_regular;
        if (!intoBlock) {
            const QModelIndex first = m_model->index(row, 0);
            const QVariant tint = m_model->data(first, Qt::BackgroundRole);
            const QVariant font = m_model->data(first, Qt::FontRole);
            if (font.isValid() && font.value<QFont>().bold())
                cache = &m_bold;
            // Under the cells alone: a change of the row repaints its cells,
            // and a tint beyond them would stay behind when the marker moves.
            if (tint.isValid()) {
                const int left = columnViewportPosition(firstColumn);
                const int right = columnViewportPosition(lastColumn) + columnWidth(lastColumn);
                painter.fillRect(QRect(left, y, right - left, height), tint.value<QBrush>());
            }
        }
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const int x = intoBlock ? columns->sectionPosition(column) : columnViewportPosition(column);
            const QRect cell(x, y, columnWidth(column), height);
            const QModelIndex index = m_model->index(row, column);
            const bool selected = anySelected && selection->isSelected(index);
            if (selected)
                painter.fillRect(cell, colours.brush(QPalette::Highlight));
            addText(batch, *cache, selected ? highlightedText : text, m_model->data(index).toString(), cell);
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
    if (!showGrid())
        return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QColor grid = QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    // Blended over the base once, so that each line is a plain fill rather
    // than a blend of every pixel.
    const QColor base = colours.color(QPalette::Base);
    const double alpha = grid.alphaF();
    grid = QColor::fromRgbF(float(grid.redF() * alpha + base.redF() * (1 - alpha)),
                            float(grid.greenF() * alpha + base.greenF() * (1 - alpha)),
                            float(grid.blueF() * alpha + base.blueF() * (1 - alpha)));
    const int top = intoBlock ? 0 : rowViewportPosition(firstRow);
    const int bottom = top + (lastRow - firstRow + 1) * height;
    const int right = intoBlock ? columns->length() : columnViewportPosition(lastColumn) + columnWidth(lastColumn);
    for (int y = top + height - 1; y < bottom; y += height)
        painter.fillRect(QRect(0, y, right, 1), grid);
    for (int column = firstColumn; column <= lastColumn; ++column) {
        const int x = intoBlock ? columns->sectionPosition(column) : columnViewportPosition(column);
        painter.fillRect(QRect(x + columnWidth(column) - 1, top, 1, bottom - top), grid);
    }
}

bool CostTableView::paintedApart(int row) const
{
    if (m_model->data(m_model->index(row, 0), Qt::BackgroundRole).isValid())
        return true;
    const QItemSelectionModel* selection = selectionModel();
    return selection->hasSelection() && selection->rowIntersectsSelection(row, QModelIndex());
}

const CostTableView::RowBlock* CostTableView::block(int index) const
{
    const auto found = std::find_if(m_blocks.begin(), m_blocks.end(),
                                    [index](const RowBlock& block) { return block.index == index; });
    return found == m_blocks.end() ? nullptr : &*found;
}

void CostTableView::forgetBlocks()
{
    m_blocks.clear();
    m_prepare.stop();
}

bool CostTableView::paintsAhead() const
{
    // The blocks hold the columns from the left; a base that is not opaque
    // would show what lies under the table through them; a fractional scale
    // would copy them across pixels. Three pages of a table filling a large
    // screen at twice its scale are left to be painted as they come.
    const qreal ratio = viewport()->devicePixelRatioF();
    const double bytesAhead = 3.0 * (viewport()->height() + BlockRows * rowHeight(0)) * horizontalHeader()->length() *
                              ratio * ratio * 4;
    return layoutDirection() == Qt::LeftToRight && palette().color(QPalette::Base).alpha() == 255 &&
           m_model->rowCount() > 0 && m_model->columnCount() > 0 && ratio == std::floor(ratio) &&
           bytesAhead <= MostBytesAhead;
}

std::pair<int, int> CostTableView::wantedBlocks() const
{
    const int rows = m_model->rowCount();
    const int first = std::max(0, rowAt(0));
    const int last = rowAt(viewport()->height() - 1) < 0 ? rows - 1 : rowAt(viewport()->height() - 1);
    const int page = last - first + 1;
    return {std::max(0, first - page) / BlockRows, std::min(rows - 1, last + page) / BlockRows};
}

void CostTableView::prepareBlocks()
{
    if (!paintsAhead()) {
        forgetBlocks();
        return;
    }
    const auto [from, to] = wantedBlocks();
    std::erase_if(m_blocks, [from, to](const RowBlock& block) { return block.index < from || block.index > to; });
    const int height = rowHeight(0);
    const qreal ratio = viewport()->devicePixelRatioF();
    const QSize size(horizontalHeader()->length(), BlockRows * height);
    const int inSight = std::max(0, rowAt(0)) / BlockRows;
    QElapsedTimer clock;
    clock.start();
    // The blocks in sight, then outwards: those the next scroll needs first.
    for (int distance = 0; inSight - distance >= from || inSight + distance <= to; ++distance) {
        const int nearest[] = {inSight + distance, inSight - distance};
        for (int side = 0; side < (distance == 0 ? 1 : 2); ++side) {
            const int index = nearest[side];
            if (index < from || index > to || block(index))
                continue;
            // A few milliseconds at a time, so that a key or a click waits no longer.
            if (clock.elapsed() >= 4) {
                m_prepare.start();
                return;
            }
            RowBlock ahead{index, QImage(size * ratio, QImage::Format_RGB32)};
            ahead.image.setDevicePixelRatio(ratio);
            ahead.image.fill(palette().color(QPalette::Base));
            QPainter painter(&ahead.image);
            const int firstRow = index * BlockRows;
            paintRows(painter, firstRow, std::min(m_model->rowCount() - 1, firstRow + BlockRows - 1), 0,
                      m_model->columnCount() - 1, true);
            painter.end();
            m_blocks.push_back(std::move(ahead));
        }
    }
}

void CostTableView::paintEvent(QPaintEvent* event)
{
    // The rows in sight alone, copied from the blocks painted ahead where
    // they are ready, else each cell's text placed from the glyphs its
    // characters had before: a page costs the same at any capacity.
    QPainter painter(viewport());
    const QPalette& colours = palette();
    const QRect area = event->rect();
    // Below the last row or right of the last column there is nothing to paint.
    const int firstRow = m_model->columnCount() == 0 ? -1 : rowAt(area.top());
    const int firstColumn = columnAt(area.left());
    if (firstRow < 0 || firstColumn < 0) {
        painter.fillRect(area, colours.brush(QPalette::Base));
        return;
    }
    const int lastRow = rowAt(area.bottom()) < 0 ? m_model->rowCount() - 1 : rowAt(area.bottom());
    const int lastColumn = columnAt(area.right()) < 0 ? m_model->columnCount() - 1 : columnAt(area.right());
    const int height = rowHeight(0);
    const bool ahead = paintsAhead();
    const qreal ratio = viewport()->devicePixelRatioF();
    // The rows in runs within one block each, copied where the block is ready;
    // the base is filled where nothing is copied.
    struct Run {
        int first;
        int last;
        bool copied;
    };
    std::vector<Run> runs;
    QRegion bare(area);
    for (int row = firstRow; row <= lastRow;) {
        const int index = row / BlockRows;
        const int end = std::min(lastRow, index * BlockRows + BlockRows - 1);
        const RowBlock* ready = ahead ? block(index) : nullptr;
        const bool copied = ready && ready->image.devicePixelRatio() == ratio;
        if (copied) {
            const QPoint origin(columnViewportPosition(0), rowViewportPosition(index * BlockRows));
            const QRect target = area.intersected(QRect(origin, ready->image.deviceIndependentSize().toSize()))
                                     .intersected(QRect(0, rowViewportPosition(row), viewport()->width(),
                                                        (end - row + 1) * height));
            painter.drawImage(QRectF(target), ready->image,
                              QRectF(QPointF(target.topLeft() - origin) * ratio, QSizeF(target.size()) * ratio));
            bare -= target;
        }
        runs.push_back({row, end, copied});
        row = end + 1;
    }
    for (const QRect& rect : bare)
        painter.fillRect(rect, colours.brush(QPalette::Base));
    bool missing = false;
    for (const Run& run : runs) {
        if (!run.copied) {
            missing = true;
            paintRows(painter, run.first, run.last, firstColumn, lastColumn, false);
            continue;
        }
        // The marker's row and the selection over the plain rows.
        for (int apart = run.first; apart <= run.last; ++apart) {
            if (!paintedApart(apart))
                continue;
            painter.fillRect(QRect(0, rowViewportPosition(apart), viewport()->width(), height),
                             colours.brush(QPalette::Base));
            paintRows(painter, apart, apart, firstColumn, lastColumn, false);
        }
    }
    if (ahead) {
        const auto [from, to] = wantedBlocks();
        for (int index = from; index <= to && !missing; ++index)
            missing = !block(index);
        if (missing && !m_prepare.isActive())
            m_prepare.start();
    }
    // The current cell framed, as the keys move it.
    const QModelIndex current = currentIndex();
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
    forgetBlocks();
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
