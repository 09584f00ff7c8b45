#include "ui/main/handout.h"

#include "ui/common/language.h"
#include "ui/main/page_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace tallivo {

namespace {

// The date in the language spoken: the desktop's own way where it speaks that
// language, else that language's.
QLocale DateLocale()
{
    const QLocale spoken(LanguageSpoken());
    return LanguageSpoken().isEmpty() || spoken.language() == QLocale().language() ? QLocale() : spoken;
}

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Handout)
};

// Writes wrapped text from the top of the box and returns the height it took.
double WriteBlock(QPainter& painter, const QRectF& box, const QString& text, const QFont& font)
{
    const WrappedText wrapped(text, font, painter.device(), box.width());
    wrapped.draw(painter, box.topLeft(), 0, wrapped.lineCount());
    return wrapped.height();
}

double BlockHeight(QPainter& painter, double width, const QString& text, const QFont& font)
{
    return WrappedText(text, font, painter.device(), width).height();
}

// The lesson's note, in a frame; bold, as the question of the lesson.
QFont NoteFont()
{
    return PointFont(11, true);
}

// The note on page 1 takes at most this share of the page, and leaves the
// charts at least this share of the height they have without a note: the
// rest of a long note goes on a page of its own.
constexpr double NoteShareOfPage = 1.0 / 3.0;
constexpr double ChartsShareKept = 0.8;

// A frame of note lines first .. last - 1 from the top of the box, and under
// them, when the note goes on, where to. Returns the height it took.
double WriteNoteLines(QPainter& painter, const Page& page, double top, const WrappedText& note, int first, int last,
                      const QString& continued)
{
    const QRectF area = page.area;
    const double inset = 2 * page.mm;
    painter.setPen(Qt::black);
    note.draw(painter, QPointF(area.left() + inset, top + inset), first, last);
    double height = note.height(first, last) + 2 * inset;
    if (!continued.isEmpty()) {
        const QFont font = PointFont(9, false, true);
        painter.setFont(font);
        const double lineHeight = QFontMetricsF(font, painter.device()).height();
        painter.drawText(QRectF(area.left() + inset, top + height - inset, area.width() - 2 * inset, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, continued);
        height += lineHeight;
    }
    painter.setPen(QPen(Qt::black, 0.3 * page.mm));
    painter.drawRect(QRectF(area.left(), top, area.width(), height));
    return height;
}

double ContinuedLineHeight(QPainter& painter)
{
    return QFontMetricsF(PointFont(9, false, true), painter.device()).height();
}

// Page 1; returns the first line of the note that is left for a page of its
// own, or the note's line count when it is whole on page 1.
int PaintFirstPage(QPainter& painter, const Page& page, const Handout& h, const WrappedText& note)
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
                     DateLocale().toString(h.date, QLocale::LongFormat));
    y += titleHeight + gap;

    // Everything but the note is measured first: the charts take the room
    // that is left, in their proportions on screen, and the note takes some
    // of it only down to the charts' share kept.
    QStringList facts = h.inputs;
    facts << h.priceModel << h.capacity;
    facts.removeAll(QString());
    const QString factText = facts.join(QLatin1Char('\n'));
    const QFont small = PointFont(9);
    const QString readout = h.readout.join(QStringLiteral("    "));
    const QString findings = h.findings.join(QLatin1Char('\n'));
    const double factsHeight = BlockHeight(painter, area.width(), factText, body) + gap;
    const double readoutHeight = readout.isEmpty() ? 0 : BlockHeight(painter, area.width(), readout, small) + gap;
    const double findingsHeight = findings.isEmpty() ? 0 : BlockHeight(painter, area.width(), findings, small) + gap;
    const double roomWithoutNote = area.bottom() - y - factsHeight - readoutHeight - findingsHeight - gap;
    const auto chartsHeightIn = [&](double room) {
        if (h.chartsSize.width() > 0 && h.chartsSize.height() > 0)
            return std::min(room, area.width() * h.chartsSize.height() / h.chartsSize.width());
        return room;
    };

    int noteShown = note.lineCount();
    if (note.lineCount() > 0) {
        const double frame = 4 * page.mm;
        const double budget = std::min(NoteShareOfPage * area.height(),
                                       roomWithoutNote - ChartsShareKept * chartsHeightIn(roomWithoutNote)) - gap;
        QString continued;
        if (note.height() + frame > budget) {
            // At least the note's first line stands on page 1, as the class's question.
            noteShown = std::max(1, note.linesWithin(0, budget - frame - ContinuedLineHeight(painter)));
            continued = noteShown < note.lineCount() ? Tr::tr("The note continues on page 2.") : QString();
        }
        y += WriteNoteLines(painter, page, y, note, 0, noteShown, continued) + gap;
    }

    painter.setPen(Qt::black);
    y += WriteBlock(painter, QRectF(area.left(), y, area.width(), area.bottom() - y), factText, body) + gap;

    const double room = std::max(area.bottom() - y - readoutHeight - findingsHeight - gap, 20 * page.mm);
    const double height = chartsHeightIn(room);
    double width = area.width();
    if (h.chartsSize.width() > 0 && h.chartsSize.height() > 0)
        width = std::min(width, height * h.chartsSize.width() / h.chartsSize.height());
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
    return noteShown;
}

