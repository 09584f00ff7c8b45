#include "ui/main/handout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

namespace tallivo {

namespace {

QString Tr(const char* sentence)
{
    return QCoreApplication::translate("Handout", sentence);
}

// Page geometry in the device's own units, from its resolution, so that one
// layout serves a 1,200 dpi printer and a 300 dpi PDF alike.
struct Page {
    QRectF area;      // inside the margins
    double mm = 1.0;  // device units in a millimetre
};

Page PageOf(const QPagedPaintDevice& device)
{
    Page page;
    page.mm = device.logicalDpiY() / 25.4;
    const double margin = 15.0 * page.mm;
    page.area = QRectF(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    return page;
}

QFont PointFont(double points, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Writes wrapped text from the top of the box and returns the height it took.
double WriteBlock(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  int flags = Qt::AlignLeft | Qt::TextWordWrap)
{
    painter.setFont(font);
    const QRectF used = painter.boundingRect(box, flags, text);
    painter.drawText(box, flags, text);
    return used.height();
}

void PaintFirstPage(QPainter& painter, const Page& page, const Handout& h)
{
    const QRectF area = page.area;
    double y = area.top();
    const double gap = 2.5 * page.mm;

    painter.setPen(Qt::black);
    const QFont titleFont = PointFont(16, true);
    painter.setFont(titleFont);
    const double titleHeight = QFontMetricsF(titleFont, painter.device()).height();
    painter.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, h.title);
    const QFont body = PointFont(10);
    painter.setFont(body);
    painter.drawText(QRectF(area.left(), y, area.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QLocale().toString(h.date, QLocale::LongFormat));
    y += titleHeight + gap;

    if (!h.note.isEmpty()) {
        const QRectF box(area.left() + 2 * page.mm, y + 2 * page.mm, area.width() - 4 * page.mm, area.height());
        const double used = WriteBlock(painter, box, h.note, PointFont(11, true));
        painter.setPen(QPen(Qt::black, 0.3 * page.mm));
        painter.drawRect(QRectF(area.left(), y, area.width(), used + 4 * page.mm));
        y += used + 4 * page.mm + gap;
    }

    QStringList facts = h.inputs;
    facts << h.priceModel << h.capacity;
    facts.removeAll(QString());
    y += WriteBlock(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), facts.join(QLatin1Char('\n')),
                    body) + gap;

    // What follows the charts is measured first, so that the charts take the
    // room that is left, in their proportions on screen.
    const QFont small = PointFont(9);
    const QString readout = h.readout.join(QStringLiteral("    "));
    const QString findings = h.findings.join(QLatin1Char('\n'));
    painter.setFont(small);
    const int wrap = Qt::AlignLeft | Qt::TextWordWrap;
    const double readoutHeight = readout.isEmpty() ? 0
        : painter.boundingRect(QRectF(0, 0, area.width(), area.height()), wrap, readout).height() + gap;
    const double findingsHeight = findings.isEmpty() ? 0
        : painter.boundingRect(QRectF(0, 0, area.width(), area.height()), wrap, findings).height() + gap;
    const double room = std::max(area.bottom() - y - readoutHeight - findingsHeight - gap, 20 * page.mm);
    double width = area.width();
    double height = room;
    if (h.chartsSize.width() > 0 && h.chartsSize.height() > 0) {
        height = std::min(room, width * h.chartsSize.height() / h.chartsSize.width());
        width = std::min(width, height * h.chartsSize.width() / h.chartsSize.height());
    }
    const QRectF charts(area.left() + (area.width() - width) / 2, y, width, height);
    if (h.paintCharts) {
        painter.save();
        h.paintCharts(painter, charts);
        painter.restore();
    }
    y += height + gap;
    painter.setPen(Qt::black);
    if (!readout.isEmpty())
        y += WriteBlock(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), readout, small) + gap;
    if (!findings.isEmpty())
        WriteBlock(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), findings, small);
}

// The table over as many pages as it needs, its heading on the first and its
// header on every one. Returns the number of pages it took.
int PaintTable(QPainter& painter, QPagedPaintDevice& device, const Page& page, const Handout& h)
{
    const TableCells& table = h.table;
    if (table.header.isEmpty())
        return 0;
    const QFont cellFont = PointFont(8.5);
    const QFont headerFont = PointFont(8.5, true);
    const QFontMetricsF metrics(cellFont, painter.device());
    const double rowHeight = metrics.height() * 1.35;
    const double pad = 1.2 * page.mm;
    const int columns = static_cast<int>(table.header.size());

    // The quantity column is as wide as its longest number; the others share
    // the rest, each at least as wide as its longest cell.
    std::vector<double> widths(columns, 0.0);
    const QFontMetricsF headerMetrics(headerFont, painter.device());
    for (int c = 0; c < columns; ++c)
        widths[c] = headerMetrics.horizontalAdvance(table.header[c]) + 2 * pad;
    for (const QStringList& row : table.rows)
        for (int c = 0; c < std::min<int>(columns, static_cast<int>(row.size())); ++c)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(row[c]) + 2 * pad);
    double total = 0;
    for (double w : widths)
        total += w;
    if (total < page.area.width() && columns > 1) {
        const double extra = (page.area.width() - total) / (columns - 1);
        for (int c = 1; c < columns; ++c)
            widths[c] += extra;
    } else if (total > page.area.width()) {
        for (double& w : widths)
            w *= page.area.width() / total;
    }

