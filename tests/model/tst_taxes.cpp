// The taxes on the firm: the tables against a second computation written
// from the rule TC(q) = (the total cost without taxes) + T + t*q, and the
// rules of what each tax does to the decision, as exact equalities.

#include "model/calculation.h"
#include "model/practice_check.h"
#include "model/practice_lesson.h"
#include "model_printing.h"
#include "starting_values.h"

#include <QJsonArray>
#include <QTest>

#include <bit>
#include <functional>
#include <optional>
#include <random>
#include <string>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

using Edit = std::vector<std::pair<Field, std::string>>;

// The firms of the tests: the starting values, the four examples of the
// Examples menu and the class's firm, each with the profit analysis.
struct Firm {
    // A plain C string, because the data functions put it into their row names with %s.
    const char* name;
    CalculationInputs inputs;
};

// Fields missing from the edit keep their starting values. Linear demand also switches on the
// marginal revenue, which gives the unit grid its fourth series; otherwise the price is constant.
CalculationInputs Edited(const Edit& edit, bool linear = false)
{
    CalculationInputs inputs = StartingInputs();
    for (const auto& [field, text] : edit)
        inputs.texts[field] = text;
    inputs.profitMode = true;
    inputs.linear = linear;
    inputs.showMR = linear;
    return inputs;
}

// The firms differ in which cost terms are zero, so the rules are tried with and without a fixed
// cost and with both kinds of demand. A firm added here joins every test that loops over this
// list.
std::vector<Firm> Firms()
{
    return {
        {"starting values", Edited({})},
        {"starting values, linear demand", Edited({}, true)},
        {"fixed costs only",
         Edited({{Field::FQuantity, "1"}, {Field::XQuantity, "0"}, {Field::YQuantity, "0"}, {Field::ZQuantity, "0"}})},
        {"proportional costs only",
         Edited({{Field::FQuantity, "0"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                 {Field::ZQuantity, "0"}})},
        {"the normal situation",
         Edited({{Field::FQuantity, "1"}, {Field::XQuantity, "50"}, {Field::XPrice, "8"}, {Field::YQuantity, "0"},
                 {Field::ZQuantity, "0"}})},
        {"economies of scale",
         Edited({{Field::FQuantity, "0"}, {Field::XQuantity, "0"}, {Field::YQuantity, "20"}, {Field::YExponent, "0.2"},
                 {Field::ZQuantity, "0"}})},
        {"the class's firm", ClassFirmInputs(30)},
    };
}

// Takes the inputs by value, so the caller's firm stays untaxed and can be used again. The texts
// go in as typed, readable or not, which the failure tests rely on.
CalculationInputs Taxed(CalculationInputs inputs, const std::string& lumpSum, const std::string& perUnit)
{
    inputs.taxes = true;
    inputs.texts[Field::LumpSumTax] = lumpSum;
    inputs.texts[Field::PerUnitTax] = perUnit;
    return inputs;
}

// A tax as the rule reads it: the fields' reader, then four decimals, ties to even.
Fixed4 TaxOf(const std::string& text)
{
    // Both steps are dereferenced unchecked: the text must be readable and its value must fit four
    // decimals. For example 2.71828 becomes the count 27183.
    return *Fixed4::fromDouble(*ReadFieldNumber(text));
}

std::int64_t Count(const CostGrid& grid, int row, int series)
{
    // The count is in ten-thousandths, so a total of 606.0000 gives 6060000. The cell must be
    // filled and its series exact.
    return grid.exact(row, series)->count();
}

// Sums are formed in 128 bits first and tested here afterwards. Adding in 64 bits and testing
// later would be too late, as signed overflow is undefined.
bool FitsCount(__int128 value)
{
    return value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max();
}

unsigned ExactBits(const CostGrid& grid)
{
    // Builds the mask the CostGrid constructor takes, with bit s - 1 for series s: if series 2 and
    // 4 are exact, the mask is 0b1010. The expected grids thus get the same kinds of series as the
    // untaxed ones.
    unsigned bits = 0;
    for (int s = 1; s <= grid.seriesCount(); ++s)
        bits |= grid.isExact(s) ? 1u << (s - 1) : 0u;
    return bits;
}

// What the rule gives: the tables of the same firm without the taxes, with
// T + t*q added to every total, the averages and marginal costs of those
// totals and the profits less the tax paid; or, where a value leaves the
// range, the quantity and the field of the failure.
struct Expected {
    // Empty when some value does not fit; then the next two members tell where and why.
    std::optional<CostTables> tables;
    // Stays at -1 when every value fits.
    int failedAt = -1;
    // Can be empty on a failure too: a marginal cost that is too large with t = 0 is not the work
    // of either tax.
    std::optional<Field> field;
};

// The untaxed tables come from CalculateTables itself, so only what the taxes add is computed a
// second time. The firm must therefore be computable without its taxes. The order of the checks
// below matters, because the first value that does not fit decides the quantity and the field
// expected in the error.
Expected ByTheRule(const CalculationInputs& taxed)
{
    CalculationInputs untaxed = taxed;
    untaxed.taxes = false;
    const CostTables without = *CalculateTables(untaxed);
    // Held in 128 bits so that t * q and the sums below cannot overflow before FitsCount sees
    // them.
    const __int128 T = TaxOf(taxed.texts[Field::LumpSumTax]).count();
    const __int128 t = TaxOf(taxed.texts[Field::PerUnitTax]).count();
    const auto magnitude = [](__int128 v) { return v < 0 ? -v : v; };
    const int Q = taxed.capacity;
    // Q + 2 rows: the quantities 0 to Q and a last row left blank. SameGrid goes over that row as
    // well, so the size must match exactly.
    CostTables tables{CostGrid(Q + 2, 1, ExactBits(without.costgrid)),
                      CostGrid(Q + 2, without.unitgrid.seriesCount(), ExactBits(without.unitgrid)),
                      CostGrid(Q + 2, 1, ExactBits(without.profitgrid))};
    // First used at q = 1, when it already holds the total at 0 with T in it. The lump sum
    // therefore cancels out of every marginal cost.
    __int128 previous = 0;
    for (int q = 0; q <= Q; ++q) {
        // T is added and tested before t comes in. A total that is too large with T alone is
        // blamed on the lump-sum tax, even if a negative t would bring it back into range.
        const __int128 withLumpSum = __int128(Count(without.costgrid, q, 1)) + T;
        if (!FitsCount(withLumpSum))
            return {std::nullopt, q, Field::LumpSumTax};
        const __int128 total = withLumpSum + t * q;
        // The tax paid has its own test besides the total. With t = 900000000000000, one unit
        // still fits, but two give 1800000000000000, beyond the largest value of about
        // 922337203685477.
        if (!FitsCount(t * q) || !FitsCount(total))
            return {std::nullopt, q, Field::PerUnitTax};
        const Fixed4 tc = Fixed4::fromCount(std::int64_t(total));
        tables.costgrid.set(q, 1, tc);
        if (q > 0) {
            // The average is a double, not an exact value. It is divided from the rounded total in
            // just this way because SameGrid compares the bits, and another order of operations
            // could differ in the last one.
            tables.unitgrid.set(q, 1, tc.toDouble() / q);
            // Two totals can fit while their difference does not, when one is far below zero and
            // the next is not. With t = 0 the difference is that of the untaxed firm, so no tax is
            // named.
            if (!FitsCount(total - previous))
                return {std::nullopt, q, t != 0 ? std::optional(Field::PerUnitTax) : std::nullopt};
            tables.unitgrid.set(q, 2, Fixed4::fromCount(std::int64_t(total - previous)));
        }
        previous = total;
        // The price is filled only with the profit analysis. Without it the price and profit cells
        // stay blank, as in the untaxed tables.
        if (const auto price = without.unitgrid.cell(q, 3)) {
            // A linear price is an exact series and a constant price a double. The taxes do not
            // touch it, so it is copied in its own kind.
            if (without.unitgrid.isExact(3))
                tables.unitgrid.set(q, 3, *without.unitgrid.exact(q, 3));
            else
                tables.unitgrid.set(q, 3, *price);
            // The untaxed profit less both taxes in one step: a loss of 500 at q = 0 becomes 600
            // with T = 100.
            const __int128 profit = __int128(Count(without.profitgrid, q, 1)) - T - t * q;
            // The larger of the two amounts is named, and the lump-sum tax when they are equal.
            // Signs are dropped for this, since a large subsidy can push the profit out of range
            // just as a tax can.
            if (!FitsCount(profit))
                return {std::nullopt, q, magnitude(t * q) > magnitude(T) ? Field::PerUnitTax : Field::LumpSumTax};
            tables.profitgrid.set(q, 1, Fixed4::fromCount(std::int64_t(profit)));
        }
        // The fourth series is the marginal revenue, present only when it is shown. It depends on
        // demand alone and is carried over unchanged.
        if (without.unitgrid.seriesCount() == 4)
            tables.unitgrid.set(q, 4, *without.unitgrid.exact(q, 4));
    }
    // Only reached when every quantity passed, so these tables are complete.
    return {std::move(tables), -1, std::nullopt};
}

// The same shape and kinds of series, and every cell bit for bit: an exact
// cell by its count, a double by its bits.
void SameGrid(const CostGrid& actual, const CostGrid& expected)
{
    // The shape comes first, because the loops take their bounds from the actual grid and index
    // both. A failed check leaves only this function; the caller goes on.
    QCOMPARE(actual.rowCount(), expected.rowCount());
    QCOMPARE(actual.seriesCount(), expected.seriesCount());
    for (int s = 1; s <= actual.seriesCount(); ++s) {
        QCOMPARE(actual.isExact(s), expected.isExact(s));
        for (int q = 0; q < actual.rowCount(); ++q) {
            const QByteArray where = QStringLiteral("at q = %1, series %2").arg(q).arg(s).toUtf8();
            QVERIFY2(actual.exact(q, s) == expected.exact(q, s), where.constData());
            const auto a = actual.cell(q, s);
            const auto e = expected.cell(q, s);
            // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal. The test for
            // a value comes first, so an empty cell is not dereferenced.
            QVERIFY2(a.has_value() == e.has_value()
                         && (!a || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*e)),
                     where.constData());
        }
    }
}

