/*
 * Checks the wording of the short-run verdict, both as whole texts and by rules. Total costs,
 * optionally with profits and prices, go through AnalyseShortRun, and its result goes with the
 * same inputs to ShortRunVerdict. Table rows fix the texts at, above and below the shutdown and
 * break-even prices. For prices so close to a threshold that four-decimal rounding matters, Read
 * gathers a verdict with the numbers behind it and Disagreement holds the words against them,
 * first on known rows and then over a random sweep. The locale is set before the tests run, since
 * the texts contain formatted numbers.
 */
#include "model/calculation.h"
#include "model/number_text.h"
#include "model/short_run_verdict.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QRandomGenerator>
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

// Turns readable amounts into the four-decimal values that the analysis takes. A value outside the
// range of Fixed4 would leave nothing to dereference, so the tables have to stay within it.
std::vector<Fixed4> Exact(const std::vector<double>& values)
{
    std::vector<Fixed4> exact;
    for (const double value : values)
        exact.push_back(*Fixed4::fromDouble(value));
    return exact;
}

// Gives the error message in place of a verdict when the analysis fails, so that a row can expect
// either one as plain text.
QString Verdict(const ShortRunInputs& inputs)
{
    const auto run = AnalyseShortRun(inputs);
    return run ? ShortRunVerdict(inputs, *run) : run.error().message;
}

// The profit as the table forms it under a constant price: (P x q) - TC.
QString ConstantPriceVerdict(const std::vector<Fixed4>& total, double price)
{
    // The rounding of the revenue to four decimals happens in this subtraction, and the rows near
    // a threshold depend on it: 50.00002 x 2 = 100.00004 counts as 100.0000.
    std::vector<Fixed4> profit;
    for (std::size_t q = 0; q < total.size(); ++q)
        profit.push_back(*subtract(price * double(q), total[q]));
    return Verdict({total, ProfitAnalysis{profit, ConstantPrice{price}}});
}

// The closing line shared by the rows with a fixed cost of 100: (200 - 100) / 2 = 50 and 270 / 3 =
// 90.
const QString Prices = QStringLiteral("Shutdown price (lowest average variable cost): 50.0000 at q = 2. "
                                      "Break-even price (lowest average cost): 90.0000 at q = 3.");
// Without a fixed cost the average variable cost and the average cost are the same series, so the
// verdict names one price instead of two.
const QString OnePrice = QStringLiteral("With no fixed cost, the shutdown price equals the break-even price: "
                                        "50.0000 at q = 2.");

} // namespace

Q_DECLARE_METATYPE(std::vector<double>)

class TestShortRunVerdict : public QObject {
    Q_OBJECT

private slots:
    // The texts are checked as C writes them; the window tests check them in other locales.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void constantPrice_data();
    void constantPrice();
    void linearDemand_data();
    void linearDemand();
    void linearDemandWithANegativeFixedCost();
    void withoutProfitAnalysis_data();
    void withoutProfitAnalysis();
    void startingValues();
    void wordsFollowTheBestQuantity_data();
    void wordsFollowTheBestQuantity();
    void wordsAndNumbersAgreeNearTheThresholds();
};

