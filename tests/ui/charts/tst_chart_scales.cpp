/*
 * Checks the arithmetic behind the chart axes: which ticks a range of values or quantities gets,
 * how numbers map to pixels and back, how a zoom moves the ends, and which rows stand alone
 * between blanks. Tables give the inputs and mostly the exact ticks expected; one sweep over many
 * ranges checks rules instead of figures. The text helpers at the top turn tick lists into
 * readable failure messages. The tests share no state, so they may run alone or in another order.
 */
#include "ui/charts/chart_scales.h"

#include <QTest>

#include <cmath>
#include <vector>

using namespace tallivo;

// QFETCH finds a column through its meta-type, so the vector types are declared before the tables
// use them.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Twelve significant digits hide rounding noise: 0.1 + 0.2 prints as 0.3. Two lists that differ
// only in their last bits therefore read alike in a failure message.
QByteArray TicksText(const std::vector<double>& values)
{
    QByteArray text("[");
    for (double value : values)
        text.append(' ').append(QByteArray::number(value, 'g', 12));
    return text.append(" ]");
}

} // namespace

namespace QTest {

// QCOMPARE prints a differing vector through this specialisation. Qt Test frees the result with
// delete[], hence qstrdup: a pointer into the temporary QByteArray would dangle on return.
template <>
char* toString(const std::vector<double>& values)
{
    return qstrdup(TicksText(values).constData());
}

template <>
char* toString(const std::vector<int>& values)
{
    QByteArray text("[");
    for (int value : values)
        text.append(' ').append(QByteArray::number(value));
    return qstrdup(text.append(" ]").constData());
}

} // namespace QTest

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row. Rename the two together, or the test loses its rows.
class TestChartScales : public QObject {
    Q_OBJECT

private slots:
    void valueScale_data();
    void valueScale();
    void valueScaleHoldsItsData_data();
    void valueScaleHoldsItsData();
    void valueRange_data();
    void valueRange();
    void scaleWithinARange_data();
    void scaleWithinARange();
    void zoomKeepsTheValueAtThePointer();
    void quantityTicks_data();
    void quantityTicks();
    void mapping();
    void isolatedRows();
};

void TestChartScales::valueScale_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<std::vector<double>>("ticks");
    QTest::addColumn<int>("decimals");

    QTest::addRow("total cost, starting values") << 500.0 << 8901.5241
                                                 << std::vector<double>{0, 2000, 4000, 6000, 8000, 10000} << 0;
    // A step of 500 gives seven ticks from -1000 to 2000; 1000 would give only four.
    QTest::addRow("profit crossing 0") << -901.5241 << 1640.7948
                                       << std::vector<double>{-1000, -500, 0, 500, 1000, 1500, 2000} << 0;
    // Equal ends at 0 leave no width to divide, so the axis expected is 0 to 1.
    QTest::addRow("all zero: a range of its own") << 0.0 << 0.0
                                                  << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1} << 1;
    QTest::addRow("a constant 500 starts at 0") << 500.0 << 500.0
                                                << std::vector<double>{0, 100, 200, 300, 400, 500} << 0;
    QTest::addRow("a constant loss ends at 0") << -500.0 << -500.0
                                               << std::vector<double>{-500, -400, -300, -200, -100, 0} << 0;
    // The ends are inverted, as a running minimum and maximum are left when they have met no
    // value.
    QTest::addRow("no data") << double(INFINITY) << double(-INFINITY) << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1} << 1;
    QTest::addRow("small averages") << 0.0012 << 0.0049
                                    << std::vector<double>{0, 0.001, 0.002, 0.003, 0.004, 0.005} << 3;
    // Steps of 20,000 give eight ticks and of 50,000 four: 25,000 gives seven.
    QTest::addRow("0 to 131,153 takes a step of 2.5") << 0.0 << 131153.0
                                                    << std::vector<double>{0, 25000, 50000, 75000, 100000, 125000, 150000}
                                                    << 0;
    // 0.2 would need nine ticks to reach 1.6 and 0.5 only four, so 0.25 serves with seven. The
    // second decimal keeps 0.25 from being shown rounded.
    QTest::addRow("a step of 2.5 below 1 shows two decimals") << 0.0 << 1.5
                                                              << std::vector<double>{0, 0.25, 0.5, 0.75, 1, 1.25, 1.5}
                                                              << 2;
    // Ties: of steps 1 (seven ticks) and 2 (five) the finer; 0.2 (six)
    // rather than 0.25 (five), which is taken only where 1-2-5 cannot serve.
    QTest::addRow("a tie of 1-2-5 steps goes to more ticks") << -0.9 << 4.9
                                                            << std::vector<double>{-1, 0, 1, 2, 3, 4, 5} << 0;
    QTest::addRow("a tie with a step of 2.5 goes to 1-2-5") << 0.0 << 1.0
                                                           << std::vector<double>{0, 0.2, 0.4, 0.6, 0.8, 1} << 1;
    // Out of 5..7 both ways, the nearer count; at equal distance, fewer ticks.
    QTest::addRow("the largest exact values")
        << -922337203685477.0 << 922337203685477.0
        << std::vector<double>{-1e15, -5e14, 0, 5e14, 1e15} << 0;
}