// Runs the calculation and the rule on the same inputs and expects both to succeed with equal
// grids or both to fail alike. Its checks return from here only, so a caller with a loop has to
// ask currentTestFailed itself.
void CompareWithTheRule(const CalculationInputs& taxed)
{
    const Expected expected = ByTheRule(taxed);
    const auto tables = CalculateTables(taxed);
    if (!expected.tables) {
        QVERIFY2(!tables, "a value beyond the range was computed");
        // Compared as optionals, so a failure for which the rule names no field must come without
        // one.
        QCOMPARE(tables.error().field, expected.field);
        // Only the end of the message is checked, as the rule knows the quantity but not the
        // wording. The full texts are covered by failuresNameTheTaxField.
        QVERIFY2(tables.error().message.endsWith(QStringLiteral("(at q = %1)").arg(expected.failedAt)),
                 qPrintable(tables.error().message));
        return;
    }
    // An error exists only when the calculation failed, so the message is chosen by the same
    // condition; the macro may evaluate it even when the check passes.
    QVERIFY2(tables, tables ? "" : qPrintable(tables.error().message));
    SameGrid(tables->costgrid, expected.tables->costgrid);
    SameGrid(tables->unitgrid, expected.tables->unitgrid);
    SameGrid(tables->profitgrid, expected.tables->profitgrid);
}

