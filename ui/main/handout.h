#pragma once

#include "model/handout_rows.h"

#include <QDate>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <expected>
#include <functional>
#include <vector>

class QLocale;
class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace tallivo {

// What a printed handout shows, gathered from the main window. The charts are
// painted by the caller straight onto the page's painter, so that they reach a
// printer or a PDF as vectors.
struct Handout {
    QString title;
    QDate date;
    QString note;
    QStringList inputs;       // the formula captions, as the panel writes them
    QString priceModel;
    QString capacity;
    QSizeF chartsSize;        // the charts' proportions on the page
    // The dots per inch the charts are laid out for. A PDF is written at this
    // resolution, so that their fonts keep their size against their lines.
    int chartsResolution = 96;
    std::function<void(QPainter&, const QRectF&)> paintCharts;
    QStringList readout;      // "name: value" at the marker
    QStringList findings;     // key points and the verdict
    QString tableHeading;
    TableCells table;
};

// Paints page 1, the rest of a long note on pages of its own, and the
// table's pages on the device, which must be open for painting (a QPrinter
// or a QPdfWriter); the table's header repeats on every page. Returns the number of pages painted, or 0 when the device could not be
// painted on.
int PaintHandout(QPagedPaintDevice& device, const Handout& handout);

// The handout's table type, largest and smallest, in points.
inline constexpr double TableLargestPoints = 8.5;
inline constexpr double TableSmallestPoints = 7.0;

// How the table stands on its pages, so that no cell is ever cut: its type
// size, each header with a line break where it wraps, each column's width
// with its padding on both sides (in the device's units), and the parts of
// the page's width the columns are split into, q first in each.
struct HandoutTableLayout {
    double pointSize = TableLargestPoints;
    double padding = 0;
    QStringList header;
    std::vector<double> widths;
    std::vector<std::vector<int>> parts;
    bool fits = false;
};

// The largest type from TableLargestPoints down to TableSmallestPoints at
// which every column holds its widest cell and header within `width`,
// headers on one line, or else on two; where none does, the columns split
// into as many parts of the width as they need. `mm` is the device's units
// in a millimetre.
HandoutTableLayout LayOutHandoutTable(const TableCells& table, QPaintDevice* device, double width, double mm);

// A4 where the locale measures in metric units, Letter in the United States'
// system.
QPageSize LocaleDefaultPageSize(const QLocale& locale);

// Writes the handout as a PDF at the path, whole or not at all: a file that
// cannot be written leaves no file behind. The failure is a sentence that
// names the file by its full path, in the platform's separators.
std::expected<int, QString> WriteHandoutPdf(const QString& path, const Handout& handout, const QPageSize& pageSize);

} // namespace tallivo
