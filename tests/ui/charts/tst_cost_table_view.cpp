// The table's own painting: a page painted ahead while the program is idle
// and copied on a scroll shows exactly what painting its cells at once
// shows, with the marker's row, a selection, the current cell and the grid;
// a new calculation, font or palette never shows a page painted before it;
// and its scroll bar, which keeps its groove, looks as a plain one and still
// moves the table.

#include "locale_run.h"
#include "starting_lesson.h"
#include "ui/charts/cost_table_view.h"
#include "ui/charts/groove_keeping_scroll_bar.h"
#include "ui/document/lesson_document.h"

#include <QApplication>
#include <QCursor>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

Lesson TableLesson(int capacity, bool linear)
{
    Lesson lesson = ClassFirmLesson(capacity);
    lesson.demandAndProfit = true;
    lesson.priceModel = linear ? Lesson::PriceModel::Linear : Lesson::PriceModel::Constant;
    lesson.showMarginalRevenue = linear;
    lesson.view.averageVariableAndFixedCost = true;
    lesson.view.shortRunDecision = true;
    return lesson;
}

// Long enough for the view to paint every page it wants ahead.
void Idle()
{
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

QImage Painted(CostTableView& view)
{
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The pixels that are not the base colour: the texts and the grid at least.
int Inked(const QImage& image, const QColor& base)
{
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != base.rgb();
    return inked;
}

// Where the images differ, for a failure's message.
QString FirstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first at (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return QStringLiteral("none");
}

// The largest difference of a channel between the images' pixels, 255 for
// images of two sizes.
int LargestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

struct ShownTable {
    LessonDocument document;
    std::unique_ptr<CostTableView> view;
};

// A table of the firm in a window of its own, idle once it is shown.
std::unique_ptr<ShownTable> ShowTable(int capacity, bool linear, QSize size = {640, 260})
{
    auto shown = std::make_unique<ShownTable>();
    if (!shown->document.setLesson(TableLesson(capacity, linear)))
        return {};
    shown->view = std::make_unique<CostTableView>(&shown->document);
    shown->view->resize(size);
    shown->view->show();
    if (!QTest::qWaitForWindowExposed(shown->view.get()))
        return {};
    Idle();
    return shown;
}

} // namespace

class TestCostTableView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void aPagePaintedAheadIsThePagePaintedAtOnce_data();
    void aPagePaintedAheadIsThePagePaintedAtOnce();
    void aChangeNeverShowsAPagePaintedBeforeIt_data();
    void aChangeNeverShowsAPagePaintedBeforeIt();
    void theMarkersTintMovesWithIt();
    void theScrollBarLooksAsAPlainOne_data();
    void theScrollBarLooksAsAPlainOne();
    void theScrollBarStillMovesTheTable();
};

void TestCostTableView::aPagePaintedAheadIsThePagePaintedAtOnce_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("scrolledRight");
    QTest::addRow("the top") << 1000 << 0 << -1 << false << false << false;
    // A page across two blocks, the marker's row within it.
    QTest::addRow("the marker's row") << 1000 << 509 << 514 << false << false << false;
    QTest::addRow("a selection") << 1000 << 300 << -1 << true << false << false;
    QTest::addRow("the current cell framed") << 1000 << 300 << 303 << false << true << false;
    QTest::addRow("scrolled to the right") << 1000 << 700 << 705 << true << false << true;
    // The last block holds fewer rows than the others.
    QTest::addRow("the end at 32,767") << 32767 << 32767 << 32760 << false << false << false;
}