// The rest of a long note from line `first` on, on pages of its own. Returns
// the number of pages it took, or -1 when a page could not be begun.
int PaintNoteRest(QPainter& painter, QPagedPaintDevice& device, const Page& page, const WrappedText& note, int first)
{
    int pages = 0;
    while (first < note.lineCount()) {
        if (!device.newPage())
            return -1;
        ++pages;
        double y = page.area.top();
        painter.setPen(Qt::black);
        y += WriteBlock(painter, page.area, Tr::tr("The note, continued"), PointFont(10, false, true)) + 2 * page.mm;
        const double frame = 4 * page.mm;
        const int lines = std::max(1, note.linesWithin(first, page.area.bottom() - y - frame - ContinuedLineHeight(painter)));
        const bool more = first + lines < note.lineCount();
        WriteNoteLines(painter, page, y, note, first, first + lines,
                       more ? Tr::tr("The note continues on the next page.") : QString());
        first += lines;
    }
    return pages;
}

// A header's lines: whole, or when `wrap` broken at the blank that leaves
// the wider line narrowest; never inside a word.
QString HeaderLines(const QString& header, const QFontMetricsF& metrics, bool wrap)
{
    QString best = header;
    if (!wrap)
        return best;
    double narrowest = metrics.horizontalAdvance(header);
    for (qsizetype at = header.indexOf(QLatin1Char(' ')); at > 0; at = header.indexOf(QLatin1Char(' '), at + 1)) {
        const double widest = std::max(metrics.horizontalAdvance(header.left(at)),
                                       metrics.horizontalAdvance(header.mid(at + 1)));
        if (widest < narrowest) {
            narrowest = widest;
            best = header.left(at) + QLatin1Char('\n') + header.mid(at + 1);
        }
    }
    return best;
}

