// One chart drawn on an image, layer by layer, from a record made by the
// model: no main window, no widget.

#include "chart_reading.h"
#include "locale_run.h"
#include "model/calculation.h"
#include "calculation_records.h"
#include "starting_values.h"
#include "ui/charts/chart_painter.h"
#include "ui/charts/key_point_marks.h"
#include "ui/common/design_scale.h"

#include <QPainter>
#include <QTest>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

Q_DECLARE_METATYPE(InputChange)
Q_DECLARE_METATYPE(tallivo::ChartKind)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

constexpr QSize ChartSize(900, 420);

ChartLook Look(double lineScale = 1)
{
    QPalette palette;
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    return {ChartFont(), palette, lineScale, 0, 0};
}

// One layer, or several, alone on white.
QImage Painted(const std::function<void(QPainter&)>& layers)
{
    QImage image(ChartSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    layers(painter);
    return image;
}

// A translucent colour as it shows on white.
QColor OnWhite(const QColor& colour)
{
    const double a = colour.alphaF();
    const auto mix = [a](int c) { return int(std::lround(255 * (1 - a) + c * a)); };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

// The inputs of a profit of 0 at every quantity: only X, at 20 a unit, sold at 20.
void FlatZeroProfit(CalculationInputs& in)
{
    in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
    in.profitMode = true;
    in.constantPrice = 20.0;
}

// A colour as a red-green (deuteranope) viewer sees it, by the simulation
// of Machado, Oliveira and Fernandes (2009) at full severity.
QColor Deuteranope(const QColor& c)
{
    const auto channel = [&](double r, double g, double b) {
        return std::clamp(int(std::lround(r * c.red() + g * c.green() + b * c.blue())), 0, 255);
    };
    return QColor(channel(0.367322, 0.860646, -0.227968), channel(0.280085, 0.672501, 0.047413),
                  channel(-0.011820, 0.042940, 0.968881));
}

double Distance(const QColor& a, const QColor& b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

} // namespace

class TestChartPainter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void bandsAreStackedAndMeetTheTotal();
    void seriesNamesNeverOverlap_data();
    void seriesNamesNeverOverlap();
    void markLabelsStayInsideThePlot_data();
    void markLabelsStayInsideThePlot();
    void labelsNeverCollide_data();
    void labelsNeverCollide();
    void bandsAreNamedAndApartWithoutColour();
    void lossIsHatched();
    void axesEndAtTheirLastValues_data();
    void axesEndAtTheirLastValues();
    void valueAxisHoldsTheComparedCalculation_data();
    void valueAxisHoldsTheComparedCalculation();
    void slopesAreDrawnFromTheFirstStep();
    void markerIsDrawnOnEverySeries();
    void mappingGoesBothWays();
    void lineScaleThickensTheLines();
    void solidLinesAreRoundAtCornersAndEnds();
    void strongGridIsDarkerAndWider();
    void anEmptyChartDrawsItsBackgroundOnly();
    void averagesOnlyWhenAskedFor_data();
    void averagesOnlyWhenAskedFor();
    void decisionLinesAtTheirPrices_data();
    void decisionLinesAtTheirPrices();
    void supplyIsMarginalCostFromTheShutdownQuantity();
    void paintDrawsEveryLayer_data();
    void paintDrawsEveryLayer();
    void keyPointDotsStandOnTheirSeries_data();
    void keyPointDotsStandOnTheirSeries();
    void aProfitOfZeroIsNoLoss();
    void layoutsKeptForEachOverlay();
};

void TestChartPainter::bandsAreStackedAndMeetTheTotal()
{
    // F 1,000; X 300 per unit; Y 1,000 at every quantity (an exponent of 0);
    // Z 10 q^2: at q = 5 to 9 every band is some tens of pixels high.
    const auto record = Record([](CalculationInputs& in) {
        in.texts = TextsWith({{Field::FQuantity, "1"}, {Field::FPrice, "1000"}, {Field::XQuantity, "1"}, {Field::XPrice, "300"}, {Field::YQuantity, "1"}, {Field::YExponent, "0"}, {Field::YPrice, "1000"}, {Field::ZQuantity, "1"}, {Field::ZExponent, "2"}, {Field::ZPrice, "10"}, {Field::Intercept, "600"}, {Field::Slope, "10"}});
        in.capacity = 10;
    });
    const ChartPainter chart({ChartKind::TotalCost, record, nullptr, true, {}}, Look(), ChartSize);
    const QImage bands = Painted([&](QPainter& p) { chart.paintBands(p); });
    const PlotMapping& map = chart.mapping();
    for (int q = 5; q <= 9; ++q) {
        const double parts[] = {1000, 300.0 * q, 1000, 10.0 * q * q};
        double below = 0;
        for (int part = 1; part <= 4; ++part) {
            const double above = below + parts[part - 1];
            // Each band from the top of the one below, in its own colour.
            const QColor middle = bands.pixelColor(PixelOf(map, q, (below + above) / 2));
            QVERIFY2(NearColour(middle, OnWhite(ChartPainter::BandColour(part)), 12),
                     qPrintable(QString("band %1 at q = %2: %3").arg(part).arg(q).arg(middle.name())));
            const QPoint edge = PixelOf(map, q, above);
            if (part < 4)
                QVERIFY2(NearColour(bands.pixelColor(edge + QPoint(0, 3)), OnWhite(ChartPainter::BandColour(part)), 12)
                             && NearColour(bands.pixelColor(edge - QPoint(0, 3)),
                                           OnWhite(ChartPainter::BandColour(part + 1)), 12),
                         qPrintable(QString("between bands %1 and %2 at q = %3").arg(part).arg(part + 1).arg(q)));
            below = above;
        }
        // The top band ends at the total, where nothing is drawn above.
        QCOMPARE(below, *ValueAt(record->tables, Series::TotalCost, q));
        const QPoint top = PixelOf(map, q, below);
        QCOMPARE(bands.pixelColor(top - QPoint(0, 3)), QColor(Qt::white));
        QVERIFY(NearColour(bands.pixelColor(top + QPoint(0, 3)), OnWhite(ChartPainter::BandColour(4)), 12));
    }
    // Without the split asked for, no bands.
    const ChartPainter plain({ChartKind::TotalCost, record, nullptr, false, {}}, Look(), ChartSize);
    const QImage none = Painted([&](QPainter& p) { plain.paintBands(p); });
    QCOMPARE(none.pixelColor(PixelOf(map, 7, 500)), QColor(Qt::white));
}

void TestChartPainter::seriesNamesNeverOverlap_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<int>("names");

    QTest::addRow("average cost and price end at one value") << InputChange([](CalculationInputs& in) {
        in.capacity = 1;
        in.profitMode = true;
        in.constantPrice = 606.0;
    }) << 3;
    // Only X: average and marginal cost are both 20 at every quantity, and so is the price.
    QTest::addRow("three at one value") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.profitMode = true;
        in.constantPrice = 20.0;
    }) << 3;
    // The same at the bottom of the plot: the names go back up from there.
    QTest::addRow("three at one value, at the bottom") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.texts[Field::XPrice] = "-5";
        in.profitMode = true;
        in.constantPrice = -20.0;
    }) << 3;
    QTest::addRow("four, on the linear demand") << InputChange([](CalculationInputs& in) {
        in.profitMode = in.linear = in.showMR = true;
    }) << 4;
}

