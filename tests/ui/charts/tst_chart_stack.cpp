#include "chart_reading.h"
#include "desktop_font.h"
#include "form_driving.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "model/calculation.h"
#include "starting_values.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/common/design_scale.h"
#include "ui/main/form1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The width of what is drawn darker than `threshold` in the rectangle.
int InkWidth(const QImage& image, const QRect& where, int threshold)
{
    int left = -1;
    int right = -1;
    for (int x = where.left(); x <= where.right(); ++x)
        for (int y = where.top(); y <= where.bottom(); ++y)
            if (image.rect().contains(x, y) && qGray(image.pixel(x, y)) < threshold) {
                left = left < 0 ? x : left;
                right = x;
                break;
            }
    return left < 0 ? 0 : right - left + 1;
}

// A page that keeps the texts written on it, each line as it is drawn.
class TextPage : public QPaintDevice {
public:
    explicit TextPage(QSize size)
        : m_size(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QString texts() const { return m_engine.texts.join(QLatin1Char(' ')).simplified(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine {
        Engine()
            : QPaintEngine(AllFeatures)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return User; }
        QStringList texts;
    };
    QSize m_size;
    mutable Engine m_engine;
};

// Whether the note under the charts names exactly what the charts leave
// out, with their overlays, and is shown only then.
QString NoteFault(const ChartStack& stack)
{
    QStringList left;
    for (const CostChart* chart : {stack.MSChart1, stack.MSChart2, stack.MSChart3})
        left << chart->painter().leftOutLabels(chart->overlay());
    const QLabel* note = stack.keyPointNote;
    if (note->isVisible() == left.isEmpty())
        return QStringLiteral("the note is %1 with %2 left out")
            .arg(note->isVisible() ? "shown" : "hidden", left.join(QStringLiteral("; ")));
    for (const QString& label : left)
        if (!note->text().contains(label))
            return QStringLiteral("'%1' is not in: %2").arg(label, note->text());
    return {};
}

} // namespace

class TestChartStack : public MainWindowTest {
    Q_OBJECT

private slots:
    void flatLineOnAValidAxis_data();
    void flatLineOnAValidAxis();
    void isolatedValuesAreDrawnAsPoints();
    void sameInputsGiveTheSameChart();
    void plotAreasLineUpOnScreen();
    void layoutChangeDuringACalculation();
    void oneRecordForTheWholeStack();
    void readoutAtAChosenQuantity();
    void readoutWithoutProfit();
    void arrowKeysStopAtBothEnds();
    void pointingAndClickingMoveTheMarker();
    void markerComesBackWithinTheRange();
    void contextMenuFromMouseAndKeyboard();
    void copiedTable_data();
    void copiedTable();
    void copiedPicture();
    void stackPaintedIntoAnyRectangle();
    void savedPictures_data();
    void savedPictures();
    void savingThroughTheDialog();
    void savingIntoAFolderThatCannotBeWritten();
    void slopesAtTheMarkedQuantity();
    void profitRectangle_data();
    void profitRectangle();
    void comparisonWithThePreviousCalculation();
    void costOfEachInput();
    void costOfEachInputWhenAPartLeavesTheRange();
    void costOfEachInputWhenPartsCancel();
    void readoutShowsEveryValueWhole_data();
    void readoutShowsEveryValueWhole();
    void comparisonAcrossACapacityChange();
    void clickPinsTheMarker();
    void shownChartsShareTheRoom();
    void chartTextsGrowWithTheDesktopFont();
    void labelsWithoutRoomAreNamedUnderTheCharts();
    void theNoteOfLabelsLeftOutSettlesOnWhatIsLeftOut_data();
    void theNoteOfLabelsLeftOutSettlesOnWhatIsLeftOut();
    void theNoteSettlesWhileThePriceIsDragged();
    void labelsMakingWayForTheMarkerAreNamed_data();
    void labelsMakingWayForTheMarkerAreNamed();

private:
    void calculate() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
    void demandWithMarginalRevenue();
};

void TestChartStack::demandWithMarginalRevenue()
{
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    QTest::mouseClick(form->Check1, Qt::LeftButton);
}

void TestChartStack::flatLineOnAValidAxis_data()
{
    QTest::addColumn<QString>("fixedPrice");
    QTest::addColumn<double>("value");
    QTest::addColumn<QStringList>("ticks");

    QTest::addRow("all zero") << "0" << 0.0 << QStringList{"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"};
    QTest::addRow("a constant 500, from 0") << "500" << 500.0 << QStringList{"0", "100", "200", "300", "400", "500"};
}

void TestChartStack::flatLineOnAValidAxis()
{
    QFETCH(QString, fixedPrice);
    QFETCH(double, value);
    QFETCH(QStringList, ticks);

    // A first calculation with other values, whose axis must not stay.
    calculate();
    form->mnufix->trigger();
    Type(form->Text1[1], fixedPrice);
    calculate();
    CostChart* chart = form->MSChart1;
    QCOMPARE(ValueOf(chart, Series::TotalCost, 4), std::optional<double>(value));
    QCOMPARE(chart->painter().valueTickLabels(), ticks);

    // The flat line is drawn across the plot, in red.
    const QImage image = Picture(chart);
    for (int q : {2, 7, 13, 19})
        QVERIFY2(ColouredPixelsNear(image, PixelOf(chart, q, value), 2, ColourOf(Series::TotalCost)) > 3,
                 qPrintable(QString("at q = %1").arg(q)));
}

void TestChartStack::isolatedValuesAreDrawnAsPoints()
{
    SetCapacity(*form, "1");
    calculate();
    CostChart* chart = form->MSChart2;
    QCOMPARE(chart->scene().calculation->capacity(), 1);
    QCOMPARE(chart->painter().isolatedPointCount(Series::AverageCost), 1);
    QCOMPARE(chart->painter().isolatedPointCount(Series::MarginalCost), 1);
    const QImage image = Picture(chart);
    QVERIFY(ColouredPixelsNear(image, PixelOf(chart, 1, 606), 2, ColourOf(Series::AverageCost)) > 5);
    QVERIFY(ColouredPixelsNear(image, PixelOf(chart, 1, 106), 2, ColourOf(Series::MarginalCost)) > 5);
    // Joined values are a line, not points.
    SetCapacity(*form, "20");
    calculate();
    QCOMPARE(chart->painter().isolatedPointCount(Series::AverageCost), 0);
}

void TestChartStack::sameInputsGiveTheSameChart()
{
    form->mnuprofit->trigger();
    calculate();
    const QStringList fresh = form->MSChart3->painter().valueTickLabels();
    QCOMPARE(fresh, InLocale({"-500", "0", "500", "1,000", "1,500", "2,000"}));
    SetCapacity(*form, "1");
    calculate();
    SetCapacity(*form, "20");
    calculate();
    QCOMPARE(form->MSChart3->painter().valueTickLabels(), fresh);
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QVERIFY2(chart->painter().valueTickLabels().size() >= 5 && chart->painter().valueTickLabels().size() <= 7, qPrintable(chart->objectName()));
}

void TestChartStack::plotAreasLineUpOnScreen()
{
    // Labels of different widths ('10,000', '800', '-1,000') would otherwise
    // start each plot at another place.
    demandWithMarginalRevenue();
    calculate();
    const QImage window = form->grab().toImage().scaled(form->size());
    QList<int> edges;
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3}) {
        // Half-way between two ticks no label stands: the first dark pixel
        // from the left is the plot's frame.
        const ValueScale& scale = chart->painter().valueScale();
        const int y = PixelOf(chart, 0, scale.ticks[0] + scale.step / 2).y();
        const QPoint start = chart->mapTo(form.get(), QPoint(0, y));
        int x = start.x();
        while (x < start.x() + chart->width() && window.pixelColor(x, start.y()).lightness() > 140)
            ++x;
        edges << x;
    }
    QCOMPARE(edges[1], edges[0]);
    QCOMPARE(edges[2], edges[0]);
}