void TestCostTableView::aPagePaintedAheadIsThePagePaintedAtOnce()
{
    QFETCH(int, capacity);
    QFETCH(int, firstRow);
    QFETCH(int, marker);
    QFETCH(bool, selection);
    QFETCH(bool, focus);
    QFETCH(bool, scrolledRight);
    const auto shown = ShowTable(capacity, true, QSize(480, 260));
    QVERIFY(shown);
    CostTableView& view = *shown->view;
    // Far from the rows looked at, so that none of them is painted ahead yet.
    view.verticalScrollBar()->setValue(firstRow < capacity / 2 ? capacity : 0);
    Idle();
    if (marker >= 0)
        shown->document.setMarker(marker);
    if (focus) {
        view.activateWindow();
        view.setFocus();
        QTRY_VERIFY(view.hasFocus());
    }
    view.verticalScrollBar()->setValue(firstRow);
    if (scrolledRight)
        view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    QVERIFY(!scrolledRight || view.horizontalScrollBar()->value() > 0);
    if (selection) {
        const QAbstractItemModel* model = view.model();
        const int row = view.rowAt(0) + 2;
        view.selectionModel()->select(QItemSelection(model->index(row, 1), model->index(row + 3, 3)),
                                      QItemSelectionModel::Select);
    }
    const QImage atOnce = Painted(view);
    Idle();
    const QImage ahead = Painted(view);
    QVERIFY2(Inked(atOnce, view.palette().color(QPalette::Base)) > atOnce.width() * 4,
             "the rows have no text or grid");
    QVERIFY2(ahead == atOnce, qPrintable(FirstDifference(ahead, atOnce)));
    // And again once the rows move by a part of a page, onto rows painted ahead.
    view.verticalScrollBar()->setValue(std::max(0, view.verticalScrollBar()->value() - 5));
    const QImage moved = Painted(view);
    Idle();
    const QImage movedAhead = Painted(view);
    QVERIFY(firstRow == 0 || moved != atOnce);
    QVERIFY2(movedAhead == moved, qPrintable(FirstDifference(movedAhead, moved)));
}

void TestCostTableView::aChangeNeverShowsAPagePaintedBeforeIt_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a new calculation") << QStringLiteral("calculation");
    QTest::newRow("the averages left out") << QStringLiteral("columns");
    QTest::newRow("a larger font") << QStringLiteral("font");
    QTest::newRow("a dark palette") << QStringLiteral("palette");
}

void TestCostTableView::aChangeNeverShowsAPagePaintedBeforeIt()
{
    QFETCH(QString, change);
    const auto apply = [&change](ShownTable& table) {
        if (change == QLatin1String("calculation")) {
            table.document.setText(Field::FPrice, QStringLiteral("350"));
            QVERIFY(table.document.calculate());
        } else if (change == QLatin1String("columns")) {
            Lesson::View view = table.document.view();
            view.shortRunDecision = false;
            view.averageVariableAndFixedCost = false;
            table.document.setView(view);
        } else if (change == QLatin1String("font")) {
            QFont font = table.view->font();
            font.setPointSizeF(font.pointSizeF() * 1.5);
            table.view->setFont(font);
        } else {
            QPalette palette = table.view->palette();
            palette.setColor(QPalette::Base, QColor(0x20, 0x22, 0x28));
            palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
            table.view->setPalette(palette);
        }
    };
    const auto before = ShowTable(400, false);
    QVERIFY(before);
    before->view->verticalScrollBar()->setValue(200);
    Idle();
    const QImage old = Painted(*before->view);
    apply(*before);
    // Laid out anew, but not idle: nothing painted ahead since the change.
    QCoreApplication::sendPostedEvents();
    before->view->verticalScrollBar()->setValue(200);
    const QImage changedAtOnce = Painted(*before->view);
    Idle();
    const QImage changed = Painted(*before->view);

    const auto fresh = ShowTable(400, false);
    QVERIFY(fresh);
    apply(*fresh);
    fresh->view->verticalScrollBar()->setValue(200);
    Idle();
    const QImage expected = Painted(*fresh->view);
    QVERIFY(old != expected);
    QVERIFY2(changedAtOnce == expected, qPrintable(FirstDifference(changedAtOnce, expected)));
    QVERIFY2(changed == expected, qPrintable(FirstDifference(changed, expected)));
}