// Four decimals written out, so that the reader reads them exactly.
std::string DecimalText(std::int64_t count)
{
    // The sign is kept apart from the digits, because whole-number division loses it for small
    // values: -5 / 10000 is 0, yet the text must be -0.0005.
    const bool negative = count < 0;
    // Subtracting from 0 in the unsigned type also works for the most negative count, whose
    // magnitude has no signed 64-bit value.
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(count) : std::uint64_t(count);
    std::string fraction = std::to_string(magnitude % 10000);
    // Pads the fraction to four digits. The count 50005 leaves a remainder of 5, which must read
    // 5.0005 and not 5.5.
    fraction.insert(0, 4 - fraction.size(), '0');
    return (negative ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
}

} // namespace

// Lets the inputs travel through a test data column, for addColumn and QFETCH. The macro has to
// stand at global scope, hence outside the namespaces.
Q_DECLARE_METATYPE(tallivo::CalculationInputs)

class TestTaxes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. Fixing the default locale keeps the expected
    // number texts independent of the machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void tablesFollowTheRule_data();
    void tablesFollowTheRule();
    void tablesFollowTheRuleNearTheLimits();
    void withoutTaxesEveryTableIsAsBefore_data();
    void withoutTaxesEveryTableIsAsBefore();
    void taxesAreReadToFourDecimals();
    void lumpSumTaxIsPaidAtZero();
    void unreadWhileOff();
    void failuresNameTheTaxField_data();
    void failuresNameTheTaxField();
    void rulesOfTheLumpSumTax_data();
    void rulesOfTheLumpSumTax();
    void rulesOfThePerUnitTax_data();
    void rulesOfThePerUnitTax();
    void rulesOverARandomSweep();
    void untaxedRecordBeside();
    void verdictSaysWhatTheTaxesDid_data();
    void verdictSaysWhatTheTaxesDid();
    void verdictWithoutProfitAnalysis();
    void shutdownPriceRiseQuestion_data();
    void shutdownPriceRiseQuestion();
    void lumpSumTaxQuestion();
    void taxQuestionsInALessonsExercise();
};

void TestTaxes::tablesFollowTheRule_data()
{
    QTest::addColumn<CalculationInputs>("inputs");
    // Both taxes, each one alone, subsidies of either kind, and values with more than four
    // decimals. T = 0.00005 lies halfway between two counts and rounds to 0.
    const std::pair<const char*, const char*> taxes[] = {
        {"100", "5"}, {"0", "5"}, {"300", "0"}, {"100", "-5"}, {"0.00005", "0.00015"}, {"-250.5", "12.3456"},
    };
    for (const Firm& firm : Firms())
        for (const auto& [lumpSum, perUnit] : taxes)
            QTest::addRow("%s, T = %s, t = %s", firm.name, lumpSum, perUnit) << Taxed(firm.inputs, lumpSum, perUnit);
}

void TestTaxes::tablesFollowTheRule()
{
    QFETCH(CalculationInputs, inputs);
    // The only check in the test, so a failure inside it needs no further handling here; Qt Test
    // has already recorded it for the row.
    CompareWithTheRule(inputs);
}

void TestTaxes::tablesFollowTheRuleNearTheLimits()
{
    // Taxes within a little of the four-decimal range either way, on firms
    // whose totals are small or large: some fit, some fail, and each failure
    // names the tax the rule says.
    std::mt19937_64 random(24);
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
    // Three quarters to seven eighths of the largest count: a lump sum of this size still fits by
    // itself, with room left for a small firm's costs.
    std::uniform_int_distribution<std::int64_t> nearLimit(limit / 4 * 3, limit / 8 * 7);
    std::uniform_int_distribution<std::int64_t> anyCount(-limit / 2, limit / 2);
    std::uniform_int_distribution<int> pick(0, 5);
    const std::vector<Firm> firms = Firms();
    int failed = 0;
    int fitted = 0;
    for (int round = 0; round < 600; ++round) {
        CalculationInputs inputs = firms[std::size_t(round) % firms.size()].inputs;
        // Every third round gives the fixed cost a price of up to about a two-thousandth of the
        // limit, positive or negative, so that large totals and large taxes meet.
        if (round % 3 == 0)
            inputs.texts[Field::FPrice] = DecimalText(anyCount(random) / 1000);
        std::int64_t T = 0;
        std::int64_t t = 0;
        // One tax alone, or both pulling in opposite directions. With t a sixteenth of a
        // near-limit count, t * q leaves the range somewhere from q = 19 to q = 22, so at a
        // capacity of 20 some draws fit and others fail. With a thirty-second it stays in range up
        // to q = 36, and the lump sum of the other sign offsets it.
        switch (pick(random)) {
        case 0: T = nearLimit(random); break;
        case 1: T = -nearLimit(random); break;
        case 2: t = nearLimit(random) / 16; break;
        case 3: t = -nearLimit(random) / 16; break;
        case 4: T = nearLimit(random); t = -nearLimit(random) / 32; break;
        default: T = -nearLimit(random); t = nearLimit(random) / 32; break;
        }
        // The reader's double keeps at most 15 or 16 digits: the rule reads
        // the same text, so it rounds alike.
        const CalculationInputs taxed = Taxed(inputs, DecimalText(T), DecimalText(t));
        CompareWithTheRule(taxed);
        // Without this stop the loop would go on after a failure and bury it. The message gives
        // both taxes, so the round can be repeated by hand.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("T = %1, t = %2")
                                 .arg(QString::fromStdString(DecimalText(T)), QString::fromStdString(DecimalText(t)))));
        (ByTheRule(taxed).tables ? fitted : failed) += 1;
    }
    // The sweep reaches both sides of the limit.
    QVERIFY(failed > 0 && fitted > 0);
}

void TestTaxes::withoutTaxesEveryTableIsAsBefore_data()
{
    QTest::addColumn<CalculationInputs>("inputs");
    QTest::addColumn<bool>("taxes");
    for (const Firm& firm : Firms()) {
        // The switch is on here but both taxes are 0, which has to give the same result as the
        // switch being off.
        QTest::addRow("%s, both 0", firm.name) << Taxed(firm.inputs, "0", "0") << true;
        // Off, the fields are not read, whatever they hold.
        QTest::addRow("%s, off", firm.name) << Taxed(firm.inputs, "100", "5") << false;
    }
}