void TestShortRunVerdict::constantPrice_data()
{
    QTest::addColumn<std::vector<double>>("total");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("verdict");
    // The endings are shared because the wording depends on where the price lies, not on the row's
    // numbers. The rows then lower the price step by step from 95 to 30.
    const QString profit = QStringLiteral("is above the break-even price: the firm makes a profit.\n");
    const QString between = QStringLiteral("is between the shutdown price and the break-even price: the firm makes "
                                           "a loss smaller than its fixed cost of 100.0000, so it keeps producing "
                                           "in the short run.\n");
    const QString shutDown = QStringLiteral("is below the shutdown price: the firm shuts down (q = 0), and its loss "
                                            "is the fixed cost of 100.0000.\n");

    // 95 x 3 - 270 = 15. The neighbours earn less: 190 - 200 = -10 at q = 2 and 380 - 400 = -20 at
    // q = 4.
    QTest::addRow("well above the break-even price")
        << WithFixedCost << 95.0
        << "Best quantity: q = 3, with a profit of 15.0000. The price 95.0000 " + profit + Prices;
    QTest::addRow("just above the break-even price")
        << WithFixedCost << 90.0001
        << "Best quantity: q = 3, with a profit of 0.0003. The price 90.0001 " + profit + Prices;
    // 90 x 3 - 270 = 0, while every other quantity loses: 70, 20 and 40 at q = 1, 2 and 4, and the
    // fixed cost of 100 at q = 0.
    QTest::addRow("at the break-even price")
        << WithFixedCost << 90.0
        << "Best quantity: q = 3, with neither profit nor loss. The price 90.0000 equals the break-even price: "
           "the firm just covers its costs.\n" + Prices;
    // Above by less than the table's four decimals: the profit rounds to 0,
    // and the verdict says so rather than that the firm makes a profit.
    QTest::addRow("above by the next double")
        << WithFixedCost << std::nextafter(90.0, 100.0)
        << "Best quantity: q = 3, with neither profit nor loss. The price 90.00000000000001 is within the table's "
           "rounding of the break-even price 90.0000: at q = 3 the revenue, rounded to four decimals, equals the "
           "total cost, so the firm just covers its costs.\n" + Prices;
    // 89.9999 x 3 = 269.9997, so the loss is 0.0003. It is far below the fixed cost of 100, so the
    // firm keeps producing.
    QTest::addRow("just below the break-even price")
        << WithFixedCost << 89.9999
        << "Best quantity: q = 3, with a loss of 0.0003. The price 89.9999 " + between + Prices;
    // A tie: 140 - 200 and 210 - 270 are both -60. The lower quantity is named, so the best is q =
    // 2 although the break-even price belongs to q = 3.
    QTest::addRow("between the two prices")
        << WithFixedCost << 70.0 << "Best quantity: q = 2, with a loss of 60.0000. The price 70.0000 " + between + Prices;
    QTest::addRow("just above the shutdown price")
        << WithFixedCost << 50.0001
        << "Best quantity: q = 2, with a loss of 99.9998. The price 50.0001 " + between + Prices;
    // Producing q = 2 gives 100 - 200 = -100, the same as producing nothing. The tie goes to q =
    // 0, but the text still has to name q = 2 as equally good.
    QTest::addRow("at the shutdown price")
        << WithFixedCost << 50.0
        << "Best quantity: q = 0, with a loss of 100.0000. The price 50.0000 equals the shutdown price: producing "
           "q = 2 loses exactly the fixed cost of 100.0000, as shutting down does.\n" + Prices;
    // 49.9999 x 2 - 200 = -100.0002, just worse than shutting down, so there is no tie left to
    // mention.
    QTest::addRow("just below the shutdown price")
        << WithFixedCost << 49.9999
        << "Best quantity: q = 0, with a loss of 100.0000. The price 49.9999 " + shutDown + Prices;
    QTest::addRow("well below the shutdown price")
        << WithFixedCost << 30.0
        << "Best quantity: q = 0, with a loss of 100.0000. The price 30.0000 " + shutDown + Prices;

    QTest::addRow("no fixed cost, just above its one price")
        << WithoutFixedCost << 50.0001
        << "Best quantity: q = 2, with a profit of 0.0002. The price 50.0001 " + profit + OnePrice;
    // q = 2 earns 100 - 100 = 0, as q = 0 does. The best quantity is 0 by the tie rule, yet the
    // text speaks of covering the costs and not of shutting down.
    QTest::addRow("no fixed cost, at its one price")
        << WithoutFixedCost << 50.0
        << "Best quantity: q = 0, with neither profit nor loss. The price 50.0000 equals the break-even price: "
           "the firm just covers its costs.\n" + OnePrice;
    // Here q = 2 would lose 0.0002, so q = 0 is best alone and the firm shuts down. With no fixed
    // cost there is no loss to name.
    QTest::addRow("no fixed cost, just below its one price")
        << WithoutFixedCost << 49.9999
        << "Best quantity: q = 0, with neither profit nor loss. The price 49.9999 is below the shutdown price: the "
           "firm shuts down (q = 0), and as it has no fixed cost, it makes neither profit nor loss.\n" + OnePrice;

    // The first row's costs and price times a million: the same decision, with separators in every
    // amount.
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
    QTest::addColumn<std::vector<double>>("total");
    QTest::addColumn<double>("intercept");
    QTest::addColumn<double>("slope");
    QTest::addColumn<QString>("verdict");
    const QString keepProducing = QStringLiteral("the firm makes a loss smaller than its fixed cost of 100.0000, so it "
                                                 "keeps producing in the short run.\n");
    // Under a demand curve the price differs by quantity, so the text compares price and average
    // variable cost quantity by quantity and names no single price.
    const QString shutDown = QStringLiteral("Best quantity: q = 0, with a loss of 100.0000. At no quantity is the "
                                            "price above the average variable cost there: the firm shuts down, and "
                                            "its loss is the fixed cost of 100.0000.\n");
    // P = i - j q; at q = 3 the average cost is 90 and the average variable
    // cost 56.67, at q = 2 they are 100 and 50.
    QTest::addRow("just above the average cost")
        << WithFixedCost << 99.0001 << 3.0
        << "Best quantity: q = 3, with a profit of 0.0003. At q = 3 the price 90.0001 is above the average cost "
           "90.0000: the firm makes a profit.\n" + Prices;
    // The price at q = 3 is 99 - 3 x 3 = 90, equal to the average cost there. At q = 2 the price
    // is 93 and the firm would lose 200 - 186 = 14.
    QTest::addRow("at the average cost")
        << WithFixedCost << 99.0 << 3.0
        << "Best quantity: q = 3, with neither profit nor loss. At q = 3 the price 90.0000 equals the average cost: "
           "the firm just covers its costs.\n" + Prices;
    // The comparison uses the averages at the best quantity, not the lowest ones: 170 / 3 =
    // 56.6667 at q = 3, although the shutdown price is 50.
    QTest::addRow("just below the average cost")
        << WithFixedCost << 98.9999 << 3.0
        << "Best quantity: q = 3, with a loss of 0.0003. At q = 3 the price 89.9999 is below the average cost "
           "90.0000 but above the average variable cost 56.6667: " + keepProducing + Prices;
    // With a slope of 0 the price is the same at every quantity. The price and the average
    // variable cost differ only in the fourth decimal, so 50.0001 and 50.0000 have to be told
    // apart.
    QTest::addRow("just above the average variable cost")
        << WithFixedCost << 50.0001 << 0.0
        << "Best quantity: q = 2, with a loss of 99.9998. At q = 2 the price 50.0001 is below the average cost "
           "100.0000 but above the average variable cost 50.0000: " + keepProducing + Prices;
    // q = 2 ties with q = 0 at a loss of 100. As the price is equal to the average variable cost
    // and not above it, the text is the one for shutting down.
    QTest::addRow("at the average variable cost") << WithFixedCost << 50.0 << 0.0 << shutDown + Prices;
    QTest::addRow("just below the average variable cost") << WithFixedCost << 49.9999 << 0.0 << shutDown + Prices;
    QTest::addRow("no fixed cost, below the average variable cost")
        << WithoutFixedCost << 49.9999 << 0.0
        << "Best quantity: q = 0, with neither profit nor loss. At no quantity is the price above the average "
           "variable cost there: the firm shuts down, and as it has no fixed cost, it makes neither profit nor "
           "loss.\n" + OnePrice;
}

