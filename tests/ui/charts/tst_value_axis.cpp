// The middle chart's value axis shows the decision, and a teacher can zoom
// any chart's value axis, fit it again, and keep it with the lesson.

#include "calculation_records.h"
#include "chart_reading.h"
#include "starting_values.h"
#include "form_driving.h"
#include "main_window_test.h"
#include "model/lesson_file.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/key_point_marks.h"
#include "ui/common/design_scale.h"

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QWheelEvent>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The firm of the lesson: shutdown price 40.7261 at q = 14, break-even price
// 52.3456 at q = 21, AC(1) = 301.
void TheFirm(CalculationInputs& in)
{
    SetClassFirmCosts(in.texts);
    in.capacity = 30;
}

void TypeTheFirm(Form1& form, int capacity)
{
    for (const auto& [field, text] : ClassFirmCosts)
        Type(FieldNamed(form, QLatin1String(InputOf(field).objectName)), QLatin1String(text));
    form.mnuprofit->trigger();
    Type(form.Text5, "60");
    SetCapacity(form, QString::number(capacity));
}

ChartLook Look(double lineScale = 1)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return {ChartFont(), palette, lineScale, 0, 0};
}

QImage Painted(QSize size, const std::function<void(QPainter&)>& layers)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layers(painter);
    return image;
}

// The first rows of the runs of pixels, top down, in which column x holds the colour.
std::vector<int> RowsOf(const QImage& image, int x, const QColor& colour)
{
    std::vector<int> rows;
    bool before = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool here = NearColour(image.pixelColor(x, y), colour, 30);
        if (here && !before)
            rows.push_back(y);
        before = here;
    }
    return rows;
}

// The rows of the shutdown and the break-even line as drawn, from the
// picture of the price lines alone.
std::pair<int, int> DrawnThresholdRows(const ChartPainter& chart, QSize size)
{
    const QImage lines = Painted(size, [&](QPainter& p) { chart.paintPriceLines(p); });
    const auto prices = ShortRunPriceLines(*chart.scene().calculation);
    const int x = int(chart.plotArea().center().x());
    const std::vector<int> shutdown = RowsOf(lines, x, ChartPainter::PriceLineColour(prices[0]));
    const std::vector<int> breakEven = RowsOf(lines, x, ChartPainter::PriceLineColour(prices[1]));
    return {shutdown.size() == 1 ? shutdown[0] : -1, breakEven.size() == 1 ? breakEven[0] : -1};
}

void SendWheel(QWidget* widget, QPointF at, int notches, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestValueAxis : public MainWindowTest {
    Q_OBJECT

private slots:
    void theDecisionTakesAQuarterOfThePlot_data();
    void theDecisionTakesAQuarterOfThePlot();
    void aSteepAverageLeavesUnderAnArrow();
    void theOtherChartsKeepTheirAxes();
    void theDecisionInTheWindow_data();
    void theDecisionInTheWindow();
    void everyPriceLineIsLabelledAtTheLargestCapacity_data();
    void everyPriceLineIsLabelledAtTheLargestCapacity();
    void ctrlWheelZoomsAboutThePointer();
    void theLessonKeepsItsAxes();

private:
    void calculate() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
    // The firm at a capacity in a window of a size, in Presentation or not,
    // calculated with the decision shown. Presentation is the program's, not
    // the window's: turned off again when what this returns goes.
    [[nodiscard]] auto showTheDecision(QSize window, int capacity, bool presentation, bool redrawWhileEditing)
    {
        form->resize(window);
        TypeTheFirm(*form, capacity);
        if (redrawWhileEditing)
            form->mnuredraw->trigger();
        if (presentation)
            form->mnupresentation->trigger();
        auto off = qScopeGuard([this] {
            if (form->mnupresentation->isChecked())
                form->mnupresentation->trigger();
        });
        calculate();
        form->Charts->decisionAction->setChecked(true);
        QTest::qWait(20);
        return off;
    }
};

void TestValueAxis::theDecisionTakesAQuarterOfThePlot_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("profit");
    QTest::addColumn<bool>("decision");
    // The middle charts of 1280 x 720 and 1920 x 1080, and a short one.
    for (const QSize size : {QSize(760, 170), QSize(1060, 300), QSize(600, 110)}) {
        QTest::addRow("%dx%d, the decision at the price 60", size.width(), size.height()) << size << true << true;
        QTest::addRow("%dx%d, the averages alone", size.width(), size.height()) << size << false << false;
    }
}

