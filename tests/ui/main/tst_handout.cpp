#include "model/calculation.h"
#include "model/handout_rows.h"
#include "model/table_text.h"
#include "starting_values.h"
#include "pdf_reading.h"
#include "ui/main/handout.h"

#include <QApplication>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

Handout HandoutAt(int capacity)
{
    CalculationInputs inputs = StartingInputs();
    inputs.capacity = static_cast<std::int16_t>(capacity);
    inputs.profitMode = true;
    const auto calculation = Calculate(inputs);
    Q_ASSERT(calculation);
    const std::vector<int> keys{3, capacity - 1};
    Handout handout;
    handout.title = QStringLiteral("Tallivo analysis");
    handout.date = QDate(2026, 12, 18);
    handout.note = QStringLiteral("Where does the firm stop making a profit?");
    handout.inputs = {QStringLiteral("Fixed costs = 1*500"), QStringLiteral("Cost of using X = q*4*5")};
    handout.priceModel = QStringLiteral("Constant price 500");
    handout.capacity = QStringLiteral("Production capacity %1").arg(capacity);
    handout.chartsSize = QSizeF(800, 600);
    // A stand-in for the charts: a frame and a line, drawn as vectors.
    handout.paintCharts = [](QPainter& painter, const QRectF& area) {
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(area);
        painter.drawLine(area.bottomLeft(), area.topRight());
    };
    handout.readout = {QStringLiteral("q: 10"), QStringLiteral("Total cost: 3,359.2052")};
    handout.findings = {QStringLiteral("lowest average cost at q = 7")};
    handout.tableHeading = HandoutListsEveryQuantity(capacity)
        ? QStringLiteral("Every quantity")
        : QStringLiteral("50 evenly spaced quantities and the key points' quantities");
    handout.table = HandoutTable((*calculation)->tables, nullptr, HandoutQuantities(capacity, keys), QStringLiteral("-"));
    return handout;
}

// The handout of the class's firm with the averages and the decision on:
// the short run's columns in its table.
Handout ClassHandout(int capacity)
{
    Handout handout = HandoutAt(20);
    const auto calculation = Calculate(ClassFirmInputs(capacity));
    Q_ASSERT(calculation);
    const CalculationTables& tables = (*calculation)->tables;
    const std::vector<int> keys{14, 21, 25};
    handout.table = HandoutTable(tables, &tables.shortrungrid, HandoutQuantities(capacity, keys), QStringLiteral("\u2014"));
    return handout;
}

// A PDF of the paper at the handout's resolution, to measure texts on as
// the handout is written.
struct Paper {
    explicit Paper(const QPageSize& pageSize)
        : writer(&buffer)
    {
        buffer.open(QIODevice::WriteOnly);
        writer.setResolution(96);
        writer.setPageSize(pageSize);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    }
    QBuffer buffer;
    QPdfWriter writer;
};

// The table's layout on the paper as the PDF is written.
HandoutTableLayout LayoutOnPaper(const TableCells& table, Paper& paper)
{
    const double mm = paper.writer.logicalDpiY() / 25.4;
    return LayOutHandoutTable(table, &paper.writer, paper.writer.width() - 30 * mm, mm);
}

// A pixel of a glyph or a line, darker than the rows' shading.
bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// Runs of pixel rows with ink in them, within the area, top to bottom.
struct Span {
    int first;
    int last;
};
std::vector<Span> InkBands(const QImage& image, const QRect& area)
{
    std::vector<Span> bands;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = IsInk(image.pixel(x, y));
        if (ink && !bands.empty() && bands.back().last == y - 1)
            bands.back().last = y;
        else if (ink)
            bands.push_back({y, y});
    }
    return bands;
}

