/*
 * Checks the cost, unit and profit grids along both routes that lead to them: CalculateTables,
 * which starts from the window's inputs, and ReadCostParameters followed by BuildCostTables, which
 * passes through a numeric record. Tests begin with the starting inputs or record, change a few
 * fields and compare cells, or the message and field of the failure. Others hold the rules between
 * cells, such as marginal costs adding up to the change in total cost. The last test leaves the
 * calculation aside and fills a CostGrid directly to check its extremes.
 */
#include "model/calculation_inputs.h"
#include "model_printing.h"
#include "parameter_rows.h"
#include "starting_values.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <random>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Every field read, the price 500, and the flags off for each test to set.
CostParameters StartingParameters()
{
    // The flags are on during the read because i and j are wanted only for linear demand with
    // profit or marginal revenue; with them off, the record could lack both.
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    auto parameters = ReadCostParameters(inputs);
    Q_ASSERT(parameters);
    // Linear demand makes no use of the constant price, so the read above cannot be relied on for
    // P and it is set by hand.
    parameters->P = 500;
    parameters->profitMode = parameters->linear = parameters->showMR = false;
    return *parameters;
}

// The two pricings that the table of starting values covers. The second turns on both linear
// demand and the marginal revenue series.
enum class Pricing { Constant, LinearWithMR };

// For parameters that must succeed. A failure here ends the whole test program with its message,
// so the tests that expect a failure call BuildCostTables or CalculateTables themselves.
CostTables Build(const CostParameters& parameters)
{
    auto tables = BuildCostTables(parameters);
    if (!tables)
        qFatal("unexpected failure: %s", qPrintable(tables.error().message));
    return std::move(*tables);
}

// Profit is on for both pricings, since without it the price series and the profit grid are blank
// and there would be nothing to compare.
CostTables StartingTables(Pricing pricing)
{
    CostParameters parameters = StartingParameters();
    parameters.profitMode = true;
    parameters.linear = pricing == Pricing::LinearWithMR;
    parameters.showMR = pricing == Pricing::LinearWithMR;
    return Build(parameters);
}

} // namespace

// Qt Test carries the values of a data column by their meta type, so each type of its own used in
// addColumn and QFETCH has to be declared first.
Q_DECLARE_METATYPE(Pricing)
Q_DECLARE_METATYPE(std::optional<tallivo::Field>)
Q_DECLARE_METATYPE(std::function<void(tallivo::CostParameters&)>)

using Change = std::function<void(CostParameters&)>;
using InputChange = std::function<void(CalculationInputs&)>;
Q_DECLARE_METATYPE(InputChange)
using Attempt = std::function<std::expected<CostTables, CostFailure>()>;
// A data row stores the whole call rather than its arguments, which lets one table mix failures
// from CalculateTables with failures from BuildCostTables.
Q_DECLARE_METATYPE(Attempt)

class TestCostTables : public QObject {
    Q_OBJECT

private slots:
    void startingValues_data();
    void startingValues();
    void gridShape_data();
    void gridShape();
    void blanksWithoutProfit();
    void marginalRevenueWithoutProfit();
    void readsParametersFromTexts();
    void slopeRoundedToZeroKeepsThePriceAtI();
    void marginalCostStartsFromTotalAtZero();
    void marginalCostsAddUpToTotal_data();
    void marginalCostsAddUpToTotal();
    void everyFailureMessage_data();
    void everyFailureMessage();
    void quotesAreCutOnWholeCharacters();
    void unusedInputsDoNotStopTheCalculation_data();
    void unusedInputsDoNotStopTheCalculation();
    void failureNamesTheFieldAtFault_data();
    void failureNamesTheFieldAtFault();
    void calculateGivesWhatTheRecordGives();
    void extremesOfAnExactSeries_data();
    void extremesOfAnExactSeries();
};