void TestChartPainter::seriesNamesNeverOverlap()
{
    QFETCH(InputChange, change);
    QFETCH(int, names);

    const ChartPainter chart({ChartKind::UnitCost, Record(change), nullptr, false, {}}, Look(), ChartSize);
    const auto boxes = chart.seriesNameBoxes();
    QCOMPARE(int(boxes.size()), names);
    const QImage image = Painted([&](QPainter& p) { chart.paintSeriesNames(p); });
    for (std::size_t a = 0; a < boxes.size(); ++a) {
        const QRectF box = boxes[a].second;
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(ChartSize)).contains(box));
        QVERIFY(box.left() > chart.plotArea().right());
        for (std::size_t b = a + 1; b < boxes.size(); ++b)
            QVERIFY2(!box.intersects(boxes[b].second), qPrintable(ShortName(boxes[a].first) + " and " + ShortName(boxes[b].first)));
        // The name is drawn in its box, in its series' colour.
        int written = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                written += NearColour(image.pixelColor(x, y), ColourOf(boxes[a].first).darker(115), 60) ? 1 : 0;
        QVERIFY2(written > 3, qPrintable(ShortName(boxes[a].first)));
    }
}

void TestChartPainter::markLabelsStayInsideThePlot_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("placed"); // room for the label in the plot

    // Fixed costs only: the average falls all the way, lowest at the capacity.
    QTest::addRow("lowest average cost at the right edge") << InputChange([](CalculationInputs& in) {
        in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
    }) << ChartKind::UnitCost << 20 << 900 << true;
    // Too narrow for the label on either side of the dot: it goes over it, moved into the plot.
    QTest::addRow("lowest average cost in a narrow chart") << InputChange([](CalculationInputs& in) {
        in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
    }) << ChartKind::UnitCost << 20 << 160 << true;
    // A plot narrower than the label: it is left out, and named as such.
    QTest::addRow("lowest average cost in a chart narrower than it") << InputChange([](CalculationInputs& in) {
        in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
    }) << ChartKind::UnitCost << 20 << 120 << false;
    // No fixed cost: no profit at q = 0.
    QTest::addRow("break-even at the left edge") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = "0";
        in.profitMode = true;
    }) << ChartKind::Profit << 0 << 900 << true;
    // A high price: profit grows to the capacity.
    QTest::addRow("highest profit at the right edge") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 2000.0;
    }) << ChartKind::Profit << 20 << 900 << true;
    // At q = 1 the profit is 2,606 - 606 = 2,000, the top tick exactly.
    QTest::addRow("highest profit in the top right corner") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 2606.0;
        in.capacity = 1;
    }) << ChartKind::Profit << 1 << 900 << true;
}

void TestChartPainter::markLabelsStayInsideThePlot()
{
    QFETCH(InputChange, change);
    QFETCH(ChartKind, kind);
    QFETCH(int, q);
    QFETCH(int, width);
    QFETCH(bool, placed);

    const auto record = Record(change);
    const std::vector<ChartMark> marks = KeyPointMarks(*record, kind);
    const auto at = std::find_if(marks.begin(), marks.end(), [q](const ChartMark& mark) { return mark.q == q; });
    QVERIFY(at != marks.end());
    const ChartPainter chart({kind, record, nullptr, false, marks}, Look(), QSize(width, ChartSize.height()));
    const std::vector<QRectF> boxes = chart.markLabelBoxes();
    QCOMPARE(boxes.size(), marks.size());
    const QImage image = Painted([&](QPainter& p) {
        chart.paintMarks(p);
        chart.paintMarkLabels(p, {});
    });
    const std::size_t mine = std::size_t(at - marks.begin());
    QCOMPARE(!boxes[mine].isEmpty(), placed);
    QCOMPARE(chart.leftOutLabels().contains(at->label), !placed);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i].isEmpty())
            continue;
        QVERIFY2(chart.plotArea().contains(boxes[i]), qPrintable(marks[i].label));
        // Beside its dot, clear of the dot's column or of its row.
        const QPointF dot = PixelOf(chart.mapping(), marks[i].q, *ValueAt(record->tables, marks[i].series, marks[i].q));
        const double r = chart.dotRadius();
        const bool overColumn = boxes[i].left() < dot.x() + r && dot.x() - r < boxes[i].right();
        const bool overRow = boxes[i].top() < dot.y() + r && dot.y() - r < boxes[i].bottom();
        QVERIFY2(!overColumn || !overRow, qPrintable(marks[i].label));
        // Its text is drawn there.
        int dark = 0;
        for (int y = int(boxes[i].top()); y < int(boxes[i].bottom()); ++y)
            for (int x = int(boxes[i].left()); x < int(boxes[i].right()); ++x)
                dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
        QVERIFY2(dark > 10, qPrintable(marks[i].label));
    }
}