void TestChartScales::valueScale()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(std::vector<double>, ticks);
    QFETCH(int, decimals);

    const ValueScale scale = FitValueScale(lowest, highest);
    // The sizes come first: a failed QCOMPARE leaves the function, so the loop below can't index
    // past the end of a shorter list.
    QCOMPARE(scale.ticks.size(), ticks.size());
    // The tolerance grows with the tick, as rounding does: 1e-9 up to a tick of 1, but 1e6 at
    // 1e15.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::fabs(scale.ticks[i] - ticks[i]) <= 1e-9 * std::max(1.0, std::fabs(ticks[i])),
                 TicksText(scale.ticks).constData());
    QCOMPARE(scale.decimals, decimals);
    // The axis must end on ticks. QCOMPARE allows doubles a relative error only, so an end at 0
    // must be exactly 0.
    QCOMPARE(scale.low, scale.ticks.front());
    QCOMPARE(scale.high, scale.ticks.back());
}

// Over many ranges: the data fit, 0 is in, the step is 1, 2, 2.5 or 5 times
// a power of ten, and the tick count is five to seven.
void TestChartScales::valueScaleHoldsItsData_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    // The ranges include narrow ones far from 0, wholly negative ones, and 99 and 101 on either
    // side of a round top: in steps of 20 they need six ticks up to 100 and seven up to 120.
    const double ranges[][2] = {{0, 1.5}, {3, 7}, {-3, 7}, {-0.0001, 0.0002}, {10, 10.0001}, {-7e9, -6e9},
                                {123.4567, 98765.4321}, {-1, 1}, {0, 99}, {0, 101}, {-250, 30},
                                {0, 131153}, {-901.5241, 1640.7948}, {0, 8901.5241}, {-3e14, 7e14}};
    for (const auto& range : ranges)
        QTest::addRow("%g to %g", range[0], range[1]) << range[0] << range[1];
}

void TestChartScales::valueScaleHoldsItsData()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);

    const ValueScale scale = FitValueScale(lowest, highest);
    // 0 counts as data here: for 3 to 7 the axis must start at or below 0, and for -7e9 to -6e9 it
    // must end at or above it.
    QVERIFY(scale.low <= std::min(lowest, 0.0));
    QVERIFY(scale.high >= std::max(highest, 0.0));
    // Dividing by the power of ten at or below the step leaves its leading figure: 25000 / 10000
    // and 0.25 / 0.1 both give 2.5. A zero or negative step gives NaN, which fails every
    // comparison below.
    const double mantissa = scale.step / std::pow(10.0, std::floor(std::log10(scale.step)));
    QVERIFY2(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 2.5) < 1e-9
                 || std::fabs(mantissa - 5) < 1e-9,
             QByteArray::number(scale.step));
    QVERIFY2(scale.ticks.size() >= 5 && scale.ticks.size() <= 7, TicksText(scale.ticks).constData());
    // 0 is a tick whenever the range reaches it.
    QVERIFY(std::any_of(scale.ticks.begin(), scale.ticks.end(), [](double t) { return t == 0; }));
    // The same numbers give the same axis.
    QCOMPARE(FitValueScale(lowest, highest).ticks, scale.ticks);
}

