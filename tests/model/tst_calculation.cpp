/*
 * Tests the record that Calculate makes from a set of inputs. Most tests start from
 * StartingInputs, change some fields, and compare the record with what CalculateTables,
 * FindKeyPoints, CostByInput and AnalyseShortRun give when called on their own. The others pin
 * exact counts, blanks and messages at the edge of the number range, where one part of a record
 * can be missing while the rest stands. Data rows carry the change as a function, so one test body
 * serves many inputs.
 */
#include "model/calculation.h"
#include "model/cost_by_input.h"
#include "model/short_run_verdict.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

using InputChange = std::function<void(CalculationInputs&)>;
// Lets a function be stored as a column of test data and fetched again by QFETCH.
Q_DECLARE_METATYPE(InputChange)

namespace {

// Every cell of two grids, the exact ones by their counts.
bool SameGrid(const CostGrid& a, const CostGrid& b)
{
    // The sizes must agree first, because the loops below take their bounds from the first grid
    // and use them on both.
    if (a.rowCount() != b.rowCount() || a.seriesCount() != b.seriesCount())
        return false;
    for (int series = 1; series <= a.seriesCount(); ++series) {
        if (a.isExact(series) != b.isExact(series))
            return false;
        // Both forms are compared: two different counts can give the same double, and a series of
        // doubles has no exact values to compare. Two blanks count as equal.
        for (int row = 0; row < a.rowCount(); ++row)
            if (a.cell(row, series) != b.cell(row, series) || a.exact(row, series) != b.exact(row, series))
                return false;
    }
    return true;
}

// A series' exact values at q = 0 .. capacity, read back from its grid.
std::vector<Fixed4> ExactSeries(const CostGrid& grid, int series, int capacity)
{
    // Meant for series that are exact and filled from 0 to the capacity, such as total cost,
    // profit or a linear price. The marginal cost would not do: it is blank at q = 0, and a blank
    // is dereferenced here.
    std::vector<Fixed4> values;
    for (int q = 0; q <= capacity; ++q)
        values.push_back(*grid.exact(q, series));
    return values;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added.
    void recordHoldsWhatItWasMadeFrom_data();
    void recordHoldsWhatItWasMadeFrom();
    void costOfXStopsWhereItLeavesTheRange();
    void exactCountsBeyondWhatADoubleHolds();
    void exactAndDoubleSeries();
    void failureIsTheTablesFailure();
    void shortRunInTheRecord_data();
    void shortRunInTheRecord();
    void shortRunThatCannotBeFormed();
    void recordIsWhatTheTablesGiveApart_data();
    void recordIsWhatTheTablesGiveApart();
};

void TestCalculation::recordHoldsWhatItWasMadeFrom_data()
{
    QTest::addColumn<InputChange>("change");

    QTest::addRow("starting values") << InputChange([](CalculationInputs&) {});
    QTest::addRow("linear demand with MR, Q=1000") << InputChange([](CalculationInputs& in) {
        in.profitMode = in.linear = in.showMR = true;
        in.capacity = 1000;
    });
    QTest::addRow("constant price, Y exponent 0") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::YExponent] = "0";
    });
    // F + X rounds where F and X alone would round apart.
    QTest::addRow("halves that round together") << InputChange([](CalculationInputs& in) {
        // Each amount is half of one ten-thousandth. At q = 1 they make one whole count together,
        // whereas rounded one by one they would both go the same way and make 0 or 2.
        in.texts[Field::FPrice] = "0.00005";
        in.texts[Field::XQuantity] = "1";
        in.texts[Field::XPrice] = "0.00005";
        in.capacity = 50;
    });
    // The prices have five decimals, so negative amounts go through the rounding to four as well.
    QTest::addRow("negative prices") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FPrice] = "-250.12345";
        in.texts[Field::XPrice] = "-7.77777";
        in.texts[Field::ZPrice] = "-1.5";
    });
}

