#include "model/calculation.h"
#include "model/short_run_verdict.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace tallivo;

namespace {

// Fixed cost 100; AVC 60, 50, 56.67, 75, so the shutdown price is 50 at
// q = 2; AC 160, 100, 90, 100, so the break-even price is 90 at q = 3.
const std::vector<double> WithFixedCost{100, 160, 200, 270, 400};
// The same variable costs without a fixed cost: both prices are 50 at q = 2.
const std::vector<double> WithoutFixedCost{0, 60, 100, 170, 300};

std::vector<Fixed4> Exact(const std::vector<double>& values)
{
    std::vector<Fixed4> exact;
    for (const double value : values)
        exact.push_back(*Fixed4::fromDouble(value));
    return exact;
}

QString Verdict(const ShortRunInputs& inputs)
{
    const auto run = AnalyseShortRun(inputs);
    return run ? ShortRunVerdict(inputs, *run) : run.error().message;
}

// The profit as the table forms it under a constant price: (P x q) - TC.
QString ConstantPriceVerdict(const std::vector<Fixed4>& total, double price)
{
    std::vector<Fixed4> profit;
    for (std::size_t q = 0; q < total.size(); ++q)
        profit.push_back(*subtract(price * double(q), total[q]));
    return Verdict({total, ProfitAnalysis{profit, ConstantPrice{price}}});
}

const QString Prices = QStringLiteral("Shutdown price (lowest average variable cost): 50.0000 at q = 2. "
                                      "Break-even price (lowest average cost): 90.0000 at q = 3.");
const QString OnePrice = QStringLiteral("With no fixed cost, the shutdown price equals the break-even price: "
                                        "50.0000 at q = 2.");

} // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class TestShortRunVerdict : public QObject {
    Q_OBJECT

private slots:
    void constantPrice_data();
    void constantPrice();
    void linearDemand_data();
    void linearDemand();
    void withoutProfitAnalysis_data();
    void withoutProfitAnalysis();
    void startingValues();
};

void TestShortRunVerdict::constantPrice_data()
{
    QTest::addColumn<std::vector<double>>("total");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("verdict");
    const QString profit = QStringLiteral("is above the break-even price: the firm makes a profit.\n");
    const QString between = QStringLiteral("is between the shutdown price and the break-even price: the firm makes "
                                           "a loss smaller than its fixed cost of 100.0000, so it keeps producing "
                                           "in the short run.\n");
    const QString shutDown = QStringLiteral("is below the shutdown price: the firm shuts down (q = 0), and its loss "
                                            "is the fixed cost of 100.0000.\n");

    QTest::addRow("well above the break-even price")
        << WithFixedCost << 95.0
        << "Best quantity: q = 3, with a profit of 15.0000. The price 95.0000 " + profit + Prices;
    QTest::addRow("just above the break-even price")
        << WithFixedCost << 90.0001
        << "Best quantity: q = 3, with a profit of 0.0003. The price 90.0001 " + profit + Prices;
    QTest::addRow("at the break-even price")
        << WithFixedCost << 90.0
        << "Best quantity: q = 3, with neither profit nor loss. The price 90.0000 equals the break-even price: "
           "the firm just covers its costs.\n" + Prices;
    // Above by less than the table's four decimals: the profit rounds to 0.
    QTest::addRow("above by the next double")
        << WithFixedCost << std::nextafter(90.0, 100.0)
        << "Best quantity: q = 3, with neither profit nor loss. The price 90.0000 " + profit + Prices;
    QTest::addRow("just below the break-even price")
        << WithFixedCost << 89.9999
        << "Best quantity: q = 3, with a loss of 0.0003. The price 89.9999 " + between + Prices;
    QTest::addRow("between the two prices")
        << WithFixedCost << 70.0 << "Best quantity: q = 2, with a loss of 60.0000. The price 70.0000 " + between + Prices;
    QTest::addRow("just above the shutdown price")
        << WithFixedCost << 50.0001
        << "Best quantity: q = 2, with a loss of 99.9998. The price 50.0001 " + between + Prices;
    QTest::addRow("at the shutdown price")
        << WithFixedCost << 50.0
        << "Best quantity: q = 0, with a loss of 100.0000. The price 50.0000 equals the shutdown price: producing "
           "q = 2 loses exactly the fixed cost of 100.0000, as shutting down does.\n" + Prices;
    QTest::addRow("just below the shutdown price")
        << WithFixedCost << 49.9999
        << "Best quantity: q = 0, with a loss of 100.0000. The price 49.9999 " + shutDown + Prices;
    QTest::addRow("well below the shutdown price")
        << WithFixedCost << 30.0
        << "Best quantity: q = 0, with a loss of 100.0000. The price 30.0000 " + shutDown + Prices;

    QTest::addRow("no fixed cost, just above its one price")
        << WithoutFixedCost << 50.0001
        << "Best quantity: q = 2, with a profit of 0.0002. The price 50.0001 " + profit + OnePrice;
    QTest::addRow("no fixed cost, at its one price")
        << WithoutFixedCost << 50.0
        << "Best quantity: q = 0, with neither profit nor loss. The price 50.0000 equals the break-even price: "
           "the firm just covers its costs.\n" + OnePrice;
    QTest::addRow("no fixed cost, just below its one price")
        << WithoutFixedCost << 49.9999
        << "Best quantity: q = 0, with neither profit nor loss. The price 49.9999 is below the shutdown price: the "
           "firm shuts down (q = 0), and its loss is the fixed cost of 0.0000.\n" + OnePrice;

    QTest::addRow("grouped numbers")
        << std::vector<double>{100e6, 160e6, 200e6, 270e6, 400e6} << 95e6
        << "Best quantity: q = 3, with a profit of 15,000,000.0000. The price 95,000,000.0000 " + profit +
               "Shutdown price (lowest average variable cost): 50,000,000.0000 at q = 2. "
               "Break-even price (lowest average cost): 90,000,000.0000 at q = 3.";
}