void TestShortRunVerdict::linearDemand()
{
    QFETCH(std::vector<double>, total);
    QFETCH(double, intercept);
    QFETCH(double, slope);
    QFETCH(QString, verdict);
    const std::vector<Fixed4> exact = Exact(total);
    // Intercept and slope are made Fixed4 first, so the prices are exact to four decimals and no
    // rounding of a double enters them.
    const Fixed4 i = *Fixed4::fromDouble(intercept);
    const Fixed4 j = *Fixed4::fromDouble(slope);
    std::vector<Fixed4> price, profit;
    // The quantity is 16 bits wide because it is passed to multiply. The loop begins at q = 0, so
    // that prices, profits and totals share one index.
    for (std::int16_t q = 0; q < std::int16_t(exact.size()); ++q) {
        // With the first row's values, 99.0001 - 3 x 3 = 90.0001 at q = 3, and the next step gives
        // 270.0003 - 270 = 0.0003.
        price.push_back(*subtract(i, *multiply(j, q)));
        profit.push_back(*subtract(*multiply(q, price.back()), exact[q]));
    }
    QCOMPARE(Verdict({exact, ProfitAnalysis{profit, LinearPrice{price}}}), verdict);
}

void TestShortRunVerdict::linearDemandWithANegativeFixedCost()
{
    // A price of 30 at every quantity, below every average variable cost:
    // producing nothing earns the 100 that the fixed cost of -100 gives.
    const std::vector<Fixed4> total = Exact({-100, -40, 0, 70, 200});
    std::vector<Fixed4> price, profit;
    for (std::int16_t q = 0; q < std::int16_t(total.size()); ++q) {
        price.push_back(*Fixed4::fromDouble(30));
        profit.push_back(*subtract(*multiply(q, price.back()), total[q]));
    }
    // The profits are 100, 70, 60, 20 and -80 for q = 0 to 4, so q = 0 is best. Only the decision
    // is checked here: the line with the two prices may follow it.
    QVERIFY(Verdict({total, ProfitAnalysis{profit, LinearPrice{price}}})
                .startsWith("Best quantity: q = 0, with a profit of 100.0000. At no quantity is the price above the "
                            "average variable cost there: the firm shuts down, and as its fixed cost is negative, "
                            "that leaves it a profit of 100.0000.\n"));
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
    // The subtraction for q = 2 gives 1800e12, beyond the 922e12 that Fixed4 can hold; the 900e12
    // for q = 1 still fits. The message takes the verdict's place.
    QTest::addRow("a variable cost beyond the range")
        << std::vector<double>{-900e12, 0, 900e12} << "The variable cost is too large to compute (at q = 2)";
}