void TestCostTables::startingValues_data()
{
    QTest::addColumn<Pricing>("pricing");
    QTest::addColumn<int>("grid"); // 0 costgrid, 1 unitgrid, 2 profitgrid
    QTest::addColumn<int>("series");
    QTest::addColumn<int>("row");
    QTest::addColumn<std::optional<double>>("expected");

    // What one quantity should give under both pricings. A blank optional stands for a cell that
    // must be empty, which is not the same as a cell holding 0.
    struct Line {
        int q;
        std::optional<double> total, average, marginal, profitConstant, priceLinear, marginalRevenue, profitLinear;
    };
    const std::optional<double> blank;
    // At q = 2 the average is 763.0486 / 2 = 381.5243, the marginal cost 763.0486 - 606 = 157.0486
    // and the profit at the constant price 2 * 500 - 763.0486 = 236.9514. The linear price is 600
    // - 10 * 2 = 580, which gives a profit of 1160 - 763.0486 = 396.9514. Marginal revenue is the
    // step in revenue from q = 1, 1160 - 590 = 570. Average and marginal cost are blank at 0,
    // where there is no quantity to divide by and no earlier total.
    const Line lines[] = {
        {0, 500, blank, blank, -500, 600, 610, -500},
        {1, 606, 606, 106, -106, 590, 590, -16},
        {2, 763.0486, 381.5243, 157.0486, 236.9514, 580, 570, 396.9514},
        {3, 967.6846, 322.561533, 204.636, 532.3154, 570, 550, 742.3154},
        {10, 3359.2052, 335.92052, 428.2758, 1640.7948, 500, 410, 1640.7948},
        {20, 8901.5241, 445.076205, 647.9577, 1098.4759, 400, 210, -901.5241},
        {21, blank, blank, blank, blank, blank, blank, blank},
    };
    // Each line becomes nine data rows. The total cost is checked under both pricings, because the
    // choice of price must not alter it.
    for (const Line& l : lines) {
        const int q = l.q;
        QTest::addRow("q=%d total cost", q) << Pricing::Constant << 0 << 1 << q << l.total;
        QTest::addRow("q=%d average", q) << Pricing::Constant << 1 << 1 << q << l.average;
        QTest::addRow("q=%d marginal cost", q) << Pricing::Constant << 1 << 2 << q << l.marginal;
        // A quantity with a total also has the price 500, q = 0 included; row 21 has neither.
        QTest::addRow("q=%d constant price", q) << Pricing::Constant << 1 << 3 << q << (l.total ? std::optional<double>(500) : blank);
        QTest::addRow("q=%d profit at constant price", q) << Pricing::Constant << 2 << 1 << q << l.profitConstant;
        QTest::addRow("q=%d linear price", q) << Pricing::LinearWithMR << 1 << 3 << q << l.priceLinear;
        QTest::addRow("q=%d marginal revenue", q) << Pricing::LinearWithMR << 1 << 4 << q << l.marginalRevenue;
        QTest::addRow("q=%d profit, linear", q) << Pricing::LinearWithMR << 2 << 1 << q << l.profitLinear;
        QTest::addRow("q=%d total cost, linear", q) << Pricing::LinearWithMR << 0 << 1 << q << l.total;
    }
}

void TestCostTables::startingValues()
{
    QFETCH(Pricing, pricing);
    QFETCH(int, grid);
    QFETCH(int, series);
    QFETCH(int, row);
    QFETCH(std::optional<double>, expected);

    const CostTables tables = StartingTables(pricing);
    // The order must match the numbers 0, 1 and 2 of the grid column.
    const CostGrid* grids[] = {&tables.costgrid, &tables.unitgrid, &tables.profitgrid};
    std::optional<double> actual = grids[grid]->cell(row, series);
    // Every value holds exactly, but for the average at q = 3, a third, which
    // is compared to six decimals.
    if (grid == 1 && series == 1 && row == 3 && actual)
        actual = std::round(*actual * 1e6) / 1e6;
    // Two optionals are compared with ==, without the tolerance that QCOMPARE allows between plain
    // doubles.
    QCOMPARE(actual, expected);
}

void TestCostTables::gridShape_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("linear");
    QTest::addColumn<bool>("showMR");
    QTest::addColumn<int>("unitSeries");

    QTest::addRow("Q=1") << 1 << false << false << 3;
    // Marginal revenue needs the demand curve, so with a constant price the flag adds no fourth
    // series.
    QTest::addRow("constant price with MR checked") << 20 << false << true << 3;
    QTest::addRow("linear without MR") << 20 << true << false << 3;
    QTest::addRow("linear with MR") << 20 << true << true << 4;
    QTest::addRow("Q=32766") << 32766 << true << true << 4;
    // The largest quantity an int16_t can hold. Its blank row is number 32768, past that type, so
    // rows must be counted in a wider one.
    QTest::addRow("Q=32767") << 32767 << true << true << 4;
}

