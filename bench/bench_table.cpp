// Times a scroll of the table on screen at capacity 32,767 with every column
// it has (the profit on a linear demand with marginal revenue, the short
// run's averages): one page down, until what it shows has been painted (the
// rows and the scroll bar), against a repaint of the empty table of the
// same size (no calculation, no columns), timed in blocks between blocks of
// it so that the ratio holds under a changing load. The program is idle
// between two pages, as between two presses of Page Down; the same scroll
// with no idle time between pages is printed beside it.

#include "bench_timing.h"
#include "model/inputs.h"
#include "starting_values.h"
#include "ui/charts/cost_table_model.h"
#include "ui/charts/cost_table_view.h"
#include "ui/common/design_scale.h"
#include "ui/document/lesson_document.h"

#include <QApplication>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

using namespace tallivo;

namespace {

Lesson LargestLesson()
{
    Lesson lesson;
    lesson.texts = StartingInputTexts<QString>();
    for (const auto& [field, text] : testing::ClassFirmCosts)
        lesson.texts[field] = QString::fromLatin1(text);
    lesson.texts[Field::Intercept] = QStringLiteral("100000");
    lesson.texts[Field::Slope] = QStringLiteral("0.5");
    lesson.capacity = 32767;
    lesson.demandAndProfit = true;
    lesson.priceModel = Lesson::PriceModel::Linear;
    lesson.showMarginalRevenue = true;
    lesson.view.averageVariableAndFixedCost = true;
    lesson.view.shortRunDecision = true;
    lesson.markerQuantity = 100;
    return lesson;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));

    LessonDocument document;
    if (!document.setLesson(LargestLesson())) {
        std::printf("the lesson does not calculate\n");
        return 1;
    }
    LessonDocument emptyDocument;
    // The size of the dock under the charts in a window of 1920 x 1080.
    const QSize size(1400, 320);
    CostTableView table(&document);
    CostTableView empty(&emptyDocument);
    for (CostTableView* view : {&table, &empty}) {
        view->setFont(SansFont(8.25, false));
        view->resize(size);
        view->show();
    }
    QApplication::processEvents();
    std::printf("columns: %d, rows: %d\n", table.costModel()->columnCount(), table.costModel()->rowCount());

    QScrollBar* bar = table.verticalScrollBar();
    const auto scroll = [&] {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        // Paints whatever the scroll left to paint: the rows and the bar.
        table.viewport()->repaint();
    };
    const auto repaintEmpty = [&] { empty.viewport()->repaint(); };
    const auto idle = [] { QApplication::processEvents(QEventLoop::AllEvents, 50); };
    const auto [scrollMicroseconds, emptyMicroseconds] = bench::BlockAlternatingMedians(
        40, 25,
        [&] {
            idle();
            return bench::Microseconds(scroll);
        },
        [&] {
            idle();
            return bench::Microseconds(repaintEmpty);
        });
    const auto [unpreparedMicroseconds, emptyBesideMicroseconds] =
        bench::BlockAlternatingMedianMicroseconds(40, 25, scroll, repaintEmpty);
    std::printf("scroll of a page at Q=32767: %.3f ms (the empty table beside it: %.3f ms, %d rows a page)\n",
                scrollMicroseconds / 1000, emptyMicroseconds / 1000, bar->pageStep());
    std::printf("the same with no idle time between pages: %.3f ms (the empty table: %.3f ms), ratio %.2f\n",
                unpreparedMicroseconds / 1000, emptyBesideMicroseconds / 1000,
                unpreparedMicroseconds / emptyBesideMicroseconds);
    std::printf("ratio scroll/empty at Q=32767: %.2f\n", scrollMicroseconds / emptyMicroseconds);
    return 0;
}
