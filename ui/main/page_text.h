#pragma once

// What the printed pages share: the page inside its margins, the type, and
// text wrapped so that no word is cut at the edge.

#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <expected>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPdfWriter;

namespace tallivo {

// Page geometry in the device's own units, from its resolution, so that one
// layout serves a 1,200 dpi printer and a 300 dpi PDF alike.
struct Page {
    QRectF area;      // inside the margins
    double mm = 1.0;  // device units in a millimetre
};

Page PageOf(const QPagedPaintDevice& device);

QFont PointFont(double points, bool bold = false, bool italic = false);

// A text wrapped in a width at its word boundaries, and within a word too
// long for the width, so that no word is cut at the edge: drawn whole or a
// line range at a time, so that a long text can go on over pages.
class WrappedText {
public:
    WrappedText(QString text, const QFont& font, QPaintDevice* device, double width);

    int lineCount() const { return m_layout.lineCount(); }

    // The height of lines first .. last - 1.
    double height(int first, int last) const;
    double height() const { return height(0, lineCount()); }

    // How many lines from `first` on fit in the height.
    int linesWithin(int first, double room) const;

    // Draws lines first .. last - 1 with the first one's top at `topLeft`.
    void draw(QPainter& painter, const QPointF& topLeft, int first, int last) const;

private:
    QTextLayout m_layout;
};

// Why a PDF was not written: the file's full native path, so that a folder
// missing or locked is named too, and the file system's reason where it gave
// one (none when nothing could be drawn). The caller words the sentence.
struct PdfFailure {
    QString name;
    std::optional<QString> why;
};

// Writes the pages `paint` draws (it answers their count, 0 when it could
// draw nothing) as a PDF through a QSaveFile, so that a failure leaves no
// file and an earlier one as it was.
std::expected<int, PdfFailure> WritePdf(const QString& path, const QString& title, int resolution,
                                        const QPageSize& pageSize, const std::function<int(QPdfWriter&)>& paint);

} // namespace tallivo