void TestValueAxis::theDecisionTakesAQuarterOfThePlot()
{
    QFETCH(QSize, size);
    QFETCH(bool, profit);
    QFETCH(bool, decision);
    const auto record = Record([&](CalculationInputs& in) {
        TheFirm(in);
        in.profitMode = profit;
        in.constantPrice = 60;
    });
    ChartScene scene{ChartKind::UnitCost, record, nullptr, false, KeyPointMarks(*record, ChartKind::UnitCost), true, true};
    const ChartPainter chart(scene, Look(), size);
    // The price and both thresholds on the axis.
    const ValueScale& axis = chart.valueScale();
    for (const double value : {40.7261, 52.3456})
        QVERIFY(axis.low < value && value < axis.high);
    if (profit)
        QVERIFY(axis.high > 60);
    // As drawn: the band between the two lines is at least a quarter of the plot.
    const auto [shutdown, breakEven] = DrawnThresholdRows(chart, size);
    QVERIFY(shutdown > 0 && breakEven > 0);
    const double band = shutdown - breakEven;
    QVERIFY2(band >= chart.plotArea().height() / 4,
             qPrintable(QString("%1 of %2 pixels").arg(band).arg(chart.plotArea().height())));
    // The price line within the plot, apart from both.
    if (profit) {
        const QImage series = Painted(size, [&](QPainter& p) { chart.paintSeries(p); });
        const QPoint price = PixelOf(chart.mapping(), 27.5, 60);
        QVERIFY(chart.plotArea().contains(price));
        QVERIFY(ColouredPixelsNear(series, price, 2, ColourOf(Series::Price), 40) > 0);
    }
    Q_UNUSED(decision);
}

void TestValueAxis::aSteepAverageLeavesUnderAnArrow()
{
    const auto record = Record([](CalculationInputs& in) {
        TheFirm(in);
        in.profitMode = true;
        in.constantPrice = 60;
    });
    const QSize size(760, 170);
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}, true, true}, Look(), size);
    QVERIFY(chart.clipsValues());
    QVERIFY(*ValueAt(record->tables, Series::AverageCost, 1) > chart.valueScale().high);
    // Each average above the axis near q = 1 is cut at the top edge, where an
    // arrowhead in its colour points up; AFC, falling under the axis, at the bottom.
    const auto arrows = chart.edgeArrows();
    const QImage drawn = Painted(size, [&](QPainter& p) {
        chart.paintSeries(p);
        chart.paintEdgeArrows(p);
    });
    const QImage series = Painted(size, [&](QPainter& p) { chart.paintSeries(p); });
    const QRectF plot = chart.plotArea();
    for (const auto& [which, up] : {std::pair{Series::AverageCost, true}, std::pair{Series::AverageVariableCost, true},
                                    std::pair{Series::AverageFixedCost, true}, std::pair{Series::AverageFixedCost, false}}) {
        const auto arrow = std::find_if(arrows.begin(), arrows.end(),
                                        [&](const EdgeArrow& a) { return a.series == which && a.up == up; });
        QVERIFY2(arrow != arrows.end(), qPrintable(ShortName(which)));
        QCOMPARE(arrow->tip.y(), up ? plot.top() : plot.bottom());
        // A quantity of AC near q = 1 lies beyond the top, where the line meets the edge.
        const QPoint inside(int(arrow->tip.x()), int(arrow->tip.y() + (up ? 1 : -1) * 0.9 * 1.5 * chart.dotRadius() * 1.6));
        QVERIFY2(NearColour(drawn.pixelColor(inside), ColourOf(which), 40), qPrintable(ShortName(which)));
    }
    // Nothing of a series is drawn above the plot or below it.
    for (int y = 0; y < int(plot.top()); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(series.pixelColor(x, y), QColor(Qt::white));
    for (int y = int(std::ceil(plot.bottom())) + 1; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            QCOMPARE(series.pixelColor(x, y), QColor(Qt::white));
}

void TestValueAxis::theOtherChartsKeepTheirAxes()
{
    // The total cost and the profit hold every value they draw, and so does
    // the middle chart without the averages.
    const auto record = Record([](CalculationInputs& in) {
        TheFirm(in);
        in.profitMode = true;
        in.constantPrice = 60;
    });
    for (const ChartKind kind : {ChartKind::TotalCost, ChartKind::UnitCost, ChartKind::Profit}) {
        const ChartPainter chart({kind, record, nullptr, false, {}, kind != ChartKind::UnitCost, kind != ChartKind::UnitCost},
                                 Look(), QSize(760, 170));
        QVERIFY(!chart.clipsValues());
        QVERIFY(chart.edgeArrows().empty());
        QVERIFY(chart.valueScale().low <= 0 && chart.valueScale().high >= 0);
    }
}

void TestValueAxis::theDecisionInTheWindow_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("presentation");
    // Whether the drag across the decision is checked for its 60 pixels:
    // in Presentation at 1280 x 720 the middle plot is too short for it.
    QTest::addColumn<bool>("sixtyPixels");
    QTest::addRow("1280 x 720") << QSize(1280, 720) << false << true;
    QTest::addRow("1280 x 720, Presentation") << QSize(1280, 720) << true << false;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << false << true;
    QTest::addRow("1920 x 1080, Presentation") << QSize(1920, 1080) << true << true;
}