void TestChartScales::valueRange_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<std::vector<double>>("ticks");

    // The thresholds 40.7261 and 52.3456 and the price 60, with their margin.
    QTest::addRow("the decision, away from 0") << 35.9 << 64.8 << std::vector<double>{35, 40, 45, 50, 55, 60, 65};
    // Going down to 0 adds 8 to a range of 52. In the row above it would add 35.9 to a range of
    // 28.9, so that axis stays away from 0.
    QTest::addRow("within a quarter of 0, down to it") << 8.0 << 60.0 << std::vector<double>{0, 10, 20, 30, 40, 50, 60};
    QTest::addRow("below 0, up to it") << -60.0 << -8.0 << std::vector<double>{-60, -50, -40, -30, -20, -10, 0};
    // A fifth of 50 is 10, which makes the range 40 to 60; a single value has no width of its own.
    QTest::addRow("one value: a fifth either way") << 50.0 << 50.0 << std::vector<double>{40, 45, 50, 55, 60};
    QTest::addRow("across 0") << -12.0 << 30.0 << std::vector<double>{-20, -10, 0, 10, 20, 30};
}

void TestChartScales::valueRange()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(std::vector<double>, ticks);
    const ValueScale scale = FitValueRange(lowest, highest);
    // Vectors are compared with ==, without tolerance. That holds because these ticks are whole
    // numbers; rows with fractional steps would need the loop used in valueScale.
    QCOMPARE(scale.ticks, ticks);
    QCOMPARE(scale.low, ticks.front());
    QCOMPARE(scale.high, ticks.back());
}

void TestChartScales::scaleWithinARange_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<std::vector<double>>("ticks");
    QTest::addColumn<int>("decimals");

    // The ends aren't rounded outwards to ticks, so fewer than five can remain: steps of 5 leave
    // four between 37.3 and 58.1.
    QTest::addRow("zoomed between ticks") << 37.3 << 58.1 << std::vector<double>{40, 45, 50, 55} << 0;
    // Both ends are ticks here, though 0.005 has no exact binary form: rounding must not drop
    // 40.74.
    QTest::addRow("close in") << 40.71 << 40.74 << std::vector<double>{40.71, 40.715, 40.72, 40.725, 40.73, 40.735, 40.74}
                              << 3;
    QTest::addRow("ends on ticks") << 0.0 << 100.0 << std::vector<double>{0, 20, 40, 60, 80, 100} << 0;
    // Ticks round inwards on both sides of the range: -7.5 up to -7, and -1.2 down to -2.
    QTest::addRow("below 0") << -7.5 << -1.2 << std::vector<double>{-7, -6, -5, -4, -3, -2} << 0;
}

void TestChartScales::scaleWithinARange()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(std::vector<double>, ticks);
    QFETCH(int, decimals);
    // The axis runs from exactly the ends given, its ticks between them.
    const ValueScale scale = ValueScaleWithin(low, high);
    QCOMPARE(scale.low, low);
    QCOMPARE(scale.high, high);
    QCOMPARE(scale.ticks.size(), ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
        QVERIFY2(std::fabs(scale.ticks[i] - ticks[i]) < 1e-9, TicksText(scale.ticks).constData());
    QCOMPARE(scale.decimals, decimals);
}

void TestChartScales::zoomKeepsTheValueAtThePointer()
{
    // Closer by 0.8 about 50 on an axis from 35 to 65: 50 keeps its place,
    // a fifth of the range goes, as much above it as below.
    const auto [low, high] = ZoomedRange(35, 65, 50, 0.8);
    // Each end moves to 0.8 of its distance from the pointer's value: 50 - 15 * 0.8 = 38 and 50 +
    // 15 * 0.8 = 62.
    QCOMPARE(low, 38.0);
    QCOMPARE(high, 62.0);
    // About a value near the top, the top hardly moves.
    const auto [low2, high2] = ZoomedRange(35, 65, 64, 0.5);
    // The distances 29 and 1 are halved: 64 - 14.5 = 49.5 and 64 + 0.5 = 64.5.
    QCOMPARE(low2, 49.5);
    QCOMPARE(high2, 64.5);
    // Back out by the inverse factor returns the axis it came from.
    const auto [low3, high3] = ZoomedRange(38, 62, 50, 1 / 0.8);
    QVERIFY(std::fabs(low3 - 35) < 1e-12 && std::fabs(high3 - 65) < 1e-12);
    // The pixel of the value at the pointer stays where it was.
    const PlotMapping before(QRectF(0, 0, 100, 300), 0, 30, 35, 65);
    // Uses the ends of the first zoom. 50 is the middle of both axes, so both mappings put it at
    // pixel 150 of 300.
    const PlotMapping after(QRectF(0, 0, 100, 300), 0, 30, low, high);
    QCOMPARE(after.y(50), before.y(50));
}