void TestCostTables::gridShape()
{
    QFETCH(int, capacity);
    QFETCH(bool, linear);
    QFETCH(bool, showMR);
    QFETCH(int, unitSeries);

    CostParameters parameters = StartingParameters();
    parameters.Q = static_cast<std::int16_t>(capacity);
    parameters.profitMode = true;
    parameters.linear = linear;
    parameters.showMR = showMR;
    const CostTables tables = Build(parameters);

    for (const CostGrid* grid : {&tables.costgrid, &tables.unitgrid, &tables.profitgrid}) {
        // Rows 0 to capacity, then one blank row. The checks below pin both sides of that edge:
        // the last quantity has a value in series 1 and the row after it has none in any series.
        QCOMPARE(grid->rowCount(), capacity + 2);
        QVERIFY(grid->cell(capacity, 1).has_value());
        for (int series = 1; series <= grid->seriesCount(); ++series)
            QCOMPARE(grid->cell(capacity + 1, series), std::optional<double>());
    }
    QCOMPARE(tables.costgrid.seriesCount(), 1);
    QCOMPARE(tables.unitgrid.seriesCount(), unitSeries);
    QCOMPARE(tables.profitgrid.seriesCount(), 1);
    // Average and marginal cost have no value at q = 0.
    QCOMPARE(tables.unitgrid.cell(0, 1), std::optional<double>());
    QCOMPARE(tables.unitgrid.cell(0, 2), std::optional<double>());
    // Cells outside the grid read as blank rather than failing.
    QCOMPARE(tables.unitgrid.cell(1, unitSeries + 1), std::optional<double>());
    QCOMPARE(tables.costgrid.cell(-1, 1), std::optional<double>());
}

// With profit off the price series is still there but blank, so the unit grid keeps its three
// series and their numbers. The costs are worked out as usual.
void TestCostTables::blanksWithoutProfit()
{
    CostParameters parameters = StartingParameters();
    parameters.profitMode = false;
    const CostTables tables = Build(parameters);

    QCOMPARE(tables.unitgrid.seriesCount(), 3);
    for (int row = 0; row < tables.unitgrid.rowCount(); ++row) {
        QCOMPARE(tables.unitgrid.cell(row, 3), std::optional<double>());
        QCOMPARE(tables.profitgrid.cell(row, 1), std::optional<double>());
    }
    QCOMPARE(tables.costgrid.cell(20, 1), std::optional<double>(8901.5241));
}

// Marginal revenue comes from i and j alone, so it is filled in even though the price series and
// the profit grid stay blank. It is 610 at q = 0, and each further unit takes off twice the slope:
// 610 - 20 * 20 = 210 at q = 20.
void TestCostTables::marginalRevenueWithoutProfit()
{
    CostParameters parameters = StartingParameters();
    parameters.linear = true;
    parameters.showMR = true;
    const CostTables tables = Build(parameters);

    QCOMPARE(tables.unitgrid.seriesCount(), 4);
    QCOMPARE(tables.unitgrid.cell(0, 4), std::optional<double>(610));
    QCOMPARE(tables.unitgrid.cell(20, 4), std::optional<double>(210));
    QCOMPARE(tables.unitgrid.cell(5, 3), std::optional<double>());
    QCOMPARE(tables.profitgrid.cell(5, 1), std::optional<double>());
}

// A text is read up to the first character that cannot continue the number, and spaces are
// skipped: "2abc" gives 2, "1,5" gives 1 and " 0 .5" gives 0.5. The record then holds products, so
// F is 2 * 500 = 1000 and Xc is 4 * 1 = 4.
void TestCostTables::readsParametersFromTexts()
{
    ParameterTexts texts = StartingTexts();
    texts[Field::FQuantity] = "2abc";
    texts[Field::XPrice] = "1,5";
    texts[Field::ZExponent] = "1.23456";
    texts[Field::Slope] = " 0 .5";
    CalculationInputs inputs = StartingInputs();
    inputs.texts = texts;
    inputs.profitMode = inputs.linear = true;
    inputs.capacity = 7;
    const auto parameters = ReadCostParameters(inputs);
    QVERIFY(parameters);
    QCOMPARE(parameters->Q, 7);
    QVERIFY(parameters->profitMode && parameters->linear && !parameters->showMR);
    QCOMPARE(parameters->F, 1000.0);
    QCOMPARE(parameters->Xc, 4.0);
    QCOMPARE(parameters->Yc, 20.0);
    QCOMPARE(parameters->Ye, 0.2);
    QCOMPARE(parameters->Zc, 66.0);
    // The exponent of Z is kept to four decimals: 1.23456 is 12345.6 ten-thousandths, which rounds
    // to 12346. The exponent of Y above is a plain double.
    QCOMPARE(parameters->Ze, Fixed4::fromCount(12346));
    QCOMPARE(parameters->I, 600.0);
    QCOMPARE(parameters->J, Fixed4::fromCount(5000));
}