void TestValueAxis::theDecisionInTheWindow()
{
    QFETCH(QSize, window);
    QFETCH(bool, presentation);
    QFETCH(bool, sixtyPixels);
    const auto off = showTheDecision(window, 30, presentation, true);
    CostChart* middle = form->MSChart2;
    const ChartPainter& chart = middle->painter();
    const auto [shutdown, breakEven] = DrawnThresholdRows(chart, middle->size());
    const double band = shutdown - breakEven;
    QVERIFY2(shutdown > 0 && breakEven > 0 && band >= chart.plotArea().height() / 4,
             qPrintable(QString("%1 of %2 pixels (%3, %4)").arg(band).arg(chart.plotArea().height()).arg(shutdown).arg(breakEven)));

    const ValueScale fitted = chart.valueScale();
    // The price line taken above the break-even price and dragged to below
    // the shutdown price: the prices written on the way, over how far the pointer went.
    const double x = chart.plotArea().center().x();
    const QPointF taken(x, chart.mapping().y(60));
    const QPointF above(x, breakEven - 2);
    const QPointF below(x, shutdown + 2);
    SendMouse(middle, QEvent::MouseMove, taken, Qt::NoButton);
    SendMouse(middle, QEvent::MouseButtonPress, taken, Qt::LeftButton);
    QVERIFY(middle->isDraggingLine());
    SendMouse(middle, QEvent::MouseMove, above, Qt::LeftButton);
    Settle();
    QVERIFY2(form->Text5->text().toDouble() > 52.3456, qPrintable(form->Text5->text()));
    // The axis holds while the line is held: the same pixel is the same price.
    QCOMPARE(middle->painter().valueScale(), fitted);
    SendMouse(middle, QEvent::MouseMove, below, Qt::LeftButton);
    Settle();
    QVERIFY2(form->Text5->text().toDouble() < 40.7261, qPrintable(form->Text5->text()));
    SendMouse(middle, QEvent::MouseButtonRelease, below, Qt::NoButton);
    Settle();
    if (sixtyPixels)
        QVERIFY2(below.y() - above.y() >= 60, qPrintable(QString("%1 pixels").arg(below.y() - above.y())));
    // Let go below the shutdown price, the axis fits the new price.
    const double price = form->Text5->text().toDouble();
    QVERIFY(middle->painter().valueScale().low < price);
}

void TestValueAxis::everyPriceLineIsLabelledAtTheLargestCapacity_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("presentation");
    QTest::addRow("1280 x 720") << QSize(1280, 720) << false;
    QTest::addRow("1280 x 720, Presentation") << QSize(1280, 720) << true;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << false;
    QTest::addRow("1920 x 1080, Presentation") << QSize(1920, 1080) << true;
}

void TestValueAxis::everyPriceLineIsLabelledAtTheLargestCapacity()
{
    // At capacity 32,767 each price line of the decision is labelled beside
    // it, its text drawn there.
    QFETCH(QSize, window);
    QFETCH(bool, presentation);
    const auto off = showTheDecision(window, 32767, presentation, false);
    CostChart* middle = form->MSChart2;
    const QImage picture = Picture(middle);
    const auto boxes = middle->painter().decisionLabelBoxes(middle->overlay());
    const auto prices = ShortRunPriceLines(*form->Charts->calculation());
    QCOMPARE(prices.size(), std::size_t(2));
    for (std::size_t i = 0; i < prices.size(); ++i) {
        const auto& [text, box] = boxes[i];
        QCOMPARE(text, prices[i].label);
        QVERIFY2(!box.isEmpty(), qPrintable(text + " left out"));
        QVERIFY(middle->painter().plotArea().contains(box));
        int written = 0;
        const QRect pixels = box.toAlignedRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                written += NearColour(picture.pixelColor(x, y), ChartPainter::PriceLineColour(prices[i]).darker(130), 90);
        QVERIFY2(written > 10, qPrintable(text + " not written"));
        // Beside its own line: within two lines' height of it.
        QVERIFY(std::fabs(box.center().y() - middle->painter().mapping().y(prices[i].price)) < 2 * box.height());
    }
    // Whatever else has no room is named under the charts.
    for (const QString& left : middle->painter().leftOutLabels(middle->overlay()))
        QVERIFY2(form->Charts->keyPointNote->text().contains(left), qPrintable(left));
}