void TestShortRunVerdict::constantPrice()
{
    QFETCH(std::vector<double>, total);
    QFETCH(double, price);
    QFETCH(QString, verdict);
    QCOMPARE(ConstantPriceVerdict(Exact(total), price), verdict);
}

void TestShortRunVerdict::linearDemand_data()
{
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("slope");
    QTest::addColumn<QString>("verdict");
    const QString keepProducing = QStringLiteral("the firm makes a loss smaller than its fixed cost of 100.0000, so it "
                                                 "keeps producing in the short run.\n");
    const QString shutDown = QStringLiteral("Best quantity: q = 0, with a loss of 100.0000. At no quantity is the "
                                            "price above the average variable cost there: the firm shuts down, and "
                                            "its loss is the fixed cost of 100.0000.\n");
    // P = i - j q; at q = 3 the average cost is 90 and the average variable
    // cost 56.67, at q = 2 they are 100 and 50.
    QTest::addRow("just above the average cost")
        << 99.0001 << 3.0
        << "Best quantity: q = 3, with a profit of 0.0003. At q = 3 the price 90.0001 is above the average cost "
           "90.0000: the firm makes a profit.\n" + Prices;
    QTest::addRow("at the average cost")
        << 99.0 << 3.0
        << "Best quantity: q = 3, with neither profit nor loss. At q = 3 the price 90.0000 equals the average cost: "
           "the firm just covers its costs.\n" + Prices;
    QTest::addRow("just below the average cost")
        << 98.9999 << 3.0
        << "Best quantity: q = 3, with a loss of 0.0003. At q = 3 the price 89.9999 is below the average cost "
           "90.0000 but above the average variable cost 56.6667: " + keepProducing + Prices;
    QTest::addRow("just above the average variable cost")
        << 50.0001 << 0.0
        << "Best quantity: q = 2, with a loss of 99.9998. At q = 2 the price 50.0001 is below the average cost "
           "100.0000 but above the average variable cost 50.0000: " + keepProducing + Prices;
    QTest::addRow("at the average variable cost") << 50.0 << 0.0 << shutDown + Prices;
    QTest::addRow("just below the average variable cost") << 49.9999 << 0.0 << shutDown + Prices;
}

void TestShortRunVerdict::linearDemand()
{
    QFETCH(double, intercept);
    QFETCH(double, slope);
    QFETCH(QString, verdict);
    const std::vector<Fixed4> total = Exact(WithFixedCost);
    const Fixed4 i = *Fixed4::fromDouble(intercept);
    const Fixed4 j = *Fixed4::fromDouble(slope);
    std::vector<Fixed4> price, profit;
    for (std::int16_t q = 0; q < std::int16_t(total.size()); ++q) {
        price.push_back(*subtract(i, *multiply(j, q)));
        profit.push_back(*subtract(*multiply(q, price.back()), total[q]));
    }
    QCOMPARE(Verdict({total, ProfitAnalysis{profit, LinearPrice{price}}}), verdict);
}

void TestShortRunVerdict::withoutProfitAnalysis_data()
{
    QTest::addColumn<std::vector<double>>("total");
    QTest::addColumn<QString>("verdict");
    QTest::addRow("the two prices") << WithFixedCost << Prices;
    QTest::addRow("no fixed cost: one line") << WithoutFixedCost << OnePrice;
    QTest::addRow("capacity 1") << std::vector<double>{500, 606}
                                << "Shutdown price (lowest average variable cost): 106.0000 at q = 1. "
                                   "Break-even price (lowest average cost): 606.0000 at q = 1.";
    QTest::addRow("a variable cost beyond the range")
        << std::vector<double>{-900e12, 0, 900e12} << "The variable cost is too large to compute (at q = 2)";
}

void TestShortRunVerdict::withoutProfitAnalysis()
{
    QFETCH(std::vector<double>, total);
    QFETCH(QString, verdict);
    QCOMPARE(Verdict({Exact(total), std::nullopt}), verdict);
}

void TestShortRunVerdict::startingValues()
{
    // The calculation's own grids, at the constant price of 500 and under the
    // demand P = 600 - 10q.
    const QString prices = "Shutdown price (lowest average variable cost): 106.0000 at q = 1. "
                           "Break-even price (lowest average cost): 298.8698 at q = 5.";
    for (const bool linear : {false, true}) {
        CalculationInputs inputs = testing::StartingInputs();
        inputs.profitMode = true;
        inputs.linear = linear;
        const CostTables tables = (*Calculate(inputs))->tables;
        std::vector<Fixed4> total, price, profit;
        for (int q = 0; q <= 20; ++q) {
            total.push_back(*tables.costgrid.exact(q, 1));
            price.push_back(*tables.unitgrid.exact(q, 3));
            profit.push_back(*tables.profitgrid.exact(q, 1));
        }
        if (linear)
            QCOMPARE(Verdict({total, ProfitAnalysis{profit, LinearPrice{price}}}),
                     "Best quantity: q = 9, with a profit of 1,659.0706. At q = 9 the price 510.0000 is above the "
                     "average cost 325.6588: the firm makes a profit.\n" + prices);
        else
            QCOMPARE(Verdict({total, ProfitAnalysis{profit, ConstantPrice{500}}}),
                     "Best quantity: q = 12, with a profit of 1,709.6264. The price 500.0000 is above the break-even "
                     "price: the firm makes a profit.\n" + prices);
    }
}

QTEST_APPLESS_MAIN(TestShortRunVerdict)
#include "tst_short_run_verdict.moc"