void TestChartPainter::labelsNeverCollide_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<std::optional<int>>("marker");

    const InputChange starting = [](CalculationInputs& in) { in.profitMode = true; };
    const InputChange largest = [](CalculationInputs& in) {
        in.profitMode = true;
        in.capacity = 32767;
    };
    const std::optional<int> none;
    // 21 break-even points once drew 21 labels over "highest profit".
    QTest::addRow("profit 0 everywhere") << InputChange(FlatZeroProfit) << ChartKind::Profit << 900 << none;
    QTest::addRow("profit 0 everywhere, the marker at 0")
        << InputChange(FlatZeroProfit) << ChartKind::Profit << 900 << std::optional(0);
    QTest::addRow("profit 0 everywhere, a narrow chart")
        << InputChange(FlatZeroProfit) << ChartKind::Profit << 260 << std::optional(10);
    // Break-even and the highest profit a few pixels apart.
    QTest::addRow("capacity 32,767") << largest << ChartKind::Profit << 900 << none;
    QTest::addRow("capacity 32,767, the marker at the highest profit")
        << largest << ChartKind::Profit << 900 << std::optional(1 + 32767 / 2);
    QTest::addRow("the marker at the break-even") << starting << ChartKind::Profit << 900 << std::optional(2);
    QTest::addRow("the marker at the highest profit") << starting << ChartKind::Profit << 900 << std::optional(12);
    // The profit rectangle's text in the corner and the lowest average cost.
    QTest::addRow("the marker at the lowest average cost")
        << starting << ChartKind::UnitCost << 900 << std::optional(5);
    QTest::addRow("the rectangle's text over the lowest average cost")
        << InputChange([](CalculationInputs& in) {
               in.profitMode = true;
               in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
               in.constantPrice = 30.0;
           })
        << ChartKind::UnitCost << 500 << std::optional(1);
    // The decision's labels at the right-hand end, the marker there too.
    QTest::addRow("the short-run decision, the marker at the capacity")
        << starting << ChartKind::UnitCost << 500 << std::optional(20);
    // F at 3,000: the average is lowest at q = 12, where the label beside
    // its dot reaches into the decision's labels at the right-hand end.
    QTest::addRow("the decision's labels and the lowest average cost")
        << InputChange([](CalculationInputs& in) {
               in.profitMode = true;
               in.texts[Field::FPrice] = "3000";
           })
        << ChartKind::UnitCost << 500 << std::optional<int>();
    QTest::addRow("the slopes' names and values") << starting << ChartKind::TotalCost << 900 << std::optional(1);
    QTest::addRow("the slopes at the capacity") << starting << ChartKind::TotalCost << 400 << std::optional(20);
}

void TestChartPainter::labelsNeverCollide()
{
    QFETCH(InputChange, change);
    QFETCH(ChartKind, kind);
    QFETCH(int, width);
    QFETCH(std::optional<int>, marker);

    const auto record = Record(change);
    const std::vector<ChartMark> marks = KeyPointMarks(*record, kind);
    // The unit-cost chart with the short run's averages and decision.
    const bool decision = kind == ChartKind::UnitCost;
    const ChartPainter chart({kind, record, nullptr, false, marks, decision, decision}, Look(),
                             QSize(width, ChartSize.height()));
    ChartOverlay overlay{marker, {}, std::nullopt};
    if (marker && kind == ChartKind::TotalCost)
        overlay.guides = SlopeGuides(*record, *marker);
    if (marker && kind == ChartKind::UnitCost)
        overlay.shade = ProfitShadeAt(*record, *marker);

    const std::vector<QRectF> labels = chart.markLabelBoxes(overlay);
    QCOMPARE(labels.size(), marks.size());
    std::vector<std::pair<QString, QRectF>> drawn;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!labels[i].isEmpty())
            drawn.emplace_back(marks[i].label, labels[i]);
        else if (!marks[i].label.isEmpty())
            // Left out, and still named to a screen reader.
            QVERIFY2(ChartDescription(*record, marker).contains(marks[i].label), qPrintable(marks[i].label));
    }
    for (const QRectF& box : chart.guideTextBoxes(overlay))
        drawn.emplace_back("a value in the corner", box);
    // The decision's labels, placed before these, are kept clear of by them.
    std::vector<std::pair<QString, QRectF>> decisionLabels;
    for (const auto& [text, box] : chart.decisionLabelBoxes(overlay))
        if (!box.isEmpty())
            decisionLabels.emplace_back(text, box);
    const std::vector<QRectF> names = chart.guideNameBoxes(overlay);
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].isEmpty())
            drawn.emplace_back(ChartPainter::GuideName(overlay.guides[i].series), names[i]);

    const QImage image = Painted([&](QPainter& p) {
        chart.paint(p);
        chart.paintOverlay(p, overlay);
    });
    for (std::size_t a = 0; a < drawn.size(); ++a) {
        const auto& [text, box] = drawn[a];
        QVERIFY2(chart.plotArea().contains(box), qPrintable(text));
        for (std::size_t b = a + 1; b < drawn.size(); ++b)
            QVERIFY2(!box.intersects(drawn[b].second), qPrintable(text + " and " + drawn[b].first));
        for (const auto& [other, place] : decisionLabels)
            QVERIFY2(!box.intersects(place), qPrintable(text + " and " + other));
        // Clear of the marker's line and of its dots.
        if (marker) {
            const double x = chart.mapping().x(*marker);
            const double reach = chart.dotRadius() * 1.25;
            QVERIFY2(box.right() < x - reach || box.left() > x + reach, qPrintable(text));
        }
        // And its text is drawn there.
        int dark = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                dark += qGray(image.pixel(x, y)) < 140 ? 1 : 0;
        QVERIFY2(dark > 10, qPrintable(text));
    }
    // The highest profit is always labelled where there is room for one label.
    if (kind == ChartKind::Profit && width >= 900)
        QVERIFY(std::any_of(drawn.begin(), drawn.end(), [](const auto& d) { return d.first == "highest profit"; }));
}

void TestChartPainter::bandsAreNamedAndApartWithoutColour()
{
    // Four parts of about equal size, so that each band is tall at the capacity.
    const auto record = Record([](CalculationInputs& in) {
        in.texts = TextsWith({{Field::FQuantity, "1"}, {Field::FPrice, "2000"}, {Field::XQuantity, "1"}, {Field::XPrice, "100"}, {Field::YQuantity, "1"}, {Field::YExponent, "0"}, {Field::YPrice, "2000"}, {Field::ZQuantity, "1"}, {Field::ZExponent, "2"}, {Field::ZPrice, "5"}, {Field::Intercept, "600"}, {Field::Slope, "10"}});
        in.capacity = 20;
    });
    const ChartPainter chart({ChartKind::TotalCost, record, nullptr, true, {}}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) {
        chart.paintBands(p);
        chart.paintSeriesNames(p);
    });
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    const PlotMapping& map = chart.mapping();
    const double parts[] = {2000, 100.0 * 18, 2000, 5.0 * 18 * 18};
    std::vector<QColor> fills;
    std::vector<int> greys;
    double below = 0;
    for (const double part : parts) {
        const QPoint middle = PixelOf(map, 18, below + part / 2);
        fills.push_back(image.pixelColor(middle));
        greys.push_back(qGray(grey.pixel(middle)));
        below += part;
    }
    // Each band differs from the others and from the white above in grey, and
    // for a deuteranope; neighbours most.
    for (std::size_t a = 0; a < fills.size(); ++a) {
        QVERIFY2(greys[a] < 245, qPrintable(QString("band %1: %2").arg(a + 1).arg(greys[a])));
        for (std::size_t b = a + 1; b < fills.size(); ++b) {
            QVERIFY2(std::abs(greys[a] - greys[b]) >= 20,
                     qPrintable(QString("bands %1 and %2: %3 and %4").arg(a + 1).arg(b + 1).arg(greys[a]).arg(greys[b])));
            QVERIFY2(Distance(Deuteranope(fills[a]), Deuteranope(fills[b])) >= 30,
                     qPrintable(QString("bands %1 and %2").arg(a + 1).arg(b + 1)));
        }
    }
    // Each named at its right-hand end, clear of the series' names, in a
    // darker shade of its fill.
    const auto bandNames = chart.bandNameBoxes();
    QCOMPARE(int(bandNames.size()), 4);
    const auto seriesNames = chart.seriesNameBoxes();
    below = 0;
    for (std::size_t i = 0; i < bandNames.size(); ++i) {
        const auto& [part, box] = bandNames[i];
        QCOMPARE(part, int(i) + 1);
        QVERIFY(box.left() > chart.plotArea().right());
        QVERIFY(std::abs(box.center().y() - map.y(below + parts[i] * 20 / 18 / 2)) < 3 * box.height());
        for (const auto& [series, name] : seriesNames)
            QVERIFY(!box.intersects(name));
        for (std::size_t j = i + 1; j < bandNames.size(); ++j)
            QVERIFY(!box.intersects(bandNames[j].second));
        int written = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                written += NearColour(image.pixelColor(x, y), ChartPainter::BandNameColour(part), 60) ? 1 : 0;
        QVERIFY2(written > 3, qPrintable(ChartPainter::BandName(part)));
        below += *record->costByInput->cell(20, part);
    }
}

