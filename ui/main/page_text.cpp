/*
 * Measures a page, wraps text for it and writes PDF files. WrappedText lays its lines out once,
 * when constructed; height(), linesWithin() and draw() then only read that layout, so a caller can
 * ask how many lines fit, draw that range and go on from the next line on another page.
 */
#include "ui/main/page_text.h"

#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tallivo {

// The margin is 15 mm on each side: at 300 units to the inch, mm is 300 / 25.4 = 11.81 and the
// margin about 177 units.
Page PageOf(const QPagedPaintDevice& device)
{
    Page page;
    page.mm = device.logicalDpiY() / 25.4;
    const double margin = 15.0 * page.mm;
    page.area = QRectF(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    return page;
}

QFont PointFont(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// A bare line feed does not break a line in a QTextLayout, a LineSeparator does.
WrappedText::WrappedText(QString text, const QFont& font, QPaintDevice* device, double width)
    : m_layout(text.replace(QLatin1Char('\n'), QChar::LineSeparator), font, device)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    // No text, no line: an empty note takes no frame.
    if (m_layout.text().isEmpty())
        return;
    m_layout.beginLayout();
    double y = 0;
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    m_layout.endLayout();
}

double WrappedText::height(int first, int last) const
{
    if (first >= last)
        return 0;
    const QTextLine end = m_layout.lineAt(last - 1);
    return end.y() + end.height() - m_layout.lineAt(first).y();
}

int WrappedText::linesWithin(int first, double room) const
{
    int last = first;
    while (last < lineCount() && height(first, last + 1) <= room)
        ++last;
    return last - first;
}

void WrappedText::draw(QPainter& painter, const QPointF& topLeft, int first, int last) const
{
    if (first >= last)
        return;
    // A line draws at its own place in the layout added to the origin: with the first at y 120 and
    // topLeft at 50, the origin is -70 and the line lands on 50.
    const QPointF origin = topLeft - QPointF(0, m_layout.lineAt(first).y());
    for (int i = first; i < last; ++i)
        m_layout.lineAt(i).draw(&painter, origin);
}

std::expected<int, PdfFailure> WritePdf(const QString& path, const QString& title, int resolution,
                                        const QPageSize& pageSize, const std::function<int(QPdfWriter&)>& paint)
{
    const QString name = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(PdfFailure{name, file.errorString()});
    int pages = 0;
    {
        // The writer's scope ends before commit() or cancelWriting(), so it has finished with the
        // file by then.
        QPdfWriter writer(&file);
        writer.setResolution(resolution);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Tallivo"));
        pages = paint(writer);
    }
    if (pages == 0) {
        file.cancelWriting();
        return std::unexpected(PdfFailure{name, std::nullopt});
    }
    if (!file.commit())
        return std::unexpected(PdfFailure{name, file.errorString()});
    return pages;
}

} // namespace tallivo
