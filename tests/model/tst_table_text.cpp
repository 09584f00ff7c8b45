#include "model/calculation.h"
#include "model/table_text.h"
#include "starting_values.h"

#include <QTest>

#include <cstdlib>
#include <limits>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The inputs must be computable, since the result is dereferenced unchecked. The last newline is
// cut before the split; otherwise the list would end in an empty string and the line counts below
// would be one too high.
QStringList Lines(const CalculationInputs& inputs)
{
    const QString text = QString::fromStdString(TableText(*CalculateTables(inputs)));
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
    void exactAtEveryMagnitude_data();
    void exactAtEveryMagnitude();
    void fixedCostBeyondTheDoublesDigits();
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
    // At q = 2 the average is 763.0486 / 2 = 381.5243, the marginal cost 763.0486 - 606 = 157.0486
    // and the profit 2 x 580 - 763.0486 = 396.9514.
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
    // The full calculation is needed here, because the short-run grid is handed to TableText as a
    // separate, optional argument.
    const auto record = *Calculate(inputs);
    const QStringList lines = QString::fromStdString(TableText(record->tables, &record->tables.shortrungrid))
                                  .split('\n');
    QCOMPARE(lines[0], "q\tTotal cost\tAverage cost\tAverage variable cost\tAverage fixed cost\tMarginal cost\tPrice"
                       "\tProfit");
    // Blank at 0, doubles in their shortest digits as the average cost is.
    QCOMPARE(lines[1], "0\t500.0000\t\t\t\t\t500\t-500.0000");
    QCOMPARE(lines[2], "1\t606.0000\t606\t106\t500\t106.0000\t500\t-106.0000");
    // 467.6846 / 3 and 500 / 3 do not end, so these doubles show how many digits are written; the
    // two add up to the average cost.
    QCOMPARE(lines[4], "3\t967.6846\t322.56153333333333\t155.89486666666667\t166.66666666666666\t204.6360\t500"
                       "\t532.3154");
    // Without them, the table is as before.
    QCOMPARE(QString::fromStdString(TableText(record->tables)).section('\n', 0, 0),
             "q\tTotal cost\tAverage cost\tMarginal cost\tPrice\tProfit");
}

void TestTableText::constantPriceInPlainDecimals_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("row");
    QTest::addRow("a tenth, in its shortest digits") << 0.1 << "1\t606.0000\t606\t106.0000\t0.1\t-605.9000";
    QTest::addRow("a whole price, without an exponent")
        << 100000.0 << "1\t606.0000\t606\t106.0000\t100000\t99394.0000";
    // The revenue of one unit, 0.0000001, is below four decimals, so the profit is just the cost
    // with its sign turned.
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
    const QStringList lines = QString::fromStdString(TableText(tables)).split('\n');
    for (int q = 1; q <= 300; ++q) {
        // Field 2 of a row is the average cost. Its text has to give the same double back, not
        // merely a close one, so that a pasted table loses nothing.
        const QByteArray average = lines[q + 1].split('\t')[2].toLatin1();
        QCOMPARE(std::strtod(average.constData(), nullptr), *tables.unitgrid.cell(q, 1));
    }
}

void TestTableText::exactAtEveryMagnitude_data()
{
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("cell");
    // From 2^52 ten-thousandths on, a count's double is no longer exact to
    // four decimals; the text must come from the count.
    QTest::addRow("2^52 ten-thousandths") << (qint64(1) << 52) << "450359962737.0496";
    QTest::addRow("2^52 + 1") << qint64(4503599627370497) << "450359962737.0497";
    QTest::addRow("2^53 + 1") << qint64(9007199254740993) << "900719925474.0993";
    QTest::addRow("2^60 + 3, negative") << -qint64((1LL << 60) + 3) << "-115292150460684.6979";
    QTest::addRow("largest count") << std::numeric_limits<qint64>::max() << "922337203685477.5807";
    // The magnitude of this count is one more than the largest qint64, so negating it in that type
    // before writing the digits would overflow.
    QTest::addRow("most negative count") << std::numeric_limits<qint64>::min() << "-922337203685477.5808";
}

void TestTableText::exactAtEveryMagnitude()
{
    QFETCH(qint64, count);
    QFETCH(QString, cell);
    // Two rows each, and a mask of exact series with bit 0 for series 1. In the unit grid only
    // series 2, the marginal cost, is exact; the average and the price stay empty, and their
    // columns are missing from the header below.
    CostTables tables{CostGrid(2, 1, 0b1), CostGrid(2, 3, 0b010), CostGrid(2, 1, 0b1)};
    tables.costgrid.set(0, 1, Fixed4::fromCount(count));
    tables.unitgrid.set(0, 2, Fixed4::fromCount(count));
    tables.profitgrid.set(0, 1, Fixed4::fromCount(count));
    const QStringList lines = QString::fromStdString(TableText(tables)).split('\n');
    QCOMPARE(lines[0], "q\tTotal cost\tMarginal cost\tProfit");
    QCOMPARE(lines[1], "0\t" + cell + "\t" + cell + "\t" + cell);
    QCOMPARE(lines.size(), 3); // the blank last row is not printed
}

void TestTableText::fixedCostBeyondTheDoublesDigits()
{
    // The fixed cost's count is that of its double, 922337203685476.9664;
    // the double itself would print as 922337203685477.0000.
    CalculationInputs inputs = StartingInputs();
    // The whole cost is one fixed input at this price. It lies just under the largest four-decimal
    // value, 922337203685477.5807, and with the other quantities at 0 the total stays there at q =
    // 1.
    const std::string one("1"), price("922337203685477"), zero("0");
    inputs.texts[Field::FQuantity] = one;
    inputs.texts[Field::FPrice] = price;
    inputs.texts[Field::XQuantity] = inputs.texts[Field::YQuantity] = inputs.texts[Field::ZQuantity] = zero;
    inputs.capacity = 1;
    const QStringList lines = Lines(inputs);
    QCOMPARE(lines[1], "0\t922337203685476.9664\t\t");
    // The average is a double, written in its shortest digits.
    QCOMPARE(lines[2], "1\t922337203685476.9664\t922337203685477\t0.0000");
}

QTEST_APPLESS_MAIN(TestTableText)
#include "tst_table_text.moc"