void TestChartStack::layoutChangeDuringACalculation()
{
    // Once the charts' drawing broke on a layout change that came while the
    // data was being handed over: profit on, a constant price, capacity
    // 1,000, after the Economies of scale example.
    form->mnuprofit->trigger();
    SetCapacity(*form, "1000");
    AcceptNextMessage();
    form->mnueconomies->trigger();
    calculate();
    form->resize(900, 700);
    calculate();
    const auto tables = CalculateTables({.texts = TextsWith({{Field::FQuantity, "0"}, {Field::FPrice, "500"}, {Field::XQuantity, "0"}, {Field::XPrice, "5"}, {Field::YQuantity, "20"}, {Field::YExponent, "0.2"}, {Field::YPrice, "10"}, {Field::ZQuantity, "0"}, {Field::ZExponent, "1.6"}, {Field::ZPrice, "6"}, {Field::Intercept, "600"}, {Field::Slope, "10"}}),
                                   .constantPrice = 500.0,
                                   .capacity = 1000,
                                   .profitMode = true});
    QVERIFY(tables);
    for (int q = 0; q <= 1001; q += 37) {
        QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, q), tables->costgrid.cell(q, 1));
        QCOMPARE(ValueOf(form->MSChart2, Series::AverageCost, q), tables->unitgrid.cell(q, 1));
        QCOMPARE(ValueOf(form->MSChart3, Series::Profit, q), tables->profitgrid.cell(q, 1));
    }
    QVERIFY(form->MSChart1->painter().drawnPointCount(Series::TotalCost) > 0);
}

void TestChartStack::oneRecordForTheWholeStack()
{
    // The window, the stack and the three charts share the calculation; a
    // comparison keeps the one before, not copies of its cells.
    demandWithMarginalRevenue();
    calculate();
    const auto first = form->Charts->calculation();
    QVERIFY(first);
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().calculation, first);
    QCOMPARE(first->capacity(), 20);
    QVERIFY(first->inputs.profitMode && first->inputs.linear && first->inputs.showMR);
    form->Charts->compareAction->setChecked(true);
    calculate();
    QVERIFY(form->Charts->calculation() != first);
    QCOMPARE(form->Charts->compared(), first);
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().previous, first);
    // Each chart draws the series of its own kind that the calculation has.
    QCOMPARE(form->MSChart1->painter().series(), std::vector<Series>{Series::TotalCost});
    QCOMPARE(form->MSChart2->painter().series(), (std::vector<Series>{Series::AverageCost, Series::MarginalCost,
                                                                       Series::Price, Series::MarginalRevenue}));
    QCOMPARE(form->MSChart3->painter().series(), std::vector<Series>{Series::Profit});
    // Row labels are the quantities as the chart component writes them.
    QCOMPARE(form->MSChart1->painter().quantityTickLabels().front(), " 0");
    QCOMPARE(form->MSChart1->painter().quantityTickLabels().back(), " 20");
}

void TestChartStack::readoutAtAChosenQuantity()
{
    demandWithMarginalRevenue();
    calculate();
    form->MSChart2->setFocus();
    QTest::keyClick(form->MSChart2, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->MSChart2, Qt::Key_Right);
    QCOMPARE(form->Charts->readoutNames(), (QStringList{"q", "Total cost", "Average cost", "Marginal cost", "Price",
                                                        "Marginal revenue", "Profit"}));
    QCOMPARE(form->Charts->readoutValues(), InLocale({"10", "3,359.2052", "335.9205", "428.2758", "500.0000",
                                                      "410.0000", "1,640.7948"}));
    // A blank is a dash, never 0.
    QTest::keyClick(form->MSChart2, Qt::Key_Home);
    QCOMPARE(form->Charts->readoutValues(), (QStringList{"0", "500.0000", "\u2014", "\u2014", "600.0000", "610.0000",
                                                         "-500.0000"}));
}

void TestChartStack::readoutWithoutProfit()
{
    // Only the columns the calculation filled: no price, marginal revenue
    // or profit of dashes.
    calculate();
    form->Charts->setMarker(3);
    QCOMPARE(form->Charts->readoutNames(), (QStringList{"q", "Total cost", "Average cost", "Marginal cost"}));
    QCOMPARE(form->Charts->readoutValues(), (QStringList{"3", "967.6846", "322.5615", "204.6360"}));
}

void TestChartStack::arrowKeysStopAtBothEnds()
{
    calculate();
    CostChart* chart = form->MSChart3;
    form->mnuprofit->trigger();
    calculate();
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right); // no marker yet: the first quantity
    QCOMPARE(form->Charts->marker(), std::optional<int>(0));
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(form->Charts->marker(), std::optional<int>(0));
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(form->Charts->marker(), std::optional<int>(20));
    QTest::keyClick(chart, Qt::Key_Right);
    QCOMPARE(form->Charts->marker(), std::optional<int>(20));
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(form->Charts->marker(), std::optional<int>(19));
    // One marker for the three charts.
    for (CostChart* each : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(each->overlay().marker, std::optional<int>(19));
    QTest::keyClick(chart, Qt::Key_Home);
    QCOMPARE(form->MSChart1->overlay().marker, std::optional<int>(0));
}