void TestTaxes::withoutTaxesEveryTableIsAsBefore()
{
    // Compares the whole calculation, not only the tables, with that of the same firm with the
    // switch off and both fields at 0.
    QFETCH(CalculationInputs, inputs);
    QFETCH(bool, taxes);
    inputs.taxes = taxes;
    CalculationInputs before = inputs;
    // Both the switch and the texts are reset, so the reference does not depend on what the row
    // put into the fields.
    before.taxes = false;
    before.texts[Field::LumpSumTax] = before.texts[Field::PerUnitTax] = "0";
    // Calculate is used instead of CalculateTables because the verdict, the short-run grid and the
    // untaxed record must be as before too.
    const auto record = *Calculate(inputs);
    const auto today = *Calculate(before);
    // The grids whole, with the kinds of their series.
    QVERIFY(record->tables.costgrid == today->tables.costgrid);
    QVERIFY(record->tables.unitgrid == today->tables.unitgrid);
    QVERIFY(record->tables.profitgrid == today->tables.profitgrid);
    QVERIFY(record->tables.shortrungrid == today->tables.shortrungrid);
    QCOMPARE(record->verdict, today->verdict);
    // Also holds for the rows with the switch on: two taxes of 0 do not create a second, untaxed
    // record.
    QVERIFY(!record->untaxed);
}

void TestTaxes::taxesAreReadToFourDecimals()
{
    // Rounded like the other four-decimal values, ties to even.
    CalculationInputs inputs = Taxed(Edited({}), "0.00005", "2.71828");
    const auto parameters = *ReadCostParameters(inputs);
    // 0.00005 is half a count, and of the neighbours 0 and 1 the even one is 0.
    QCOMPARE(parameters.T, Fixed4::fromCount(0));
    QCOMPARE(parameters.t, Fixed4::fromCount(27183));
    inputs = Taxed(Edited({}), "12,5", "-3.14159");
    // The text 12,5 gives 12.0000: the reader takes the digits before the comma and does not treat
    // the comma as a decimal point.
    QCOMPARE(ReadCostParameters(inputs)->T, Fixed4::fromCount(120000));
    QCOMPARE(ReadCostParameters(inputs)->t, Fixed4::fromCount(-31416));
}

void TestTaxes::lumpSumTaxIsPaidAtZero()
{
    const auto tables = *CalculateTables(Taxed(Edited({}), "100", "5"));
    // 500 + 100 at q = 0; 606 + 100 + 5 at q = 1, so the marginal cost is 106 + 5.
    QCOMPARE(tables.costgrid.exact(0, 1), std::optional(Fixed4::fromCount(6000000)));
    // The counts are ten-thousandths, so 7110000 stands for 711.0000.
    QCOMPARE(tables.costgrid.exact(1, 1), std::optional(Fixed4::fromCount(7110000)));
    QCOMPARE(tables.unitgrid.exact(1, 2), std::optional(Fixed4::fromCount(1110000)));
    // Nothing is sold at q = 0, so the loss is the fixed cost of 500 and the lump sum of 100. The
    // per-unit tax adds nothing there.
    QCOMPARE(tables.profitgrid.exact(0, 1), std::optional(Fixed4::fromCount(-6000000)));
}

void TestTaxes::unreadWhileOff()
{
    // 1E400 is beyond the range of a double, so reading either field would fail. The calculation
    // can succeed only if neither is read.
    CalculationInputs inputs = Taxed(Edited({}), "1E400", "1E400");
    inputs.taxes = false;
    QVERIFY(CalculateTables(inputs));
    inputs.taxes = true;
    const auto failure = CalculateTables(inputs);
    QVERIFY(!failure);
    // Both fields are unreadable, and the lump-sum tax is the one reported, so it is read first.
    QCOMPARE(failure.error().field, std::optional(Field::LumpSumTax));
}

void TestTaxes::failuresNameTheTaxField_data()
{
    QTest::addColumn<QString>("lumpSum");
    QTest::addColumn<QString>("perUnit");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Field>("field");
    // The rows follow the calculation from reading the text to the profit. Here the number does
    // not even fit a double.
    QTest::addRow("T too large to read") << "1E400" << "0" << "The number '1E400' typed for the lump-sum tax is too large to compute" << Field::LumpSumTax;
    QTest::addRow("t too large to read") << "0" << "-1E400" << "The number '-1E400' typed for the per-unit tax is too large to compute" << Field::PerUnitTax;
    // 1E16 is an ordinary double, but in ten-thousandths it is 1E20, more than the largest 64-bit
    // count of about 9.22E18. The failure belongs to the tax itself, so no quantity is named.
    QTest::addRow("T beyond four decimals") << "1E16" << "0" << "The lump-sum tax is too large to compute" << Field::LumpSumTax;
    QTest::addRow("t beyond four decimals") << "0" << "-1E16" << "The per-unit tax is too large to compute" << Field::PerUnitTax;
    // T fits alone, but with the fixed cost of 500 the total is 922337203685500, just above the
    // largest value of 922337203685477.5807.
    QTest::addRow("the total with T")
        << "922337203685000" << "0" << "The total cost with the lump-sum tax is too large to compute (at q = 0)"
        << Field::LumpSumTax;
    QTest::addRow("t times q") << "0" << "900000000000000"
                               << "The per-unit tax paid is too large to compute (at q = 2)" << Field::PerUnitTax;
    // At q = 0 no per-unit tax is due and the total is 500. One unit adds 606 - 500 and the tax,
    // giving 922337203685606, which is too large.
    QTest::addRow("the total with t")
        << "0" << "922337203685000" << "The total cost with the per-unit tax is too large to compute (at q = 1)"
        << Field::PerUnitTax;
    // Both totals fit: about -922337203684500 at q = 0 and 1006 at q = 1. Their difference of
    // 922337203685506 does not.
    QTest::addRow("the marginal cost") << "-922337203685000" << "922337203685400"
                                       << "The marginal cost is too large to compute (at q = 1)" << Field::PerUnitTax;
    // A subsidy is added to the profit. The untaxed profit at q = 2 is 236.9514 and still fits
    // with it; at q = 3 it is 532.3154 and passes the limit.
    QTest::addRow("the profit") << "-922337203685000" << "0" << "The profit is too large to compute (at q = 3)"
                                << Field::LumpSumTax;
}