void TestCostTableView::theMarkersTintMovesWithIt()
{
    // Under the cells alone: a repaint of the row's cells, as a change of
    // the row asks for, leaves nothing of it right of them. The view is
    // wider than its columns, so that there is room right of them.
    const auto shown = ShowTable(100, false, QSize(1200, 260));
    QVERIFY(shown);
    CostTableView& view = *shown->view;
    shown->document.setMarker(3);
    Idle();
    const QHeaderView* header = view.horizontalHeader();
    const int beyond = header->length() + 10;
    QVERIFY(beyond < view.viewport()->width());
    const QColor base = view.palette().color(QPalette::Base);
    // A pixel of a row's first cell left of its text, and one right of the columns.
    const auto inCell = [&view](int row) { return QPoint(2, view.rowViewportPosition(row) + 2); };
    const auto right = [&view, beyond](int row) { return QPoint(beyond, view.rowViewportPosition(row) + 2); };
    for (const int marker : {4, 5, 2}) {
        const int before = *shown->document.marker();
        shown->document.setMarker(marker);
        Idle();
        const QImage painted = Painted(view);
        QCOMPARE(QColor(painted.pixel(inCell(before))), base);
        QCOMPARE(QColor(painted.pixel(right(before))), base);
        QCOMPARE(QColor(painted.pixel(right(marker))), base);
        QVERIFY(QColor(painted.pixel(inCell(marker))) != base);
    }
}

void TestCostTableView::theScrollBarLooksAsAPlainOne_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("enabled");
    QTest::addRow("at the top") << 0 << true;
    QTest::addRow("in the middle") << 16000 << true;
    QTest::addRow("at the end") << 32752 << true;
    QTest::addRow("disabled") << 16000 << false;
}

void TestCostTableView::theScrollBarLooksAsAPlainOne()
{
    QFETCH(int, value);
    QFETCH(bool, enabled);
    QWidget window;
    GrooveKeepingScrollBar keeping(Qt::Vertical, &window);
    QScrollBar plain(Qt::Vertical, &window);
    for (QScrollBar* bar : {static_cast<QScrollBar*>(&keeping), &plain}) {
        bar->setRange(0, 32752);
        bar->setPageStep(16);
        bar->setEnabled(enabled);
        bar->resize(bar->sizeHint().width(), 300);
    }
    plain.move(keeping.width() + 10, 0);
    window.resize(200, 360);
    // Away from the pointer: a bar under it paints as a plain one does.
    QCursor::setPos(0, 0);
    window.move(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!keeping.underMouse());
    // The groove painted at one value and kept for the next ones, then
    // painted anew for a taller bar. Kept, its translucent edges are blended
    // twice, which rounds them by a few levels at most.
    for (const int height : {300, 340}) {
        keeping.resize(keeping.width(), height);
        plain.resize(plain.width(), height);
        for (const int at : {32752 - value, value, value / 2}) {
            keeping.setValue(at);
            plain.setValue(at);
            const QImage kept = keeping.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage painted = plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(LargestDifference(kept, painted) <= 4,
                     qPrintable(QStringLiteral("at %1, %2 px high: ").arg(at).arg(height) +
                                FirstDifference(kept, painted)));
        }
    }
}

void TestCostTableView::theScrollBarStillMovesTheTable()
{
    const auto shown = ShowTable(1000, false);
    QVERIFY(shown);
    CostTableView& view = *shown->view;
    QScrollBar* bar = view.verticalScrollBar();
    QVERIFY(qobject_cast<GrooveKeepingScrollBar*>(bar));
    QCOMPARE(bar->maximum() + bar->pageStep(), 1001);
    bar->setValue(500);
    QCOMPARE(view.rowAt(0), 500);
    // A page down by the keys moves the bar with the rows.
    view.activateWindow();
    view.setFocus();
    QTRY_VERIFY(view.hasFocus());
    view.setCurrentIndex(view.model()->index(500, 0));
    QTest::keyClick(&view, Qt::Key_PageDown);
    QVERIFY(bar->value() > 500);
    QCOMPARE(view.rowAt(0), bar->value());
}

QTEST_MAIN(TestCostTableView)
#include "tst_cost_table_view.moc"