double LinesWidth(const QString& lines, const QFontMetricsF& metrics)
{
    double widest = 0;
    for (const QString& line : lines.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The table at one type size: every column as wide as its widest cell or
// header line and its padding, the rest of the page's width shared out to
// all but q in every part.
HandoutTableLayout TableAt(const TableCells& table, QPaintDevice* device, double pageWidth, double mm, double points,
                           bool wrapHeaders, bool split)
{
    HandoutTableLayout layout;
    layout.pointSize = points;
    layout.padding = 1.2 * mm;
    const QFontMetricsF cells(PointFont(points), device);
    const QFontMetricsF headers(PointFont(points, true), device);
    const int columns = static_cast<int>(table.header.size());
    layout.widths.assign(columns, 0.0);
    for (const QStringList& row : table.rows)
        for (int c = 0; c < std::min<int>(columns, static_cast<int>(row.size())); ++c)
            layout.widths[c] = std::max(layout.widths[c], cells.horizontalAdvance(row[c]));
    // Only a header wider than its cells goes on two lines.
    for (int c = 0; c < columns; ++c) {
        const bool wider = headers.horizontalAdvance(table.header[c]) > layout.widths[c];
        layout.header << HeaderLines(table.header[c], headers, wrapHeaders && wider);
        layout.widths[c] = std::max(layout.widths[c], LinesWidth(layout.header[c], headers));
    }
    for (double& width : layout.widths)
        width += 2 * layout.padding;
    // Parts of the page's width, q first in each; one part unless split.
    std::vector<int> part{0};
    double used = layout.widths[0];
    for (int c = 1; c < columns; ++c) {
        if (split && part.size() > 1 && used + layout.widths[c] > pageWidth) {
            layout.parts.push_back(part);
            part = {0};
            used = layout.widths[0];
        }
        part.push_back(c);
        used += layout.widths[c];
    }
    layout.parts.push_back(part);
    layout.fits = true;
    for (const std::vector<int>& p : layout.parts) {
        double total = 0;
        for (int c : p)
            total += layout.widths[c];
        layout.fits = layout.fits && total <= pageWidth;
    }
    return layout;
}

// The table over as many pages as it needs, its heading on the pages of its
// first rows and its header on every one. Returns the number of pages it
// took, or -1 when a page could not be begun.
int PaintTable(QPainter& painter, QPagedPaintDevice& device, const Page& page, const Handout& h)
{
    const TableCells& table = h.table;
    if (table.header.isEmpty())
        return 0;
    const HandoutTableLayout layout = LayOutHandoutTable(table, painter.device(), page.area.width(), page.mm);
    const QFont cellFont = PointFont(layout.pointSize);
    const QFont headerFont = PointFont(layout.pointSize, true);
    const QFontMetricsF metrics(cellFont, painter.device());
    const double rowHeight = metrics.height() * 1.35;
    double headerHeight = rowHeight;
    for (const QString& header : layout.header)
        headerHeight = std::max(headerHeight, metrics.height() * (header.count(QLatin1Char('\n')) + 1.35));
    const double pad = layout.padding;
    const int parts = static_cast<int>(layout.parts.size());
    // Every part's page of the same rows has the same lines over them, so
    // that pages laid side by side keep a row on one line.
    const auto topLines = [&](bool first, int part) {
        QString lines = first ? h.tableHeading : QString();
        if (parts > 1) {
            const QString across = Tr::tr("Part %1 of %2 across: lay the parts of the same rows side by side.")
                                       .arg(part + 1)
                                       .arg(parts);
            lines = lines.isEmpty() ? across : lines + QLatin1Char('\n') + across;
        }
        return lines;
    };
    const QFont headingFont = PointFont(11, true);

    int pages = 0;
    std::size_t next = 0;
    bool first = true;
    while (first || next < table.rows.size()) {
        std::size_t end = next;
        for (int part = 0; part < parts; ++part) {
            if (!device.newPage())
                return -1;
            ++pages;
            const std::vector<int>& columns = layout.parts[part];
            double width = 0;
            for (int c : columns)
                width += layout.widths[c];
            // What is left of the page's width goes to the columns after q.
            const double extra = columns.size() > 1 ? (page.area.width() - width) / (columns.size() - 1) : 0;
            double y = page.area.top();
            painter.setPen(Qt::black);
            const QString lines = topLines(first, part);
            if (!lines.isEmpty())
                y += WriteBlock(painter, QRectF(page.area.left(), y, page.area.width(), page.area.height()), lines,
                                headingFont) + 2 * page.mm;
            const auto drawRow = [&](const QStringList& cells, const QFont& font, double height, int vertical) {
                painter.setFont(font);
                double x = page.area.left();
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const int c = columns[i];
                    const double w = layout.widths[c] + (i > 0 ? extra : 0);
                    const QString text = c < cells.size() ? cells[c] : QString();
                    painter.drawText(QRectF(x + pad, y, w - 2 * pad, height), Qt::AlignRight | vertical, text);
                    x += w;
                }
                y += height;
            };
            // A header on two lines stands on its last line, as far above
            // the rule as a row's cells from their row's edge.
            const double inset = (rowHeight - metrics.height()) / 2;
            drawRow(layout.header, headerFont, headerHeight - inset, Qt::AlignBottom);
            y += inset;
            painter.setPen(QPen(Qt::black, 0.25 * page.mm));
            painter.drawLine(QPointF(page.area.left(), y), QPointF(page.area.right(), y));
            painter.setPen(Qt::black);
            std::size_t row = next;
            while (row < table.rows.size() && y + rowHeight <= page.area.bottom()) {
                // Every other row is lightly shaded, so that a row can be
                // followed across a wide page even in greyscale.
                if (row % 2 == 1)
                    painter.fillRect(QRectF(page.area.left(), y, page.area.width(), rowHeight), QColor(235, 235, 235));
                drawRow(table.rows[row], cellFont, rowHeight, Qt::AlignVCenter);
                ++row;
            }
            end = row;
        }
        next = end;
        first = false;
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
    const WrappedText note(handout.note, NoteFont(), painter.device(), page.area.width() - 4 * page.mm);
    const int noteShown = PaintFirstPage(painter, page, handout, note);
    const int notePages = PaintNoteRest(painter, device, page, note, noteShown);
    const int tablePages = notePages < 0 ? -1 : PaintTable(painter, device, page, handout);
    painter.end();
    return tablePages < 0 ? 0 : 1 + notePages + tablePages;
}

HandoutTableLayout LayOutHandoutTable(const TableCells& table, QPaintDevice* device, double width, double mm)
{
    // The largest type that holds the table in one width, headers whole and
    // then on two lines, down to the floor; under it, the table split into
    // parts of the width at the largest type.
    for (double points = TableLargestPoints; points >= TableSmallestPoints; points -= 0.5)
        for (const bool wrap : {false, true})
            if (HandoutTableLayout layout = TableAt(table, device, width, mm, points, wrap, false); layout.fits)
                return layout;
    HandoutTableLayout layout = TableAt(table, device, width, mm, TableLargestPoints, true, true);
    for (double points = TableLargestPoints - 0.5; !layout.fits && points >= TableSmallestPoints; points -= 0.5)
        layout = TableAt(table, device, width, mm, points, true, true);
    return layout;
}

QPageSize LocaleDefaultPageSize(const QLocale& locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter : QPageSize::A4);
}

std::expected<int, QString> WriteHandoutPdf(const QString& path, const Handout& handout, const QPageSize& pageSize)
{
    const auto written = WritePdf(path, handout.title, handout.chartsResolution, pageSize,
                                  [&](QPdfWriter& writer) { return PaintHandout(writer, handout); });
    if (written)
        return *written;
    const PdfFailure& failure = written.error();
    return std::unexpected(failure.why
                               ? Tr::tr("The handout could not be saved as '%1': %2").arg(failure.name, *failure.why)
                               : Tr::tr("The handout could not be saved as '%1': it could not be drawn").arg(failure.name));
}

} // namespace tallivo