void TestTaxes::failuresNameTheTaxField()
{
    QFETCH(QString, lumpSum);
    QFETCH(QString, perUnit);
    QFETCH(QString, message);
    QFETCH(Field, field);
    // Starts from the plain starting values, so the amounts in the rows are tied to their costs of
    // 500 and 606.
    const CalculationInputs inputs = Taxed(Edited({}), lumpSum.toStdString(), perUnit.toStdString());
    const auto calculation = Calculate(inputs);
    QVERIFY(!calculation);
    // The full message is compared, including the quantity where there is one.
    QCOMPARE(calculation.error().message, message);
    QCOMPARE(calculation.error().field, std::optional(field));
}

namespace {

// One firm calculated twice, so that a rule can be stated as a relation between the two records.
struct Pair {
    std::shared_ptr<const Calculation> with;
    std::shared_ptr<const Calculation> without;
};

// Only the switch differs between the two calculations; the untaxed one keeps the tax texts. Both
// results are dereferenced, so the firm must be computable either way.
Pair Both(const CalculationInputs& firm, const std::string& lumpSum, const std::string& perUnit)
{
    const CalculationInputs taxed = Taxed(firm, lumpSum, perUnit);
    CalculationInputs untaxed = taxed;
    untaxed.taxes = false;
    return {*Calculate(taxed), *Calculate(untaxed)};
}

// T: MC, VC (so AVC), the shutdown point and the best quantity as they were,
// the profit lower by T at every quantity, the break-even price higher.
void CheckLumpSumRules(const CalculationInputs& firm, const std::string& lumpSum)
{
    // The per-unit tax is held at 0, so each difference between the records comes from the lump
    // sum.
    const auto [with, without] = Both(firm, lumpSum, "0");
    const Fixed4 T = with->parameters.T;
    // The strict comparison of the break-even prices below needs a positive tax. A subsidy or 0
    // would break it.
    QVERIFY(T > Fixed4());
    QVERIFY(with->shortRun && without->shortRun);
    const ShortRun& taxed = *with->shortRun;
    const ShortRun& untaxed = *without->shortRun;
    // Starts at 1 because q = 0 has neither a marginal cost nor an average.
    for (int q = 1; q <= with->capacity(); ++q) {
        QCOMPARE(with->tables.unitgrid.exact(q, 2), without->tables.unitgrid.exact(q, 2));
        // The lump sum is paid even at q = 0, which makes it a fixed cost and leaves it out of the
        // variable cost.
        QCOMPARE(taxed.costs.variableCost[std::size_t(q)], untaxed.costs.variableCost[std::size_t(q)]);
        QCOMPARE(taxed.costs.averageVariableCost[std::size_t(q)], untaxed.costs.averageVariableCost[std::size_t(q)]);
    }
    QCOMPARE(taxed.shutdown.q, untaxed.shutdown.q);
    // Averages are compared as sums with their quantities instead of rounded quotients, so a
    // difference below four decimals still shows.
    QCOMPARE(CompareAverages(taxed.costs.variableCost[std::size_t(taxed.shutdown.q)], taxed.shutdown.q,
                             untaxed.costs.variableCost[std::size_t(untaxed.shutdown.q)], untaxed.shutdown.q),
             std::strong_ordering::equal);
    // The break-even quantity is deliberately not compared, since T spread over more units can
    // move the lowest average cost to a larger q. For the class's firm T = 100 raises that price
    // by 4.5493, less than the 100 / 21 = 4.7619 it would be at the old quantity.
    QCOMPARE(CompareAverages(taxed.breakEven.total, taxed.breakEven.q, untaxed.breakEven.total, untaxed.breakEven.q),
             std::strong_ordering::greater);
    QVERIFY(taxed.best && untaxed.best);
    QCOMPARE(taxed.best->q, untaxed.best->q);
    // Every quantity loses the same T, so the order of the profits does not change and the best
    // one falls by exactly that amount.
    QCOMPARE(taxed.best->profit, *subtract(untaxed.best->profit, T));
}

// t: MC, AVC and AC higher by exactly t at every q from 1, both thresholds
// higher by exactly t at the same quantities; for a tax (not a subsidy) the
// best quantity at a constant price does not rise.
void CheckPerUnitRules(const CalculationInputs& firm, const std::string& perUnit)
{
    // The lump sum is held at 0 here, so the differences below come from t alone.
    const auto [with, without] = Both(firm, "0", perUnit);
    const Fixed4 t = with->parameters.t;
    QVERIFY(with->shortRun && without->shortRun);
    const ShortRun& taxed = *with->shortRun;
    const ShortRun& untaxed = *without->shortRun;
    for (int q = 1; q <= with->capacity(); ++q) {
        const std::size_t i = std::size_t(q);
        // One more unit brings one more payment of t, whatever the quantity is.
        QCOMPARE(*with->tables.unitgrid.exact(q, 2), *add(*without->tables.unitgrid.exact(q, 2), t));
        // An average higher by t: the sum over q higher by t x q, exactly.
        const Fixed4 tq = *multiply(t, std::int16_t(q));
        QCOMPARE(taxed.costs.variableCost[i], *add(untaxed.costs.variableCost[i], tq));
        // The total starts from the same fixed cost, so it rises by the same t x q as the variable
        // cost.
        QCOMPARE(*with->tables.costgrid.exact(q, 1), *add(*without->tables.costgrid.exact(q, 1), tq));
    }
    // Adding the same t to every average shifts the whole curve and keeps its lowest point at the
    // same quantity.
    QCOMPARE(taxed.shutdown.q, untaxed.shutdown.q);
    QCOMPARE(taxed.breakEven.q, untaxed.breakEven.q);
    // Compares a taxed average with the untaxed one raised by t, both at the point's own quantity.
    // The rise is added to the sum as t x q, so no division can round away a difference.
    const auto raisedBy = [&](const AveragePoint& point, std::span<const Fixed4> sums, std::span<const Fixed4> before) {
        const std::size_t q = std::size_t(point.q);
        return CompareAverages(sums[q], point.q, *add(before[q], *multiply(t, std::int16_t(point.q))), point.q);
    };
    QCOMPARE(raisedBy(taxed.shutdown, taxed.costs.variableCost, untaxed.costs.variableCost),
             std::strong_ordering::equal);
    // The break-even point rests on total costs, which are stored in the grid, while raisedBy
    // wants a sequence indexed by q. Row 0 is included so that the index and the quantity agree.
    std::vector<Fixed4> totals, totalsBefore;
    for (int q = 0; q <= with->capacity(); ++q) {
        totals.push_back(*with->tables.costgrid.exact(q, 1));
        totalsBefore.push_back(*without->tables.costgrid.exact(q, 1));
    }
    QCOMPARE(raisedBy(taxed.breakEven, totals, totalsBefore), std::strong_ordering::equal);
    // The point keeps its own copy of the total, which has to agree with the table at its
    // quantity.
    QCOMPARE(taxed.breakEven.total, totals[std::size_t(taxed.breakEven.q)]);
    // A subsidy may raise the best quantity, as in the verdict test where -5 moves it from 25 to
    // 28, so only taxes are held to this rule.
    if (t >= Fixed4() && !with->inputs.linear) {
        QVERIFY(taxed.best && untaxed.best);
        // Staying the same is allowed: a small tax may be less than what the last unit earns. A
        // tax of 5 moves the class's firm from 25 to 22.
        QVERIFY2(taxed.best->q <= untaxed.best->q,
                 qPrintable(QStringLiteral("%1 after %2").arg(taxed.best->q).arg(untaxed.best->q)));
    }
}

} // namespace