void TestChartPainter::lossIsHatched()
{
    // The rectangle of a gain and of a loss, in grey: the loss is striped,
    // the gain is even, so they part without their colours.
    const auto record = Record([](CalculationInputs& in) { in.profitMode = true; });
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}}, Look(), ChartSize);
    const auto stripes = [&](int q) {
        const auto shade = ProfitShadeAt(*record, q);
        const QImage grey = Painted([&](QPainter& p) { chart.paintShade(p, *shade); })
                                .convertToFormat(QImage::Format_Grayscale8);
        const QRect box = QRectF(QPointF(chart.mapping().x(0), chart.mapping().y(shade->area.top())),
                                 QPointF(chart.mapping().x(q), chart.mapping().y(shade->area.bottom())))
                              .normalized()
                              .toAlignedRect()
                              .adjusted(3, 3, -3, -3);
        int lowest = 255;
        int highest = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                lowest = std::min(lowest, qGray(grey.pixel(x, y)));
                highest = std::max(highest, qGray(grey.pixel(x, y)));
            }
        return highest - lowest;
    };
    QVERIFY(ProfitShadeAt(*record, 1)->label.startsWith("loss"));
    QVERIFY(ProfitShadeAt(*record, 10)->label.startsWith("profit"));
    QVERIFY2(stripes(1) > 60, qPrintable(QString::number(stripes(1))));
    QVERIFY2(stripes(10) < 10, qPrintable(QString::number(stripes(10))));
}

void TestChartPainter::axesEndAtTheirLastValues_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<double>("price");
    QTest::addRow("capacity 1") << 1 << 2606.0;
    QTest::addRow("capacity 2") << 2 << 500.0;
    QTest::addRow("capacity 20") << 20 << 500.0;
    QTest::addRow("capacity 32,767") << 32767 << 500.0;
}

void TestChartPainter::axesEndAtTheirLastValues()
{
    QFETCH(int, capacity);
    QFETCH(double, price);

    const auto record = Record([&](CalculationInputs& in) {
        in.profitMode = true;
        in.capacity = capacity;
        in.constantPrice = price;
    });
    for (ChartKind kind : {ChartKind::TotalCost, ChartKind::Profit}) {
        const ChartPainter chart({kind, record, nullptr, false, {}}, Look(), ChartSize);
        const PlotMapping& map = chart.mapping();
        const QRectF area = chart.plotArea();
        // The quantity axis ends at the capacity, with the room at 0: no blank strip.
        const double atZero = map.x(0) - area.left();
        const double atCapacity = area.right() - map.x(capacity);
        QVERIFY(std::abs(atZero - atCapacity) < 1e-9);
        QVERIFY(atZero >= chart.dotRadius() && atZero < 0.03 * area.width());
        QCOMPARE(chart.quantityTicks().back() <= capacity, true);
        // The value axis's top tick stands below the frame, so that a series
        // reaching it keeps clear of the frame.
        QVERIFY(map.y(chart.valueScale().high) - area.top() >= chart.dotRadius());
        QVERIFY(map.y(chart.valueScale().high) - area.top() < 0.1 * area.height());
    }
    // At capacity 1 with a price of 2,606 the profit at 1 is 2,000, the top
    // tick: drawn clear of the frame's line.
    if (capacity == 1) {
        const ChartPainter chart({ChartKind::Profit, record, nullptr, false, {}}, Look(), ChartSize);
        QCOMPARE(chart.valueScale().high, 2000.0);
        const QImage image = Painted([&](QPainter& p) { chart.paintSeries(p); });
        const int frame = int(std::floor(chart.plotArea().top()));
        for (int x = int(chart.plotArea().left()); x < int(chart.plotArea().right()); ++x)
            for (int y : {frame - 1, frame})
                QVERIFY2(!NearColour(image.pixelColor(x, y), ColourOf(Series::Profit), 80), qPrintable(QString::number(x)));
    }
}

void TestChartPainter::valueAxisHoldsTheComparedCalculation_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("widens");

    // Raising the price of F lowers every profit and raises every total;
    // lowering it does the reverse. The axis holds both either way, and where
    // the new one alone would not reach the one before, it is widened for it.
    QTest::addRow("total cost, the price of F raised") << ChartKind::TotalCost << "500" << "12000" << false;
    QTest::addRow("total cost, the price of F lowered") << ChartKind::TotalCost << "12000" << "500" << true;
    QTest::addRow("profit, the price of F raised") << ChartKind::Profit << "500" << "12000" << true;
    QTest::addRow("profit, the price of F lowered") << ChartKind::Profit << "12000" << "500" << true;
}

void TestChartPainter::valueAxisHoldsTheComparedCalculation()
{
    QFETCH(ChartKind, kind);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, widens);

    const auto withF = [](const QString& price) {
        return Record([price](CalculationInputs& in) {
            in.texts[Field::FPrice] = price.toStdString();
            in.profitMode = true;
        });
    };
    const auto earlier = withF(before);
    const auto shown = withF(after);
    const ChartPainter alone({kind, shown, nullptr, false, {}}, Look(), ChartSize);
    const ChartPainter compared({kind, shown, earlier, false, {}}, Look(), ChartSize);
    const Series series = kind == ChartKind::TotalCost ? Series::TotalCost : Series::Profit;
    const auto holds = [&](const ChartPainter& chart, const Calculation& record) {
        for (int q = 0; q <= 20; ++q) {
            const double value = *ValueAt(record.tables, series, q);
            if (value < chart.valueScale().low || value > chart.valueScale().high)
                return false;
        }
        return true;
    };
    QVERIFY(holds(compared, *shown));
    QVERIFY(holds(compared, *earlier));
    QCOMPARE(!holds(alone, *earlier), widens);
    // And it is drawn, thin and dashed, so lighter where it falls between pixels.
    const QImage image = Painted([&](QPainter& p) { compared.paintPrevious(p); });
    int drawn = 0;
    for (int q = 12; q <= 18; ++q)
        drawn += ColouredPixelsNear(image, PixelOf(compared.mapping(), q, *ValueAt(earlier->tables, series, q)), 2,
                                    ColourOf(series), 100);
    QVERIFY(drawn > 5);
}