// 0.00004 is 0.4 of a ten-thousandth and rounds to a slope of 0. That is a valid flat demand
// curve, not a failure, so the price is 600 - 0 * q = 600 at every quantity.
void TestCostTables::slopeRoundedToZeroKeepsThePriceAtI()
{
    ParameterTexts texts = StartingTexts();
    texts[Field::Slope] = "0.00004";
    CalculationInputs inputs = StartingInputs();
    inputs.texts = texts;
    // Linear demand with marginal revenue is enough to have i and j read; profit is turned on
    // afterwards to fill the price series.
    inputs.linear = inputs.showMR = true;
    CostParameters parameters = *ReadCostParameters(inputs);
    QCOMPARE(parameters.J, Fixed4());
    parameters.profitMode = true;
    parameters.linear = true;
    const CostTables tables = Build(parameters);
    for (int q = 0; q <= 20; ++q)
        QCOMPARE(tables.unitgrid.cell(q, 3), std::optional<double>(600));
}

void TestCostTables::marginalCostStartsFromTotalAtZero()
{
    // With an exponent of 0 the Y cost does not vary with q, so it is no marginal cost.
    CostParameters parameters = StartingParameters();
    // 0 ^ 0 counts as 1, so the Y cost of 20 is already there at q = 0 and the total starts at 520
    // instead of 500. The marginal cost at q = 1 must then be 606 - 520 = 86; taking the fixed
    // cost away instead would give 106.
    parameters.Ye = 0;
    const CostTables tables = Build(parameters);

    QCOMPARE(tables.costgrid.cell(0, 1), std::optional<double>(520));
    QCOMPARE(tables.costgrid.cell(1, 1), std::optional<double>(606));
    QCOMPARE(tables.unitgrid.cell(1, 2), std::optional<double>(86));
}

void TestCostTables::marginalCostsAddUpToTotal_data()
{
    QTest::addColumn<Change>("change");
    for (const ParameterRow& row : ParameterRows())
        QTest::addRow("%s", row.name) << row.change;
}

// The marginal costs cancel in pairs, leaving the last total less the first. At the starting
// values the first two give 106 + 157.0486 = 263.0486, which is 763.0486 - 500. This holds only if
// each one is the difference of totals already rounded to four decimals.
void TestCostTables::marginalCostsAddUpToTotal()
{
    QFETCH(Change, change);
    CostParameters parameters = StartingParameters();
    change(parameters);
    const CostTables tables = Build(parameters);

    // Sum the counts, so that the check itself is exact.
    std::int64_t sum = 0;
    // The sum starts at 1 because the marginal cost at q = 0 is blank and has no value to take.
    for (int q = 1; q <= parameters.Q; ++q)
        sum += Fixed4::fromDouble(*tables.unitgrid.cell(q, 2))->count();
    const std::int64_t first = Fixed4::fromDouble(*tables.costgrid.cell(0, 1))->count();
    const std::int64_t last = Fixed4::fromDouble(*tables.costgrid.cell(parameters.Q, 1))->count();
    QCOMPARE(sum, last - first);
}