void TestTaxes::rulesOfTheLumpSumTax_data()
{
    // All the amounts are positive, as CheckLumpSumRules requires. The smallest is a single count,
    // which shows whether the rules hold without any tolerance.
    QTest::addColumn<CalculationInputs>("firm");
    QTest::addColumn<QString>("lumpSum");
    for (const Firm& firm : Firms())
        for (const char* lumpSum : {"100", "300", "0.0001", "123456.7891"})
            QTest::addRow("%s, T = %s", firm.name, lumpSum) << firm.inputs << QString::fromLatin1(lumpSum);
}

void TestTaxes::rulesOfTheLumpSumTax()
{
    QFETCH(CalculationInputs, firm);
    QFETCH(QString, lumpSum);
    // A failed check returns only from the helper, but Qt Test still records it for this row.
    CheckLumpSumRules(firm, lumpSum.toStdString());
}

void TestTaxes::rulesOfThePerUnitTax_data()
{
    // The subsidies go through the same checks as the taxes, apart from the one on the best
    // quantity.
    QTest::addColumn<CalculationInputs>("firm");
    QTest::addColumn<QString>("perUnit");
    for (const Firm& firm : Firms())
        for (const char* perUnit : {"5", "0.0001", "33.3333", "-5", "-0.0003"})
            QTest::addRow("%s, t = %s", firm.name, perUnit) << firm.inputs << QString::fromLatin1(perUnit);
}

void TestTaxes::rulesOfThePerUnitTax()
{
    QFETCH(CalculationInputs, firm);
    QFETCH(QString, perUnit);
    // The per-unit text may be negative here, unlike the amounts given to the lump-sum rules.
    CheckPerUnitRules(firm, perUnit.toStdString());
}

void TestTaxes::rulesOverARandomSweep()
{
    // Firms of any shape a class types, with taxes of four decimals.
    std::mt19937_64 random(2024);
    // The draws are counts, not amounts: 20000000 stands for 2000.0000.
    std::uniform_int_distribution<int> money(0, 20000000);
    // Scaled where it is used: times 100 it gives 0 to 20.0000, times 5 it gives 0 to 1.0000.
    std::uniform_int_distribution<int> small(0, 2000);
    std::uniform_int_distribution<int> capacity(1, 60);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int round = 0; round < 400; ++round) {
        // The Y exponent falls between 0 and 1 and the Z exponent between 1 and 2. The braces
        // matter: they make the draws happen from left to right, so the same seed feeds the same
        // fields.
        CalculationInputs firm = Edited({
            {Field::FPrice, DecimalText(money(random))},
            {Field::XPrice, DecimalText(small(random) * 100)},
            {Field::YQuantity, DecimalText(money(random))},
            {Field::YExponent, DecimalText(small(random) * 5)},
            {Field::ZQuantity, DecimalText(small(random) * 100)},
            {Field::ZExponent, DecimalText(10000 + small(random) * 5)},
        });
        firm.capacity = std::int16_t(capacity(random));
        // Set after Edited, so showMR stays off and the linear firms here have no marginal revenue
        // series.
        firm.linear = coin(random) == 1;
        firm.constantPrice = double(small(random));
        firm.texts[Field::Intercept] = DecimalText(money(random));
        // The added 1 keeps the lump sum at 0.0001 or more, because CheckLumpSumRules rejects a
        // tax of 0.
        const std::string lumpSum = DecimalText(1 + money(random));
        // Runs from -100.0000 to 100.0000, so subsidies and taxes are about equally frequent.
        const std::string perUnit = DecimalText(money(random) / 10 - 1000000);
        CheckLumpSumRules(firm, lumpSum);
        CheckPerUnitRules(firm, perUnit);
        // The helpers leave only themselves on a failure. Stopping here reports the round that
        // broke the rule, together with its taxes.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("round %1: T = %2, t = %3")
                                 .arg(round)
                                 .arg(QString::fromStdString(lumpSum), QString::fromStdString(perUnit))));
    }
}