void TestChartPainter::slopesAreDrawnFromTheFirstStep()
{
    const auto record = Record([](CalculationInputs&) {});
    const ChartPainter chart({ChartKind::TotalCost, record, nullptr, false, {}}, Look(), ChartSize);
    const ChartOverlay overlay{1, SlopeGuides(*record, 1), std::nullopt};
    QCOMPARE(overlay.guides.size(), std::size_t(2));
    const QImage image = Painted([&](QPainter& p) { chart.paintGuides(p, overlay.guides); });
    // The ray of the average cost at q = 1, 606, reaches 606 x 8 at q = 8;
    // the chord of the marginal cost runs from the total at 0 to the total at 1.
    // Each is drawn broken, so some stretch of it is looked at.
    const QColor ray = ChartPainter::GuideColour(Series::AverageCost);
    const QColor chord = ChartPainter::GuideColour(Series::MarginalCost);
    int rayPixels = 0;
    for (double q = 7; q <= 9; q += 0.25)
        rayPixels += ColouredPixelsNear(image, PixelOf(chart.mapping(), q, 606 * q), 1, ray);
    QVERIFY(rayPixels > 6);
    int chordPixels = 0;
    for (double q = 0.25; q <= 0.75; q += 0.125)
        chordPixels += ColouredPixelsNear(image, PixelOf(chart.mapping(), q, 500 + 106 * q), 1, chord);
    QVERIFY(chordPixels > 3);
    // In colours and line styles of their own: apart from the total (solid)
    // and the earlier total (dashed), both red, and from each other.
    QVERIFY(!NearColour(ray, chord, 60));
    for (Series series : {Series::AverageCost, Series::MarginalCost}) {
        QVERIFY(!NearColour(ChartPainter::GuideColour(series), ColourOf(Series::TotalCost), 60));
        QVERIFY(ChartPainter::GuideLine(series) != InfoOf(Series::TotalCost).line);
        QVERIFY(ChartPainter::GuideLine(series) != Qt::DashLine);
    }
    QVERIFY(ChartPainter::GuideLine(Series::AverageCost) != ChartPainter::GuideLine(Series::MarginalCost));

    // Each is named at its end, inside the plot, clear of the other texts and of the marker.
    const std::vector<QRectF> names = chart.guideNameBoxes(overlay);
    const std::vector<QRectF> values = chart.guideTextBoxes(overlay);
    QCOMPARE(names.size(), std::size_t(2));
    const double markerX = chart.mapping().x(1);
    for (const QRectF& name : names) {
        QVERIFY(!name.isEmpty());
        QVERIFY(chart.plotArea().contains(name));
        QVERIFY(name.right() < markerX || name.left() > markerX);
        for (const QRectF& value : values)
            QVERIFY(!name.intersects(value));
    }
    QVERIFY(!names[0].intersects(names[1]));
    // The ray leaves the plot at its top: its name stands near there.
    QVERIFY(names[0].top() < chart.plotArea().top() + 3 * names[0].height());
}

void TestChartPainter::markerIsDrawnOnEverySeries()
{
    const auto record = Record([](CalculationInputs& in) { in.profitMode = true; });
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paintMarker(p, 3); });
    QCOMPARE(chart.series().size(), std::size_t(3));
    for (Series series : chart.series())
        QVERIFY2(ColouredPixelsNear(image, PixelOf(chart.mapping(), 3, *ValueAt(record->tables, series, 3)), 2,
                                    ColourOf(series)) > 5,
                 qPrintable(ShortName(series)));
    // Its strip holds all of it.
    const QRect strip = chart.markerStrip(3).toAlignedRect();
    for (int y = 0; y < image.height(); ++y)
        for (int x : {strip.left() - 1, strip.right() + 1})
            QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
}

void TestChartPainter::mappingGoesBothWays()
{
    const ChartPainter chart({ChartKind::Profit, Record([](CalculationInputs& in) { in.profitMode = true; }), nullptr,
                              false, {}},
                             Look(), ChartSize);
    const PlotMapping& map = chart.mapping();
    for (const double value : {-500.0, 0.0, 1234.5678, 2000.0})
        QVERIFY(std::fabs(map.value(map.y(value)) - value) < 1e-9);
    for (int q = 0; q <= 20; ++q)
        QCOMPARE(map.quantityAt(map.x(q)), q);
}

void TestChartPainter::lineScaleThickensTheLines()
{
    const auto record = Record([](CalculationInputs&) {});
    const auto thickness = [&](double scale) {
        const ChartPainter chart({ChartKind::TotalCost, record, nullptr, false, {}}, Look(scale), ChartSize);
        const QImage image = Painted([&](QPainter& p) { chart.paintSeries(p); });
        const int x = PixelOf(chart.mapping(), 14.5, 0).x();
        int red = 0;
        for (int y = 0; y < image.height(); ++y)
            red += NearColour(image.pixelColor(x, y), ColourOf(Series::TotalCost), 60) ? 1 : 0;
        return red;
    };
    const int usual = thickness(1);
    QVERIFY(usual >= 1);
    QVERIFY2(thickness(3) >= 2 * usual, qPrintable(QString("%1 and %2").arg(usual).arg(thickness(3))));
}

void TestChartPainter::solidLinesAreRoundAtCornersAndEnds()
{
    // The average cost turns sharply at q = 2 (from 606 at q = 1 down to 381,
    // then to 323): with thick lines and no points at the rows (100 rows), the
    // outer side of the corner and the start of the line are filled as round
    // joins and caps fill them.
    const auto record = Record([](CalculationInputs& in) { in.capacity = 100; });
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}}, Look(3), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paintSeries(p); });
    const auto at = [&](int q) {
        return QPointF(chart.mapping().x(q), chart.mapping().y(*ValueAt(record->tables, Series::AverageCost, q)));
    };
    const auto unit = [](QPointF v) { return v / std::hypot(v.x(), v.y()); };
    const QPointF in = unit(at(2) - at(1));
    const QPointF out = unit(at(3) - at(2));
    const double reach = chart.lineWidth() / 2 - 1;
    const QPointF corner = at(2) + unit(in - out) * reach;
    const QPointF start = at(1) - in * reach;
    for (const QPointF& point : {corner, start}) {
        const QColor colour = image.pixelColor(point.toPoint());
        QVERIFY2(NearColour(colour, ColourOf(Series::AverageCost), 60), qPrintable(colour.name()));
    }
}

