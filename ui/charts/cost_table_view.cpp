#include "ui/charts/cost_table_view.h"

#include "ui/charts/cost_table_model.h"
#include "ui/document/lesson_document.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <set>

namespace tallivo {

CostTableView::CostTableView(LessonDocument* document, QWidget* parent)
    : QTableView(parent)
    , m_document(document)
    , m_model(new CostTableModel(document, this))
{
    setModel(m_model);
    // The quantity is the first column, as in Copy table.
    verticalHeader()->hide();
    // Fixed sections: no row or column asks its cells for a size.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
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
    // Presentation enlarges the font: the rows and columns grow with it.
    if (event->type() == QEvent::FontChange)
        fitSections();
}

void CostTableView::fitSections()
{
    // The marker's row is bold: the columns are as wide as its text.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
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