void TestTaxes::untaxedRecordBeside()
{
    // The record with taxes carries the untaxed calculation of the same firm, and this must equal
    // one made separately.
    const auto [with, without] = Both(ClassFirmInputs(30), "100", "5");
    QVERIFY(with->untaxed);
    QVERIFY(with->untaxed->tables.costgrid == without->tables.costgrid);
    // The nesting ends after one level: the untaxed record has nothing further beside it.
    QVERIFY(!with->untaxed->untaxed);
    QVERIFY(!without->untaxed);
}

void TestTaxes::verdictSaysWhatTheTaxesDid_data()
{
    // The class's firm at a price of 60: shutdown price 40.7261 at q = 14,
    // break-even price 52.3456 at q = 21, best quantity 25.
    QTest::addColumn<QString>("lumpSum");
    QTest::addColumn<QString>("perUnit");
    QTest::addColumn<QString>("sentence");
    // The quantity stays, so the sentence uses the wording for an unchanged value; the tax paid
    // has both parts even though t is 0.
    QTest::addRow("lump-sum only")
        << "100" << "0"
        << "With the taxes, the break-even price goes from 52.3456 to 56.8949, the shutdown price stays at 40.7261 "
           "and the best quantity stays at q = 25; the tax paid at the best quantity is 100.0000 + 0.0000 \u00d7 25 = "
           "100.0000.";
    // The tax is counted at the new best quantity: 5 x 22 = 110, not 5 x 25.
    QTest::addRow("per-unit only")
        << "0" << "5"
        << "With the taxes, the break-even price goes from 52.3456 to 57.3456, the shutdown price goes from 40.7261 "
           "to 45.7261 and the best quantity goes from q = 25 to q = 22; the tax paid at the best quantity is 0.0000 + "
           "5.0000 \u00d7 22 = 110.0000.";
    // The effects add up: the break-even price of 56.8949 with the lump sum alone rises by a
    // further 5 to 61.8949.
    QTest::addRow("both")
        << "100" << "5"
        << "With the taxes, the break-even price goes from 52.3456 to 61.8949, the shutdown price goes from 40.7261 "
           "to 45.7261 and the best quantity goes from q = 25 to q = 22; the tax paid at the best quantity is 100.0000 "
           "+ 5.0000 \u00d7 22 = 210.0000.";
    // The sign of t becomes the operator between the two parts, a real minus sign, while the
    // result keeps a plain hyphen in front of 140.0000.
    QTest::addRow("a subsidy")
        << "0" << "-5"
        << "With the taxes, the break-even price goes from 52.3456 to 47.3456, the shutdown price goes from 40.7261 "
           "to 35.7261 and the best quantity goes from q = 25 to q = 28; the tax paid at the best quantity is 0.0000 "
           "\u2212 5.0000 \u00d7 28 = -140.0000.";
    // The shutdown price of 65.7261 is now above the price of 60, so the firm makes nothing and
    // owes no per-unit tax.
    QTest::addRow("a tax that shuts the firm down")
        << "0" << "25"
        << "With the taxes, the break-even price goes from 52.3456 to 77.3456, the shutdown price goes from 40.7261 "
           "to 65.7261 and the best quantity goes from q = 25 to q = 0; the tax paid at the best quantity is 0.0000 + "
           "25.0000 \u00d7 0 = 0.0000.";
}

void TestTaxes::verdictSaysWhatTheTaxesDid()
{
    QFETCH(QString, lumpSum);
    QFETCH(QString, perUnit);
    QFETCH(QString, sentence);
    const auto [with, without] = Both(ClassFirmInputs(30), lumpSum.toStdString(), perUnit.toStdString());
    // The decision of the taxed firm, and one sentence after it.
    const QStringList lines = with->verdict.split('\n');
    // The sentence on the taxes must be the only extra line; the rest of the verdict may change
    // its figures but not its length.
    QCOMPARE(lines.size(), without->verdict.split('\n').size() + 1);
    QCOMPARE(lines.back(), sentence);
    QVERIFY(!without->verdict.contains("With the taxes"));
}

// Without a profit analysis there is no price to choose a quantity by, so the sentence stops at
// the two thresholds and leaves out the tax paid.
void TestTaxes::verdictWithoutProfitAnalysis()
{
    CalculationInputs firm = ClassFirmInputs(30);
    firm.profitMode = false;
    const auto [with, without] = Both(firm, "0", "5");
    QCOMPARE(with->verdict.split('\n').back(),
             "With the taxes, the break-even price goes from 52.3456 to 57.3456 and the shutdown price goes from "
             "40.7261 to 45.7261.");
}

namespace {

// The class's firm as a lesson's exercise takes it: its fields, capacity 30,
// a constant price of 60.
PracticeFirm ClassPracticeFirm()
{
    // The taxes switch is not carried over. A question brings its own tax through the plan's
    // changedTo.
    const CalculationInputs inputs = ClassFirmInputs(30);
    return {inputs.texts, inputs.capacity, false};
}

} // namespace

void TestTaxes::shutdownPriceRiseQuestion_data()
{
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The answer column has four decimals whatever the typed tax looks like, and equals the
    // difference of the two prices: 45.7261 - 40.7261 = 5.0000.
    QTest::addRow("a tax of 5") << "5" << "5.0000" << "40.7261" << "45.7261";
    QTest::addRow("four decimals") << "2.3456" << "2.3456" << "40.7261" << "43.0717";
    QTest::addRow("a subsidy") << "-3" << "-3.0000" << "40.7261" << "37.7261";
}