void TestChartStack::pointingAndClickingMoveTheMarker()
{
    calculate();
    CostChart* chart = form->MSChart1;
    QMouseEvent move(QEvent::MouseMove, PixelOf(chart, 7, 0) + QPoint(2, -30), chart->mapToGlobal(QPoint()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QCOMPARE(form->Charts->marker(), std::optional<int>(7));
    QCOMPARE(form->MSChart2->overlay().marker, std::optional<int>(7));
    QCOMPARE(form->Charts->readoutValues().front(), "7");

    QTest::mouseClick(form->MSChart2, Qt::LeftButton, {}, PixelOf(form->MSChart2, 12, 0) + QPoint(-3, -10));
    QCOMPARE(form->Charts->marker(), std::optional<int>(12));
    QCOMPARE(form->focusWidget(), form->MSChart2);
    // The marker is drawn in every chart: a dashed line at its quantity, and a dot on the series.
    for (CostChart* chart : {form->MSChart1, form->MSChart2}) {
        const QImage image = Picture(chart);
        const int x = PixelOf(chart, 12, 0).x();
        int dark = 0;
        for (int y = int(chart->painter().plotArea().top()); y < int(chart->painter().plotArea().bottom()); ++y) {
            const auto grey = [&](int column) {
                const QColor c = image.pixelColor(column, y);
                return c.lightness() < 170 && c.saturation() < 40;
            };
            dark += grey(x - 1) || grey(x) || grey(x + 1) ? 1 : 0;
        }
        QVERIFY2(dark > chart->painter().plotArea().height() / 4, qPrintable(chart->objectName()));
    }
    const QImage one = Picture(form->MSChart1);
    const QPoint dot = PixelOf(form->MSChart1, 12, *ValueOf(form->MSChart1, Series::TotalCost, 12));
    QVERIFY(ColouredPixelsNear(one, dot, 3, ColourOf(Series::TotalCost)) > 10);
}

void TestChartStack::markerComesBackWithinTheRange()
{
    calculate();
    form->Charts->setMarker(15);
    calculate();
    QCOMPARE(form->Charts->marker(), std::optional<int>(15));
    // A smaller capacity brings the marker to its end, in every chart.
    SetCapacity(*form, "10");
    calculate();
    QCOMPARE(form->Charts->marker(), std::optional<int>(10));
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->overlay().marker, std::optional<int>(10));
    QCOMPARE(form->Charts->readoutValues().front(), "10");
    QCOMPARE(form->Charts->readoutValues()[1], InLocale("3,359.2052"));
    // And beyond either end a request stops at it.
    form->Charts->setMarker(-3);
    QCOMPARE(form->Charts->marker(), std::optional<int>(0));
    form->Charts->setMarker(4);
    SetCapacity(*form, "30");
    calculate();
    QCOMPARE(form->MSChart3->overlay().marker, std::optional<int>(4));
}

void TestChartStack::contextMenuFromMouseAndKeyboard()
{
    calculate();
    QMenu* menu = form->Charts->contextMenu();
    QStringList items;
    for (QAction* action : menu->actions())
        items << action->text();
    QCOMPARE(items, (QStringList{"&Copy table", "Copy &picture", "&Save picture...", "",
                                 "Co&mpare with the previous calculation", "Show the cost of each &input",
                                 "Show &AVC and AFC", "Show the short-run &decision"}));

    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100), form->MSChart1->mapToGlobal(QPoint(100, 100)));
    QApplication::sendEvent(form->MSChart1, &click);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());

    form->MSChart2->setFocus();
    QTest::keyClick(form->MSChart2, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    menu->close();
    QTRY_VERIFY(!menu->isVisible());
    // The Menu key reaches the chart as the windowing system's context-menu event.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QApplication::sendEvent(form->MSChart2, &key);
    QTRY_COMPARE(QApplication::activePopupWidget(), menu);
    menu->close();
}

void TestChartStack::copiedTable_data()
{
    QTest::addColumn<bool>("profit");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("row2");

    QTest::addRow("costs only") << false << "q\tTotal cost\tAverage cost\tMarginal cost"
                                << "2\t763.0486\t381.5243\t157.0486";
    QTest::addRow("with profit at a constant price")
        << true << "q\tTotal cost\tAverage cost\tMarginal cost\tPrice\tProfit"
        << "2\t763.0486\t381.5243\t157.0486\t500\t236.9514";
}

void TestChartStack::copiedTable()
{
    QFETCH(bool, profit);
    QFETCH(QString, header);
    QFETCH(QString, row2);

    if (profit)
        form->mnuprofit->trigger();
    calculate();
    form->Charts->copyTableAction->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    QCOMPARE(lines.size(), 23); // header, q = 0 .. 20, and the empty end after the last line
    QCOMPARE(lines[0], header);
    QCOMPARE(lines[3], row2);
    QVERIFY(lines[21].startsWith("20\t8901.5241\t"));
}

void TestChartStack::copiedPicture()
{
    form->mnuprofit->trigger();
    calculate();
    form->Charts->setMarker(10);
    form->Charts->copyPictureAction->trigger();
    const QImage image = QApplication::clipboard()->image();
    // The three charts with their captions, one above the other, and the readout under them.
    const auto* readout = form->Charts->findChild<QWidget*>("Readout");
    QVERIFY(readout->isVisible());
    const QRect expected = form->Label7->geometry() | readout->geometry();
    QCOMPARE(image.size(), expected.size());
    // As on screen: the marker's dashed line through the top chart.
    const QImage screen = Picture(form->MSChart1);
    const QPoint offset = form->MSChart1->geometry().topLeft() - expected.topLeft();
    const QPoint marker = PixelOf(form->MSChart1, 10, form->MSChart1->painter().valueScale().high * 0.97);
    QCOMPARE(image.pixelColor(marker + offset), screen.pixelColor(marker));
    QVERIFY(image.pixelColor(marker + offset).lightness() < 200);
    // Each chart is in it as the class sees it: the marker, the slopes over
    // the totals, the profit rectangle, all pixel for pixel.
    QVERIFY(!form->MSChart1->overlay().guides.empty());
    QVERIFY(form->MSChart2->overlay().shade);
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3}) {
        const QImage shown = Picture(chart);
        const QImage copied = image.copy(QRect(chart->geometry().topLeft() - expected.topLeft(), chart->size()));
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                differing += NearColour(shown.pixelColor(x, y), copied.pixelColor(x, y), 8) ? 0 : 1;
        QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels").arg(chart->objectName()).arg(differing)));
    }
}