// Every sentence a failure can give, each once, with what gives it: the
// window's inputs wherever they can reach it, the raw record where only a
// record can (a field's text always reads as a finite number).
void TestCostTables::everyFailureMessage_data()
{
    QTest::addColumn<Attempt>("attempt");
    QTest::addColumn<QString>("message");
    QTest::addColumn<std::optional<Field>>("field");
    const std::optional<Field> none;
    // Wraps a change to the window's inputs. The call is made only when the test runs the attempt,
    // on a fresh copy of the starting inputs, so no row affects another.
    const auto inputs = [](std::function<void(CalculationInputs&)> change) {
        return Attempt([change] {
            CalculationInputs in = StartingInputs();
            change(in);
            return CalculateTables(in);
        });
    };
    // The same for the numeric record, which skips the reading of texts. All flags are off in it,
    // so a row that needs profit has to turn it on.
    const auto record = [](std::function<void(CostParameters&)> change) {
        return Attempt([change] {
            CostParameters p = StartingParameters();
            change(p);
            return BuildCostTables(p);
        });
    };
    using F = std::optional<Field>;

    QTest::addRow("capacity below 1") << record([](CostParameters& p) { p.Q = 0; })
                                      << "The production capacity must be at least 1" << none;
    // 1E400 is past the largest double, about 1.8E308, so the failure comes from reading the text
    // and quotes it.
    QTest::addRow("a number too large to read")
        << inputs([](CalculationInputs& in) { in.texts[Field::FPrice] = "1E400"; })
        << "The number '1E400' typed for the price of F is too large to compute" << F(Field::FPrice);
    // 1E15 is an ordinary double but past the largest Fixed4, about 922,337,203,685,477.58.
    QTest::addRow("fixed cost past the range") << inputs([](CalculationInputs& in) { in.texts[Field::FPrice] = "1E15"; })
                                               << "The fixed cost is too large to compute" << F(Field::FPrice);
    // Each factor is readable, but the product 1E400 is infinite. When both are equally large, the
    // quantity is the field named.
    QTest::addRow("cost of X per unit not a double")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::XQuantity] = "1E200";
               in.texts[Field::XPrice] = "1E200";
           })
        << "The cost of X per unit is too large to compute" << F(Field::XQuantity);
    // The two are compared by size without the sign: -1E300 ties with 1E300, so again the quantity
    // is named.
    QTest::addRow("cost coefficient of Y not a double")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::YQuantity] = "-1E300";
               in.texts[Field::YPrice] = "1E300";
           })
        << "The cost coefficient of Y is too large to compute" << F(Field::YQuantity);
    QTest::addRow("exponent of Y not finite (a record only)") << record([](CostParameters& p) { p.Ye = INFINITY; })
                                                              << "The exponent of Y is too large to compute"
                                                              << F(Field::YExponent);
    QTest::addRow("cost coefficient of Z not a double")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::ZQuantity] = "1E300";
               in.texts[Field::ZPrice] = "1E300";
           })
        << "The cost coefficient of Z is too large to compute" << F(Field::ZQuantity);
    // Profit and linear demand must be on here, or the intercept would not be used and the
    // calculation would succeed.
    QTest::addRow("intercept past the range")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::Intercept] = "1E15";
               in.profitMode = in.linear = true;
           })
        << "The intercept i is too large to compute" << F(Field::Intercept);
    QTest::addRow("constant price not finite (a record only)")
        << record([](CostParameters& p) {
               p.profitMode = true;
               p.P = INFINITY;
           })
        << "The constant selling price is too large to compute" << F(Field::ConstantPrice);
    // This exponent is a Fixed4, so a large one already fails for its own range, before any power
    // is taken.
    QTest::addRow("Z exponent past the range") << inputs([](CalculationInputs& in) { in.texts[Field::ZExponent] = "1E15"; })
                                               << "The exponent of Z is too large to compute" << F(Field::ZExponent);
    QTest::addRow("slope past the range")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::Slope] = "-1E16";
               in.linear = in.showMR = true;
           })
        << "The slope j is too large to compute" << F(Field::Slope);
    // 0 to a negative power would divide by zero, so the very first row fails, and the message
    // quotes the exponent.
    QTest::addRow("0 to a negative Y exponent") << inputs([](CalculationInputs& in) { in.texts[Field::YExponent] = "-0.5"; })
                                                << "0 cannot be raised to the negative exponent -0.5 of Y (at q = 0)"
                                                << F(Field::YExponent);
    QTest::addRow("0 to a negative Z exponent") << inputs([](CalculationInputs& in) { in.texts[Field::ZExponent] = "-1.25"; })
                                                << "0 cannot be raised to the negative exponent -1.25 of Z (at q = 0)"
                                                << F(Field::ZExponent);
    // The cost per unit, 1E300 * 5, is still a finite double and gives 0 at q = 0, so the failure
    // shows first at q = 1.
    QTest::addRow("cost of X past the range") << inputs([](CalculationInputs& in) { in.texts[Field::XQuantity] = "1E300"; })
                                              << "The cost of X is too large to compute (at q = 1)"
                                              << F(Field::XQuantity);
    QTest::addRow("cost of Y past the range") << inputs([](CalculationInputs& in) { in.texts[Field::YQuantity] = "1E15"; })
                                              << "The cost of Y is too large to compute (at q = 1)"
                                              << F(Field::YQuantity);
    // 1 ^ 400 is 1, so q = 1 passes. 2 ^ 400 is about 2.6E120, a finite double far outside the
    // range of Fixed4, and the exponent is to blame rather than the quantity or the price.
    QTest::addRow("Y exponent too large for the cost")
        << inputs([](CalculationInputs& in) { in.texts[Field::YExponent] = "400"; })
        << "The exponent of Y makes the cost of Y too large to compute (at q = 2)" << F(Field::YExponent);
    QTest::addRow("cost of Z past the range") << inputs([](CalculationInputs& in) { in.texts[Field::ZPrice] = "1E14"; })
                                              << "The cost of Z is too large to compute (at q = 1)" << F(Field::ZPrice);
    // Here the power itself is not a double: 2 ^ 1100 is infinite. The message has the same form
    // as for Y.
    QTest::addRow("Z exponent too large for the cost")
        << inputs([](CalculationInputs& in) { in.texts[Field::ZExponent] = "1100"; })
        << "The exponent of Z makes the cost of Z too large to compute (at q = 2)" << F(Field::ZExponent);
    // Each part fits by itself. X costs 1E12 * 5 per unit, so the sum is about 9.2E14 at q = 4,
    // just inside the range, and 9.25E14 at q = 5. No single field is at fault.
    QTest::addRow("total cost past the range, no one field")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::FPrice] = "900000000000000";
               in.texts[Field::XQuantity] = "1E12";
           })
        << "The total cost is too large to compute (at q = 5)" << none;
    // The total goes from -9.2E14 to 9.2E14, both in range, but the step of 1.84E15 between them
    // is not. The cost of X alone is also 1.84E15, so this message depends on the fixed cost and X
    // being added before the range is checked.
    QTest::addRow("marginal cost past the range")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::FPrice] = "-920000000000000";
               in.texts[Field::XQuantity] = "1840000000000000";
               in.texts[Field::XPrice] = "1";
               in.texts[Field::YQuantity] = "0";
               in.texts[Field::ZQuantity] = "0";
           })
        << "The marginal cost is too large to compute (at q = 1)" << none;
    // At q = 9 the revenue of 9E14 still fits; at q = 10 it is 1E15.
    QTest::addRow("revenue at the constant price past the range")
        << inputs([](CalculationInputs& in) {
               in.constantPrice = 1e14;
               in.profitMode = true;
           })
        << "The revenue at the constant selling price is too large to compute (at q = 10)"
        << F(Field::ConstantPrice);
    // The fixed cost is negative and adds to the profit: 9E14 at q = 0 fits, but 9E13 + 9E14 =
    // 9.9E14 at q = 1 does not. The other costs are set to 0 to keep them out of it.
    QTest::addRow("profit past the range")
        << inputs([](CalculationInputs& in) {
               in.constantPrice = 9e13;
               in.profitMode = true;
               in.texts[Field::FPrice] = "-900000000000000";
               in.texts[Field::XQuantity] = "0";
               in.texts[Field::YQuantity] = "0";
               in.texts[Field::ZQuantity] = "0";
           })
        << "The profit is too large to compute (at q = 1)" << none;
    // The slope is taken off the intercept: the price is -9E14 at q = 0 and -1.8E15 at q = 1.
    QTest::addRow("price on the demand curve past the range")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::Slope] = "900000000000000";
               in.texts[Field::Intercept] = "-900000000000000";
               in.profitMode = in.linear = true;
           })
        << "The price on the demand curve is too large to compute (at q = 1)" << F(Field::Slope);
    // The slope of 10 hardly counts here. The revenue is about 9E14 at q = 9 and 1E15 at q = 10,
    // so the intercept is named.
    QTest::addRow("revenue past the range")
        << inputs([](CalculationInputs& in) {
               in.texts[Field::Intercept] = "100000000000000";
               in.profitMode = in.linear = true;
           })
        << "The revenue is too large to compute (at q = 10)" << F(Field::Intercept);
}

