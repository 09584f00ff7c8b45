/*
 * Checks the split of the total cost at each quantity into its four parts, which CostByInput gives
 * as series 1 to 4 of a grid: the fixed cost, then X, Y and Z. One test compares known cells at
 * the starting values. The other applies each change from ParameterRows to a fresh starting record
 * and requires the parts to add up, with no rounding remainder, to the total from BuildCostTables.
 */
#include "model/cost_by_input.h"
#include "model_printing.h"
#include "parameter_rows.h"
#include "starting_values.h"

#include <QTest>

#include <functional>

using namespace tallivo;

namespace {

CostParameters StartingParameters()
{
    return *ReadCostParameters(testing::StartingInputs());
}

// Turns a cell back into its whole number of ten-thousandths, so 22.974 becomes 229740. Cells are
// handed out as doubles, whose sums could differ from the total in the last bits.
std::int64_t Count(double value)
{
    return Fixed4::fromDouble(value)->count();
}

} // namespace

using Change = std::function<void(CostParameters&)>;
Q_DECLARE_METATYPE(Change)

class TestCostByInput : public QObject {
    Q_OBJECT

private slots:
    void startingValues_data();
    void startingValues();
    void partsAddUpToTheTotal_data();
    void partsAddUpToTheTotal();
};

void TestCostByInput::startingValues_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");

    // With an exponent, 0 ^ 0.2 is 0; at q = 2 the Y cost 22.97396709... is 22.974.
    QTest::addRow("q=0") << 0 << 500.0 << 0.0 << 0.0 << 0.0;
    QTest::addRow("q=1") << 1 << 500.0 << 20.0 << 20.0 << 66.0;
    QTest::addRow("q=2") << 2 << 500.0 << 40.0 << 22.974 << 200.0746;
}

void TestCostByInput::startingValues()
{
    QFETCH(int, q);
    QFETCH(double, f);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);

    const CostGrid parts = *CostByInput(StartingParameters());
    // One row for each quantity from 0 to 20, then row 21, which stays blank.
    QCOMPARE(parts.rowCount(), 22);
    QCOMPARE(parts.cell(q, 1), std::optional<double>(f));
    QCOMPARE(parts.cell(q, 2), std::optional<double>(x));
    QCOMPARE(parts.cell(q, 3), std::optional<double>(y));
    QCOMPARE(parts.cell(q, 4), std::optional<double>(z));
    QCOMPARE(parts.cell(21, 1), std::optional<double>());
}

void TestCostByInput::partsAddUpToTheTotal_data()
{
    QTest::addColumn<Change>("change");
    for (const testing::ParameterRow& row : testing::ParameterRows())
        QTest::addRow("%s", row.name) << row.change;
}

void TestCostByInput::partsAddUpToTheTotal()
{
    QFETCH(Change, change);
    CostParameters parameters = StartingParameters();
    change(parameters);
    const CostTables tables = *BuildCostTables(parameters);
    const CostGrid parts = *CostByInput(parameters);
    for (int q = 0; q <= parameters.Q; ++q) {
        // At the starting values and q = 2 this comes to 5000000 + 400000 + 229740 + 2000746 =
        // 7630486, the count of the total 763.0486.
        std::int64_t sum = 0;
        for (int series = 1; series <= 4; ++series)
            sum += Count(*parts.cell(q, series));
        QVERIFY2(sum == Count(*tables.costgrid.cell(q, 1)), qPrintable(QString("at q = %1").arg(q)));
    }
}

QTEST_APPLESS_MAIN(TestCostByInput)
#include "tst_cost_by_input.moc"