void TestTaxes::shutdownPriceRiseQuestion()
{
    QFETCH(QString, tax);
    QFETCH(QString, answer);
    QFETCH(QString, from);
    QFETCH(QString, to);
    // The tax is passed as typed text, and the question repeats it in that form, so 2.3456 and 5
    // both appear as the row has them.
    const QuestionPlan plan{.kind = QuestionKind::ShutdownPriceRiseWithTax, .changedTo = tax.toStdString()};
    const auto question = MakeQuestion(ClassPracticeFirm(), plan);
    QVERIFY2(question, question ? "" : qPrintable(question.error().message));
    QCOMPARE(question->text, QStringLiteral("By how much does the shutdown price rise with a per-unit tax of %1? "
                                            "Give it to two decimals. Type a fall as a negative number.")
                                 .arg(tax));
    // Exactly the tax: the lowest average variable cost rises by t at the same quantity.
    const ExactValue exactTax{TaxOf(tax.toStdString()), 1};
    // An exact comparison, so an answer taken from the two rounded prices would fail if it missed
    // the tax by less than the four decimals show.
    QVERIFY((std::get<ExactValue>(question->answer) <=> exactTax) == std::strong_ordering::equal);
    QCOMPARE(AnswerText(*question), answer);
    QCOMPARE(question->ways, AnswerWay::TypedNumber);
    // The question has to accept the answer it displays itself, negative ones included.
    QCOMPARE(CheckAnswer(*question, TypedAnswer{answer.toStdString()}).outcome, CheckOutcome::Right);
    QCOMPARE(CheckAnswer(*question, TypedAnswer{"0"}).outcome, CheckOutcome::Wrong);
    QVERIFY(!question->hint.isEmpty());
    // The explanation must name both prices and the rise between them.
    QVERIFY(question->why.contains(from) && question->why.contains(to) && question->why.contains(answer));
    // The solution: the shutdown price line without the tax and with it.
    QCOMPARE(question->solution.size(), std::size_t(2));
    QCOMPARE(question->solution[0].shape, SolutionMark::Shape::ValueLine);
    QCOMPARE(question->solution[0].label, "shutdown price " + from);
    QCOMPARE(question->solution[1].label, "with the tax " + to);
    // The changed inputs must have the taxes switched on, or a calculation made from them would
    // ignore the tax.
    QVERIFY(question->changedInputs && question->changedInputs->taxes);
}

void TestTaxes::lumpSumTaxQuestion()
{
    const QuestionPlan plan{.kind = QuestionKind::LumpSumTaxBestQuantity, .changedTo = "300"};
    const auto question = MakeQuestion(ClassPracticeFirm(), plan);
    QVERIFY2(question, question ? "" : qPrintable(question.error().message));
    QCOMPARE(question->text, "The firm sells at a constant price of 60. Does a lump-sum tax of 300 change the best "
                             "quantity?");
    QCOMPARE(question->ways, AnswerWay::Choice);
    // Options are numbered from 0 in this order, so the right choice below is 1.
    QCOMPARE(question->options, (QStringList{"Yes, it changes", "No, it stays the same"}));
    QCOMPARE(AnswerText(*question), "No, it stays the same");
    QCOMPARE(CheckAnswer(*question, ChosenOption{1}).outcome, CheckOutcome::Right);
    QCOMPARE(CheckAnswer(*question, ChosenOption{0}).outcome, CheckOutcome::Wrong);
    QVERIFY(!question->hint.isEmpty());
    // The profit at q = 25 falls by the tax: from 175 to -125.
    QCOMPARE(question->why, "A lump-sum tax of 300 is a fixed cost: the marginal cost does not move, so the best "
                            "quantity stays at q = 25, and the profit there falls from 175.0000 to -125.0000.");
    // The first mark is the quantity that stays, and the last carries the profit after the tax,
    // 175 - 300 = -125.
    QCOMPARE(question->solution.size(), std::size_t(3));
    QCOMPARE(question->solution[0].shape, SolutionMark::Shape::QuantityLine);
    QCOMPARE(question->solution[0].quantity, 25);
    QCOMPARE(question->solution[2].value, -125.0);
}

void TestTaxes::taxQuestionsInALessonsExercise()
{
    // These plans also name the tax field in changed, unlike the plans of the tests above. The
    // exercise read back from the JSON is compared with them as a whole.
    const LessonExercise exercise{std::nullopt,
                                  {{.kind = QuestionKind::ShutdownPriceRiseWithTax, .changed = Field::PerUnitTax, .changedTo = "5"},
                                   {.kind = QuestionKind::LumpSumTaxBestQuantity, .changed = Field::LumpSumTax, .changedTo = "300"}}};
    const QJsonObject json = LessonExerciseJson(exercise);
    const QJsonArray questions = json["questions"].toArray();
    QCOMPARE(questions[0].toObject()["kind"].toString(), "shutdownPriceRiseWithTax");
    // Both kinds store the amount under the key tax, as text and not as a JSON number, so it comes
    // back just as it was typed.
    QCOMPARE(questions[0].toObject()["tax"].toString(), "5");
    QCOMPARE(questions[1].toObject()["kind"].toString(), "lumpSumTaxBestQuantity");
    QCOMPARE(questions[1].toObject()["tax"].toString(), "300");
    const auto read = ReadLessonExercise(json);
    QVERIFY2(read, read ? "" : qPrintable(read.error().message));
    QCOMPARE(*read, exercise);
    // Its exercise is made whole from the lesson's firm.
    QVERIFY(MakeExercise(ClassPracticeFirm(), read->questions));

    // Qt's JSON values are copies, so the shortened question has to be put back into the array and
    // the array into the object. The original json stays whole.
    QJsonObject withoutTax = json;
    QJsonArray broken = questions;
    QJsonObject first = broken[0].toObject();
    first.remove("tax");
    broken[0] = first;
    withoutTax["questions"] = broken;
    const auto refused = ReadLessonExercise(withoutTax);
    QVERIFY(!refused);
    // The error gives the path to the missing key, with the question's index counted from 0.
    QCOMPARE(refused.error().part, "exercise.questions[0].tax");
}

// Runs the tests with a QCoreApplication but no graphical interface.
QTEST_GUILESS_MAIN(TestTaxes)
#include "tst_taxes.moc"