// The glyph runs of a band: inked columns of pixels, a run going on over
// gaps narrower than `gap` (those within a number or between words).
std::vector<Span> GlyphRuns(const QImage& image, const Span& band, const QRect& area, int gap)
{
    std::vector<Span> runs;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool ink = false;
        for (int y = band.first; y <= band.last && !ink; ++y)
            ink = IsInk(image.pixel(x, y));
        if (!ink)
            continue;
        if (!runs.empty() && x - runs.back().last <= gap)
            runs.back().last = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

// The width of a text's ink on the paper, in pixels at `dpi`: the type at
// the size in whole pixels the paper gives it, measured a hundred times as
// large, where the outlines are not fitted to pixels.
double InkWidth(const QString& text, const QFont& font, Paper& paper, int dpi)
{
    QFont large(font);
    large.setPixelSize(100 * QFontInfo(QFont(font, &paper.writer)).pixelSize());
    QImage device(1, 1, QImage::Format_RGB32);
    return QFontMetricsF(large, &device).tightBoundingRect(text).width() / 100 * dpi / paper.writer.logicalDpiX();
}

QFont TableFont(double points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

class TestHandout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageCount_data();
    void pageCount();
    void textHoldsTheLessonAndTheTable();
    void chartsAreVectors();
    void chartsKeepTheirProportions_data();
    void chartsKeepTheirProportions();
    void everyPageStaysInsideItsMargins_data();
    void everyPageStaysInsideItsMargins();
    void tableCellsAreWholeOnThePicture_data();
    void tableCellsAreWholeOnThePicture();
    void aLessonWithoutANoteHasNoFrame();
    void longNoteGoesOnOnAPageOfItsOwn_data();
    void longNoteGoesOnOnAPageOfItsOwn();
    void unwritablePdfLeavesNoFile();
    void paperSizeFollowsTheLocale();

private:
    QTemporaryDir m_dir;
};

void TestHandout::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(), "poppler-utils is needed");
}

void TestHandout::pageCount_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("pages");
    // Page 1, then 21 rows on one page.
    QTest::newRow("capacity 20") << 20 << 2;
    // Page 1, then 52 rows on one page: 50 sampled and two key points off the sample.
    QTest::newRow("capacity 32767") << 32767 << 2;
    // Page 1, then 101 rows over two pages.
    QTest::newRow("capacity 100") << 100 << 3;
}

void TestHandout::pageCount()
{
    QFETCH(int, capacity);
    QFETCH(int, pages);
    const QString path = m_dir.filePath(QStringLiteral("pages-%1.pdf").arg(capacity));
    const auto written = WriteHandoutPdf(path, HandoutAt(capacity), QPageSize(QPageSize::A4));
    QVERIFY2(written, written ? "" : qPrintable(written.error()));
    QCOMPARE(*written, pages);
    QCOMPARE(PdfPages(path), pages);
}

void TestHandout::textHoldsTheLessonAndTheTable()
{
    const QString sampled = m_dir.filePath(QStringLiteral("sampled.pdf"));
    QVERIFY(WriteHandoutPdf(sampled, HandoutAt(32767), QPageSize(QPageSize::A4)));
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sampled, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Fixed costs = 1*500")));
    QVERIFY(text.contains(QStringLiteral("Where does the firm stop making a profit?")));
    QVERIFY(text.contains(QStringLiteral("50 evenly spaced quantities")));
    // Rows of both ends, and a key point off the sample (q = 3).
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*0\\s+500\\.0000"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*3\\s+967\\.6846"))));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*32[,.\\s\\x{2019}]?767\\s"))));

    // The header stands on each of the two table pages of every quantity.
    const QString full = m_dir.filePath(QStringLiteral("full.pdf"));
    QVERIFY(WriteHandoutPdf(full, HandoutAt(100), QPageSize(QPageSize::A4)));
    const QStringList pages = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), full, QStringLiteral("-")})
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);
    for (int page = 1; page < 3; ++page)
        QVERIFY2(pages[page].contains(QStringLiteral("Total cost")) && pages[page].contains(QStringLiteral("Profit")),
                 qPrintable(QStringLiteral("page %1").arg(page + 1)));
    QVERIFY(pages[2].contains(QRegularExpression(QStringLiteral("\\n\\s*100\\s"))));
}

void TestHandout::chartsAreVectors()
{
    const QString path = m_dir.filePath(QStringLiteral("vectors.pdf"));
    QVERIFY(WriteHandoutPdf(path, HandoutAt(20), QPageSize(QPageSize::A4)));
    const QString images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // The list's two header lines and no image.
    QCOMPARE(images.trimmed().split(QLatin1Char('\n')).size(), 2);
}