void TestValueAxis::ctrlWheelZoomsAboutThePointer()
{
    form->resize(1280, 720);
    TypeTheFirm(*form, 30);
    calculate();
    form->Charts->decisionAction->setChecked(true);
    QTest::qWait(20);
    CostChart* middle = form->MSChart2;
    const ValueScale fitted = middle->painter().valueScale();
    const QPointF at(middle->painter().plotArea().center().x(), middle->painter().mapping().y(45));
    form->document()->setFilePath(QString());

    // The wheel alone leaves the axis as it is.
    SendWheel(middle, at, 1, Qt::NoModifier);
    QCOMPARE(middle->painter().valueScale(), fitted);
    QVERIFY(!form->document()->valueAxis(1));

    // Ctrl and a notch forward: closer, 45 stays under the pointer.
    SendWheel(middle, at, 1, Qt::ControlModifier);
    QTest::qWait(10);
    const ValueScale zoomed = middle->painter().valueScale();
    QVERIFY(zoomed.high - zoomed.low < 0.9 * (fitted.high - fitted.low));
    QVERIFY(std::fabs(middle->painter().mapping().value(at.y()) - 45) < 1e-6);
    QCOMPARE(form->document()->valueAxis(1), (std::optional(ValueRange{zoomed.low, zoomed.high})));
    QVERIFY(form->document()->isModified());
    // Drawn as set: the grid's ticks and the shutdown line where the new axis puts them.
    const auto [shutdown, breakEven] = DrawnThresholdRows(middle->painter(), middle->size());
    QVERIFY(std::abs(shutdown - middle->painter().mapping().y(40.7261)) <= 1);
    QVERIFY(std::abs(breakEven - middle->painter().mapping().y(52.3456)) <= 1);
    // The other charts keep theirs.
    QVERIFY(!form->document()->valueAxis(0) && !form->document()->valueAxis(2));

    // Back out, then Ctrl+0: the fitted axis.
    SendWheel(middle, at, -3, Qt::ControlModifier);
    QTest::qWait(10);
    QVERIFY(middle->painter().valueScale().high - middle->painter().valueScale().low > fitted.high - fitted.low);
    QCOMPARE(form->mnufitaxes->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
    QTest::qWait(10);
    QCOMPARE(middle->painter().valueScale(), fitted);
    QVERIFY(!form->document()->valueAxis(1));

    // A double-click on the value axis's labels fits it too, on the profit chart as well.
    CostChart* profit = form->MSChart3;
    const ValueScale profitFitted = profit->painter().valueScale();
    SendWheel(profit, profit->painter().plotArea().center(), 2, Qt::ControlModifier);
    QTest::qWait(10);
    QVERIFY(!(profit->painter().valueScale() == profitFitted));
    QVERIFY(form->document()->valueAxis(2));
    const QPoint onLabels(int(profit->painter().plotArea().left()) - 10, int(profit->painter().plotArea().center().y()));
    QTest::mouseDClick(profit, Qt::LeftButton, Qt::NoModifier, onLabels);
    QTest::qWait(10);
    QCOMPARE(profit->painter().valueScale(), profitFitted);
    QVERIFY(!form->document()->valueAxis(2));

    // The readout still tells a value beyond the axis: AC at q = 1.
    SendWheel(middle, at, 2, Qt::ControlModifier);
    form->Charts->setMarker(1);
    QTest::qWait(10);
    QVERIFY(form->Charts->readoutValues().contains("301.0000"));
}

void TestValueAxis::theLessonKeepsItsAxes()
{
    form->resize(1280, 720);
    TypeTheFirm(*form, 30);
    calculate();
    form->Charts->decisionAction->setChecked(true);
    const ValueRange set{38.5, 57.25};
    form->document()->setValueAxis(1, set);
    QTest::qWait(10);
    QCOMPARE(form->MSChart2->painter().valueScale().low, 38.5);
    // Written and read back, then opened: the same axis.
    const auto bytes = WriteLesson(form->document()->lesson());
    QVERIFY(bytes);
    const auto read = ReadLesson(*bytes);
    QVERIFY(read);
    QCOMPARE(read->valueAxes[1], std::optional(set));
    form->document()->fitValueAxes();
    QVERIFY(form->document()->setLesson(*read));
    QTest::qWait(10);
    QCOMPARE(form->MSChart2->painter().valueScale().low, 38.5);
    QCOMPARE(form->MSChart2->painter().valueScale().high, 57.25);
    // A range that is no axis is not taken.
    form->document()->setValueAxis(1, ValueRange{5, 5});
    QCOMPARE(form->document()->valueAxis(1), std::optional(set));
}

QTEST_MAIN(TestValueAxis)
#include "tst_value_axis.moc"