void TestCalculation::recordHoldsWhatItWasMadeFrom()
{
    QFETCH(InputChange, change);
    CalculationInputs inputs = StartingInputs();
    change(inputs);

    const auto calculation = Calculate(inputs);
    // Ends the test on a failure, so that the two dereferences below, first of the result and then
    // of what it holds, have a record to reach.
    QVERIFY(calculation);
    const Calculation& record = **calculation;
    QCOMPARE(record.inputs.texts[Field::FPrice], inputs.texts[Field::FPrice]);
    QCOMPARE(record.inputs.capacity, inputs.capacity);
    QCOMPARE(record.capacity(), int(inputs.capacity));
    QCOMPARE(record.priceIsConstant(), inputs.profitMode && !inputs.linear);
    const CostParameters parameters = *ReadCostParameters(inputs);
    QCOMPARE(record.parameters.F, parameters.F);
    QCOMPARE(record.parameters.Ze, parameters.Ze);

    // A second, separate calculation from the same inputs; the grids must agree cell by cell and
    // not merely in their totals.
    const CostTables tables = *CalculateTables(inputs);
    QVERIFY(SameGrid(record.tables.costgrid, tables.costgrid));
    QVERIFY(SameGrid(record.tables.unitgrid, tables.unitgrid));
    QVERIFY(SameGrid(record.tables.profitgrid, tables.profitgrid));
    const KeyPoints points = FindKeyPoints(tables);
    QCOMPARE(record.keyPoints.lowestAverageCost, points.lowestAverageCost);
    QCOMPARE(record.keyPoints.highestProfit, points.highestProfit);
    QCOMPARE(record.keyPoints.breakEven, points.breakEven);

    // The split made with the tables is the split made alone, and it adds
    // up, in counts, to the total at every quantity.
    QVERIFY(record.costByInput);
    QVERIFY(SameGrid(*record.costByInput, *CostByInput(parameters)));
    // Parts 1 to 4 are F, X, Y and Z. Each is dereferenced at every quantity, so a new data row
    // must keep all four within the range; a part that leaves it turns blank, as the next test
    // shows.
    for (int q = 0; q <= inputs.capacity; ++q) {
        std::int64_t sum = 0;
        for (int part = 1; part <= 4; ++part)
            sum += record.costByInput->exact(q, part)->count();
        QCOMPARE(sum, record.tables.costgrid.exact(q, 1)->count());
    }
}

void TestCalculation::costOfXStopsWhereItLeavesTheRange()
{
    // F = 9E14 and X = -9E14 per unit: F + X fits at every quantity up to 2,
    // but X alone passes the range at q = 2.
    CalculationInputs inputs = StartingInputs();
    inputs.texts[Field::FPrice] = "900000000000000";
    inputs.texts[Field::XQuantity] = "-900000000000000";
    inputs.texts[Field::XPrice] = "1";
    inputs.texts[Field::YQuantity] = "0";
    inputs.texts[Field::ZQuantity] = "0";
    inputs.capacity = 2;
    const auto calculation = Calculate(inputs);
    QVERIFY(calculation);
    // The count is 9E18 - 2 * 9E18 = -9E18, which still fits 64 bits (about 9.2E18 either way). X
    // alone would be -1.8E19 there, which does not.
    QCOMPARE((*calculation)->tables.costgrid.exact(2, 1), std::optional(Fixed4::fromCount(-9'000'000'000'000'000'000)));
    // X is blank from there on; F, Y and Z go on.
    const auto& parts = (*calculation)->costByInput;
    QVERIFY(parts);
    QCOMPARE(parts->exact(1, 2), std::optional(Fixed4::fromCount(-9'000'000'000'000'000'000)));
    QCOMPARE(parts->exact(2, 2), std::nullopt);
    // lastRow names the last row of a series that holds a number, here q = 1 for X. The other
    // parts reach the capacity, Y and Z with a cost of 0, which is a number and not a blank.
    QCOMPARE(parts->lastRow(2), 1);
    for (int part : {1, 3, 4})
        QCOMPARE(parts->lastRow(part), 2);
    QCOMPARE(parts->exact(2, 1), std::optional(Fixed4::fromCount(9'000'000'000'000'000'000)));
    // This call starts from the inputs instead of from read parameters and must stop X at the same
    // row.
    QVERIFY(SameGrid(*CostByInput(inputs), *parts));
}