void TestHandout::chartsKeepTheirProportions_data()
{
    QTest::addColumn<QSizeF>("chartsSize");
    QTest::addColumn<QString>("note");
    const QString longNote = QStringLiteral("Why does the average cost fall, then rise? ").repeated(40);
    QTest::newRow("wider than tall") << QSizeF(800, 600) << QString();
    QTest::newRow("a little taller than wide") << QSizeF(10, 11) << QString();
    // Too tall for the room left: narrower, in the same proportions.
    QTest::newRow("much taller than wide") << QSizeF(1, 3) << QString();
    QTest::newRow("under a long note") << QSizeF(10, 11) << longNote;
}

void TestHandout::chartsKeepTheirProportions()
{
    QFETCH(QSizeF, chartsSize);
    QFETCH(QString, note);
    Handout handout = HandoutAt(20);
    handout.chartsSize = chartsSize;
    handout.note = note;
    QRectF drawn;
    QRectF page;
    handout.paintCharts = [&](QPainter& painter, const QRectF& area) {
        drawn = area;
        page = QRectF(QPointF(0, 0), QSizeF(painter.device()->width(), painter.device()->height()));
    };
    QVERIFY(WriteHandoutPdf(m_dir.filePath(QStringLiteral("proportions.pdf")), handout, QPageSize(QPageSize::A4)));
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn.height() / drawn.width(), chartsSize.height() / chartsSize.width());
    // Inside the margins, centred across the page.
    const double margin = 15.0 * 96 / 25.4;
    QVERIFY(page.adjusted(margin, margin, -margin, -margin).contains(drawn));
    QCOMPARE(drawn.center().x(), page.center().x());
}

void TestHandout::everyPageStaysInsideItsMargins_data()
{
    QTest::addColumn<QPageSize>("pageSize");
    QTest::addColumn<int>("capacity");
    // Tables that fill their pages to the bottom, on three papers.
    QTest::newRow("A4, every quantity") << QPageSize(QPageSize::A4) << 100;
    QTest::newRow("Letter, every quantity") << QPageSize(QPageSize::Letter) << 100;
    QTest::newRow("A5, every quantity") << QPageSize(QPageSize::A5) << 100;
    QTest::newRow("A5, sampled") << QPageSize(QPageSize::A5) << 32767;
}

void TestHandout::everyPageStaysInsideItsMargins()
{
    QFETCH(QPageSize, pageSize);
    QFETCH(int, capacity);
    const QString path = m_dir.filePath(QStringLiteral("margins.pdf"));
    const auto written = WriteHandoutPdf(path, HandoutAt(capacity), pageSize);
    QVERIFY(written);
    QVERIFY(*written >= 3);
    constexpr int dpi = 100;
    const int margin = qRound(15.0 / 25.4 * dpi);
    // A pixel of a line or a shade drawn on the margin's edge may spill over.
    const int spill = 2;
    for (int number = 1; number <= *written; ++number) {
        const QImage page = PdfPageImage(path, number, dpi);
        QVERIFY(!page.isNull());
        const QRect inside = page.rect().adjusted(margin - spill, margin - spill, spill - margin, spill - margin);
        QRect ink;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 250)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(inside.contains(ink), qPrintable(QStringLiteral("page %1: ink from (%2, %3) to (%4, %5) on %6 x %7")
                                                      .arg(number)
                                                      .arg(ink.left())
                                                      .arg(ink.top())
                                                      .arg(ink.right())
                                                      .arg(ink.bottom())
                                                      .arg(page.width())
                                                      .arg(page.height())));
        // A table page is filled down to its margin, less a row.
        if (number > 1 && number < *written)
            QVERIFY2(ink.bottom() > page.height() - margin - dpi / 4, qPrintable(QStringLiteral("page %1").arg(number)));
    }
}

void TestHandout::tableCellsAreWholeOnThePicture_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QPageSize>("pageSize");
    for (const int capacity : {20, 100, 1000, 32767}) {
        QTest::addRow("capacity %d, A4", capacity) << capacity << QPageSize(QPageSize::A4);
        QTest::addRow("capacity %d, Letter", capacity) << capacity << QPageSize(QPageSize::Letter);
        // Too narrow for the columns in one width at 7 pt.
        QTest::addRow("capacity %d, A5", capacity) << capacity << QPageSize(QPageSize::A5);
    }
}