    int pages = 0;
    std::size_t next = 0;
    bool first = true;
    while (first || next < table.rows.size()) {
        if (!device.newPage())
            return -1;
        ++pages;
        double y = page.area.top();
        painter.setPen(Qt::black);
        if (first && !h.tableHeading.isEmpty())
            y += WriteBlock(painter, QRectF(page.area.left(), y, page.area.width(), page.area.height()),
                            h.tableHeading, PointFont(11, true)) + 2 * page.mm;
        first = false;
        auto drawRow = [&](const QStringList& cells, const QFont& font) {
            painter.setFont(font);
            double x = page.area.left();
            for (int c = 0; c < columns; ++c) {
                const QString text = c < cells.size() ? cells[c] : QString();
                painter.drawText(QRectF(x + pad, y, widths[c] - 2 * pad, rowHeight),
                                 Qt::AlignRight | Qt::AlignVCenter, text);
                x += widths[c];
            }
            y += rowHeight;
        };
        drawRow(table.header, headerFont);
        painter.setPen(QPen(Qt::black, 0.25 * page.mm));
        painter.drawLine(QPointF(page.area.left(), y), QPointF(page.area.right(), y));
        painter.setPen(Qt::black);
        while (next < table.rows.size() && y + rowHeight <= page.area.bottom()) {
            // Every other row is lightly shaded, so that a row can be followed
            // across a wide page even in greyscale.
            if (next % 2 == 1)
                painter.fillRect(QRectF(page.area.left(), y, page.area.width(), rowHeight), QColor(235, 235, 235));
            drawRow(table.rows[next], cellFont);
            ++next;
        }
    }
    return pages;
}

} // namespace

int PaintHandout(QPagedPaintDevice& device, const Handout& handout)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Page page = PageOf(device);
    PaintFirstPage(painter, page, handout);
    const int tablePages = PaintTable(painter, device, page, handout);
    painter.end();
    return tablePages < 0 ? 0 : 1 + tablePages;
}

QPageSize LocaleDefaultPageSize(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

std::expected<int, QString> WriteHandoutPdf(const QString& path, const Handout& handout, const QPageSize& pageSize)
{
    const QString name = QFileInfo(path).fileName();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(Tr("The handout could not be saved as '%1': %2").arg(name, file.errorString()));
    int pages = 0;
    {
        QPdfWriter writer(&file);
        writer.setResolution(handout.chartsResolution);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(handout.title);
        writer.setCreator(QStringLiteral("Tallivo"));
        pages = PaintHandout(writer, handout);
    }
    if (pages == 0) {
        file.cancelWriting();
        return std::unexpected(Tr("The handout could not be saved as '%1': it could not be drawn").arg(name));
    }
    if (!file.commit())
        return std::unexpected(Tr("The handout could not be saved as '%1': %2").arg(name, file.errorString()));
    return pages;
}

} // namespace tallivo
