/*
 * Tests which quantities count as break-even and how a run of them is worded. BreakEvenRuns takes
 * one profit per quantity, the index being the quantity, and is expected to give each unbroken
 * stretch of profits of 0 or more as its first and last quantity. It is fed profits written by
 * hand and those of a full calculation; BreakEvenLabel is tested apart, on runs of its own.
 */
#include "model/calculation.h"
#include "model/break_even.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace tallivo;

namespace {

using Runs = std::vector<QuantityRun>;

std::vector<Fixed4> Profits(std::initializer_list<double> values)
{
    // Each value must fit a Fixed4, since the result of fromDouble is dereferenced without a
    // check.
    std::vector<Fixed4> profits;
    for (const double value : values)
        profits.push_back(*Fixed4::fromDouble(value));
    return profits;
}

} // namespace

Q_DECLARE_METATYPE(Runs)
Q_DECLARE_METATYPE(std::vector<Fixed4>)

class TestBreakEven : public QObject {
    Q_OBJECT

private slots:
    // The texts are checked as C writes them; the window tests check them in other locales.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void runs_data();
    void runs();
    void runsAtTheStartingValues();
    void label_data();
    void label();
};

void TestBreakEven::runs_data()
{
    QTest::addColumn<std::vector<Fixed4>>("profit");
    QTest::addColumn<Runs>("runs");
    QTest::addRow("two runs, the second touching capacity")
        << Profits({-5, -1, 0, 3, -2, 4, 4}) << Runs{{2, 3}, {5, 6}};
    // -0.0001 is a count of -1, so quantities 1 and 3 stay out and only the 2 at index 2 makes a
    // run.
    QTest::addRow("a loss of one ten-thousandth is not break-even")
        << Profits({-1, -0.0001, 2, -0.0001}) << Runs{{2, 2}};
    QTest::addRow("a profit of exactly 0 is a one-quantity run") << Profits({-5, 0, -1}) << Runs{{1, 1}};
    QTest::addRow("a flat zero profit is one run") << Profits({0, 0, 0, 0}) << Runs{{0, 3}};
    QTest::addRow("profit >= 0 everywhere") << Profits({1, 2, 0, 3}) << Runs{{0, 3}};
    QTest::addRow("profit < 0 everywhere") << Profits({-1, -2, -3}) << Runs{};
    QTest::addRow("a run only at 0") << Profits({0, -1, -2}) << Runs{{0, 0}};
    QTest::addRow("a run only at capacity") << Profits({-3, -1, 2}) << Runs{{2, 2}};
    // Given as counts, because the extreme 64-bit values cannot pass through a double unchanged:
    // the greatest one would round up to 2^63.
    QTest::addRow("the ends of the range")
        << std::vector{Fixed4::fromCount(std::numeric_limits<std::int64_t>::min()),
                       Fixed4::fromCount(std::numeric_limits<std::int64_t>::max())}
        << Runs{{1, 1}};
}

void TestBreakEven::runs()
{
    QFETCH(std::vector<Fixed4>, profit);
    QFETCH(Runs, runs);
    QCOMPARE(BreakEvenRuns(profit), runs);
}

void TestBreakEven::runsAtTheStartingValues()
{
    // At a constant price of 500 the profit is -500 at 0 and -106 at 1, then
    // positive up to the capacity of 20.
    tallivo::CalculationInputs inputs = tallivo::testing::StartingInputs();
    inputs.profitMode = true;
    // The tables are copied, since the record belongs to a temporary result that ends with this
    // statement.
    const CostTables tables = (*Calculate(inputs))->tables;
    std::vector<Fixed4> profit;
    for (int q = 0; q <= 20; ++q)
        profit.push_back(*tables.profitgrid.exact(q, 1));
    QCOMPARE(BreakEvenRuns(profit), (Runs{{2, 20}}));
}

void TestBreakEven::label_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("label");
    QTest::addRow("one quantity") << 3 << 3 << 20 << "break-even at q = 3";
    QTest::addRow("a run to capacity") << 2 << 20 << 20 << "break-even from q = 2 to 20";
    QTest::addRow("a run from 0") << 0 << 5 << 20 << "break-even from q = 0 to 5";
    // A run from 0 to the capacity has its own wording, which goes before the form with two ends;
    // at capacity 1 that is already the run 0 to 1, while 0 to 0 is a single quantity.
    QTest::addRow("every quantity") << 0 << 20 << 20 << "break-even at every quantity";
    QTest::addRow("every quantity at capacity 1") << 0 << 1 << 1 << "break-even at every quantity";
    QTest::addRow("only q = 0") << 0 << 0 << 1 << "break-even at q = 0";
    QTest::addRow("grouped quantities") << 1000 << 32767 << 32767 << "break-even from q = 1,000 to 32,767";
}

void TestBreakEven::label()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, capacity);
    QFETCH(QString, label);
    QCOMPARE(BreakEvenLabel({first, last}, capacity), label);
}

QTEST_APPLESS_MAIN(TestBreakEven)
#include "tst_break_even.moc"