void TestChartStack::stackPaintedIntoAnyRectangle()
{
    form->mnuprofit->trigger();
    calculate();
    form->Charts->setMarker(10);
    // Half the size, away from the corner, on a page of another colour.
    const QSize whole = form->Charts->pictureRegion().size();
    const QRectF target(40, 30, whole.width() / 2.0, whole.height() / 2.0);
    QImage page(whole, QImage::Format_RGB32);
    page.fill(Qt::magenta);
    QPainter painter(&page);
    form->Charts->paintStack(painter, target);
    painter.end();
    const QRect inside = target.toAlignedRect();
    for (const QPoint outside : {QPoint(20, 20), QPoint(inside.right() + 5, inside.center().y()),
                                 QPoint(inside.center().x(), inside.bottom() + 5)})
        QCOMPARE(page.pixelColor(outside), QColor(Qt::magenta));
    // Scaled, the picture is what the stack paints at its own size.
    const QImage full = form->Charts->picture();
    for (const QPointF at : {QPointF(0.3, 0.2), QPointF(0.5, 0.5), QPointF(0.8, 0.7)}) {
        const QPoint small = (target.topLeft() + QPointF(at.x() * target.width(), at.y() * target.height())).toPoint();
        QVERIFY(page.pixelColor(small) != QColor(Qt::magenta));
    }
    QVERIFY(NearColour(page.pixelColor(inside.topLeft() + QPoint(2, 2)), full.pixelColor(4, 4), 10));
}

void TestChartStack::savedPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");

    QTest::addRow("PNG") << "charts.png" << QByteArray("\x89PNG");
    QTest::addRow("SVG") << "charts.SVG" << QByteArray("<?xml");
    QTest::addRow("no extension: PNG") << "charts" << QByteArray("\x89PNG");
}

void TestChartStack::savedPictures()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, start);

    calculate();
    QTemporaryDir folder;
    QVERIFY(form->Charts->savePicture(folder.filePath(name)));
    const QString written = folder.filePath(name.contains('.') ? name : name + ".png");
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    QVERIFY(content.startsWith(start));
    if (start == "<?xml")
        QVERIFY(content.contains("<svg") && content.contains("</svg>"));
    else
        QCOMPARE(QImage(written).size(), form->Charts->picture().size());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 1); // nothing left beside it
}

void TestChartStack::savingThroughTheDialog()
{
    calculate();
    QTemporaryDir folder;
    const QString path = folder.filePath("through the dialog.svg");
    AnswerNextModal<QFileDialog>([path](QFileDialog* dialog) {
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    form->Charts->savePictureAction->trigger();
    QVERIFY(QFile::exists(path));
}

void TestChartStack::savingIntoAFolderThatCannotBeWritten()
{
    calculate();
    QTemporaryDir folder;
    // A folder that is a file cannot be written into, even by root.
    QFile blocker(folder.filePath("not a folder"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = folder.filePath("not a folder/charts.png");
    auto message = AcceptNextMessage();
    QVERIFY(!form->Charts->savePicture(path));
    QTRY_VERIFY(message->seen);
    QVERIFY2(message->text.startsWith("The picture could not be saved as '" + path + "'"), qPrintable(message->text));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"not a folder"});

    message = AcceptNextMessage();
    QVERIFY(!form->Charts->savePicture(folder.filePath("charts.jpg")));
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "Pictures are saved as PNG or SVG: end the name 'charts.jpg' with .png or .svg.");
}

void TestChartStack::slopesAtTheMarkedQuantity()
{
    calculate();
    QVERIFY(form->MSChart1->overlay().guides.empty()); // no marker, no slopes
    form->Charts->setMarker(10);
    const auto& guides = form->MSChart1->overlay().guides;
    QCOMPARE(guides.size(), std::size_t(2));
    QCOMPARE(guides[0].label, "average cost = slope = 335.9205");
    QCOMPARE(guides[1].label, "marginal cost = slope = 428.2758");
    // The ray goes through the origin and the total at q; the chord through
    // the totals at q - 1 and q.
    const double total = *ValueOf(form->MSChart1, Series::TotalCost, 10);
    const double before = *ValueOf(form->MSChart1, Series::TotalCost, 9);
    QCOMPARE(guides[0].from, QPointF(0, 0));
    QVERIFY(std::fabs(guides[0].to.y() / guides[0].to.x() * 10 - total) < 1e-9);
    const double slope = (guides[1].to.y() - guides[1].from.y()) / (guides[1].to.x() - guides[1].from.x());
    QVERIFY(std::fabs(slope - (total - before)) < 1e-9);
    QVERIFY(guides[1].from.x() < 9 && guides[1].to.x() > 10);
    // Drawn: the ray in its own colour across the plot, about half-way to q
    // (it is broken, so a stretch of it is looked at).
    const QImage image = Picture(form->MSChart1);
    int ray = 0;
    for (double q = 4; q <= 6; q += 0.25)
        ray += ColouredPixelsNear(image, PixelOf(form->MSChart1, q, total / 10 * q), 2,
                                  ChartPainter::GuideColour(Series::AverageCost), 60);
    QVERIFY2(ray > 6, qPrintable(QString::number(ray)));

    form->Charts->setMarker(0);
    QVERIFY(form->MSChart1->overlay().guides.empty());
    form->Charts->setMarker(std::nullopt);
    QVERIFY(form->MSChart1->overlay().guides.empty());
}

void TestChartStack::profitRectangle_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("gain");

    QTest::addRow("a profit, green") << 10 << "profit = (price \u2212 average cost) \u00d7 q = 1,640.7948" << true;
    QTest::addRow("a loss, red") << 1 << "loss = (average cost \u2212 price) \u00d7 q = 106.0000" << false;
}

void TestChartStack::profitRectangle()
{
    QFETCH(int, q);
    QFETCH(QString, label);
    QFETCH(bool, gain);

    form->mnuprofit->trigger();
    calculate();
    // Without a marker, the rectangle stands at the quantity of highest profit.
    const auto highest = form->MSChart3->scene().marks.front();
    QCOMPARE(highest.label, "highest profit");
    QVERIFY(form->MSChart2->overlay().shade);
    QCOMPARE(form->MSChart2->overlay().shade->area.right(), double(highest.q));

    form->Charts->setMarker(q);
    const auto shade = form->MSChart2->overlay().shade;
    QVERIFY(shade);
    QCOMPARE(shade->label, InLocale(label));
    // The figure agrees with the profit grid to within the rounding of the
    // average; a loss is written as its size.
    const double figure = (gain ? 1 : -1) * ReadBack(shade->label.section("= ", -1));
    QCOMPARE(figure, *ValueOf(form->MSChart3, Series::Profit, q));

    const QImage image = Picture(form->MSChart2);
    const double price = *ValueOf(form->MSChart2, Series::Price, q);
    const double average = *ValueOf(form->MSChart2, Series::AverageCost, q);
    const QPoint inside = PixelOf(form->MSChart2, 0, (price + average) / 2) + QPoint(int(PixelOf(form->MSChart2, q, 0).x() - PixelOf(form->MSChart2, 0, 0).x()) / 4, 0);
    const QColor tint = image.pixelColor(inside);
    QVERIFY2(gain ? tint.green() > tint.red() + 20 : tint.red() > tint.green() + 20, qPrintable(tint.name()));

    // No profit shown, no rectangle.
    form->mnuprofit->trigger();
    form->Charts->setMarker(q == 1 ? 2 : 1);
    QVERIFY(!form->MSChart2->overlay().shade);
}

