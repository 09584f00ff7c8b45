/*
 * Checks the short-run cost analysis: splitting total cost into fixed and variable parts, finding
 * the lowest average, comparing a price with an average and picking the highest profit. A series
 * is a vector whose index is the quantity, and its entry at q = 0 is the fixed cost. Some tests
 * send variations of the starting values through Calculate and read the exact cells of its grids;
 * others build series from raw counts, to reach ties and the ends of the 64-bit range. Qt Test
 * runs a slot once for each row that its partner ending in _data adds.
 */
#include "model/calculation.h"
#include "model/short_run.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <cmath>
#include <string>
#include <utility>
#include <limits>
#include <vector>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Fixed4 holds a count of ten-thousandths, so as an amount this is 922337203685477.5807. Doubles
// of that size are 0.125 apart, so comparisons at this end of the range have to be made on
// integers.
constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Smallest = std::numeric_limits<std::int64_t>::min();

// Fields set to texts, as the Examples menu sets them.
using Edit = std::vector<std::pair<Field, std::string>>;

// The exact total cost at q = 0 .. capacity of a calculation.
std::vector<Fixed4> TotalCost(const CalculationInputs& inputs)
{
    // The result of Calculate is a temporary, so the tables are copied out of it before the
    // statement ends. It is dereferenced unchecked: the inputs have to be ones that calculate
    // without an error.
    const CostTables tables = (*Calculate(inputs))->tables;
    std::vector<Fixed4> total;
    // Starts at q = 0, because SplitShortRunCosts takes the first entry as the fixed cost. The
    // series therefore has capacity + 1 entries.
    for (int q = 0; q <= inputs.capacity; ++q)
        total.push_back(*tables.costgrid.exact(q, 1));
    return total;
}

// The starting values with some fields changed.
CalculationInputs Example(const Edit& edit)
{
    // Fields that the edit doesn't name keep their starting texts. The capacity is not a text, so
    // a test that needs another one sets it afterwards.
    CalculationInputs inputs = StartingInputs();
    for (const auto& [field, text] : edit)
        inputs.texts[field] = text;
    return inputs;
}