void TestHandout::tableCellsAreWholeOnThePicture()
{
    QFETCH(int, capacity);
    QFETCH(QPageSize, pageSize);
    const Handout handout = ClassHandout(capacity);
    const TableCells& table = handout.table;
    Paper paper(pageSize);
    const HandoutTableLayout layout = LayoutOnPaper(table, paper);
    QVERIFY(layout.pointSize >= TableSmallestPoints);
    std::vector<int> columns;
    for (const std::vector<int>& part : layout.parts) {
        QCOMPARE(part.front(), 0);
        columns.insert(columns.end(), part.begin() + 1, part.end());
    }
    QCOMPARE(static_cast<int>(columns.size()) + 1, table.header.size());

    const QString path = m_dir.filePath(QStringLiteral("picture-%1.pdf").arg(capacity));
    const auto written = WriteHandoutPdf(path, handout, pageSize);
    QVERIFY2(written, written ? "" : qPrintable(written.error()));
    constexpr int dpi = 150;
    const int margin = qRound(15.0 / 25.4 * dpi);
    // The columns' padding is 1.2 mm on each side, so two cells stand at
    // least 2.4 mm apart; a blank between words, with the letters' own
    // margins, is under 1.4 mm.
    const int gap = qRound(1.6 / 25.4 * dpi);
    const int parts = static_cast<int>(layout.parts.size());
    std::size_t next = 0;
    for (int page = 2; page <= *written; ++page) {
        const std::vector<int>& part = layout.parts[(page - 2) % parts];
        const QImage image = PdfPageImage(path, page, dpi);
        QVERIFY(!image.isNull());
        const QRect area = image.rect().adjusted(margin, margin, -margin, -margin);
        // The bands above the line under the header are the header's, the
        // others the rows'; the line is a thin band across the page.
        const std::vector<Span> bands = InkBands(image, image.rect());
        const auto line = std::find_if(bands.begin(), bands.end(), [&](const Span& band) {
            const std::vector<Span> runs = GlyphRuns(image, band, image.rect(), gap);
            return band.last - band.first <= 4 && runs.size() == 1
                && runs.front().last - runs.front().first > 0.9 * area.width();
        });
        QVERIFY2(line != bands.end(), qPrintable(QStringLiteral("page %1 has no header line").arg(page)));
        const std::size_t rows = static_cast<std::size_t>(bands.end() - line - 1);
        QVERIFY(rows > 0);
        // The pages of one set of rows, side by side, have the same rows.
        const std::size_t first = next;
        if ((page - 2) % parts == parts - 1)
            next += rows;
        QVERIFY2(first + rows <= table.rows.size(), qPrintable(QStringLiteral("page %1").arg(page)));

        // Every row: one glyph run per cell, as wide as its text's ink at
        // the table's size, so that nothing of it is cut.
        std::vector<std::vector<Span>> cellRuns(part.size());
        for (std::size_t r = 0; r < rows; ++r) {
            const Span& band = *(line + 1 + static_cast<std::ptrdiff_t>(r));
            const std::vector<Span> runs = GlyphRuns(image, band, area, gap);
            const QStringList& cells = table.rows[first + r];
            QVERIFY2(runs.size() == part.size(), qPrintable(QStringLiteral("page %1, q = %2: %3 runs for %4 cells")
                                                                .arg(page).arg(cells[0]).arg(runs.size()).arg(part.size())));
            for (std::size_t i = 0; i < part.size(); ++i) {
                const QString& text = cells[part[i]];
                const double expected = InkWidth(text, TableFont(layout.pointSize, false), paper, dpi);
                const int inked = runs[i].last - runs[i].first + 1;
                QVERIFY2(std::abs(inked - expected) <= 3,
                         qPrintable(QStringLiteral("page %1, '%2': %3 px of ink for %4")
                                        .arg(page).arg(text).arg(inked).arg(expected)));
                cellRuns[i].push_back(runs[i]);
            }
        }
        // A column's cells end at one right edge, and each column's ink
        // stays clear of the next one's.
        std::vector<int> rights;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const auto [least, most] = std::minmax_element(cellRuns[i].begin(), cellRuns[i].end(),
                                                           [](const Span& a, const Span& b) { return a.last < b.last; });
            QVERIFY2(most->last - least->last <= 2, qPrintable(QStringLiteral("page %1, column %2").arg(page).arg(i)));
            rights.push_back(most->last);
            if (i > 0) {
                const int left = std::min_element(cellRuns[i].begin(), cellRuns[i].end(),
                                                  [](const Span& a, const Span& b) { return a.first < b.first; })->first;
                QVERIFY2(left - rights[i - 1] > gap, qPrintable(QStringLiteral("page %1, column %2").arg(page).arg(i)));
            }
        }
        // The header's lines end at their columns' right edges, each clear
        // of the column before.
        int headerLines = 1;
        for (int c : part)
            headerLines = std::max<int>(headerLines, layout.header[c].count(QLatin1Char('\n')) + 1);
        QVERIFY(line - bands.begin() >= headerLines);
        for (int l = 1; l <= headerLines; ++l) {
            const std::vector<Span> runs = GlyphRuns(image, *(line - l), area, gap);
            for (const Span& run : runs) {
                const auto column = std::find_if(rights.begin(), rights.end(),
                                                 [&](int right) { return std::abs(run.last - right) <= 2; });
                QVERIFY2(column != rights.end(), qPrintable(QStringLiteral("page %1: a header ends at %2 px, the columns at %3")
                                                               .arg(page).arg(run.last).arg(QString::number(rights[0]) + " " + QString::number(rights[1]))));
                if (column != rights.begin())
                    QVERIFY2(run.first - *(column - 1) > gap, qPrintable(QStringLiteral("page %1").arg(page)));
            }
        }
    }
    QCOMPARE(next, table.rows.size());
}