void TestCostTables::everyFailureMessage()
{
    QFETCH(Attempt, attempt);
    QFETCH(QString, message);
    QFETCH(std::optional<Field>, field);

    const auto tables = attempt();
    QVERIFY(!tables);
    // The sentence and the field are checked separately, since the field is a value of its own and
    // not part of the text.
    QCOMPARE(tables.error().message, message);
    QCOMPARE(tables.error().field, field);
}

void TestCostTables::quotesAreCutOnWholeCharacters()
{
    // 'é' is two bytes; the 24th byte falls in the middle of one.
    CalculationInputs inputs = StartingInputs();
    // "1E400" takes 5 bytes and nine 'é' take 18, which makes 23. A tenth would end at byte 25,
    // past the limit of 24, so the quote stops after nine.
    inputs.texts[Field::YPrice] = (QString("1E400") + QString(30, QChar(0xE9))).toStdString();
    const auto tables = CalculateTables(inputs);
    QCOMPARE(tables.error().message, "The number '1E400" + QString(9, QChar(0xE9)) +
                                         "...' typed for the price of Y is too large to compute");
    // All of these characters are one byte long, so the quote fills its 24 bytes: the 1 and 23
    // zeros.
    inputs.texts[Field::YPrice] = "1" + std::string(400, '0');
    QCOMPARE(CalculateTables(inputs).error().message,
             "The number '100000000000000000000000...' typed for the price of Y is too large to compute");
}

