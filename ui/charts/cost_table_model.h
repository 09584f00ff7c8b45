#pragma once

#include "model/calculation.h"
#include "model/table_text.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tallivo {

class LessonDocument;

// The calculation the charts show, as a table: a row for each quantity from 0
// to the capacity, the columns of Copy table (q, then TableColumns with the
// short run's averages while the view shows them). It keeps the record, not
// a copy of its rows: each cell's text is written when the view asks for it,
// as the readout and the handout write it (HandoutCellText). The marker's
// row is bold on a tinted background. It follows the document alone.
class CostTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit CostTableModel(LessonDocument* document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The calculation shown, or none.
    const Calculation* calculation() const { return m_calculation.get(); }
    // The columns after q.
    const std::vector<TableColumn>& columns() const { return m_columns; }
    // A cell as Copy table writes it, with every digit: empty for a blank.
    QString fullText(int row, int column) const;
    // The widest texts a column's cells may show: its header aside, the
    // texts of its lowest and its highest value and of a blank.
    QStringList widestTexts(int column) const;

private:
    void reset();
    void viewChanged();
    void markerChanged();
    void markerRowChanged(std::optional<int> row);
    std::vector<TableColumn> columnsOf(const Calculation* calculation) const;

    LessonDocument* m_document;
    // Held, so that the grids the columns point into live as long as they do.
    std::shared_ptr<const Calculation> m_calculation;
    std::vector<TableColumn> m_columns;
    std::optional<int> m_marker;
    QLocale m_locale;
};

} // namespace tallivo