void TestHandout::aLessonWithoutANoteHasNoFrame()
{
    // The rules inked across the page's width on page 1: a note's frame
    // draws two.
    const auto rulesOnPageOne = [this](const QString& note) {
        Handout handout = HandoutAt(20);
        handout.note = note;
        // No charts, whose frame is another such rule.
        handout.paintCharts = nullptr;
        const QString path = m_dir.filePath(QStringLiteral("frame.pdf"));
        if (!WriteHandoutPdf(path, handout, QPageSize(QPageSize::A4)))
            return -1;
        constexpr int dpi = 100;
        const QImage image = PdfPageImage(path, 1, dpi);
        const int side = qRound(15.0 / 25.4 * dpi);
        const QRect area = image.rect().adjusted(side, side, -side, -side);
        int rules = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int inked = 0;
            for (int x = area.left(); x <= area.right(); ++x)
                inked += qGray(image.pixel(x, y)) < 200;
            rules += inked > 0.95 * area.width();
        }
        return rules;
    };
    QVERIFY(rulesOnPageOne(QStringLiteral("Why does the firm go on producing?")) >= 2);
    QCOMPARE(rulesOnPageOne(QString()), 0);
}

void TestHandout::longNoteGoesOnOnAPageOfItsOwn_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("notePages");
    const QString sentence = QStringLiteral("Why does the firm go on producing at a loss? ");
    QTest::newRow("1,200 characters") << sentence.repeated(27).left(1200) << 1;
    QTest::newRow("4,990 characters") << sentence.repeated(109).left(4990) << 1;
    QTest::newRow("a word of 6,000 characters") << QStringLiteral("Marginal").repeated(750) << 2;
}