// An empty edit, which leaves the starting values as they are: a fixed cost of 500 and 606 in
// total at q = 1.
const Edit Starting;
// The total is 500 at every quantity. The average variable cost is thus 0 throughout, and the
// average cost falls up to capacity: 500 / 20 = 25.
const Edit FixedCostsOnly{{Field::FQuantity, "1"}, {Field::XQuantity, "0"}, {Field::YQuantity, "0"}, {Field::ZQuantity, "0"}};
// 50 x 8 = 400 for each unit and no fixed cost, so both averages are 400 at every q from 1, and
// the answers depend on how ties are settled.
const Edit Proportional{{Field::FQuantity, "0"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                        {Field::ZQuantity, "0"}};
// The same 400 for each unit with a fixed cost of 500 on top. The average cost is 400 + 500 / q,
// so it is lowest at capacity: 425 at q = 20.
const Edit Normal{{Field::FQuantity, "1"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                  {Field::ZQuantity, "0"}};
// Cost grows with q to the power 0.2, more slowly than q itself, so the average falls all the way
// and is lowest at capacity.
const Edit Economies{{Field::FQuantity, "0"}, {Field::XQuantity, "0"}, {Field::YQuantity, "20"}, {Field::YExponent, "0.2"},
                     {Field::ZQuantity, "0"}};

// Takes counts of ten-thousandths, not amounts: 100000 is 10.0000. This reaches values that no
// double can hold, such as Largest - 1. The position in the list is the quantity.
std::vector<Fixed4> Counts(std::initializer_list<std::int64_t> counts)
{
    std::vector<Fixed4> values;
    for (const std::int64_t count : counts)
        values.push_back(Fixed4::fromCount(count));
    return values;
}

// Reduces an ordering to -1, 0 or 1, so that the tables can hold the expected order as a plain int
// and a failure prints both numbers.
int Sign(std::strong_ordering order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

} // namespace

// Qt Test stores table cells by their meta-type, so these types have to be declared at global
// scope before the first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(std::vector<Fixed4>)
Q_DECLARE_METATYPE(std::optional<tallivo::ProfitPoint>)

namespace QTest {

// QCOMPARE uses this for its failure message and frees the text with delete[], hence qstrdup. The
// profit is printed as its raw count, so that two profits one count apart look different.
template <>
char* toString(const std::optional<tallivo::ProfitPoint>& point)
{
    return point ? qstrdup(QByteArray("q = ").append(QByteArray::number(point->q)).append(", count ").append(QByteArray::number(point->profit.count())).constData())
                 : qstrdup("none");
}

} // namespace QTest

class TestShortRun : public QObject {
    Q_OBJECT

private slots:
    void costs_data();
    void costs();
    void averagesAddUp_data();
    void averagesAddUp();
    void capacityOfOne();
    void variableCostBeyondTheRange();
    void lowestAverage_data();
    void lowestAverage();
    void equalDoublesDifferentAverages();
    void compareWithAverage_data();
    void compareWithAverage();
    void compareFourDecimalPrice_data();
    void compareFourDecimalPrice();
    void highestProfit_data();
    void highestProfit();
    void keyPoints_data();
    void keyPoints();
};

void TestShortRun::costs_data()
{
    QTest::addColumn<Edit>("example");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("fixedCost");
    QTest::addColumn<double>("variableCost");
    QTest::addColumn<double>("averageVariableCost");
    QTest::addColumn<double>("averageFixedCost");
    QTest::addRow("starting, q = 1") << Starting << 1 << 500.0 << 106.0 << 106.0 << 500.0;
    QTest::addRow("starting, q = 2") << Starting << 2 << 500.0 << 263.0486 << 131.5243 << 250.0;
    // The costs have four decimals, but the averages are unrounded doubles: 467.6846 / 3 =
    // 155.894866... and 500 / 3 = 166.666...
    QTest::addRow("starting, q = 3") << Starting << 3 << 500.0 << 467.6846 << 155.89486666666667 << 166.66666666666666;
    QTest::addRow("starting, q = 10") << Starting << 10 << 500.0 << 2859.2052 << 285.92052 << 50.0;
    QTest::addRow("starting, q = 20") << Starting << 20 << 500.0 << 8401.5241 << 420.076205 << 25.0;
    QTest::addRow("fixed costs only") << FixedCostsOnly << 20 << 500.0 << 0.0 << 0.0 << 25.0;
    QTest::addRow("proportional costs only") << Proportional << 7 << 0.0 << 2800.0 << 400.0 << 0.0;
    QTest::addRow("the normal situation") << Normal << 4 << 500.0 << 1600.0 << 400.0 << 125.0;
    // 200 x 20^0.2 = 364.11284..., held to four decimals.
    QTest::addRow("economies of scale") << Economies << 20 << 0.0 << 364.1128 << 18.20564 << 0.0;
}

void TestShortRun::costs()
{
    QFETCH(Edit, example);
    QFETCH(int, q);
    QFETCH(double, fixedCost);
    QFETCH(double, variableCost);
    QFETCH(double, averageVariableCost);
    QFETCH(double, averageFixedCost);
    const auto costs = SplitShortRunCosts(TotalCost(Example(example)));
    QVERIFY(costs);
    // The expected costs go through Fixed4 as well, so costs are compared count for count.
    QCOMPARE(costs->fixedCost, *Fixed4::fromDouble(fixedCost));
    QCOMPARE(costs->variableCost[0], Fixed4());
    QCOMPARE(costs->variableCost[q], *Fixed4::fromDouble(variableCost));
    // Nothing can be averaged over q = 0, so these entries are empty and must not be dereferenced.
    // The loops over averages start at q = 1 for the same reason.
    QCOMPARE(costs->averageVariableCost[0], std::nullopt);
    QCOMPARE(costs->averageFixedCost[0], std::nullopt);
    // QCOMPARE allows doubles a relative difference of about 1e-12, unlike the exact comparisons
    // of Fixed4 above.
    QCOMPARE(*costs->averageVariableCost[q], averageVariableCost);
    QCOMPARE(*costs->averageFixedCost[q], averageFixedCost);
}

void TestShortRun::averagesAddUp_data()
{
    QTest::addColumn<Edit>("example");
    QTest::addColumn<int>("capacity");
    QTest::addRow("starting") << Starting << 300;
    QTest::addRow("fixed costs only") << FixedCostsOnly << 20;
    QTest::addRow("proportional costs only") << Proportional << 20;
    QTest::addRow("the normal situation") << Normal << 20;
    QTest::addRow("economies of scale") << Economies << 20;
    // Close to two limits at once: 9e14 against the 9.22e14 that Fixed4 can hold, and 32765
    // against the 32767 of a 16-bit capacity.
    QTest::addRow("a large fixed cost")
        << Edit{{Field::FPrice, "900000000000000"}} << 32765;
    // The two averages have opposite signs here and partly cancel. That is why the tolerance is
    // scaled by the sum of their magnitudes and not by the average itself.
    QTest::addRow("a negative fixed cost")
        << Edit{{Field::FPrice, "-400000000000000"}, {Field::XPrice, "1000000000"}} << 1000;
}

void TestShortRun::averagesAddUp()
{
    QFETCH(Edit, example);
    QFETCH(int, capacity);
    CalculationInputs inputs = Example(example);
    inputs.capacity = std::int16_t(capacity);
    const CostTables tables = (*Calculate(inputs))->tables;
    std::vector<Fixed4> total;
    for (int q = 0; q <= capacity; ++q)
        total.push_back(*tables.costgrid.exact(q, 1));
    const auto costs = SplitShortRunCosts(total);
    QVERIFY(costs);
    const double epsilon = std::numeric_limits<double>::epsilon();
    for (int q = 1; q <= capacity; ++q) {
        const double variable = *costs->averageVariableCost[q];
        const double fixed = *costs->averageFixedCost[q];
        // The average cost from the calculation's own grid, rounded separately from the sum of the
        // two parts. For the starting values at q = 1 the tolerance is 4 x 2.2e-16 x 606, about
        // 5.4e-13.
        const double average = *tables.unitgrid.cell(q, 1);
        // A few roundings of each part, each of half a unit in the last place.
        if (std::fabs(variable + fixed - average) > 4 * epsilon * (std::fabs(variable) + std::fabs(fixed)))
            QFAIL(qPrintable(QStringLiteral("q = %1: %2 + %3 against %4")
                                 .arg(q).arg(variable, 0, 'g', 17).arg(fixed, 0, 'g', 17).arg(average, 0, 'g', 17)));
        // Without a fixed cost the variable cost is the total.
        if (costs->fixedCost == Fixed4())
            QCOMPARE(variable, average);
    }
}

// The shortest series that has an average: totals of 500 and 606 leave a variable cost of 106 at q
// = 1.
void TestShortRun::capacityOfOne()
{
    CalculationInputs inputs = StartingInputs();
    inputs.capacity = 1;
    const auto costs = SplitShortRunCosts(TotalCost(inputs));
    QVERIFY(costs);
    QCOMPARE(costs->variableCost.size(), 2u);
    QCOMPARE(costs->averageVariableCost[1], std::optional(106.0));
    QCOMPARE(costs->averageFixedCost[1], std::optional(500.0));
}

void TestShortRun::variableCostBeyondTheRange()
{
    // A total far above a negative fixed cost: 9e14 - (-9e14).
    const auto costs = SplitShortRunCosts(Counts({-9'000'000'000'000'000'000, 0, 9'000'000'000'000'000'000}));
    // The error names the first quantity that fails. At q = 1 the difference is 9e18 counts, which
    // still fits below 9.22e18; at q = 2 it is 18e18, which doesn't.
    QVERIFY(!costs);
    QCOMPARE(costs.error().q, 2);
    QCOMPARE(costs.error().message, "The variable cost is too large to compute (at q = 2)");
}

void TestShortRun::lowestAverage_data()
{
    QTest::addColumn<std::vector<Fixed4>>("totals");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("average");
    // Totals by q from 0; the averages are of q >= 1.
    QTest::addRow("U-shaped: 10, 8, 10") << Counts({0, 100000, 160000, 300000}) << 2 << 8.0;
    QTest::addRow("only rising: lowest at q = 1") << Counts({0, 10000, 30000, 60000}) << 1 << 1.0;
    // The averages are 10, 9 and 8, so the search has to include the last entry.
    QTest::addRow("only falling: lowest at capacity") << Counts({0, 100000, 180000, 240000}) << 3 << 8.0;
    QTest::addRow("flat: ties go to q = 1") << Counts({0, 100000, 200000, 300000}) << 1 << 10.0;
    QTest::addRow("a tie inside: 10, 8, 8, 10") << Counts({0, 100000, 160000, 240000, 400000}) << 2 << 8.0;
    // -10 / 1 against -30 / 2 = -15: lowest means most negative, not closest to zero.
    QTest::addRow("negative totals") << Counts({0, -100000, -300000}) << 2 << -15.0;
    // The total of 5 at q = 0 is smaller than the 7 at q = 1, but it is no average and has to be
    // passed over.
    QTest::addRow("capacity 1") << Counts({50000, 70000}) << 1 << 7.0;
    // Comparing these two by cross-multiplying would need Largest x 2, which no longer fits in 64
    // bits.
    QTest::addRow("the ends of the range") << Counts({0, Largest, Smallest}) << 2 << double(Smallest) / 1e4 / 2;
}

void TestShortRun::lowestAverage()
{
    QFETCH(std::vector<Fixed4>, totals);
    QFETCH(int, q);
    QFETCH(double, average);
    const auto lowest = LowestAverage(totals);
    QVERIFY(lowest);
    QCOMPARE(lowest->q, q);
    // The exact total is kept beside the rounded average, so that a price can later be compared
    // with the average without loss.
    QCOMPARE(lowest->total, totals[q]);
    QCOMPARE(lowest->average, average);
}

void TestShortRun::equalDoublesDifferentAverages()
{
    // (2^60 + 1) / 1 against 2^61 / 2: one count apart, yet both averages are
    // the double 2^60 / 10^4.
    const std::vector<Fixed4> totals = Counts({0, (std::int64_t(1) << 60) + 1, std::int64_t(1) << 61});
    QCOMPARE(divide(totals[1], 1), divide(totals[2], 2));
    QVERIFY(CompareAverages(totals[1], 1, totals[2], 2) > 0);
    // A search on the doubles would see a tie here and answer q = 1.
    QCOMPARE(LowestAverage(totals)->q, 2);
}

void TestShortRun::compareWithAverage_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("order");
    const double above = std::numeric_limits<double>::infinity();
    QTest::addRow("a whole price at its average") << 606.0 << qint64(6060000) << 1 << 0;
    // The double nearest to 0.1 lies slightly above it. The expected 0 means that a price counts
    // as its shortest decimal text, not as its binary value.
    QTest::addRow("0.1 is at 0.1, though its double is not") << 0.1 << qint64(1000) << 1 << 0;
    QTest::addRow("typed as shown: 763.0486 / 2") << 381.5243 << qint64(7630486) << 2 << 0;
    QTest::addRow("the next double up") << std::nextafter(381.5243, above) << qint64(7630486) << 2 << 1;
    QTest::addRow("the next double down") << std::nextafter(381.5243, -above) << qint64(7630486) << 2 << -1;
    // The shortest text of this double is 0.3333333333333333, which is less than the exact 1 / 3
    // it is compared with.
    QTest::addRow("a third, in 16 digits, below a third") << 1.0 / 3 << qint64(10000) << 3 << -1;
    // 967.6846 / 3 = 322.56153..., so the neighbouring four-decimal prices 322.5615 and 322.5616
    // fall on either side of it.
    QTest::addRow("below 967.6846 / 3") << 322.5615 << qint64(9676846) << 3 << -1;
    QTest::addRow("above 967.6846 / 3") << 322.5616 << qint64(9676846) << 3 << 1;
    QTest::addRow("zero at zero") << 0.0 << qint64(0) << 1 << 0;
    QTest::addRow("zero above a negative average") << 0.0 << qint64(-1) << 7 << 1;
    QTest::addRow("negative zero below a positive one") << -0.0 << qint64(1) << 1 << -1;
    QTest::addRow("a negative price at its average") << -106.0 << qint64(-1060000) << 1 << 0;
    QTest::addRow("a negative price below it") << -106.0001 << qint64(-1060000) << 1 << -1;
    QTest::addRow("the smallest double above zero") << 5e-324 << qint64(0) << 1 << 1;
    QTest::addRow("the smallest double below a count") << 5e-324 << qint64(1) << 32767 << -1;
    QTest::addRow("tiny below the smallest average") << 1e-300 << qint64(1) << 32767 << -1;
    QTest::addRow("huge above the largest") << 1e300 << qint64(Largest) << 1 << 1;
    QTest::addRow("huge negative below the least") << -1e300 << qint64(Smallest) << 1 << -1;
    // 922337203685477.5807 reads as 922337203685477.625, shortest "...477.6".
    QTest::addRow("the largest count typed") << 922337203685477.5807 << qint64(Largest) << 1 << 1;
    QTest::addRow("near the largest count, below") << 922337203685477.5 << qint64(Largest) << 1 << -1;
    // As a count this price would be 1e21, far beyond 64 bits, so it cannot simply be converted to
    // Fixed4 first.
    QTest::addRow("1e17 above every average") << 1e17 << qint64(Largest) << 1 << 1;
}

void TestShortRun::compareWithAverage()
{
    QFETCH(double, price);
    QFETCH(qint64, total);
    QFETCH(int, q);
    QFETCH(int, order);
    QCOMPARE(Sign(CompareWithAverage(price, Fixed4::fromCount(total), q)), order);
}

void TestShortRun::compareFourDecimalPrice_data()
{
    QTest::addColumn<qint64>("price");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("order");
    // In counts, 3815243 x 2 = 7630486 exactly. In the third row 3333 x 3 = 9999 falls one short
    // of 10000.
    QTest::addRow("at") << qint64(3815243) << qint64(7630486) << 2 << 0;
    QTest::addRow("one ten-thousandth above") << qint64(3815244) << qint64(7630486) << 2 << 1;
    QTest::addRow("below a third") << qint64(3333) << qint64(10000) << 3 << -1;
    // Largest x 32767 overflows 64 bits, so the product of price and quantity needs a wider type.
    QTest::addRow("the largest count at q = 32,767") << qint64(Largest) << qint64(Largest) << 32767 << 1;
    QTest::addRow("the ends of the range") << qint64(Smallest) << qint64(Largest) << 1 << -1;
}

void TestShortRun::compareFourDecimalPrice()
{
    QFETCH(qint64, price);
    QFETCH(qint64, total);
    QFETCH(int, q);
    QFETCH(int, order);
    QCOMPARE(Sign(CompareWithAverage(Fixed4::fromCount(price), Fixed4::fromCount(total), q)), order);
}

void TestShortRun::highestProfit_data()
{
    QTest::addColumn<std::vector<Fixed4>>("profit");
    QTest::addColumn<std::optional<ProfitPoint>>("highest");
    using Point = std::optional<ProfitPoint>;
    QTest::addRow("at capacity") << Counts({-5, -1, 3, 8}) << Point({3, Fixed4::fromCount(8)});
    QTest::addRow("ties go to the lowest quantity") << Counts({1, 5, 5}) << Point({1, Fixed4::fromCount(5)});
    QTest::addRow("a loss everywhere: the least") << Counts({-5, -3, -4}) << Point({1, Fixed4::fromCount(-3)});
    QTest::addRow("q = 0 when nothing beats -FC") << Counts({-5, -5, -6}) << Point({0, Fixed4::fromCount(-5)});
    // Largest - 1 and Largest become the same double, so a comparison in doubles would take q = 0
    // for the winner.
    QTest::addRow("one count apart near the top")
        << Counts({Largest - 1, Largest, Largest}) << Point({1, Fixed4::fromCount(Largest)});
    QTest::addRow("none without a series") << std::vector<Fixed4>{} << Point();
}

void TestShortRun::highestProfit()
{
    QFETCH(std::vector<Fixed4>, profit);
    QFETCH(std::optional<ProfitPoint>, highest);
    QCOMPARE(HighestProfit(profit), highest);
}

void TestShortRun::keyPoints_data()
{
    QTest::addColumn<Edit>("example");
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<double>("shutdownPrice");
    QTest::addColumn<int>("breakEven");
    QTest::addColumn<double>("breakEvenPrice");
    QTest::addColumn<int>("best");
    QTest::addColumn<double>("bestProfit");
    // At the constant price of 500.
    QTest::addRow("starting: AVC only rises")
        << Starting << 1 << 106.0 << 5 << 298.86976 << 12 << 1709.6264;
    // The average variable cost is 0 at each quantity and the tie goes to q = 1. The best profit
    // is 500 x 20 - 500 = 9500.
    QTest::addRow("fixed costs only: AVC flat at 0") << FixedCostsOnly << 1 << 0.0 << 20 << 25.0 << 20 << 9500.0;
    QTest::addRow("proportional: no fixed cost, one price")
        << Proportional << 1 << 400.0 << 1 << 400.0 << 20 << 2000.0;
    QTest::addRow("the normal situation") << Normal << 1 << 400.0 << 20 << 425.0 << 20 << 1500.0;
    QTest::addRow("economies of scale: AVC only falls, at capacity")
        << Economies << 20 << 18.20564 << 20 << 18.20564 << 20 << 9635.8872;
}

void TestShortRun::keyPoints()
{
    QFETCH(Edit, example);
    QFETCH(int, shutdown);
    QFETCH(double, shutdownPrice);
    QFETCH(int, breakEven);
    QFETCH(double, breakEvenPrice);
    QFETCH(int, best);
    QFETCH(double, bestProfit);
    CalculationInputs inputs = Example(example);
    // Needed for the profit grid that the loop below reads.
    inputs.profitMode = true;
    const CostTables tables = (*Calculate(inputs))->tables;
    std::vector<Fixed4> total, profit;
    for (int q = 0; q <= inputs.capacity; ++q) {
        total.push_back(*tables.costgrid.exact(q, 1));
        profit.push_back(*tables.profitgrid.exact(q, 1));
    }
    // The price given here has to be the one behind the profit grid, as the two are handed over
    // separately.
    const auto run = AnalyseShortRun({total, ProfitAnalysis{profit, ConstantPrice{500}}});
    QVERIFY(run);
    QCOMPARE(run->shutdown.q, shutdown);
    QCOMPARE(run->shutdown.average, shutdownPrice);
    QCOMPARE(run->breakEven.q, breakEven);
    QCOMPARE(run->breakEven.average, breakEvenPrice);
    QCOMPARE(run->best, std::optional(ProfitPoint{best, *Fixed4::fromDouble(bestProfit)}));
}

QTEST_APPLESS_MAIN(TestShortRun)
#include "tst_short_run.moc"
