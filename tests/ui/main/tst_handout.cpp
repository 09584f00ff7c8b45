#include "model/calculation.h"
#include "model/handout_rows.h"
#include "model/table_text.h"
#include "starting_values.h"
#include "pdf_reading.h"
#include "ui/main/handout.h"

#include <QApplication>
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
    QVERIFY2(written, qPrintable(written.error()));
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
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\n\\s*32767\\s"))));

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

void TestHandout::unwritablePdfLeavesNoFile()
{
    const QString path = m_dir.filePath(QStringLiteral("no-such-folder/lesson.pdf"));
    const auto written = WriteHandoutPdf(path, HandoutAt(20), QPageSize(QPageSize::A4));
    QVERIFY(!written);
    QVERIFY(written.error().contains(QStringLiteral("lesson.pdf")));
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