void TestCostTables::unusedInputsDoNotStopTheCalculation_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<std::optional<Field>>("failing");

    // The constant price reaches the inputs already read, as a number or as the text that could
    // not be read. Such a failure stays in the inputs and counts only if the price is used.
    const auto unreadablePrice = [](CalculationInputs& in) {
        in.constantPrice = std::unexpected(UnreadableNumber{"1E400"});
    };
    QTest::addRow("unreadable price, profit off") << InputChange(unreadablePrice) << std::optional<Field>();
    // Profit is on, but the price comes from the demand curve, so the constant price is passed
    // over.
    QTest::addRow("unreadable price, linear demand") << InputChange([=](CalculationInputs& in) {
        unreadablePrice(in);
        in.profitMode = in.linear = in.showMR = true;
    }) << std::optional<Field>();
    QTest::addRow("unreadable price, constant price") << InputChange([=](CalculationInputs& in) {
        unreadablePrice(in);
        in.profitMode = true;
    }) << std::optional<Field>(Field::ConstantPrice);
    // 1E400 is too large for a double and 1E99 for a Fixed4. With a constant price neither text
    // matters.
    QTest::addRow("unreadable i and j, constant price") << InputChange([](CalculationInputs& in) {
        in.texts[Field::Intercept] = "1E400";
        in.texts[Field::Slope] = "1E99";
        in.profitMode = true;
    }) << std::optional<Field>();
    // Linear demand by itself uses nothing of the curve; the next row adds marginal revenue, and
    // the same intercept then stops the calculation.
    QTest::addRow("unreadable i, linear without profit or MR") << InputChange([](CalculationInputs& in) {
        in.texts[Field::Intercept] = "1E400";
        in.linear = true;
    }) << std::optional<Field>();
    QTest::addRow("unreadable i, marginal revenue") << InputChange([](CalculationInputs& in) {
        in.texts[Field::Intercept] = "1E400";
        in.linear = in.showMR = true;
    }) << std::optional<Field>(Field::Intercept);
}

void TestCostTables::unusedInputsDoNotStopTheCalculation()
{
    QFETCH(InputChange, change);
    QFETCH(std::optional<Field>, failing);

    CalculationInputs inputs = StartingInputs();
    change(inputs);
    const auto tables = CalculateTables(inputs);
    // A row without a failing field expects success. The total at q = 20 must then be that of the
    // starting inputs, so the unused input has not changed the costs either.
    QCOMPARE(tables.has_value(), !failing);
    if (failing)
        QCOMPARE(tables.error().field, failing);
    else
        QCOMPARE(tables->costgrid.cell(20, 1), std::optional<double>(8901.5241));
}

// Where a product of a quantity and a price is too large, the larger of the
// two is the field to look at; the sentences are in the table above.
void TestCostTables::failureNamesTheFieldAtFault_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<std::optional<Field>>("field");
    using F = std::optional<Field>;

    QTest::addRow("huge X quantity") << InputChange([](CalculationInputs& in) { in.texts[Field::XQuantity] = "1E300"; })
                                     << F(Field::XQuantity);
    // The price of 1E16 is larger than the quantity of 4, so this time the price is named.
    QTest::addRow("huge X price") << InputChange([](CalculationInputs& in) { in.texts[Field::XPrice] = "1E16"; })
                                  << F(Field::XPrice);
    QTest::addRow("huge F quantity") << InputChange([](CalculationInputs& in) { in.texts[Field::FQuantity] = "1E13"; })
                                     << F(Field::FQuantity);
    // The product is infinite and cannot show which factor is to blame, so the two factors
    // themselves have to be compared.
    QTest::addRow("product of F not a double, the quantity larger") << InputChange([](CalculationInputs& in) {
        in.texts[Field::FQuantity] = "1E300";
        in.texts[Field::FPrice] = "1E200";
    }) << F(Field::FQuantity);
    QTest::addRow("huge Y price") << InputChange([](CalculationInputs& in) { in.texts[Field::YPrice] = "1E15"; })
                                  << F(Field::YPrice);
    QTest::addRow("huge Z quantity") << InputChange([](CalculationInputs& in) { in.texts[Field::ZQuantity] = "1E14"; })
                                     << F(Field::ZQuantity);
    // At q = 4 the price is about -4E14, which fits, but the revenue of about -1.6E15 does not.
    // The slope far outweighs the intercept of 600, so it is the field named.
    QTest::addRow("a large slope makes the revenue too large") << InputChange([](CalculationInputs& in) {
        in.texts[Field::Slope] = "1E14";
        in.profitMode = in.linear = true;
    }) << F(Field::Slope);
}