void TestChartPainter::strongGridIsDarkerAndWider()
{
    const auto record = Record([](CalculationInputs&) {});
    // The darkest grid pixel across a quantity's grid line, and how many
    // pixels of the column beside the plot's middle are grid.
    const auto grid = [&](bool strong) {
        ChartLook look = Look();
        look.strongGrid = strong;
        const ChartPainter chart({ChartKind::TotalCost, record, nullptr, false, {}}, look, ChartSize);
        const QImage image = Painted([&](QPainter& p) { chart.paintGrid(p); });
        const int y = int(chart.plotArea().center().y());
        const int x = PixelOf(chart.mapping(), 10, 0).x();
        int darkest = 255;
        int wide = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            const int grey = qGray(image.pixel(x + dx, y));
            darkest = std::min(darkest, grey);
            wide += grey < 250 ? 1 : 0;
        }
        return std::pair{darkest, wide};
    };
    const auto [usualShade, usualWidth] = grid(false);
    const auto [strongShade, strongWidth] = grid(true);
    QVERIFY(usualWidth >= 1);
    QVERIFY2(strongShade < usualShade - 40, qPrintable(QString("%1 against %2").arg(strongShade).arg(usualShade)));
    QVERIFY(strongWidth > usualWidth);
}

void TestChartPainter::anEmptyChartDrawsItsBackgroundOnly()
{
    const ChartPainter chart({ChartKind::UnitCost, nullptr, nullptr, false, {}}, Look(), ChartSize);
    QVERIFY(chart.isEmpty());
    QVERIFY(chart.valueTickLabels().isEmpty());
    QVERIFY(chart.seriesNameBoxes().empty());
    QImage image(ChartSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    chart.paint(painter);
    chart.paintOverlay(painter, {3, {}, std::nullopt});
    painter.end();
    QCOMPARE(image.pixelColor(450, 200), QColor(Qt::white));
}

void TestChartPainter::averagesOnlyWhenAskedFor_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("isolated");
    QTest::addRow("capacity 20: lines") << 20 << false;
    QTest::addRow("capacity 1: one point each") << 1 << true;
}

void TestChartPainter::averagesOnlyWhenAskedFor()
{
    QFETCH(int, capacity);
    QFETCH(bool, isolated);
    const auto record = Record([capacity](CalculationInputs& in) { in.capacity = std::int16_t(capacity); });
    const ChartPainter plain({ChartKind::UnitCost, record, nullptr, false, {}}, Look(), ChartSize);
    const ChartPainter averages({ChartKind::UnitCost, record, nullptr, false, {}, true}, Look(), ChartSize);
    QCOMPARE(plain.series(), (std::vector<Series>{Series::AverageCost, Series::MarginalCost, Series::Price}));
    QCOMPARE(averages.series(), (std::vector<Series>{Series::AverageCost, Series::AverageVariableCost,
                                                     Series::AverageFixedCost, Series::MarginalCost, Series::Price}));
    const QImage without = Painted([&](QPainter& p) { plain.paintSeries(p); });
    const QImage with = Painted([&](QPainter& p) { averages.paintSeries(p); });
    for (Series series : {Series::AverageVariableCost, Series::AverageFixedCost}) {
        QCOMPARE(averages.isolatedPointCount(series), isolated ? 1 : 0);
        for (int q = 1; q <= capacity; q += 3) {
            const double value = *ValueAt(record->tables, series, q);
            // At q = 1 AVC is MC, drawn over it; the axis that shows the
            // averages leaves a steep one out near q = 1.
            if (ValueAt(record->tables, Series::MarginalCost, q) == value || value > averages.valueScale().high
                || value < averages.valueScale().low)
                continue;
            QVERIFY2(ColouredPixelsNear(with, PixelOf(averages.mapping(), q, value), 2, ColourOf(series), 30) > 3,
                     qPrintable(QString("%1 at q = %2").arg(ShortName(series)).arg(q)));
            QCOMPARE(ColouredPixelsNear(without, PixelOf(plain.mapping(), q, value), 2, ColourOf(series), 30), 0);
        }
    }
}

void TestChartPainter::decisionLinesAtTheirPrices_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<QStringList>("labels");

    QTest::addRow("the starting values, a price between the two") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200.0;
    }) << QStringList{"shutdown price 106.0000", "break-even price 298.8698", "S"};
    // AVC is AC: one line names both.
    QTest::addRow("no fixed cost") << InputChange([](CalculationInputs& in) { in.texts[Field::FQuantity] = "0"; })
                                   << QStringList{"shutdown price = break-even price = 106.0000", "S"};
    // 106 and 107, less than a pixel apart: the lower name moves below its line.
    QTest::addRow("two prices close together") << InputChange([](CalculationInputs& in) { in.texts[Field::FPrice] = "1"; })
                                               << QStringList{"shutdown price 106.0000", "break-even price 107.0000", "S"};
}

