#include "model/key_points.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <random>
#include <vector>

using namespace tallivo;

namespace {

// Tables with the given averages (from q = 1) and profits (from q = 0), exact
// as the model keeps them: the totals are the averages times q; an empty
// list leaves its grid blank.
CostTables TablesOf(const std::vector<double>& averages, const std::vector<double>& profits)
{
    const int rows = int(std::max(averages.size() + 1, profits.size())) + 1;
    CostTables tables{CostGrid(rows, 1, 1u), CostGrid(rows, 3, 2u), CostGrid(rows, 1, 1u)};
    if (!averages.empty())
        tables.costgrid.set(0, 1, Fixed4());
    for (std::size_t i = 0; i < averages.size(); ++i) {
        const int q = int(i) + 1;
        tables.costgrid.set(q, 1, *Fixed4::fromDouble(averages[i] * q));
        tables.unitgrid.set(q, 1, averages[i]);
    }
    for (std::size_t q = 0; q < profits.size(); ++q)
        tables.profitgrid.set(int(q), 1, *Fixed4::fromDouble(profits[q]));
    return tables;
}

// Tables of exact totals and profits by their counts, from q = 0.
CostTables CountTablesOf(const std::vector<std::int64_t>& totals, const std::vector<std::int64_t>& profits)
{
    const int rows = int(std::max(totals.size(), profits.size())) + 1;
    CostTables tables{CostGrid(rows, 1, 1u), CostGrid(rows, 3, 2u), CostGrid(rows, 1, 1u)};
    for (std::size_t q = 0; q < totals.size(); ++q)
        tables.costgrid.set(int(q), 1, Fixed4::fromCount(totals[q]));
    for (std::size_t q = 0; q < profits.size(); ++q)
        tables.profitgrid.set(int(q), 1, Fixed4::fromCount(profits[q]));
    return tables;
}

using Runs = std::vector<QuantityRun>;

} // namespace

namespace QTest {

template <>
char* toString(const std::optional<tallivo::KeyPoint>& point)
{
    return point ? qstrdup(QByteArray("q = ").append(QByteArray::number(point->q)).append(", ").append(QByteArray::number(point->value)).constData())
                 : qstrdup("none");
}

} // namespace QTest

Q_DECLARE_METATYPE(std::optional<tallivo::KeyPoint>)
Q_DECLARE_METATYPE(Runs)
Q_DECLARE_METATYPE(std::vector<double>)

class TestKeyPoints : public QObject {
    Q_OBJECT

private slots:
    void keyPoints_data();
    void keyPoints();
    void startingValues();
    void equalDoublesAreComparedExactly();
    void lowestAverageIsTheFirstOfOneSweep_data();
    void lowestAverageIsTheFirstOfOneSweep();
};

void TestKeyPoints::keyPoints_data()
{
    QTest::addColumn<std::vector<double>>("averages");
    QTest::addColumn<std::vector<double>>("profits");
    QTest::addColumn<std::optional<KeyPoint>>("lowestAverage");
    QTest::addColumn<std::optional<KeyPoint>>("highestProfit");
    QTest::addColumn<Runs>("breakEven");
    using Opt = std::optional<KeyPoint>;

    // Break-even marks the first and the last quantity of each run of profit
    // 0 or more, never a loss next to it.
    QTest::addRow("profit highest at capacity, a corner solution")
        << std::vector<double>{9, 8, 7} << std::vector<double>{-5, -1, 3, 8} << Opt({3, 7}) << Opt({3, 8})
        << Runs{{2, 3}};
    QTest::addRow("profit always positive: one run over every quantity")
        << std::vector<double>{4, 2, 3} << std::vector<double>{5, 6, 7, 6} << Opt({2, 2}) << Opt({2, 7})
        << Runs{{0, 3}};
    QTest::addRow("profit never positive: the least loss, no break-even")
        << std::vector<double>{4, 2, 3} << std::vector<double>{-5, -3, -4, -6} << Opt({2, 2}) << Opt({1, -3})
        << Runs{};
    QTest::addRow("ties go to the lowest quantity")
        << std::vector<double>{5, 3, 3, 4} << std::vector<double>{-2, 7, 7, 1, -1} << Opt({2, 3}) << Opt({1, 7})
        << Runs{{1, 3}};
    QTest::addRow("a quantity with no profit is a run of its own")
        << std::vector<double>{1} << std::vector<double>{-2, 0, -3} << Opt({1, 1}) << Opt({1, 0}) << Runs{{1, 1}};
    QTest::addRow("two runs, the second to the capacity")
        << std::vector<double>{1} << std::vector<double>{-2, 2, 1, -0.5, 4} << Opt({1, 1}) << Opt({4, 4})
        << Runs{{1, 2}, {4, 4}};
    QTest::addRow("a flat zero profit")
        << std::vector<double>{1} << std::vector<double>{0, 0, 0} << Opt({1, 1}) << Opt({0, 0}) << Runs{{0, 2}};
    QTest::addRow("no profit computed")
        << std::vector<double>{6, 5} << std::vector<double>{} << Opt({2, 5}) << Opt() << Runs{};
}