void TestCostTables::failureNamesTheFieldAtFault()
{
    QFETCH(InputChange, change);
    QFETCH(std::optional<Field>, field);

    CalculationInputs inputs = StartingInputs();
    change(inputs);
    const auto tables = CalculateTables(inputs);
    QVERIFY(!tables);
    QCOMPARE(tables.error().field, field);
}

// Both routes must agree cell by cell for a capacity other than the starting one: 50 gives rows 0
// to 50 and a blank one, 52 in all.
void TestCostTables::calculateGivesWhatTheRecordGives()
{
    CalculationInputs inputs = StartingInputs();
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    inputs.capacity = 50;
    const CostTables viaInputs = *CalculateTables(inputs);
    const CostTables viaRecord = Build(*ReadCostParameters(inputs));
    QCOMPARE(viaInputs.unitgrid.rowCount(), 52);
    for (int row = 0; row < 52; ++row)
        for (int series = 1; series <= 4; ++series)
            QCOMPARE(viaInputs.unitgrid.cell(row, series), viaRecord.unitgrid.cell(row, series));
    // At q = 10 the linear price is 600 - 100 = 500, so the profit is 5000 - 3359.2052 =
    // 1640.7948.
    QCOMPARE(viaInputs.profitgrid.cell(10, 1), std::optional<double>(1640.7948));
}

void TestCostTables::extremesOfAnExactSeries_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("length");
    // With first = 3, length = 4 and a cut of 2 the last row is 3 + 4 - 1 - 2 = 4, so only rows 3
    // and 4 count. The cut is held to length - 1, which keeps at least the first row of the run.
    QTest::addColumn<int>("lastRow");
    // Runs that start past row 0, lengths around a multiple of four, and a
    // last row that cuts the run.
    for (const int length : {1, 2, 3, 4, 5, 7, 8, 9, 1001})
        for (const int first : {0, 3})
            for (const int cut : {0, 2})
                QTest::addRow("rows %d + %d, %d cut", first, length, cut)
                    << first << length << first + length - 1 - std::min(cut, length - 1);
}

// The lowest and highest counts of a series, wherever in its run they fall,
// in a grid of several series.
void TestCostTables::extremesOfAnExactSeries()
{
    QFETCH(int, first);
    QFETCH(int, length);
    QFETCH(int, lastRow);
    // The seed depends only on the data row, so a failing run can be repeated with the same
    // values.
    std::mt19937 random(std::uint32_t(first * 1000 + length));
    std::uniform_int_distribution<std::int64_t> count(-1'000'000'000'000, 1'000'000'000'000);
    for (int trial = 0; trial < 20; ++trial) {
        // The middle bit of the mask goes with series 2, the one filled with Fixed4 values; series
        // 1 takes plain doubles. Rows before the run and the row after it stay blank in series 2
        // and must not count as 0.
        CostGrid grid(first + length + 1, 3, 0b010);
        // Each starts at the opposite end of the type, so the first value replaces both.
        std::int64_t low = std::numeric_limits<std::int64_t>::max(), high = std::numeric_limits<std::int64_t>::min();
        for (int row = first; row < first + length; ++row) {
            const std::int64_t value = count(random);
            grid.set(row, 2, Fixed4::fromCount(value));
            // A neighbouring series with other numbers would show up in the result if the search
            // read the wrong series.
            grid.set(row, 1, double(row));
            // Values past the last row are still written to the grid but left out of the expected
            // result, so a search that runs too far can be noticed.
            if (row <= lastRow) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        const auto extremes = grid.extremes(2, lastRow);
        QVERIFY(extremes);
        QCOMPARE(extremes->first, Fixed4::fromCount(low).toDouble());
        QCOMPARE(extremes->second, Fixed4::fromCount(high).toDouble());
    }
}

QTEST_APPLESS_MAIN(TestCostTables)
#include "tst_cost_tables.moc"
