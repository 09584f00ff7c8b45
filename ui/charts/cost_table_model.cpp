/*
 * Turns the calculation the document shows into table cells worked out on request. A new
 * calculation rebuilds everything through reset, a view change does so only if it alters the
 * columns, and a marker change merely announces the rows it touches. The held calculation, the
 * column list that points into it and the marker are replaced together in reset. Without a
 * calculation the table has no rows and no columns.
 */
#include "ui/charts/cost_table_model.h"

#include "model/handout_rows.h"
#include "model/number_text.h"
#include "ui/charts/overlays.h"
#include "ui/document/lesson_document.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace tallivo {

namespace {

bool SameColumns(const std::vector<TableColumn>& a, const std::vector<TableColumn>& b)
{
    // With both ends given, lists of different lengths compare as unequal rather than being read
    // past the shorter one. Grids compare by address, so the same series of another calculation
    // counts as a different column.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TableColumn& x, const TableColumn& y) {
        return x.grid == y.grid && x.series == y.series;
    });
}

} // namespace

CostTableModel::CostTableModel(LessonDocument* document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    connect(document, &LessonDocument::calculationChanged, this, &CostTableModel::reset);
    connect(document, &LessonDocument::viewChanged, this, &CostTableModel::viewChanged);
    connect(document, &LessonDocument::markerChanged, this, &CostTableModel::markerChanged);
    // The signals only report later changes, so the state the document already has is read here.
    reset();
}

std::vector<TableColumn> CostTableModel::columnsOf(const Calculation* calculation) const
{
    if (!calculation)
        return {};
    // As Copy table: the short run's averages only while their lines are
    // shown, the taxes while a tax is not 0.
    const CostGrid* averages =
        m_document->view().averageVariableAndFixedCost ? &calculation->tables.shortrungrid : nullptr;
    return TableColumns(calculation->tables, averages, &calculation->tables.taxgrid);
}

void CostTableModel::reset()
{
    beginResetModel();
    m_calculation = m_document->shown();
    // Must follow the line that replaces m_calculation, as the columns point into the grids of the
    // calculation passed in.
    m_columns = columnsOf(m_calculation.get());
    m_marker = m_document->marker();
    // Taken once for every cell, as the readout takes it.
    m_locale = QLocale();
    endResetModel();
}

void CostTableModel::viewChanged()
{
    // A reset costs an attached view its selection and current cell, so a view change that leaves
    // the columns alone causes none.
    if (!SameColumns(columnsOf(m_calculation.get()), m_columns))
        reset();
}

void CostTableModel::markerChanged()
{
    const std::optional<int> before = m_marker;
    m_marker = m_document->marker();
    if (before == m_marker)
        return;
    // The row left behind must be repainted too, or it would keep its tint. m_marker is already
    // the new one here, so data() answers for both rows correctly.
    markerRowChanged(before);
    markerRowChanged(m_marker);
}

void CostTableModel::markerRowChanged(std::optional<int> row)
{
    // The marker may be absent or lie beyond the capacity. Only the font and background roles are
    // named, so a listener can tell that the texts still hold.
    if (row && *row >= 0 && *row < rowCount())
        emit dataChanged(index(*row, 0), index(*row, columnCount() - 1), {Qt::FontRole, Qt::BackgroundRole});
}

int CostTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, hence 0 under a valid parent. Quantity 0 has its own row: a capacity
    // of 50 gives 51 rows.
    return parent.isValid() || !m_calculation ? 0 : m_calculation->capacity() + 1;
}

int CostTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_calculation ? 0 : int(m_columns.size()) + 1;
}

QVariant CostTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_calculation)
        return {};
    const int q = index.row();
    switch (role) {
    case Qt::DisplayRole:
        if (index.column() == 0)
            return GroupedInteger(q, m_locale);
        // Column 0 is q, so table column 3 reads m_columns[2].
        return HandoutCellText(m_columns[std::size_t(index.column() - 1)], q, BlankText(), m_locale);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    case Qt::FontRole:
        // An empty marker equals no row, so nothing is highlighted without one.
        if (q == m_marker) {
            // Bold as well as tinted, so that the row stands out in greyscale.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::BackgroundRole:
        if (q == m_marker) {
            QColor tint = QGuiApplication::palette().color(QPalette::Highlight);
            tint.setAlpha(64);
            return QBrush(tint);
        }
        return {};
    default:
        return {};
    }
}

QVariant CostTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return section == 0 ? QCoreApplication::translate("TableText", "q") : TableColumnName(m_columns[std::size_t(section - 1)]);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    return {};
}

QString CostTableModel::fullText(int row, int column) const
{
    if (!m_calculation || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    if (column == 0)
        return QString::number(row);
    return QString::fromStdString(TableCellText(m_columns[std::size_t(column - 1)], row));
}

QStringList CostTableModel::widestTexts(int column) const
{
    if (!m_calculation || column < 0 || column >= columnCount())
        return {};
    if (column == 0)
        return {GroupedInteger(m_calculation->capacity(), m_locale)};
    const TableColumn& source = m_columns[std::size_t(column - 1)];
    // The blank comes first, so a series without extremes still yields a text to measure.
    QStringList texts{BlankText()};
    // The doubles of the extremes have the digits of their exact values.
    if (const auto extremes = source.grid->extremes(source.series))
        texts << GroupedDouble(extremes->first, 4, m_locale) << GroupedDouble(extremes->second, 4, m_locale);
    return texts;
}

} // namespace tallivo
