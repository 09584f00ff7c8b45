#include "model/calculation.h"
#include "model/cost_by_input.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

using InputChange = std::function<void(CalculationInputs&)>;
Q_DECLARE_METATYPE(InputChange)

namespace {

// Every cell of two grids, the exact ones by their counts.
bool SameGrid(const CostGrid& a, const CostGrid& b)
{
    if (a.rowCount() != b.rowCount() || a.seriesCount() != b.seriesCount())
        return false;
    for (int series = 1; series <= a.seriesCount(); ++series) {
        if (a.isExact(series) != b.isExact(series))
            return false;
        for (int row = 0; row < a.rowCount(); ++row)
            if (a.cell(row, series) != b.cell(row, series) || a.exact(row, series) != b.exact(row, series))
                return false;
    }
    return true;
}

} // namespace

class TestCalculation : public QObject {
    Q_OBJECT

private slots:
    void recordHoldsWhatItWasMadeFrom_data();
    void recordHoldsWhatItWasMadeFrom();
    void costOfXStopsWhereItLeavesTheRange();
    void exactCountsBeyondWhatADoubleHolds();
    void exactAndDoubleSeries();
    void failureIsTheTablesFailure();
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
        in.texts.yExponent = "0";
    });
    // F + X rounds where F and X alone would round apart.
    QTest::addRow("halves that round together") << InputChange([](CalculationInputs& in) {
        in.texts.fPrice = "0.00005";
        in.texts.xQuantity = "1";
        in.texts.xPrice = "0.00005";
        in.capacity = 50;
    });
    QTest::addRow("negative prices") << InputChange([](CalculationInputs& in) {
        in.texts.fPrice = "-250.12345";
        in.texts.xPrice = "-7.77777";
        in.texts.zPrice = "-1.5";
    });
}

void TestCalculation::recordHoldsWhatItWasMadeFrom()
{
    QFETCH(InputChange, change);
    CalculationInputs inputs = StartingInputs();
    change(inputs);

    const auto calculation = Calculate(inputs);
    QVERIFY(calculation);
    const Calculation& record = **calculation;
    QCOMPARE(record.inputs.texts.fPrice, inputs.texts.fPrice);
    QCOMPARE(record.inputs.capacity, inputs.capacity);
    QCOMPARE(record.capacity(), int(inputs.capacity));
    QCOMPARE(record.priceIsConstant(), inputs.profitMode && !inputs.linear);
    const CostParameters parameters = *ReadCostParameters(inputs);
    QCOMPARE(record.parameters.F, parameters.F);
    QCOMPARE(record.parameters.Ze, parameters.Ze);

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
    inputs.texts.fPrice = "900000000000000";
    inputs.texts.xQuantity = "-900000000000000";
    inputs.texts.xPrice = "1";
    inputs.texts.yQuantity = "0";
    inputs.texts.zQuantity = "0";
    inputs.capacity = 2;
    const auto calculation = Calculate(inputs);
    QVERIFY(calculation);
    QCOMPARE((*calculation)->tables.costgrid.exact(2, 1), std::optional(Fixed4::fromCount(-9'000'000'000'000'000'000)));
    // X is blank from there on; F, Y and Z go on.
    const auto& parts = (*calculation)->costByInput;
    QVERIFY(parts);
    QCOMPARE(parts->exact(1, 2), std::optional(Fixed4::fromCount(-9'000'000'000'000'000'000)));
    QCOMPARE(parts->exact(2, 2), std::nullopt);
    QCOMPARE(parts->lastRow(2), 1);
    for (int part : {1, 3, 4})
        QCOMPARE(parts->lastRow(part), 2);
    QCOMPARE(parts->exact(2, 1), std::optional(Fixed4::fromCount(9'000'000'000'000'000'000)));
    QVERIFY(SameGrid(*CostByInput(inputs), *parts));
}

void TestCalculation::exactCountsBeyondWhatADoubleHolds()
{
    // 10^12 plus one ten-thousandth is 10^16 + 1 counts: no double holds it.
    CalculationInputs inputs = StartingInputs();
    inputs.texts.fPrice = "1000000000000";
    inputs.texts.xQuantity = "0";
    inputs.texts.yQuantity = "0";
    inputs.texts.zQuantity = "0.0001";
    inputs.texts.zPrice = "1";
    inputs.texts.zExponent = "0";
    const auto calculation = Calculate(inputs);
    QVERIFY(calculation);
    const CostTables& tables = (*calculation)->tables;
    QCOMPARE(tables.costgrid.exact(5, 1), std::optional(Fixed4::fromCount(10'000'000'000'000'001)));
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
    QCOMPARE(constant.unitgrid.exact(3, 1), std::optional<Fixed4>());
    QCOMPARE(constant.unitgrid.cell(3, 3), std::optional<double>(500));
    QCOMPARE(constant.unitgrid.exact(3, 2), std::optional(Fixed4::fromCount(2046360)));
    QCOMPARE(constant.unitgrid.exact(0, 2), std::optional<Fixed4>()); // blank

    inputs.linear = inputs.showMR = true;
    const CostTables linear = (*Calculate(inputs))->tables;
    QVERIFY(linear.unitgrid.isExact(3));
    QVERIFY(linear.unitgrid.isExact(4));
    QCOMPARE(linear.unitgrid.exact(0, 4), std::optional(Fixed4::fromCount(6100000)));
    QCOMPARE(linear.unitgrid.exact(21, 4), std::optional<Fixed4>()); // the blank last row
}

void TestCalculation::failureIsTheTablesFailure()
{
    CalculationInputs inputs = StartingInputs();
    inputs.texts.xQuantity = "1E300";
    const auto calculation = Calculate(inputs);
    QVERIFY(!calculation);
    QCOMPARE(calculation.error().message, CalculateTables(inputs).error().message);
    QCOMPARE(calculation.error().field, std::optional(Field::XQuantity));
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "tst_calculation.moc"