void TestChartPainter::decisionLinesAtTheirPrices()
{
    QFETCH(InputChange, change);
    QFETCH(QStringList, labels);
    const auto record = Record(change);
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, KeyPointMarks(*record, ChartKind::UnitCost), true,
                              true},
                             Look(), ChartSize);
    const std::vector<PriceLine> lines = ShortRunPriceLines(*record);
    QCOMPARE(qsizetype(lines.size()), labels.size() - 1);

    // Each line on its pixel row across the plot, in its average's colour,
    // and nothing a few rows away.
    const QImage image = Painted([&](QPainter& p) { chart.paintPriceLines(p); });
    const QRectF area = chart.plotArea();
    std::vector<int> rows;
    for (const PriceLine& line : lines)
        rows.push_back(int(std::floor(chart.mapping().y(line.price) + 0.5)));
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (double share : {0.02, 0.3, 0.6, 0.98}) {
            const int x = int(area.left() + share * area.width());
            QVERIFY2(NearColour(image.pixelColor(x, rows[i]), ChartPainter::PriceLineColour(lines[i]), 30),
                     qPrintable(QString("%1 at x = %2: %3").arg(lines[i].label).arg(x).arg(image.pixelColor(x, rows[i]).name())));
            const int away = rows[i] + (rows[i] > area.center().y() ? -4 : 4);
            if (std::none_of(rows.begin(), rows.end(), [&](int row) { return std::abs(row - away) < 3; }))
                QCOMPARE(image.pixelColor(x, away), QColor(Qt::white));
        }

    // The names: the lines', then S; inside the plot, beside their lines,
    // clear of each other and of the key point's label.
    const auto boxes = chart.decisionLabelBoxes();
    QStringList texts;
    for (const auto& [text, box] : boxes)
        texts << text;
    QCOMPARE(texts, labels);
    const std::vector<QRectF> marks = chart.markLabelBoxes();
    // As near as a series drawn along the line (the supply, thickest) lets.
    const double beside = chart.lineWidth() * ChartPainter::SupplyWidthFactor / 2 + 4;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const QRectF& box = boxes[i].second;
        QVERIFY2(area.contains(box), qPrintable(boxes[i].first));
        if (i < lines.size())
            QVERIFY2(std::fabs(box.bottom() - rows[i]) <= beside || std::fabs(box.top() - rows[i]) <= beside,
                     qPrintable(boxes[i].first));
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            QVERIFY2(!box.intersects(boxes[j].second), qPrintable(boxes[i].first + " and " + boxes[j].first));
        for (const QRectF& mark : marks)
            QVERIFY2(!box.intersects(mark), qPrintable(boxes[i].first));
    }
    // Drawn as text where they stand.
    const QImage named = Painted([&](QPainter& p) { chart.paintDecisionLabels(p); });
    for (const auto& [text, box] : boxes) {
        int dark = 0;
        for (int y = int(box.top()); y < int(box.bottom()); ++y)
            for (int x = int(box.left()); x < int(box.right()); ++x)
                dark += named.pixelColor(x, y).lightness() < 150 ? 1 : 0;
        QVERIFY2(dark > 3, qPrintable(text));
    }
    // Without the decision, none of it.
    const ChartPainter plain({ChartKind::UnitCost, record, nullptr, false, {}, true}, Look(), ChartSize);
    QVERIFY(plain.decisionLabelBoxes().empty());
    QCOMPARE(Painted([&](QPainter& p) { plain.paintPriceLines(p); }).pixelColor(int(area.center().x()), rows[0]),
             QColor(Qt::white));
}

void TestChartPainter::supplyIsMarginalCostFromTheShutdownQuantity()
{
    // Y 200 x 10 q^0.2 and Z 66 q^1.6, no X: AVC falls, then rises; lowest at q = 14.
    const auto record = Record([](CalculationInputs& in) {
        in.texts[Field::XQuantity] = "0";
        in.texts[Field::YQuantity] = "200";
    });
    const int shutdown = record->shortRun->shutdown.q;
    QCOMPARE(shutdown, 14);
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}, true, true}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paintSupply(p); });
    const QColor green = ColourOf(Series::MarginalCost);
    // In the pixel column halfway between two quantities, the supply is drawn
    // some pixels thick from the shutdown quantity on, and not before it.
    const auto thickness = [&](double quantity) {
        const int x = int(std::lround(chart.mapping().x(quantity)));
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            drawn += NearColour(image.pixelColor(x, y), green, 100) ? 1 : 0;
        return drawn;
    };
    for (int q = 2; q < shutdown; q += 3)
        QCOMPARE(thickness(q - 0.5), 0);
    // Within the axis, which marginal cost leaves above the price.
    int last = shutdown;
    for (int q = shutdown + 1; q <= 20 && *ValueAt(record->tables, Series::MarginalCost, q) <= chart.valueScale().high; ++q) {
        QVERIFY2(thickness(q - 0.5) >= 4, qPrintable(QString("q = %1: %2").arg(q).arg(thickness(q - 0.5))));
        last = q;
    }
    QVERIFY(last > shutdown);
    // S at its end in the plot, beside the last point there.
    const auto boxes = chart.decisionLabelBoxes();
    QCOMPARE(boxes.back().first, "S");
    const QPointF end(chart.mapping().x(last), chart.mapping().y(*ValueAt(record->tables, Series::MarginalCost, last)));
    QVERIFY(QLineF(boxes.back().second.center(), end).length() < 4 * boxes.back().second.height());
}

void TestChartPainter::paintDrawsEveryLayer_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addRow("total cost, by input") << ChartKind::TotalCost;
    QTest::addRow("unit cost, the decision") << ChartKind::UnitCost;
    QTest::addRow("profit") << ChartKind::Profit;
}

void TestChartPainter::paintDrawsEveryLayer()
{
    QFETCH(ChartKind, kind);

    // The whole chart at once, as its picture is made: the series' and the
    // bands' names, the key points' dots, the decision's lines; and with the
    // overlay, every text in the plot.
    const auto record = Record([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200.0;
    });
    const std::vector<ChartMark> marks = KeyPointMarks(*record, kind);
    const ChartPainter chart({kind, record, nullptr, true, marks, true, true}, Look(), ChartSize);
    const ChartPainter bare({kind, record, nullptr, true, {}, true, true}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paint(p); });
    const QImage without = Painted([&](QPainter& p) { bare.paint(p); });
    const auto coloured = [](const QImage& picture, const QRectF& box, const QColor& colour) {
        int found = 0;
        const QRect pixels = box.toAlignedRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                found += NearColour(picture.pixelColor(x, y), colour, 60) ? 1 : 0;
        return found;
    };

    int names = 0;
    for (const ChartLabel& label : chart.labels()) {
        if (label.kind != ChartLabel::Kind::SeriesName && label.kind != ChartLabel::Kind::BandName)
            continue;
        QVERIFY2(label.box, qPrintable(label.text));
        QVERIFY2(coloured(image, *label.box, label.colour) > 3, qPrintable(label.text));
        ++names;
    }
    QCOMPARE(names, int(chart.series().size()) + (kind == ChartKind::TotalCost ? 4 : 0));

    // Each dot: its series' colour in the middle, a dark ring about it that
    // the chart without the marks does not have there.
    QCOMPARE(marks.empty(), kind == ChartKind::TotalCost);
    for (const ChartMark& mark : marks) {
        const QPoint centre = PixelOf(chart.mapping(), mark.q, *ValueAt(record->tables, mark.series, mark.q));
        QVERIFY(NearColour(image.pixelColor(centre), ColourOf(mark.series), 40));
        const double r = chart.dotRadius() * 1.3;
        const auto ring = [&](const QImage& picture) {
            int dark = 0;
            for (int y = centre.y() - int(r) - 2; y <= centre.y() + int(r) + 2; ++y)
                for (int x = centre.x() - int(r) - 2; x <= centre.x() + int(r) + 2; ++x) {
                    const double d = std::hypot(x - centre.x(), y - centre.y());
                    dark += d > r - 1.5 && d < r + 1.5 && picture.pixelColor(x, y).lightness() < 80 ? 1 : 0;
                }
            return dark;
        };
        QVERIFY2(ring(image) - ring(without) > 8,
                 qPrintable(QString("q = %1: %2 against %3").arg(mark.q).arg(ring(image)).arg(ring(without))));
    }
    if (kind == ChartKind::UnitCost)
        for (const PriceLine& line : ShortRunPriceLines(*record)) {
            const int row = int(std::floor(chart.mapping().y(line.price) + 0.5));
            QVERIFY2(NearColour(image.pixelColor(int(chart.plotArea().center().x()), row), ChartPainter::PriceLineColour(line), 30),
                     qPrintable(line.label));
        }

    // The texts in the plot come with the overlay, and only with it.
    const QImage overlaid = Painted([&](QPainter& p) {
        chart.paint(p);
        chart.paintOverlay(p, {});
    });
    int texts = 0;
    for (const ChartLabel& label : chart.labels()) {
        if (label.kind == ChartLabel::Kind::SeriesName || label.kind == ChartLabel::Kind::BandName || !label.box)
            continue;
        QVERIFY2(coloured(overlaid, *label.box, label.colour) > 3, qPrintable(label.text));
        ++texts;
    }
    QVERIFY(texts >= (kind == ChartKind::UnitCost ? 4 : kind == ChartKind::Profit ? 1 : 0));
}