void TestCalculation::exactCountsBeyondWhatADoubleHolds()
{
    // 10^12 plus one ten-thousandth is 10^16 + 1 counts: no double holds it.
    CalculationInputs inputs = StartingInputs();
    inputs.texts[Field::FPrice] = "1000000000000";
    inputs.texts[Field::XQuantity] = "0";
    inputs.texts[Field::YQuantity] = "0";
    inputs.texts[Field::ZQuantity] = "0.0001";
    inputs.texts[Field::ZPrice] = "1";
    // With an exponent of 0 the power of q is 1, so Z costs 0.0001 * 1 at q = 5 instead of growing
    // with the quantity.
    inputs.texts[Field::ZExponent] = "0";
    const auto calculation = Calculate(inputs);
    QVERIFY(calculation);
    const CostTables& tables = (*calculation)->tables;
    QCOMPARE(tables.costgrid.exact(5, 1), std::optional(Fixed4::fromCount(10'000'000'000'000'001)));
    // Doubles near 10^16 lie 2 apart, so 10^16 + 1 counts turned into a double becomes 10^16. The
    // cell is therefore expected to be 1E12 itself, and just the exact value keeps the last
    // ten-thousandth.
    QCOMPARE(tables.costgrid.cell(5, 1), std::optional(1e12));
    QCOMPARE((*calculation)->costByInput->exact(5, 4), std::optional(Fixed4::fromCount(1)));
}

void TestCalculation::exactAndDoubleSeries()
{
    // The average and a constant price are doubles; every other series is exact.
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = true;
    const CostTables constant = (*Calculate(inputs))->tables;
    QVERIFY(constant.costgrid.isExact(1));
    QVERIFY(!constant.unitgrid.isExact(1));
    QVERIFY(constant.unitgrid.isExact(2));
    QVERIFY(!constant.unitgrid.isExact(3));
    QVERIFY(constant.profitgrid.isExact(1));
    // Asking a series of doubles for an exact value gives a blank, although the cell itself holds
    // a number.
    QCOMPARE(constant.unitgrid.exact(3, 1), std::optional<Fixed4>());
    QCOMPARE(constant.unitgrid.cell(3, 3), std::optional<double>(500));
    // The marginal cost of the third unit, 204.6360. At q = 0 there is no unit before it, hence
    // the blank on the next line.
    QCOMPARE(constant.unitgrid.exact(3, 2), std::optional(Fixed4::fromCount(2046360)));
    QCOMPARE(constant.unitgrid.exact(0, 2), std::optional<Fixed4>()); // blank

    inputs.linear = inputs.showMR = true;
    const CostTables linear = (*Calculate(inputs))->tables;
    QVERIFY(linear.unitgrid.isExact(3));
    QVERIFY(linear.unitgrid.isExact(4));
    // Unlike the marginal cost, the marginal revenue has a value at q = 0, here 610.0000. Row 21
    // is the one after the starting capacity of 20.
    QCOMPARE(linear.unitgrid.exact(0, 4), std::optional(Fixed4::fromCount(6100000)));
    QCOMPARE(linear.unitgrid.exact(21, 4), std::optional<Fixed4>()); // the blank last row
}

void TestCalculation::failureIsTheTablesFailure()
{
    CalculationInputs inputs = StartingInputs();
    // 1E300 is a finite double, but far above 9.2E14, about the largest amount that a 64-bit count
    // of ten-thousandths can hold. The failure must come through with its message and with the
    // field to blame.
    inputs.texts[Field::XQuantity] = "1E300";
    const auto calculation = Calculate(inputs);
    QVERIFY(!calculation);
    QCOMPARE(calculation.error().message, CalculateTables(inputs).error().message);
    QCOMPARE(calculation.error().field, std::optional(Field::XQuantity));
}

void TestCalculation::shortRunInTheRecord_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("fixedCost");
    QTest::addColumn<double>("variableCost");
    QTest::addColumn<double>("averageVariableCost");
    QTest::addColumn<double>("averageFixedCost");
    QTest::addColumn<int>("shutdown");
    QTest::addColumn<int>("breakEven");
    QTest::addColumn<QString>("prices");

    using Edit = std::vector<std::pair<Field, const char*>>;
    // The list of edits is moved into the returned function, which keeps it until the test runs.
    // The texts are pointers to string literals, which last as long as the program.
    const auto example = [](Edit edit) {
        return InputChange([edit = std::move(edit)](CalculationInputs& in) {
            for (const auto& [field, text] : edit)
                in.texts[field] = text;
        });
    };
    const InputChange starting = [](CalculationInputs&) {};
    // The two prices belong to the whole table and not to the row's q, so the three starting rows
    // share one text.
    const QString startingPrices = "Shutdown price (lowest average variable cost): 106.0000 at q = 1. "
                                   "Break-even price (lowest average cost): 298.8698 at q = 5.";
    QTest::addRow("starting, q = 1") << starting << 1 << 500.0 << 106.0 << 106.0 << 500.0 << 1 << 5 << startingPrices;
    // The averages are the costs over q: 467.6846 / 3 and 500 / 3. They are written to a double's
    // full precision because the grid must hold those very values.
    QTest::addRow("starting, q = 3") << starting << 3 << 500.0 << 467.6846 << 155.89486666666667
                                     << 166.66666666666666 << 1 << 5 << startingPrices;
    QTest::addRow("starting, q = 20") << starting << 20 << 500.0 << 8401.5241 << 420.076205 << 25.0 << 1 << 5
                                      << startingPrices;
    // No variable cost: every AVC is 0, a tie that goes to q = 1.
    QTest::addRow("fixed costs only")
        << example({{Field::FQuantity, "1"}, {Field::XQuantity, "0"}, {Field::YQuantity, "0"}, {Field::ZQuantity, "0"}}) << 20
        << 500.0 << 0.0 << 0.0 << 25.0 << 1 << 20
        << "Shutdown price (lowest average variable cost): 0.0000 at q = 1. "
           "Break-even price (lowest average cost): 25.0000 at q = 20.";
    // Each unit costs 50 * 8 = 400, so 7 units cost 2800 and the average is 400 at every quantity;
    // the tie goes to q = 1. With no fixed cost both averages are the same, and the text gives one
    // price instead of two.
    QTest::addRow("proportional costs only")
        << example({{Field::FQuantity, "0"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                    {Field::ZQuantity, "0"}})
        << 7 << 0.0 << 2800.0 << 400.0 << 0.0 << 1 << 1
        << "With no fixed cost, the shutdown price equals the break-even price: 400.0000 at q = 1.";
    // The fixed cost of 500 parts the two prices: the average variable cost stays 400, while the
    // average cost is 400 + 500 / q and falls to 425 at the capacity of 20.
    QTest::addRow("the normal situation")
        << example({{Field::FQuantity, "1"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                    {Field::ZQuantity, "0"}})
        << 4 << 500.0 << 1600.0 << 400.0 << 125.0 << 1 << 20
        << "Shutdown price (lowest average variable cost): 400.0000 at q = 1. "
           "Break-even price (lowest average cost): 425.0000 at q = 20.";
    // An AVC that only falls: both prices at the capacity.
    QTest::addRow("economies of scale")
        << example({{Field::FQuantity, "0"}, {Field::XQuantity, "0"}, {Field::YQuantity, "20"}, {Field::YExponent, "0.2"},
                    {Field::ZQuantity, "0"}})
        << 20 << 0.0 << 364.1128 << 18.20564 << 0.0 << 20 << 20
        << "With no fixed cost, the shutdown price equals the break-even price: 18.2056 at q = 20.";
}

void TestCalculation::shortRunInTheRecord()
{
    QFETCH(InputChange, change);
    QFETCH(int, q);
    QFETCH(double, fixedCost);
    QFETCH(double, variableCost);
    QFETCH(double, averageVariableCost);
    QFETCH(double, averageFixedCost);
    QFETCH(int, shutdown);
    QFETCH(int, breakEven);
    QFETCH(QString, prices);
    CalculationInputs inputs = StartingInputs();
    change(inputs);
    const auto record = *Calculate(inputs);

    QVERIFY(record->shortRun);
    const ShortRun& run = *record->shortRun;
    // Turned into Fixed4 so that the comparison is one of counts: 467.6846 must be 4676846 and not
    // a neighbour.
    QCOMPARE(run.costs.fixedCost, *Fixed4::fromDouble(fixedCost));
    QCOMPARE(run.costs.variableCost[q], *Fixed4::fromDouble(variableCost));
    // The grid the charts draw holds the same averages, blank at 0 and after the capacity.
    const CostGrid& grid = record->tables.shortrungrid;
    // One row for each row of unitgrid, so that a row means the same quantity in both grids.
    QCOMPARE(grid.rowCount(), record->tables.unitgrid.rowCount());
    QCOMPARE(grid.cell(q, 1), std::optional(averageVariableCost));
    QCOMPARE(grid.cell(q, 2), std::optional(averageFixedCost));
    for (int row : {0, inputs.capacity + 1})
        QVERIFY(!grid.cell(row, 1) && !grid.cell(row, 2));
    // AC = AVC + AFC, to the double's precision, at every quantity.
    for (int n = 1; n <= inputs.capacity; ++n) {
        const double average = *record->tables.unitgrid.cell(n, 1);
        // The three averages are rounded apart and their sum once more, so the last bits may
        // differ. The bound grows with the average: near 298.8698 it is about 2.7E-13.
        QVERIFY2(std::fabs(*grid.cell(n, 1) + *grid.cell(n, 2) - average) <= 4 * DBL_EPSILON * std::fabs(average),
                 qPrintable(QString("at q = %1").arg(n)));
    }
    QCOMPARE(run.shutdown.q, shutdown);
    QCOMPARE(run.breakEven.q, breakEven);
    // The lowest average cost the charts mark is the break-even point.
    QCOMPARE(record->keyPoints.lowestAverageCost->q, breakEven);
    QCOMPARE(record->keyPoints.lowestAverageCost->value, run.breakEven.average);
    // None of the rows turns profit mode on, so there is no best quantity and the verdict is just
    // the text about prices.
    QVERIFY(!run.best);
    QCOMPARE(record->verdict, prices);
}

void TestCalculation::shortRunThatCannotBeFormed()
{
    // A total from -9E14 to 9E14 in two steps of 9E14: every total and every
    // marginal cost fits, but TC - FC at q = 2 leaves the range.
    CalculationInputs inputs = StartingInputs();
    inputs.texts[Field::FPrice] = "-900000000000000";
    inputs.texts[Field::XQuantity] = "1";
    inputs.texts[Field::XPrice] = "900000000000000";
    inputs.texts[Field::YQuantity] = "0";
    inputs.texts[Field::ZQuantity] = "0";
    inputs.capacity = 2;
    const auto record = Calculate(inputs);
    // The message is read only on a failure, since a result that holds a record has no error to
    // ask for.
    QVERIFY2(record, qPrintable(record ? QString() : record.error().message));
    // The totals are -9E14, 0 and 9E14, so the tables stand; the variable cost at q = 2 would be
    // 1.8E15, about twice what fits. Calculate still succeeds: the short run is missing, the
    // verdict says why, and its grid has no series.
    QVERIFY(!(*record)->shortRun);
    QCOMPARE((*record)->verdict, "The variable cost is too large to compute (at q = 2)");
    QCOMPARE((*record)->tables.shortrungrid.seriesCount(), 0);
}

void TestCalculation::recordIsWhatTheTablesGiveApart_data()
{
    QTest::addColumn<InputChange>("change");

    QTest::addRow("starting values") << InputChange([](CalculationInputs&) {});
    // The smallest table with an average: q = 1 is at once the first and the last quantity that
    // has one.
    QTest::addRow("capacity 1") << InputChange([](CalculationInputs& in) { in.capacity = 1; });
    // Lengths around the four lanes of the lowest average.
    for (const int capacity : {2, 3, 4, 5, 6, 9})
        QTest::addRow("constant price, capacity %d", capacity) << InputChange([capacity](CalculationInputs& in) {
            // The capacity is captured by value, because the function is called long after this
            // turn of the loop has ended.
            in.profitMode = true;
            in.capacity = std::int16_t(capacity);
        });
    // 32767 is the largest std::int16_t, so the blank row after it already has a number that the
    // type cannot hold.
    QTest::addRow("linear demand with MR, capacity 32767") << InputChange([](CalculationInputs& in) {
        in.profitMode = in.linear = in.showMR = true;
        in.capacity = 32767;
    });
    QTest::addRow("constant price, capacity 32767") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        // Just above the lowest average variable cost of the starting values, 106.0000 at q = 1.
        // Rounded to four decimals the price would equal it, so this row shows whether the price
        // is kept as a double.
        in.constantPrice = 106.00004;
        in.capacity = 32767;
    });
    // Every average the same: the lowest is the first.
    QTest::addRow("cost of X only") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::FQuantity] = in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.capacity = 1001;
    });
    QTest::addRow("no fixed cost, linear demand") << InputChange([](CalculationInputs& in) {
        in.profitMode = in.linear = true;
        in.texts[Field::FPrice] = "0";
        in.capacity = 77;
    });
    // A negative fixed cost puts the average cost below the average variable cost, the reverse of
    // the usual order.
    QTest::addRow("negative prices") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::FPrice] = "-250.12345";
        in.texts[Field::XPrice] = "-7.77777";
        in.texts[Field::ZPrice] = "-1.5";
        in.capacity = 500;
    });
    // The figures of shortRunThatCannotBeFormed, now with profit mode on; this row takes the early
    // return in the test below.
    QTest::addRow("variable cost beyond the range") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::FPrice] = "-900000000000000";
        in.texts[Field::XQuantity] = "1";
        in.texts[Field::XPrice] = "900000000000000";
        in.texts[Field::YQuantity] = in.texts[Field::ZQuantity] = "0";
        in.capacity = 2;
    });
}

