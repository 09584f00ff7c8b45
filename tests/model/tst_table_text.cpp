#include "model/calculation.h"
#include "model/table_text.h"
#include "starting_values.h"

#include <QTest>

#include <cstdlib>
#include <limits>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

QStringList Lines(const CalculationInputs& inputs)
{
    const bool constant = inputs.profitMode && !inputs.linear;
    const QString text = QString::fromStdString(TableText(*CalculateTables(inputs), constant));
    Q_ASSERT(text.endsWith('\n'));
    return text.chopped(1).split('\n');
}

} // namespace

class TestTableText : public QObject {
    Q_OBJECT

private slots:
    void linearDemandWithEveryColumn();
    void costsOnly();
    void shortRunAveragesFollowTheAverageCost();
    void constantPriceInPlainDecimals_data();
    void constantPriceInPlainDecimals();
    void averagesReadBackExactly();
    void endsOfTheRangeArePrinted();
};

void TestTableText::linearDemandWithEveryColumn()
{
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    const QStringList lines = Lines(inputs);
    QCOMPARE(lines.size(), 22); // the header and q = 0 .. 20
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tMarginal cost\tPrice\tMarginal revenue\tProfit");
    QCOMPARE(lines[1], "0\t500.0000\t\t\t600.0000\t610.0000\t-500.0000");
    QCOMPARE(lines[2], "1\t606.0000\t606\t106.0000\t590.0000\t590.0000\t-16.0000");
    QCOMPARE(lines[3], "2\t763.0486\t381.5243\t157.0486\t580.0000\t570.0000\t396.9514");
    // No grouping, whatever the locale.
    QCOMPARE(lines[21], "20\t8901.5241\t445.076205\t647.9577\t400.0000\t210.0000\t-901.5241");
}

void TestTableText::costsOnly()
{
    const QStringList lines = Lines(StartingInputs());
    QCOMPARE(lines.size(), 22);
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tMarginal cost");
    QCOMPARE(lines[1], "0\t500.0000\t\t");
    QCOMPARE(lines[11], "10\t3359.2052\t335.92052\t428.2758");
}

void TestTableText::shortRunAveragesFollowTheAverageCost()
{
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = true;
    const auto record = *Calculate(inputs);
    const QStringList lines = QString::fromStdString(TableText(record->tables, true, &record->tables.shortrungrid))
                                  .split('\n');
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tAverage variable cost\tAverage fixed cost\tMarginal cost\tPrice"
                       "\tProfit");
    // Blank at 0, doubles in their shortest digits as the average cost is.
    QCOMPARE(lines[1], "0\t500.0000\t\t\t\t\t500\t-500.0000");
    QCOMPARE(lines[2], "1\t606.0000\t606\t106\t500\t106.0000\t500\t-106.0000");
    QCOMPARE(lines[4], "3\t967.6846\t322.56153333333333\t155.89486666666667\t166.66666666666666\t204.6360\t500"
                       "\t532.3154");
    // Without them, the table is as before.
    QCOMPARE(QString::fromStdString(TableText(record->tables, true)).section('\n', 0, 0),
             "q\tTotal cost\tAverage cost\tMarginal cost\tPrice\tProfit");
}

void TestTableText::constantPriceInPlainDecimals_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("row");
    QTest::addRow("a tenth, in its shortest digits") << 0.1 << "1\t606.0000\t606\t106.0000\t0.1\t-605.9000";
    QTest::addRow("a whole price, without an exponent")
        << 100000.0 << "1\t606.0000\t606\t106.0000\t100000\t99394.0000";
    QTest::addRow("a ten-millionth, without an exponent")
        << 1e-7 << "1\t606.0000\t606\t106.0000\t0.0000001\t-606.0000";
}

void TestTableText::constantPriceInPlainDecimals()
{
    QFETCH(double, price);
    QFETCH(QString, row);
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = true;
    inputs.constantPrice = price;
    const QStringList lines = Lines(inputs);
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tMarginal cost\tPrice\tProfit");
    QCOMPARE(lines[2], row);
}

void TestTableText::averagesReadBackExactly()
{
    CalculationInputs inputs = StartingInputs();
    inputs.capacity = 300;
    const CostTables tables = *CalculateTables(inputs);
    const QStringList lines = QString::fromStdString(TableText(tables, false)).split('\n');
    for (int q = 1; q <= 300; ++q) {
        const QByteArray average = lines[q + 1].split('\t')[2].toLatin1();
        QCOMPARE(std::strtod(average.constData(), nullptr), *tables.unitgrid.cell(q, 1));
    }
}

void TestTableText::endsOfTheRangeArePrinted()
{
    // A double of the largest counts, scaled back, passes 2^63: the digits
    // must come from the double itself.
    CostTables tables{CostGrid(3, 1), CostGrid(3, 3), CostGrid(3, 1)};
    tables.costgrid.set(0, 1, Fixed4::fromCount(std::numeric_limits<std::int64_t>::max()).toDouble());
    tables.costgrid.set(1, 1, Fixed4::fromCount(std::numeric_limits<std::int64_t>::min()).toDouble());
    tables.costgrid.set(2, 1, 1.0); // the blank last row is not printed
    const QStringList lines = QString::fromStdString(TableText(tables, true)).split('\n');
    QCOMPARE(lines[0], "q\tTotal cost");
    QCOMPARE(lines[1], "0\t922337203685477.6250");
    QCOMPARE(lines[2], "1\t-922337203685477.6250");
    QCOMPARE(lines.size(), 4);
}

QTEST_APPLESS_MAIN(TestTableText)
#include "tst_table_text.moc"