void TestChartStack::comparisonWithThePreviousCalculation()
{
    calculate();
    form->Charts->compareAction->setChecked(true);
    QVERIFY(!form->MSChart1->scene().previous); // the charts change only at Calculate
    const double first = ValueOf(form->MSChart1, Series::TotalCost, 15).value();
    Type(form->Text1[1], "800");
    calculate();
    QVERIFY(form->MSChart1->scene().previous);
    QVERIFY(form->Charts->compareNote->isVisible());
    QCOMPARE(ValueAt(form->MSChart1->scene().previous->tables, Series::TotalCost, 15), std::optional<double>(first));
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 15), std::optional<double>(first + 300));
    form->Charts->setMarker(15);
    QVERIFY2(form->Charts->readoutValues()[1].endsWith("was " + GroupedDouble(first) + " (+300.0000)"),
             qPrintable(form->Charts->readoutValues()[1]));
    // The dashed line of the previous totals is drawn below the new one:
    // looked for along the segment from q = 17 to 18, which a dash covers
    // wherever its gaps fall.
    const auto& before = form->MSChart1->scene().previous->tables;
    const double at17 = *ValueAt(before, Series::TotalCost, 17);
    const double at18 = *ValueAt(before, Series::TotalCost, 18);
    const QImage shown = Picture(form->MSChart1);
    int dashed = 0;
    for (double t = 0; t <= 1.0; t += 0.1)
        dashed += ColouredPixelsNear(shown, PixelOf(form->MSChart1, 17 + t, at17 + t * (at18 - at17)), 1,
                                     ColourOf(Series::TotalCost));
    QVERIFY(dashed > 0);
    const QPoint previous = PixelOf(form->MSChart1, 18, at18);

    form->Charts->compareAction->setChecked(false);
    QVERIFY(!form->MSChart1->scene().previous);
    QVERIFY(!form->Charts->compareNote->isVisible());
    QCOMPARE(ColouredPixelsNear(Picture(form->MSChart1), previous, 1, ColourOf(Series::TotalCost)), 0);
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 15), std::optional<double>(first + 300));
    QVERIFY(!form->Charts->readoutValues()[1].contains("was"));
}

void TestChartStack::costOfEachInput()
{
    calculate();
    form->Charts->setMarker(2);
    QCOMPARE(form->Charts->readoutNames().size(), 4);
    form->Charts->costByInputAction->setChecked(true);
    QVERIFY(form->MSChart1->scene().bands);
    QVERIFY(!form->Charts->partsNote->isVisible());
    QCOMPARE(form->Charts->readoutNames().mid(4), (QStringList{"Fixed cost F", "Cost of X", "Cost of Y", "Cost of Z"}));
    QCOMPARE(form->Charts->readoutValues().mid(4), (QStringList{"500.0000", "40.0000", "22.9740", "200.0746"}));
    // The bands fill the area under the total: below the line at q = 10 the
    // picture is tinted, not white.
    const QPoint under = PixelOf(form->MSChart1, 10, *ValueOf(form->MSChart1, Series::TotalCost, 10) / 2);
    QVERIFY(Picture(form->MSChart1).pixelColor(under) != QColor(Qt::white));
    // The calculation itself is as it was.
    QCOMPARE(ValueOf(form->MSChart1, Series::TotalCost, 2), std::optional<double>(763.0486));
    form->Charts->costByInputAction->setChecked(false);
    QVERIFY(!form->MSChart1->scene().bands);
    QCOMPARE(form->Charts->readoutNames().size(), 4);
}

namespace {

// Whether the picture at a point holds a band's tint rather than the plot's white.
bool Tinted(const QImage& image, QPoint at)
{
    const QColor colour = image.pixelColor(at);
    return colour.lightness() < 250;
}

} // namespace

void TestChartStack::costOfEachInputWhenAPartLeavesTheRange()
{
    // F + X fits at q = 2 where X alone does not: X is left out from there,
    // F, Y and Z are drawn, and one line under the charts says so.
    Type(form->Text1[1], "900000000000000");
    Type(form->Text2[0], "-900000000000000");
    Type(form->Text2[1], "1");
    Type(form->Text2[2], "0");
    Type(form->Text2[4], "0");
    SetCapacity(*form, "2");
    calculate();
    QVERIFY(!form->Charts->partsNote->isVisible());
    form->Charts->costByInputAction->setChecked(true);
    QVERIFY(form->Charts->partsNote->isVisible());
    QCOMPARE(form->Charts->partsNote->text(),
             "Cost of X is beyond the four-decimal numbers from q = 2: its band and value are left out there.");
    form->Charts->setMarker(1);
    QCOMPARE(form->Charts->readoutValues().mid(4),
             InLocale({"900,000,000,000,000.0000", "-900,000,000,000,000.0000", "0.0000", "0.0000"}));
    form->Charts->setMarker(2);
    QCOMPARE(form->Charts->readoutValues().mid(4), InLocale({"900,000,000,000,000.0000", "\u2014", "0.0000", "0.0000"}));
    QCOMPARE(form->Charts->readoutValues()[1], InLocale("-900,000,000,000,000.0000"));
    // The value axis holds the F band, up to 9E14, and the total, down to -9E14.
    const ValueScale& scale = form->MSChart1->painter().valueScale();
    QVERIFY(scale.high >= 9e14 && scale.low <= -9e14);
    // The F band is drawn at every quantity, half-way up it.
    const QImage image = Picture(form->MSChart1);
    for (int q : {0, 1, 2})
        QVERIFY2(Tinted(image, PixelOf(form->MSChart1, q, 4.5e14) + QPoint(q == 2 ? -2 : 2, 0)),
                 qPrintable(QString("q = %1").arg(q)));
    // The line goes with the bands and is in the picture while shown.
    QVERIFY(form->Charts->pictureRegion().contains(form->Charts->partsNote->geometry()));
    form->Charts->costByInputAction->setChecked(false);
    QVERIFY(!form->Charts->partsNote->isVisible());
}