void TestHandout::longNoteGoesOnOnAPageOfItsOwn()
{
    QFETCH(QString, note);
    QFETCH(int, notePages);
    Handout handout = HandoutAt(20);
    // As the window's charts, a little taller than wide: they take the
    // height left.
    handout.chartsSize = QSizeF(10, 11);
    const auto paintedCharts = [&](const QString& text) {
        handout.note = text;
        QRectF charts;
        handout.paintCharts = [&charts](QPainter& painter, const QRectF& area) {
            charts = area;
            painter.drawRect(area);
        };
        const QString path = m_dir.filePath(QStringLiteral("note.pdf"));
        const auto written = WriteHandoutPdf(path, handout, QPageSize(QPageSize::A4));
        return std::pair{charts, written ? *written : 0};
    };
    const auto [unnoted, plainPages] = paintedCharts(QString());
    const auto [charts, pages] = paintedCharts(note);
    const QString path = m_dir.filePath(QStringLiteral("note.pdf"));
    QCOMPARE(pages, plainPages + notePages);

    // Page 1 keeps the lesson: the inputs, the charts at four fifths of
    // their height at least, the readout and the findings.
    QVERIFY2(charts.height() >= 0.8 * unnoted.height() - 1,
             qPrintable(QStringLiteral("%1 against %2").arg(charts.height()).arg(unnoted.height())));
    const QString first = Run(QStringLiteral("pdftotext"), {QStringLiteral("-l"), QStringLiteral("1"), path,
                                                            QStringLiteral("-")});
    for (const char* text : {"Fixed costs = 1*500", "Production capacity 20", "q: 10", "lowest average cost"})
        QVERIFY2(first.contains(QLatin1String(text)), text);
    QVERIFY(first.contains(QStringLiteral("The note continues on page 2.")));

    // The note's frame takes at most a third of page 1, and on every page
    // its words stand inside it, wrapped, the whole note in order.
    constexpr int dpi = 100;
    const double margin = 15.0 / 25.4 * 72;
    QString shown;
    for (int page = 1; page <= 1 + notePages; ++page) {
        const QImage image = PdfPageImage(path, page, dpi);
        const int side = qRound(15.0 / 25.4 * dpi);
        const QRect area = image.rect().adjusted(side, side, -side, -side);
        // The frame's top and bottom: the first two rules inked across the page.
        std::vector<int> rules;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            int inked = 0;
            for (int x = area.left(); x <= area.right(); ++x)
                inked += qGray(image.pixel(x, y)) < 200;
            if (inked > 0.95 * area.width() && (rules.empty() || rules.back() < y - 1))
                rules.push_back(y);
            else if (inked > 0.95 * area.width())
                rules.back() = y;
        }
        QVERIFY2(rules.size() >= 2, qPrintable(QStringLiteral("page %1 has no frame").arg(page)));
        const double top = rules[0] * 72.0 / dpi;
        const double bottom = rules[1] * 72.0 / dpi;
        if (page == 1)
            QVERIFY2(bottom - top <= (image.height() * 72.0 / dpi - 2 * margin) / 3 + 1,
                     qPrintable(QStringLiteral("%1 pt").arg(bottom - top)));
        const double pageWidth = image.width() * 72.0 / dpi;
        for (const PdfWord& word : PdfWords(path, page)) {
            if (word.box.top() < top || word.box.bottom() > bottom)
                continue;
            QVERIFY2(word.box.left() >= margin && word.box.right() <= pageWidth - margin,
                     qPrintable(QStringLiteral("page %1: '%2' from %3 to %4 pt")
                                    .arg(page).arg(word.text.left(20)).arg(word.box.left()).arg(word.box.right())));
            shown += word.text;
        }
    }
    // Where the note goes on is said in its frame.
    shown.remove(QRegularExpression(QStringLiteral("Thenotecontinueson(page2|thenextpage)\\.")));
    QCOMPARE(shown, QString(note).remove(QLatin1Char(' ')));
}

void TestHandout::unwritablePdfLeavesNoFile()
{
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/lesson.pdf"));
    const auto written = WriteHandoutPdf(path, HandoutAt(20), QPageSize(QPageSize::A4));
    QVERIFY(!written);
    // Named with its folder, the one that is missing.
    QVERIFY2(written.error().contains(QDir::toNativeSeparators(path)), qPrintable(written.error()));
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).filter(QStringLiteral("lesson")).size(), 0);
}

void TestHandout::paperSizeFollowsTheLocale()
{
    QCOMPARE(LocaleDefaultPageSize(QLocale(QLocale::English, QLocale::UnitedStates)).id(), QPageSize::Letter);
    QCOMPARE(LocaleDefaultPageSize(QLocale(QLocale::French, QLocale::France)).id(), QPageSize::A4);
    QCOMPARE(LocaleDefaultPageSize(QLocale(QLocale::English, QLocale::UnitedKingdom)).id(), QPageSize::A4);
}

QTEST_MAIN(TestHandout)
#include "tst_handout.moc"