// The record is made in one pass over the rows; its key points, short run,
// verdict and averages are those that the model's functions give from the
// tables alone, value for value.
void TestCalculation::recordIsWhatTheTablesGiveApart()
{
    QFETCH(InputChange, change);
    CalculationInputs inputs = StartingInputs();
    change(inputs);
    const auto made = Calculate(inputs);
    QVERIFY(made);
    const Calculation& record = **made;
    const CostTables tables = *CalculateTables(inputs);
    const int capacity = inputs.capacity;

    const KeyPoints points = FindKeyPoints(tables);
    QCOMPARE(record.keyPoints.lowestAverageCost, points.lowestAverageCost);
    QCOMPARE(record.keyPoints.highestProfit, points.highestProfit);
    QCOMPARE(record.keyPoints.breakEven, points.breakEven);

    const std::vector<Fixed4> totalCost = ExactSeries(tables.costgrid, 1, capacity);
    // Declared outside the branch so that they still exist when AnalyseShortRun and
    // ShortRunVerdict use apart, whether it copies them or only refers to them.
    std::vector<Fixed4> profit, price;
    ShortRunInputs apart{totalCost, std::nullopt};
    if (inputs.profitMode) {
        profit = ExactSeries(tables.profitgrid, 1, capacity);
        if (inputs.linear) {
            // Series 3 has exact values under linear demand alone. A constant price is a series of
            // doubles, so it is passed as the single input value instead.
            price = ExactSeries(tables.unitgrid, 3, capacity);
            apart.profitAnalysis = ProfitAnalysis{profit, LinearPrice{price}};
        } else {
            apart.profitAnalysis = ProfitAnalysis{profit, ConstantPrice{*inputs.constantPrice}};
        }
    }
    const auto run = AnalyseShortRun(apart);
    // Both must succeed or both must fail; only then can either side be dereferenced below.
    QCOMPARE(bool(record.shortRun), bool(run));
    if (!run) {
        // When no short run can be formed, the two must name the same quantity, and the record's
        // verdict is the message of that failure.
        QCOMPARE(record.shortRun.error().q, run.error().q);
        QCOMPARE(record.verdict, run.error().message);
        return;
    }
    const ShortRun& shortRun = *record.shortRun;
    QCOMPARE(shortRun.costs.fixedCost, run->costs.fixedCost);
    QCOMPARE(shortRun.costs.variableCost, run->costs.variableCost);
    QCOMPARE(shortRun.costs.averageVariableCost, run->costs.averageVariableCost);
    QCOMPARE(shortRun.costs.averageFixedCost, run->costs.averageFixedCost);
    QCOMPARE(shortRun.shutdown, run->shutdown);
    QCOMPARE(shortRun.breakEven, run->breakEven);
    QCOMPARE(shortRun.best, run->best);
    // The wording is made again from the separate results, so a difference in any figure that the
    // text shows would appear here too.
    QCOMPARE(record.verdict, ShortRunVerdict(apart, *run));
    // Starts at 1 because there is no average at q = 0. The vectors are indexed by quantity, like
    // the grid's rows, so no shift is needed between them.
    for (int q = 1; q <= capacity; ++q) {
        QCOMPARE(record.tables.shortrungrid.cell(q, 1), run->costs.averageVariableCost[std::size_t(q)]);
        QCOMPARE(record.tables.shortrungrid.cell(q, 2), run->costs.averageFixedCost[std::size_t(q)]);
    }
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