void TestChartStack::costOfEachInputWhenPartsCancel()
{
    // F = 9E14 and Y = -9E14 at every quantity: the total is small, the
    // bands reach 9E14. The axis holds the bands, so they stand on it and
    // leave the plot above them white.
    Type(form->Text1[1], "900000000000000");
    Type(form->Text2[2], "-900000000000000");
    Type(form->Text3, "0");
    Type(form->Text2[3], "1");
    calculate();
    form->Charts->costByInputAction->setChecked(true);
    QVERIFY(!form->Charts->partsNote->isVisible());
    CostChart* chart = form->MSChart1;
    const ValueScale& scale = chart->painter().valueScale();
    QVERIFY2(scale.high >= 9e14 && scale.high < 2e15, qPrintable(QString::number(scale.high)));
    const QImage image = Picture(chart);
    // Between two quantities, off the grid's lines.
    QVERIFY(Tinted(image, PixelOf(chart, 10.5, 4.5e14)));
    const QPoint above = PixelOf(chart, 10.5, (9e14 + scale.high) / 2);
    QVERIFY2(above.y() < PixelOf(chart, 10.5, 9e14).y() - 3, "no room above the bands");
    QVERIFY2(!Tinted(image, above), qPrintable(image.pixelColor(above).name()));
}

void TestChartStack::readoutShowsEveryValueWhole_data()
{
    QTest::addColumn<QSize>("size");
    // An empty size stands for the restored design size, at least the minimum.
    QTest::addRow("restored") << QSize();
    QTest::addRow("1280 x 720") << QSize(1280, 720);
    QTest::addRow("1920 x 1080") << QSize(1920, 1080);
}

void TestChartStack::readoutShowsEveryValueWhole()
{
    QFETCH(QSize, size);
    // Compare on at capacity 32,767, then a much larger price of F: "was"
    // lines of ten-digit numbers and their changes, in every column.
    form->mnuprofit->trigger();
    form->Charts->compareAction->setChecked(true);
    SetCapacity(*form, "32767");
    calculate();
    Type(form->Text1[1], "9000000");
    calculate();
    form->resize(size.isEmpty() ? TwipsRect(Form1::DesignTwips).size().expandedTo(form->minimumSize()) : size);
    const auto* readout = form->Charts->findChild<QWidget*>("Readout");
    // The bands of the readout, scrolled in it where the stack is too low.
    const auto* bands = readout->findChild<QWidget*>("ReadoutBands");
    const auto* seen = readout->findChild<QWidget*>("qt_scrollarea_viewport");
    for (int q : {32767, 16000, 0}) {
        form->Charts->setMarker(q);
        // A new arrangement of the readout reaches the window's layout in
        // posted events, as it does on screen.
        const auto bandsWholeOrOutOfSight = [&] {
            for (const QLabel* label : bands->findChildren<QLabel*>())
                if (label->isVisible()) {
                    const QRect inSight(label->mapTo(seen, QPoint()), label->size());
                    if (seen->rect().intersects(inSight) && !seen->rect().contains(inSight))
                        return false;
                }
            return true;
        };
        QTRY_VERIFY(bands->height() >= bands->minimumSizeHint().height() && bands->width() == seen->width()
                    && bandsWholeOrOutOfSight());
        const QStringList values = form->Charts->readoutValues();
        QCOMPARE(values.size(), 6); // q, the three costs, price and profit
        if (q == 32767)
            QVERIFY2(values[1].endsWith(InLocale("\nwas 1,107,898,189.2940 (+8,999,500.0000)")), qPrintable(values[1]));
        QList<QRect> boxes;
        for (QLabel* label : readout->findChildren<QLabel*>()) {
            if (!label->isVisible())
                continue;
            const QSize text = label->fontMetrics().size(0, label->text());
            const QString where = QString("%1 at q = %2: '%3' (%4 wide) in %5")
                                      .arg(label->objectName())
                                      .arg(q)
                                      .arg(label->text())
                                      .arg(text.width())
                                      .arg(label->contentsRect().width());
            QVERIFY2(text.width() <= label->contentsRect().width(), qPrintable(where));
            QVERIFY2(text.height() <= label->contentsRect().height(), qPrintable(where));
            // Within the readout and the window, over no other label; in
            // sight whole or not at all.
            QVERIFY2(bands->rect().contains(label->geometry()), qPrintable(where));
            const QRect inSight(label->mapTo(seen, QPoint()), label->size());
            QVERIFY2(seen->rect().contains(inSight) || !seen->rect().intersects(inSight), qPrintable(where));
            for (const QRect& other : boxes)
                QVERIFY2(!other.intersects(label->geometry()), qPrintable(where));
            boxes << label->geometry();
        }
        // A window below its new minimum size grows to it in posted events too.
        QTRY_VERIFY(form->rect().contains(QRect(readout->mapTo(form.get(), QPoint()), readout->size())));
    }
}