void TestChartScales::quantityTicks_data()
{
    QTest::addColumn<int>("last");
    QTest::addColumn<double>("pixelsPerQuantity");
    QTest::addColumn<double>("labelWidth");
    QTest::addColumn<std::vector<int>>("ticks");

    QTest::addRow("room for every quantity") << 5 << 60.0 << 20.0 << std::vector<int>{0, 1, 2, 3, 4, 5};
    // At 20 pixels a quantity, labels 20 wide would touch, so every second one is labelled.
    QTest::addRow("every second") << 10 << 20.0 << 20.0 << std::vector<int>{0, 2, 4, 6, 8, 10};
    // Every second would give 16 pixels for a label of 20; every fifth gives 40. The last
    // quantity, 21, gets no tick as it is no multiple of 5.
    QTest::addRow("every fifth") << 21 << 8.0 << 20.0 << std::vector<int>{0, 5, 10, 15, 20};
    // 5,000 quantities span 50 pixels, more than the label's 40, yet 10,000 is expected: labels
    // need a gap besides their own width.
    QTest::addRow("every 10,000th at Q = 32,767") << 32768 << 0.01 << 40.0
                                                 << std::vector<int>{0, 10000, 20000, 30000};
    QTest::addRow("one quantity") << 0 << 100.0 << 20.0 << std::vector<int>{0};
}

void TestChartScales::quantityTicks()
{
    QFETCH(int, last);
    QFETCH(double, pixelsPerQuantity);
    QFETCH(double, labelWidth);
    QFETCH(std::vector<int>, ticks);

    QCOMPARE(QuantityTicks(last, pixelsPerQuantity, labelWidth), ticks);
}

void TestChartScales::mapping()
{
    // The plot spans x from 50 to 250 and y from 10 to 110, giving 10 pixels a quantity and 20
    // units of value a pixel.
    const PlotMapping map(QRectF(50, 10, 200, 100), 0, 20, -500, 1500);
    QCOMPARE(map.x(0), 50.0);
    QCOMPARE(map.x(20), 250.0);
    // Pixels count downwards, so the lowest value lies at the bottom edge, 110.
    QCOMPARE(map.y(-500), 110.0);
    QCOMPARE(map.y(1500), 10.0);
    // 0 is 500 above the lowest value, a quarter of 2000: 110 - 25 = 85.
    QCOMPARE(map.y(0), 85.0);
    QCOMPARE(map.pixelsPerQuantity(), 10.0);
    // Pixels go to the nearest quantity: 104 is 5.4 and gives 5, 106 is 5.6 and gives 6.
    QCOMPARE(map.quantityAt(104), 5);
    QCOMPARE(map.quantityAt(106), 6);
    // Positions outside the plot stop at the first or last quantity instead of giving one without
    // data.
    QCOMPARE(map.quantityAt(-40), 0);
    QCOMPARE(map.quantityAt(900), 20);
}

void TestChartScales::isolatedRows()
{
    // NaN marks a row without a value, which breaks the line on both sides of it.
    const double nan = NAN;
    // Series 1 of two: an isolated value at the start, a pair, one alone, and one at the end.
    const double values[] = {1, 0, nan, 0, 2, 0, 3, 0, nan, 0, 4, 0, nan, 0, 5, 0};
    // The two series alternate in the array, so row 2 of the first is values[4]. The inner lambda
    // copies `which`, since the outer call has ended by the time it runs.
    const auto series = [&](int which) { return [&values, which](int row) { return values[row * 2 + which]; }; };
    // The first series reads 1, blank, 2, 3, blank, 4, blank, 5: rows 2 and 3 have each other as
    // neighbours, while 0, 5 and 7 have none.
    QCOMPARE(IsolatedRows(series(0), 8), (std::vector<int>{0, 5, 7}));
    QCOMPARE(IsolatedRows(series(1), 8), (std::vector<int>{}));
    // A lone row has no neighbours at all, so it counts as isolated.
    QCOMPARE(IsolatedRows([](int) { return 7.0; }, 1), (std::vector<int>{0}));
}

// Runs without an application object, so code tested here must not need one, as widgets do. The
// moc include follows because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestChartScales)
#include "tst_chart_scales.moc"
