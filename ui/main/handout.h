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

// Paints page 1 and the table's pages on the device, which must be open for
// painting (a QPrinter or a QPdfWriter); the table's header repeats on every
// page. Returns the number of pages painted, or 0 when the device could not be
// painted on.
int PaintHandout(QPagedPaintDevice& device, const Handout& handout);

// A4 where the locale measures in metric units, Letter in the United States'
// system.
QPageSize LocaleDefaultPageSize(const QLocale& locale);

// Writes the handout as a PDF at the path, whole or not at all: a file that
// cannot be written leaves no file behind. The failure is a sentence that
// names the file.
std::expected<int, QString> WriteHandoutPdf(const QString& path, const Handout& handout, const QPageSize& pageSize);

} // namespace tallivo