void TestChartPainter::keyPointDotsStandOnTheirSeries_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<ChartKind>("kind");

    // Fixed costs only: average cost lowest at the capacity, 25; marginal cost 0.
    QTest::addRow("the lowest average cost, far from marginal cost") << InputChange([](CalculationInputs& in) {
        in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.profitMode = true;
        in.constantPrice = 100.0;
    }) << ChartKind::UnitCost;
    QTest::addRow("the highest profit and the break-even run") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
    }) << ChartKind::Profit;
}

void TestChartPainter::keyPointDotsStandOnTheirSeries()
{
    QFETCH(InputChange, change);
    QFETCH(ChartKind, kind);

    // Each key point's dot, alone on white, at its own series' value, and
    // at no other series' value at its quantity.
    const auto record = Record(change);
    const std::vector<ChartMark> marks = KeyPointMarks(*record, kind);
    QVERIFY(!marks.empty());
    const ChartPainter chart({kind, record, nullptr, false, marks}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paintMarks(p); });
    const int r = int(std::ceil(chart.dotRadius() * 1.3 + 1));
    for (const ChartMark& mark : marks) {
        const QPoint at = PixelOf(chart.mapping(), mark.q, *ValueAt(record->tables, mark.series, mark.q));
        QVERIFY2(ColouredPixelsNear(image, at, r, Qt::black, 90) > 8, qPrintable(QString("q = %1").arg(mark.q)));
        QVERIFY(NearColour(image.pixelColor(at), ColourOf(mark.series), 40));
        for (Series other : chart.series()) {
            const auto value = ValueAt(record->tables, other, mark.q);
            if (other == mark.series || !value)
                continue;
            const QPoint elsewhere = PixelOf(chart.mapping(), mark.q, *value);
            if (QLineF(at, elsewhere).length() > 3 * r)
                QCOMPARE(ColouredPixelsNear(image, elsewhere, r, Qt::black, 90), 0);
        }
    }
    // The lowest average cost on average cost, the highest profit on profit.
    const auto& points = record->keyPoints;
    const auto [q, series] = kind == ChartKind::UnitCost ? std::pair(points.lowestAverageCost->q, Series::AverageCost)
                                                         : std::pair(points.highestProfit->q, Series::Profit);
    QVERIFY(ColouredPixelsNear(image, PixelOf(chart.mapping(), q, *ValueAt(record->tables, series, q)), r, Qt::black, 90) > 8);
}

void TestChartPainter::aProfitOfZeroIsNoLoss()
{
    // Sold at its average cost, the firm makes a profit of exactly 0: a gain
    // of nothing, named "profit" and drawn as a gain, never "loss".
    const auto record = Record(FlatZeroProfit);
    const auto shade = ProfitShadeAt(*record, 5);
    QVERIFY(shade);
    QCOMPARE(ExactAt(record->tables, Series::Profit, 5)->count(), 0);
    QVERIFY(shade->gain);
    QVERIFY2(shade->label.startsWith("profit = "), qPrintable(shade->label));
    const ChartPainter chart({ChartKind::UnitCost, record, nullptr, false, {}}, Look(), ChartSize);
    const QImage image = Painted([&](QPainter& p) { chart.paintShade(p, *shade); });
    // The rectangle has no height: its edge is a line at the price, in the gain's colour.
    const QPoint edge = PixelOf(chart.mapping(), 2.5, 20);
    QVERIFY2(ColouredPixelsNear(image, edge, 1, ChartPainter::ShadeColour(true), 60) > 0, qPrintable(image.pixelColor(edge).name()));
    QCOMPARE(ColouredPixelsNear(image, edge, 1, ChartPainter::ShadeColour(false), 60), 0);
    const ChartOverlay overlay{5, {}, shade};
    const auto labels = chart.labels(overlay);
    QVERIFY(std::none_of(labels.begin(), labels.end(), [](const ChartLabel& label) { return label.text.startsWith("loss"); }));
}

void TestChartPainter::layoutsKeptForEachOverlay()
{
    // One painter asked for the labels of overlays in turn, as a marker
    // moves back and forth and the stack asks what has no room: each answer
    // is the layout of the overlay asked for, as a new painter works it out.
    const auto record = Record([](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 200.0;
    });
    const ChartScene scene{ChartKind::UnitCost, record, nullptr, false, KeyPointMarks(*record, ChartKind::UnitCost), true, true};
    const ChartPainter chart(scene, Look(), QSize(500, 260));
    const auto at = [&](std::optional<int> q) { return ChartOverlay{q, {}, q ? ProfitShadeAt(*record, *q) : std::nullopt}; };
    const auto boxes = [](const std::vector<ChartLabel>& labels) {
        std::vector<std::optional<QRectF>> all;
        for (const ChartLabel& label : labels)
            all.push_back(label.box);
        return all;
    };
    for (const std::optional<int> q : {std::optional(5), std::optional(20), std::optional(5), std::optional<int>(),
                                       std::optional(20), std::optional(5), std::optional(12), std::optional(12)}) {
        const ChartPainter fresh(scene, Look(), QSize(500, 260));
        QCOMPARE(boxes(chart.labels(at(q))), boxes(fresh.labels(at(q))));
    }
    // The overlays differ in their labels' places, or the test shows nothing.
    QVERIFY(boxes(chart.labels(at(5))) != boxes(chart.labels(at(20))));
}

QTEST_MAIN(TestChartPainter)
#include "tst_chart_painter.moc"