void TestChartStack::comparisonAcrossACapacityChange()
{
    // After 32,767 the axes fit what is drawn at 20: the earlier calculation
    // over q = 0 .. 20 only, which here equals the new one, so the axes are
    // those of the new calculation alone.
    form->mnuprofit->trigger();
    form->Charts->compareAction->setChecked(true);
    SetCapacity(*form, "32767");
    calculate();
    SetCapacity(*form, "20");
    calculate();
    QCOMPARE(form->Charts->compared()->capacity(), 32767);
    std::vector<QStringList> comparing;
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        comparing.push_back(chart->painter().valueTickLabels());
    QCOMPARE(comparing[0].back(), InLocale("10,000"));
    // The earlier totals are drawn, dashed, over the quantities both have.
    const QImage image = Picture(form->MSChart1);
    const auto before = ValueAt(form->Charts->compared()->tables, Series::TotalCost, 18);
    QVERIFY(ColouredPixelsNear(image, PixelOf(form->MSChart1, 18, *before), 2, ColourOf(Series::TotalCost)) > 0);
    form->Charts->compareAction->setChecked(false);
    std::size_t i = 0;
    for (CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(comparing[i++], chart->painter().valueTickLabels());
}

namespace {

void MoveOver(CostChart* chart, int q)
{
    QMouseEvent move(QEvent::MouseMove, PixelOf(chart, q, 0) + QPoint(1, -20), chart->mapToGlobal(QPoint()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
}

// The gaps in the marker's line at q, down the plot: the breaks of a
// dashed line, none in a solid one (but where a series' dot is drawn on it).
int MarkerGaps(CostChart* chart, int q)
{
    const QImage image = Picture(chart);
    const QRectF area = chart->painter().plotArea();
    const int x = PixelOf(chart, q, 0).x();
    int gaps = 0;
    bool before = true;
    for (int y = int(area.top()) + 1; y < int(area.bottom()); ++y) {
        const QColor c = image.pixelColor(x, y);
        const bool dark = c.lightness() < 150 && c.saturation() < 40;
        gaps += before && !dark ? 1 : 0;
        before = dark;
    }
    return gaps;
}

} // namespace

void TestChartStack::clickPinsTheMarker()
{
    calculate();
    CostChart* chart = form->MSChart1;
    MoveOver(chart, 7);
    QCOMPARE(form->Charts->marker(), std::optional<int>(7));
    QVERIFY(!form->Charts->markerPinned());
    const int following = MarkerGaps(form->MSChart2, 7);
    // A click pins it: moving the pointer leaves it there.
    QTest::mouseClick(form->MSChart2, Qt::LeftButton, {}, PixelOf(form->MSChart2, 12, 0) + QPoint(1, -20));
    QCOMPARE(form->Charts->marker(), std::optional<int>(12));
    QVERIFY(form->Charts->markerPinned());
    MoveOver(chart, 3);
    MoveOver(form->MSChart2, 4);
    QCOMPARE(form->Charts->marker(), std::optional<int>(12));
    QCOMPARE(form->Charts->readoutValues().front(), "12");
    // Pinned, the marker is drawn as a solid line, in every chart.
    for (CostChart* each : {form->MSChart1, form->MSChart2})
        QVERIFY(each->overlay().pinned);
    const int pinned = MarkerGaps(form->MSChart2, 12);
    QVERIFY2(pinned <= 4 && following >= 10, qPrintable(QString("%1 %2").arg(pinned).arg(following)));
    // The keys move it, pinned or not.
    QTest::keyClick(form->MSChart2, Qt::Key_Right);
    QCOMPARE(form->Charts->marker(), std::optional<int>(13));
    QVERIFY(form->Charts->markerPinned());
    // Another click moves the pin.
    QTest::mouseClick(chart, Qt::LeftButton, {}, PixelOf(chart, 5, 0) + QPoint(1, -20));
    QCOMPARE(form->Charts->marker(), std::optional<int>(5));
    MoveOver(chart, 9);
    QCOMPARE(form->Charts->marker(), std::optional<int>(5));
    // Esc releases it where it is; the pointer moves it again.
    QTest::keyClick(chart, Qt::Key_Escape);
    QVERIFY(!form->Charts->markerPinned());
    QVERIFY(!chart->overlay().pinned);
    QCOMPARE(form->Charts->marker(), std::optional<int>(5));
    MoveOver(chart, 9);
    QCOMPARE(form->Charts->marker(), std::optional<int>(9));
    QTest::keyClick(chart, Qt::Key_Left);
    QCOMPARE(form->Charts->marker(), std::optional<int>(8));
    QVERIFY(!form->Charts->markerPinned());
}

void TestChartStack::shownChartsShareTheRoom()
{
    // Without the profit analysis the two charts shown take the profit
    // chart's room: no empty band between the middle chart and the readout.
    calculate();
    const auto* readout = form->Charts->findChild<QWidget*>("Readout");
    QVERIFY(!form->MSChart3->isVisible());
    const int gap = readout->geometry().top() - form->MSChart2->geometry().bottom();
    QVERIFY2(gap < form->Label11->fontMetrics().height(), qPrintable(QString::number(gap)));
    const int two = form->MSChart1->height();
    // With it, the three share the same room.
    form->mnuprofit->trigger();
    calculate();
    QVERIFY(form->MSChart3->isVisible());
    QVERIFY(form->MSChart1->height() < two * 3 / 4);
    QVERIFY(std::abs(form->MSChart3->height() - form->MSChart1->height()) <= 2);
}

void TestChartStack::chartTextsGrowWithTheDesktopFont()
{
    // A window made under the desktop's font, as the program reads it at
    // start-up: the panel's texts, the charts' texts and the room around
    // the charts' texts grow alike.
    struct Measured {
        int panel;    // the ink of "Fixed amount"
        int values;   // the ink of the value axis's labels, the widest "10,000"
        double below; // the room under the plot
    };
    const auto measure = [&](double points) {
        const DesktopFont desktop(points);
        form = ShowMainWindow();
        form->resize(1800, 1100);
        QTest::qWaitForWindowExposed(form.get());
        calculate();
        const QImage label = form->Label1->grab().toImage();
        const QImage chart = Picture(form->MSChart1);
        const QRectF area = form->MSChart1->painter().plotArea();
        // Left of the ticks (4 pixels long at 9 points, 6 at 14): the labels
        // end 8 and 12 pixels left of the plot.
        const QRect values(0, int(area.top()) - 10, int(area.left()) - 7, int(area.height()) + 20);
        const Measured measured{InkWidth(label, label.rect(), 110), InkWidth(chart, values, 170),
                                form->MSChart1->height() - area.bottom()};
        form.reset();
        return measured;
    };
    const Measured usual = measure(9);
    const Measured large = measure(14);
    QVERIFY(usual.panel > 0 && usual.values > 0);
    const double panelGrowth = double(large.panel) / usual.panel;
    const double valueGrowth = double(large.values) / usual.values;
    const double roomGrowth = large.below / usual.below;
    const QString figures = QString("panel %1, values %2, room %3").arg(panelGrowth).arg(valueGrowth).arg(roomGrowth);
    QVERIFY2(panelGrowth > 1.3, qPrintable(figures));
    QVERIFY2(std::abs(valueGrowth / panelGrowth - 1) < 0.1, qPrintable(figures));
    QVERIFY2(roomGrowth > 0.9 * panelGrowth, qPrintable(figures));
    form = ShowMainWindow();
}

void TestChartStack::labelsWithoutRoomAreNamedUnderTheCharts()
{
    // Charts too small for their labels (the key points', the decision's
    // prices, the bands' names) name them in a line under the charts, which a screen reader
    // reads too, and say nothing of them once they have room.
    CalculationInputs inputs = testing::StartingInputs();
    inputs.profitMode = true;
    ChartStack stack;
    stack.resize(120, 700);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    stack.showCalculation(*Calculate(inputs));
    stack.decisionAction->setChecked(true);
    stack.costByInputAction->setChecked(true);
    QTRY_VERIFY(stack.keyPointNote->isVisible());
    const auto leftOut = [&] {
        return stack.MSChart1->painter().leftOutLabels() + stack.MSChart2->painter().leftOutLabels()
             + stack.MSChart3->painter().leftOutLabels();
    };
    const QStringList left = leftOut();
    QVERIFY(left.contains("lowest average cost"));
    // Names in the margin of the total-cost chart, by their full names.
    const QStringList names = stack.MSChart1->painter().leftOutLabels();
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QVERIFY2(name.startsWith("Total cost") || name.startsWith("Fixed cost") || name.startsWith("Cost of"),
                 qPrintable(name));
    QVERIFY(std::any_of(left.begin(), left.end(), [](const QString& label) { return label.startsWith("shutdown price"); }));
    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(stack.keyPointNote);
    QVERIFY(note);
    for (const QString& label : left) {
        QVERIFY2(stack.keyPointNote->text().contains(label), qPrintable(stack.keyPointNote->text()));
        QVERIFY2(note->text(QAccessible::Name).contains(label), qPrintable(note->text(QAccessible::Name)));
    }
    stack.resize(1400, 900);
    QTRY_VERIFY(!stack.keyPointNote->isVisible());
    QVERIFY(leftOut().isEmpty());
}

void TestChartStack::theNoteOfLabelsLeftOutSettlesOnWhatIsLeftOut_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("capacity");
    QTest::addRow("1920 x 1080, capacity 32,767") << QSize(1920, 1080) << 32767;
    QTest::addRow("1280 x 720, capacity 32,767") << QSize(1280, 720) << 32767;
    QTest::addRow("1280 x 720, capacity 20") << QSize(1280, 720) << 20;
    QTest::addRow("900 x 600, capacity 20") << QSize(900, 600) << 20;
}

void TestChartStack::theNoteOfLabelsLeftOutSettlesOnWhatIsLeftOut()
{
    // The note takes room from the charts, which changes what they leave
    // out: placing the stack again must end, on a note that names exactly
    // the labels left out, whatever the steps in between.
    QFETCH(QSize, size);
    QFETCH(int, capacity);
    form->resize(size);
    form->mnuprofit->trigger();
    SetCapacity(*form, QString::number(capacity));
    form->Charts->compareAction->setChecked(true);
    form->Charts->costByInputAction->setChecked(true);
    form->Charts->decisionAction->setChecked(true);
    for (const char* price : {"500", "501", "9000000"}) {
        Type(form->Text1[1], price);
        calculate();
        for (const int q : {0, capacity / 2, capacity}) {
            form->Charts->setMarker(q);
            QTest::qWait(20);
            const QString fault = NoteFault(*form->Charts);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
        }
    }
}

void TestChartStack::theNoteSettlesWhileThePriceIsDragged()
{
    // A dragged price moves the labels in and out of room at every step;
    // the note and the charts' room must settle each time, not chase each
    // other for ever.
    form->resize(1920, 1080);
    form->mnuprofit->trigger();
    form->Option2->click();
    form->Check1->click();
    SetCapacity(*form, "32767");
    calculate();
    form->mnuredraw->trigger();
    QLineEdit* zQuantity = form->Text2[4];
    zQuantity->setFocus();
    zQuantity->end(false);
    for (int step = 0; step < 12; ++step) {
        QTest::keyClick(zQuantity, Qt::Key_Up);
        QTest::qWait(5);
    }
    // Back to a constant price, its line taken.
    form->Option1->click();
    QTest::qWait(20);
    CostChart* middle = form->MSChart2;
    const PlotMapping& mapping = middle->painter().mapping();
    const QPointF onPrice(mapping.x(16000), mapping.y(form->Charts->calculation()->parameters.P));
    SendMouse(middle, QEvent::MouseMove, onPrice, Qt::NoButton);
    SendMouse(middle, QEvent::MouseButtonPress, onPrice, Qt::LeftButton);
    QVERIFY(middle->isDraggingLine());
    for (int step = 0; step < 24; ++step) {
        SendMouse(middle, QEvent::MouseMove, onPrice + QPointF(0, step % 2 == 0 ? -6.0 * (step / 2 + 1) : 0),
                  Qt::LeftButton);
        QTest::qWait(5);
    }
    SendMouse(middle, QEvent::MouseButtonRelease, onPrice, Qt::NoButton);
    QTest::qWait(20);
    const QString fault = NoteFault(*form->Charts);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestChartStack::labelsMakingWayForTheMarkerAreNamed_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("points");
    for (const int capacity : {20, 32767})
        for (const double points : {9.0, 14.0})
            QTest::addRow("capacity %d, %g points", capacity, points) << capacity << points;
}

void TestChartStack::labelsMakingWayForTheMarkerAreNamed()
{
    // A key point's label that gives way to the marker and finds no other
    // place is named under the charts while the marker stands there; an
    // overlay's own text without room is heard from its chart. On the
    // page, every key point's label and price is written: on its chart or
    // in a line under the charts. The starting values at a constant price
    // of 200, with the decision.
    QFETCH(int, capacity);
    QFETCH(double, points);
    const DesktopFont desktop(points);
    CalculationInputs inputs = testing::StartingInputs();
    inputs.profitMode = true;
    inputs.constantPrice = 200;
    inputs.capacity = capacity;
    ChartStack stack;
    stack.resize(1000, 620);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    stack.showCalculation(*Calculate(inputs));
    stack.decisionAction->setChecked(true);
    for (const int marker : {1, 3, 10, 12, capacity / 2, capacity - 1, capacity}) {
        stack.setMarker(marker);
        QCoreApplication::processEvents();
        for (const CostChart* chart : {stack.MSChart1, stack.MSChart2, stack.MSChart3})
            for (const ChartLabel& label : chart->painter().labels(chart->overlay()))
                if (!label.box) {
                    const QString told = ToldAs(label);
                    const QString heard = OverlayKind(label.kind) ? chart->accessibleDescription() : stack.keyPointNote->text();
                    QVERIFY2(heard.contains(told), qPrintable(QString("%1 at q = %2: %3").arg(told).arg(marker).arg(heard)));
                }
        // The page, at the size of a handout's charts.
        TextPage page(QSize(700, 640));
        {
            QPainter painter(&page);
            stack.paintPage(painter, QRectF(0, 0, 700, 640));
        }
        const QString written = page.texts();
        const auto& calculation = *stack.MSChart2->scene().calculation;
        QStringList wanted;
        for (const CostChart* chart : {stack.MSChart2, stack.MSChart3})
            for (const ChartMark& mark : chart->scene().marks)
                if (!mark.label.isEmpty())
                    wanted << mark.label;
        for (const PriceLine& line : ShortRunPriceLines(calculation))
            wanted << line.label;
        for (const QString& label : wanted)
            QVERIFY2(written.contains(label), qPrintable(QString("%1 at q = %2: %3").arg(label).arg(marker).arg(written)));
    }
}

QTEST_MAIN(TestChartStack)
#include "tst_chart_stack.moc"