void TestKeyPoints::keyPoints()
{
    QFETCH(std::vector<double>, averages);
    QFETCH(std::vector<double>, profits);
    QFETCH(std::optional<KeyPoint>, lowestAverage);
    QFETCH(std::optional<KeyPoint>, highestProfit);
    QFETCH(Runs, breakEven);

    const KeyPoints points = FindKeyPoints(TablesOf(averages, profits));
    QCOMPARE(points.lowestAverageCost, lowestAverage);
    QCOMPARE(points.highestProfit, highestProfit);
    QCOMPARE(points.breakEven, breakEven);
}

void TestKeyPoints::startingValues()
{
    CalculationInputs inputs = testing::StartingInputs();
    inputs.profitMode = inputs.linear = true;
    const auto tables = CalculateTables(inputs);
    QVERIFY(tables);
    const KeyPoints points = FindKeyPoints(*tables);
    QCOMPARE(points.lowestAverageCost->q, 5);
    QCOMPARE(points.highestProfit->q, 9);
    // On the linear demand the profit is 0 or more from q = 2 to 17.
    QCOMPARE(points.breakEven, (Runs{{2, 17}}));
}

void TestKeyPoints::equalDoublesAreComparedExactly()
{
    // (2^60 + 1) / 1 and 2^61 / 2 share the double 2^60 / 10^4, as do the
    // profits 2^60 and 2^60 + 1 counts: their doubles would tie, to q = 1 and
    // to q = 0.
    constexpr std::int64_t big = std::int64_t(1) << 60;
    const KeyPoints points = FindKeyPoints(CountTablesOf({0, big + 1, 2 * big}, {big, big + 1}));
    QCOMPARE(Fixed4::fromCount(big + 1).toDouble(), Fixed4::fromCount(big).toDouble());
    QCOMPARE(points.lowestAverageCost, std::optional<KeyPoint>({2, Fixed4::fromCount(big).toDouble()}));
    QCOMPARE(points.highestProfit->q, 1);
}

void TestKeyPoints::lowestAverageIsTheFirstOfOneSweep_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("averages");
    // Few different averages, so that the lowest is shared by several
    // quantities, at lengths around a multiple of four.
    for (const int length : {2, 3, 4, 5, 6, 7, 8, 9, 10, 17, 1000, 1003})
        for (const int averages : {1, 2, 3, 50})
            QTest::addRow("%d quantities, %d averages", length, averages) << length << averages;
}

// The lowest average totals[q] / q is found in lanes; it is the first lowest
// that one sweep of exact comparisons finds.
void TestKeyPoints::lowestAverageIsTheFirstOfOneSweep()
{
    QFETCH(int, length);
    QFETCH(int, averages);
    std::mt19937 random(std::uint32_t(length * 97 + averages));
    std::uniform_int_distribution<int> pick(1, averages);
    for (int trial = 0; trial < 50; ++trial) {
        // Each total is q times an average from a small set, so ties are exact.
        std::vector<Fixed4> totals{Fixed4::fromCount(123)};
        for (int q = 1; q < length; ++q)
            totals.push_back(Fixed4::fromCount(std::int64_t(q) * (1000 - 7 * pick(random))));
        int first = 1;
        for (int q = 2; q < length; ++q)
            if (CompareAverages(totals[q], q, totals[first], first) < 0)
                first = q;
        const auto lowest = LowestAverage(totals);
        QVERIFY(lowest);
        QCOMPARE(lowest->q, first);
        QCOMPARE(lowest->total, totals[first]);
        QCOMPARE(FindKeyPoints(totals, {}).lowestAverageCost->q, first);
    }
}

QTEST_APPLESS_MAIN(TestKeyPoints)
#include "tst_key_points.moc"