void TestShortRunVerdict::withoutProfitAnalysis()
{
    QFETCH(std::vector<double>, total);
    QFETCH(QString, verdict);
    // Without profits there is no best quantity to speak of, so the text consists of the two
    // prices alone.
    QCOMPARE(Verdict({Exact(total), std::nullopt}), verdict);
}

void TestShortRunVerdict::startingValues()
{
    // The calculation's own grids, at the constant price of 500 and under the
    // demand P = 600 - 10q.
    const QString prices = "Shutdown price (lowest average variable cost): 106.0000 at q = 1. "
                           "Break-even price (lowest average cost): 298.8698 at q = 5.";
    // The same costs under both kinds of price: the decision changes, but the closing line must
    // not, since it depends on the costs alone.
    for (const bool linear : {false, true}) {
        CalculationInputs inputs = testing::StartingInputs();
        inputs.profitMode = true;
        inputs.linear = linear;
        const CostTables tables = (*Calculate(inputs))->tables;
        std::vector<Fixed4> total, price, profit;
        for (int q = 0; q <= 20; ++q) {
            total.push_back(*tables.costgrid.exact(q, 1));
            // Column 3 of the unit grid holds the price at each quantity. It is read in both
            // modes, but the analysis gets it only under linear demand, where 600 - 10 x 9 = 510
            // at q = 9.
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

namespace {

// Fixed cost -100: producing nothing earns 100.
const std::vector<double> WithNegativeFixedCost{-100, -40, 0, 70, 200};

// Builds the sentence for a price that is not equal to a threshold but whose rounded revenue is
// equal to the cost. Each arg call fills the lowest placeholders still open, so the arguments have
// to come in the order of the numbers: three texts, then the quantity, then the consequence.
QString Within(const char* threshold, const char* price, const char* at, int q, const char* consequence)
{
    return QStringLiteral("The price %1 is within the table's rounding of the %2 price %3: at q = %4 the revenue, "
                          "rounded to four decimals, %5")
        .arg(QLatin1String(price), QLatin1String(threshold), QLatin1String(at))
        .arg(q)
        .arg(QLatin1String(consequence));
}

// What the verdict says of the firm, against what the table says: the best
// quantity, its profit, and a higher quantity that earns as much.
struct Reading {
    QString verdict;
    ShortRun run;
    // Empty when the best quantity is best alone. At a price of 50 with a fixed cost of 100, the
    // best quantity is 0 and this is 2.
    std::optional<int> tie;
};

// Forms the profits as the table does and runs the analysis and the verdict on them. The results
// are dereferenced unchecked, so totals and price have to stay within the range of Fixed4.
Reading Read(const std::vector<Fixed4>& total, double price)
{
    std::vector<Fixed4> profit;
    for (std::size_t q = 0; q < total.size(); ++q)
        profit.push_back(*subtract(price * double(q), total[q]));
    const ShortRunInputs inputs{total, ProfitAnalysis{profit, ConstantPrice{price}}};
    ShortRun run = *AnalyseShortRun(inputs);
    std::optional<int> tie;
    // Looking upwards is enough: the best quantity is the lowest of those that tie, so an equal
    // profit can only come after it. The loop stops at the first one found.
    for (std::size_t q = std::size_t(run.best->q) + 1; q < profit.size() && !tie; ++q)
        if (profit[q] == run.best->profit)
            tie = int(q);
    // Braces evaluate their parts from left to right, so the verdict is formed from the run before
    // the run is moved away. Swapping the two would read a moved-from value.
    return {ShortRunVerdict(inputs, run), std::move(run), tie};
}

// Empty when the verdict agrees with the table's best quantity and profit,
// and each of its comparisons of the price with the two prices is exactly
// true; else what is wrong.
QString Disagreement(const Reading& r, double price)
{
    // Present because Read always passes profits; an analysis without them has no best quantity.
    const ProfitPoint best = *r.run.best;
    const Fixed4 fixedCost = r.run.costs.fixedCost;
    // The decision's line; the next one names the two prices.
    const QString v = r.verdict.section(QLatin1Char('\n'), 0, 0);
    // The words carry the direction, so a loss is printed without its sign: mid(1) turns -60.0000
    // into 60.0000.
    const QString amount = best.profit > Fixed4()   ? "a profit of " + GroupedFixed4(best.profit)
                         : best.profit == Fixed4() ? QStringLiteral("neither profit nor loss")
                                                   : "a loss of " + GroupedFixed4(best.profit).mid(1);
    if (!v.startsWith(QStringLiteral("Best quantity: q = %1, with %2.").arg(GroupedInteger(best.q), amount)))
        return "the best quantity or its profit";
    // Searches the decision's line alone, so that the names of the two prices in the closing line
    // cannot match by accident.
    const auto says = [&](const char* words) { return v.contains(QLatin1String(words)); };
    // The decision after the best quantity's sentence names a loss only where
    // the best quantity makes one.
    const QString decision = v.section(QLatin1String(". "), 1);
    // Cutting at a full stop followed by a space leaves decimals such as 60.0000 whole. The phrase
    // "neither profit nor loss" contains neither of the two texts searched for, so it passes.
    if ((decision.contains(QLatin1String("a loss")) || decision.contains(QLatin1String("its loss")))
        && best.profit >= Fixed4())
        return "a loss where there is none";
    // This check and the next ones work in both directions: the words have to be there when the
    // numbers call for them and be absent otherwise. A profit at q = 0, from a negative fixed
    // cost, is not one that the firm makes by producing.
    if (says("makes a profit") != (best.q > 0 && best.profit > Fixed4()))
        return "a profit";
    // A profit of zero at q = 0 counts as covering the costs only when some quantity ties with it.
    // Without a fixed cost that is so at a price of 50 but not at 49.9999.
    if (says("just covers its costs") != (best.profit == Fixed4() && (best.q > 0 || r.tie)))
        return "covering the costs";
    if (says("keeps producing") != (best.q > 0 && best.profit < Fixed4()))
        return "producing at a loss";
    // With a tie the firm is indifferent, so the text must not claim that it shuts down.
    if (says("shuts down") != (best.q == 0 && !r.tie))
        return "shutting down";
    // Without a fixed cost a tie at q = 0 means a profit of zero, which the text describes as
    // covering the costs instead.
    if (says("as shutting down does") != (best.q == 0 && r.tie && fixedCost != Fixed4()))
        return "indifference at the shutdown price";
    // The space after the number keeps q = 2 from being found inside q = 20.
    if (r.tie && best.q == 0 && !v.contains(QStringLiteral("q = %1 ").arg(GroupedInteger(*r.tie))))
        return "the quantity that earns as much as shutting down";
    // Compared through the exact totals, not the rounded averages, so a price that differs from
    // the threshold by a single double is still told apart from it.
    const auto toBreakEven = CompareWithAverage(price, r.run.breakEven.total, r.run.breakEven.q);
    const auto toShutdown = CompareWithAverage(price, r.run.shutdown.total, r.run.shutdown.q);
    // From here on the checks go one way: a comparison that the text makes has to be true, but a
    // true one may be missing, as the text can speak of rounding instead.
    if (says("is above the break-even price") && toBreakEven <= 0)
        return "above the break-even price";
    if (says("equals the break-even price") && toBreakEven != 0)
        return "at the break-even price";
    // Both ends are excluded, because a price equal to a threshold has its own wording.
    if (says("is between") && !(toShutdown > 0 && toBreakEven < 0))
        return "between the prices";
    if (says("is below the shutdown price") && toShutdown >= 0)
        return "below the shutdown price";
    if (says("equals the shutdown price") && toShutdown != 0)
        return "at the shutdown price";
    // Rounding moves the revenue by at most 0.00005, and the price by that divided by q, so 0.0001
    // leaves room. A price exactly at the threshold must not be explained by rounding.
    if (says("rounding of the break-even price")
        && (toBreakEven == 0 || std::fabs(price - r.run.breakEven.average) > 0.0001))
        return "near the break-even price";
    if (says("rounding of the shutdown price")
        && (toShutdown == 0 || std::fabs(price - r.run.shutdown.average) > 0.0001))
        return "near the shutdown price";
    return QString();
}

} // namespace

void TestShortRunVerdict::wordsFollowTheBestQuantity_data()
{
    QTest::addColumn<std::vector<double>>("total");
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("decision");
    // The break-even price is 90 at q = 3, the shutdown price 50 at q = 2.
    QTest::addRow("break-even price + 0.00001: the revenue rounds to the cost")
        << WithFixedCost << 90.00001
        << "Best quantity: q = 3, with neither profit nor loss. "
               + Within("break-even", "90.00001", "90.0000", 3, "equals the total cost, so the firm just covers its "
                                                                "costs.");
    // 89.99999 x 3 = 269.99997, which rounds to 270.0000. The price is below the threshold, but
    // the table shows no loss.
    QTest::addRow("break-even price - 0.00001: the revenue rounds up to the cost")
        << WithFixedCost << 89.99999
        << "Best quantity: q = 3, with neither profit nor loss. "
               + Within("break-even", "89.99999", "90.0000", 3, "equals the total cost, so the firm just covers its "
                                                                "costs.");
    // 90.00002 x 3 = 270.00006 rounds to 270.0001, so the table does show a profit and the
    // ordinary wording applies, even though the price itself prints as 90.0000.
    QTest::addRow("break-even price + 0.00002: a profit of 0.0001")
        << WithFixedCost << 90.00002
        << "Best quantity: q = 3, with a profit of 0.0001. The price 90.0000 is above the break-even price: the firm "
           "makes a profit.";
    // 50.00002 x 2 = 100.00004 rounds to 100.0000, so q = 2 loses 100 as q = 0 does, and the tie
    // goes to q = 0 although the price is above the threshold.
    QTest::addRow("shutdown price + 0.00002: q = 2 loses the fixed cost too")
        << WithFixedCost << 50.00002
        << "Best quantity: q = 0, with a loss of 100.0000. "
               + Within("shutdown", "50.00002", "50.0000", 2, "equals the variable cost, so producing loses exactly "
                                                              "the fixed cost of 100.0000, as shutting down does, and "
                                                              "the firm is indifferent.");
    QTest::addRow("shutdown price - 0.00002")
        << WithFixedCost << 49.99998
        << "Best quantity: q = 0, with a loss of 100.0000. "
               + Within("shutdown", "49.99998", "50.0000", 2, "equals the variable cost, so producing loses exactly "
                                                              "the fixed cost of 100.0000, as shutting down does, and "
                                                              "the firm is indifferent.");
    // One step further, 50.00003 x 2 = 100.00006 rounds to 100.0001. The loss of 99.9999 now beats
    // shutting down.
    QTest::addRow("shutdown price + 0.00003: a loss smaller than the fixed cost")
        << WithFixedCost << 50.00003
        << "Best quantity: q = 2, with a loss of 99.9999. The price 50.0000 is between the shutdown price and the "
           "break-even price: the firm makes a loss smaller than its fixed cost of 100.0000, so it keeps producing "
           "in the short run.";
    QTest::addRow("no fixed cost, its one price + 0.00001")
        << WithoutFixedCost << 50.00001
        << "Best quantity: q = 0, with neither profit nor loss. "
               + Within("break-even", "50.00001", "50.0000", 2, "equals the total cost, so the firm just covers its "
                                                                "costs.");
    // With a negative fixed cost the lowest average cost is -40 at q = 1, below the shutdown price
    // of 50. A price of 30 is therefore above the one threshold and below the other, and the
    // decision has to follow the shutdown price.
    QTest::addRow("a negative fixed cost, below the shutdown price")
        << WithNegativeFixedCost << 30.0
        << "Best quantity: q = 0, with a profit of 100.0000. The price 30.0000 is below the shutdown price: the firm "
           "shuts down (q = 0), and as its fixed cost is negative, that leaves it a profit of 100.0000.";
    // q = 2 earns 50 x 2 - 0 = 100, as much as producing nothing. The text speaks of the same
    // profit, since there is no loss to compare.
    QTest::addRow("a negative fixed cost, at the shutdown price")
        << WithNegativeFixedCost << 50.0
        << "Best quantity: q = 0, with a profit of 100.0000. The price 50.0000 is at the shutdown price: producing "
           "q = 2 earns the same profit of 100.0000 as shutting down does, and the firm is indifferent.";
    // 60 x 2 - 0 = 120 at q = 2, ahead of 100 at q = 0 and q = 1 and of 180 - 70 = 110 at q = 3.
    QTest::addRow("a negative fixed cost, above both prices")
        << WithNegativeFixedCost << 60.0
        << "Best quantity: q = 2, with a profit of 120.0000. The price 60.0000 is above the break-even price: the "
           "firm makes a profit.";
}

void TestShortRunVerdict::wordsFollowTheBestQuantity()
{
    QFETCH(std::vector<double>, total);
    QFETCH(double, price);
    QFETCH(QString, decision);
    const Reading reading = Read(Exact(total), price);
    QCOMPARE(reading.verdict.section(QLatin1Char('\n'), 0, 0), decision);
    // Holding the rules against texts that are known in full also tests the rules themselves,
    // before the sweep below relies on them alone.
    QCOMPARE(Disagreement(reading, price), QString());
}

void TestShortRunVerdict::wordsAndNumbersAgreeNearTheThresholds()
{
    // Prices within a few ten-thousandths of each threshold, in steps finer
    // than the table's four decimals, for firms with a fixed cost, without
    // one, with a negative one, and the starting values' own grid.
    CalculationInputs inputs = testing::StartingInputs();
    inputs.profitMode = true;
    const CostTables tables = (*Calculate(inputs))->tables;
    std::vector<Fixed4> starting;
    for (int q = 0; q <= 20; ++q)
        starting.push_back(*tables.costgrid.exact(q, 1));
    const std::vector<std::vector<Fixed4>> firms{Exact(WithFixedCost), Exact(WithoutFixedCost),
                                                 Exact(WithNegativeFixedCost), starting};
    // A fixed seed gives the same prices on every run, so a failure can be repeated.
    QRandomGenerator random(50000);
    int rounded = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::vector<Fixed4>& total = firms[std::size_t(i) % firms.size()];
        // Analysed without profits at first, because the price is chosen around the thresholds
        // that this run finds.
        const ShortRun run = *AnalyseShortRun({total, std::nullopt});
        const double threshold = random.bounded(2) ? run.shutdown.average : run.breakEven.average;
        // Whole steps of 0.00001 now and then, which the fields give.
        const double offset = random.bounded(0.0006) - 0.0003;
        // Odd rounds keep the full double, even ones round it to five decimals: 90.000013 becomes
        // 90.00001.
        const double price = i % 2 ? threshold + offset : std::round((threshold + offset) * 1e5) / 1e5;
        const Reading reading = Read(total, price);
        // Adds 1 for each verdict with the rounding wording. Without this count the sweep could
        // pass while never reaching the case it is meant for.
        rounded += reading.verdict.contains(QLatin1String("within the table's rounding"));
        const QString wrong = Disagreement(reading, price);
        // Seventeen digits identify a double exactly, so the price in the message can be typed in
        // again to repeat the failure.
        QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("%1 at the price %2: %3")
                                                 .arg(wrong, QString::number(price, 'g', 17), reading.verdict)));
    }
    // The sweep reaches the prices the table rounds to a threshold.
    QVERIFY(rounded > 1000);
    // The starting values at the price 106.00004: the table's q = 1 loses
    // exactly the fixed cost, so the firm is indifferent at the shutdown price.
    QVERIFY(Read(starting, 106.00004).verdict.startsWith(
        "Best quantity: q = 0, with a loss of 500.0000. "
        + Within("shutdown", "106.00004", "106.0000", 1, "equals the variable cost, so producing loses exactly the "
                                                         "fixed cost of 500.0000, as shutting down does, and the "
                                                         "firm is indifferent.")));
}

QTEST_APPLESS_MAIN(TestShortRunVerdict)
#include "tst_short_run_verdict.moc"
