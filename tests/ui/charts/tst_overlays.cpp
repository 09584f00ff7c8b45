// The economics drawn over the charts and written under them, from records
// made by the model, without a window.

#include "locale_run.h"
#include "model/calculation.h"
#include "calculation_records.h"
#include "starting_values.h"
#include "ui/charts/overlays.h"
#include "ui/charts/part_bands.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace tallivo;
using namespace tallivo::testing;

// Compares drawn guides, shaded areas, bands and written texts with worked figures for a few
// firms. A row holds a change to the starting inputs, Record turns it into a calculation, and the
// function under test is asked about one quantity of it. Expected texts are written with commas
// between the thousands and pass through InLocale where a number may be that long. Costs are
// counted in ten-thousandths and averages are doubles, so exact and rounded numbers are checked in
// different ways. The declared types are those the data columns carry.
Q_DECLARE_METATYPE(InputChange)
Q_DECLARE_METATYPE(std::optional<InputChange>)
Q_DECLARE_METATYPE(tallivo::Series)
Q_DECLARE_METATYPE(tallivo::Lesson::View)

namespace {

const InputChange Starting = [](CalculationInputs&) {};
const InputChange AConstantPrice = [](CalculationInputs& in) { in.profitMode = true; };

// The firm of a lesson on the short run: F 1 x 200, no X, Y 100 q^0.5 x 1,
// Z 1 q^2 x 1, capacity 30 at a constant price of 60. Its shutdown price is
// 40.7261 at q = 14, its break-even price 52.3456 at q = 21.
const InputChange ShortRunLesson = [](CalculationInputs& in) {
    // F and the capacity are set by hand around the shared costs. At q = 25 the total is 200 + 100
    // x 5 + 625 = 1,325, the figure the descriptions below start from.
    in.texts[Field::FQuantity] = "1";
    SetClassFirmCosts(in.texts);
    // The price is held both as text and as a number; the two are set together so that they agree.
    in.texts[Field::ConstantPrice] = "60";
    in.constantPrice = 60.0;
    in.capacity = 30;
    in.profitMode = true;
};

// Sets the price of F first and then runs the second change, which may therefore override it. The
// returned function copies the pointer and not the characters, so the text must outlive it; the
// calls here pass literals.
InputChange FixedPrice(const char* price, InputChange also = [](CalculationInputs&) {})
{
    return [=](CalculationInputs& in) {
        in.texts[Field::FPrice] = price;
        also(in);
    };
}

} // namespace

// The tests share no state: each one makes its own records. What they do share is the locale, on
// which the written numbers depend.
class TestOverlays : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the other tests and skips them if it fails, so no text is compared
    // under the wrong locale.
    void initTestCase() { QVERIFY(RunsInItsLocale()); }
    void slopes_data();
    void slopes();
    void profitRectangle_data();
    void profitRectangle();
    void readoutTexts_data();
    void readoutTexts();
    void partsOfTheTotal();
    void bandsOfTheParts_data();
    void bandsOfTheParts();
    void exactNumbersAtTheEndsOfTheRange();
    void description_data();
    void description();
};

void TestOverlays::slopes_data()
{
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("marginal");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("total");

    // An empty average marks a row where no guides are expected; its two totals are then not read.
    QTest::addRow("q = 0: no step to it") << 0 << QString() << QString() << 0.0 << 0.0;
    QTest::addRow("q = 1, the first step") << 1 << "average cost = slope = 606.0000"
                                           << "marginal cost = slope = 106.0000" << 500.0 << 606.0;
    // The average is 3,359.2052 / 10, and the marginal cost is the step 3,359.2052 - 2,930.9294 =
    // 428.2758, not a derivative at q = 10.
    QTest::addRow("q = 10") << 10 << "average cost = slope = 335.9205" << "marginal cost = slope = 428.2758"
                            << 2930.9294 << 3359.2052;
    QTest::addRow("q = 20, the capacity") << 20 << "average cost = slope = 445.0762"
                                          << "marginal cost = slope = 647.9577" << 8253.5664 << 8901.5241;
    QTest::addRow("q = 21, past the capacity") << 21 << QString() << QString() << 0.0 << 0.0;
}

void TestOverlays::slopes()
{
    QFETCH(int, q);
    QFETCH(QString, average);
    QFETCH(QString, marginal);
    QFETCH(double, before);
    QFETCH(double, total);

    const auto guides = SlopeGuides(*Record(Starting), q);
    if (average.isEmpty()) {
        // Outside the quantities 1 to 20 both guides are missing together, not one of them.
        QVERIFY(guides.empty());
        return;
    }
    // A failed comparison leaves the test, so the two elements below are not read from a shorter
    // list. Their order, ray first and chord second, is part of what is checked.
    QCOMPARE(guides.size(), std::size_t(2));
    const SlopeGuide& ray = guides[0];
    const SlopeGuide& chord = guides[1];
    QCOMPARE(ray.series, Series::AverageCost);
    QCOMPARE(ray.label, average);
    QCOMPARE(chord.series, Series::MarginalCost);
    QCOMPARE(chord.label, marginal);
    // The ray from the origin through the total at q, to the end of the axis.
    QCOMPARE(ray.from, QPointF(0, 0));
    QCOMPARE(ray.to.x(), 20.0);
    // The end of the ray is scaled back to q: at q = 10 the ray ends at 6,718.4104 over 20, and
    // half of that is the total.
    QVERIFY(std::fabs(ray.to.y() / ray.to.x() * q - total) < 1e-9);
    // The chord through the totals at q - 1 and q, a little beyond both.
    const double slope = (chord.to.y() - chord.from.y()) / (chord.to.x() - chord.from.x());
    QVERIFY(std::fabs(slope - (total - before)) < 1e-9);
    // The height at q and the slope together fix the line, so it also passes through the total at
    // q - 1.
    QVERIFY(std::fabs(chord.from.y() + (q - chord.from.x()) * slope - total) < 1e-9);
    // Both ends must lie strictly outside the step. At q = 1 the chord thus starts left of 0, and
    // at q = 20 it ends past the capacity.
    QVERIFY(chord.from.x() < q - 1 && chord.to.x() > q);
}

void TestOverlays::profitRectangle_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<int>("q");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<bool>("gain");
    QTest::addColumn<QString>("label");

    // 10 x 500 - 3,359.2052 = 1,640.7948. Multiplying the rounded average of 335.9205 would give
    // 1,640.7950, so the label must come from the unrounded numbers.
    QTest::addRow("a profit") << AConstantPrice << 10 << true << true
                              << "profit = (price \u2212 average cost) \u00d7 q = 1,640.7948";
    // A loss is called a loss, and its size is written without a sign.
    QTest::addRow("a loss") << AConstantPrice << 1 << true << false
                            << "loss = (average cost \u2212 price) \u00d7 q = 106.0000";
    // At q = 20 the demand gives a price of 600 - 200 = 400, a revenue of 8,000 against a cost of
    // 8,901.5241.
    QTest::addRow("on the linear demand")
        << InputChange([](CalculationInputs& in) { in.profitMode = in.linear = true; }) << 20 << true << false
        << "loss = (average cost \u2212 price) \u00d7 q = 901.5241";
    QTest::addRow("no profit, nothing to draw") << Starting << 10 << false << false << QString();
    QTest::addRow("q = 0 has no average cost") << AConstantPrice << 0 << false << false << QString();
}

void TestOverlays::profitRectangle()
{
    QFETCH(InputChange, change);
    QFETCH(int, q);
    QFETCH(bool, drawn);
    QFETCH(bool, gain);
    QFETCH(QString, label);

    const auto record = Record(change);
    const auto shade = ProfitShadeAt(*record, q);
    QCOMPARE(shade.has_value(), drawn);
    if (!drawn)
        return;
    QCOMPARE(shade->gain, gain);
    QCOMPARE(shade->label, InLocale(label));
    // From 0 to q, between the price and the average cost.
    const QRectF area = shade->area.normalized();
    QCOMPARE(area.left(), 0.0);
    QCOMPARE(area.right(), double(q));
    const double price = *ValueAt(record->tables, Series::Price, q);
    const double average = *ValueAt(record->tables, Series::AverageCost, q);
    // The area is in values, not pixels, so top() is the smaller number although it is drawn lower
    // on the chart.
    QCOMPARE(area.top(), std::min(price, average));
    QCOMPARE(area.bottom(), std::max(price, average));
}

void TestOverlays::readoutTexts_data()
{
    QTest::addColumn<InputChange>("shown");
    QTest::addColumn<std::optional<InputChange>>("before");
    QTest::addColumn<Series>("series");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("text");
    const std::optional<InputChange> none;
    using Before = std::optional<InputChange>;

    // With no record before, the text is the value alone. With one, a second line gives the old
    // value and, in brackets, the new minus the old.
    QTest::addRow("a value") << Starting << none << Series::TotalCost << 10 << "3,359.2052";
    QTest::addRow("a blank is a dash, never 0") << Starting << none << Series::AverageCost << 0 << "\u2014";
    QTest::addRow("an average, a double") << Starting << none << Series::AverageCost << 3 << "322.5615";
    QTest::addRow("unchanged") << Starting << Before(Starting) << Series::TotalCost << 10
                               << "3,359.2052\nwas 3,359.2052 (+0.0000)";
    QTest::addRow("an unchanged average") << Starting << Before(Starting) << Series::AverageCost << 10
                                          << "335.9205\nwas 335.9205 (+0.0000)";
    // F costs 800 instead of 500, and the whole 300 shows in the total. The next row swaps the two
    // records and must give the same size with a minus.
    QTest::addRow("raised") << FixedPrice("800") << Before(Starting) << Series::TotalCost << 10
                            << "3,659.2052\nwas 3,359.2052 (+300.0000)";
    QTest::addRow("lowered") << Starting << Before(FixedPrice("800")) << Series::TotalCost << 10
                             << "3,359.2052\nwas 3,659.2052 (-300.0000)";
    // Four ten-thousandths less at q = 10 is 0.00004 less on average: nothing at four decimals.
    QTest::addRow("a change of the average below four decimals") << FixedPrice("499.9996") << Before(Starting)
                                                                 << Series::AverageCost << 10
                                                                 << "335.9205\nwas 335.9205 (+0.0000)";
    // 10^16 + 3 against 10^16 + 1 ten-thousandths: their doubles are equal.
    const auto huge = [](const char* z) {
        return InputChange([=](CalculationInputs& in) {
            // With X and Y at 0 and Z raised to the power 0, the total is 10^12 plus z, whatever
            // the quantity.
            in.texts[Field::FPrice] = "1000000000000";
            in.texts[Field::XQuantity] = in.texts[Field::YQuantity] = "0";
            in.texts[Field::ZQuantity] = z;
            in.texts[Field::ZPrice] = "1";
            in.texts[Field::ZExponent] = "0";
        });
    };
    // The difference must be taken between the exact counts: 0.0003 - 0.0001 = 0.0002 at the far
    // end of a number with thirteen digits before the point.
    QTest::addRow("exact beyond what a double holds") << huge("0.0003") << Before(huge("0.0001")) << Series::TotalCost
                                                      << 5 << "1,000,000,000,000.0003\nwas 1,000,000,000,000.0001 (+0.0002)";
    // A difference needs both values. Without an old one the second line is left out; without a
    // new one, in the next row, the old value stands there with no brackets.
    QTest::addRow("a price now, none before") << AConstantPrice << Before(Starting) << Series::Price << 5 << "500.0000";
    QTest::addRow("none now, a price before") << Starting << Before(AConstantPrice) << Series::Price << 5
                                              << "\u2014\nwas 500.0000";
    // The demand 600 - 10q meets the constant price at q = 10, so two different kinds of price
    // compare as equal there.
    QTest::addRow("from a constant price to the demand curve")
        << InputChange([](CalculationInputs& in) { in.profitMode = in.linear = true; }) << Before(AConstantPrice)
        << Series::Price << 10 << "500.0000\nwas 500.0000 (+0.0000)";
    // 2,000 more of fixed cost takes the same 2,000 from the profit: 1,640.7948 - 2,000 =
    // -359.2052.
    QTest::addRow("a profit that turns to a loss") << FixedPrice("2500", AConstantPrice) << Before(AConstantPrice)
                                                   << Series::Profit << 10 << "-359.2052\nwas 1,640.7948 (-2,000.0000)";
}

void TestOverlays::readoutTexts()
{
    QFETCH(InputChange, shown);
    QFETCH(std::optional<InputChange>, before);
    QFETCH(Series, series);
    QFETCH(int, q);
    QFETCH(QString, text);

    const auto now = Record(shown);
    // A null record stands for having nothing to compare with.
    const auto earlier = before ? Record(*before) : nullptr;
    const QString written = ComparedValueText(*now, earlier.get(), series, q);
    QCOMPARE(written, InLocale(text));
    // Each number, its groups taken out, reads back as the value it stands for.
    QVERIFY2(NumbersFailure(written).isEmpty(), qPrintable(NumbersFailure(written)));
    // The text up to the line break is the present value; the rest tells of the earlier one.
    const QString first = written.section(QLatin1Char('\n'), 0, 0);
    // A value with an exact count must match it digit for digit. Another is a double and may
    // differ by half of the last decimal written, 0.00005. A blank has neither, and its dash has
    // been compared above.
    if (const auto exact = ExactAt(now->tables, series, q))
        QCOMPARE(QString(first).remove(GroupSeparator()), QString::fromStdString(Fixed4Text(*exact)));
    else if (const auto value = ValueAt(now->tables, series, q))
        QVERIFY(std::fabs(ReadBack(first) - *value) <= 0.00005);
}

void TestOverlays::partsOfTheTotal()
{
    const auto record = Record(Starting);
    // The parts are numbered from 1 in the order F, X, Y, Z. Their four values at q = 2 add up to
    // the total of 763.0486.
    const QStringList parts{PartText(*record, 1, 2), PartText(*record, 2, 2), PartText(*record, 3, 2),
                            PartText(*record, 4, 2)};
    QCOMPARE(parts, (QStringList{"500.0000", "40.0000", "22.9740", "200.0746"}));
    QCOMPARE(PartName(1), "Fixed cost F");
    QCOMPARE(PartText(*record, 1, 21), "\u2014"); // the blank row after the capacity
}

void TestOverlays::exactNumbersAtTheEndsOfTheRange()
{
    QCOMPARE(NumberText(Fixed4::fromCount(std::numeric_limits<std::int64_t>::max())),
             InLocale("922,337,203,685,477.5807"));
    // The lowest 64-bit count has no positive counterpart in its type, so negating it to write the
    // digits would overflow.
    QCOMPARE(NumberText(Fixed4::fromCount(std::numeric_limits<std::int64_t>::min())),
             InLocale("-922,337,203,685,477.5808"));
    // The whole part is 0 and carries no sign of its own; the minus must still be written.
    QCOMPARE(NumberText(Fixed4::fromCount(-5)), "-0.0005");
    QCOMPARE(NumberText(Fixed4()), "0.0000");
    // The locale groups the digits; the decimals follow a full stop in every one.
    QCOMPARE(NumberText(Fixed4::fromCount(-33592052)), "-3" + GroupSeparator() + "359.2052");
    // A double goes through the same grouping and is rounded to four decimals first.
    QCOMPARE(NumberText(-3359.20524), "-3" + GroupSeparator() + "359.2052");
}

void TestOverlays::description_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<Lesson::View>("view");
    QTest::addColumn<int>("q");
    QTest::addColumn<QString>("description");

    const Lesson::View averages{.averageVariableAndFixedCost = true};
    // The two views differ in the decision alone, so the rows that use them show what it adds to
    // the text.
    const Lesson::View decision{.averageVariableAndFixedCost = true, .shortRunDecision = true};
    const QString keyPoints =
        " Key points: lowest average cost at q = 5; highest profit at q = 12; break-even from q = 2 to 20.";
    // Under a constant price no marginal revenue is drawn, so none is named.
    QTest::addRow("a constant price")
        << AConstantPrice << Lesson::View{} << 10
        << "At q = 10: total cost 3,359.2052, average cost 335.9205, marginal cost 428.2758, price 500.0000, "
           "profit 1,640.7948." + keyPoints;
    QTest::addRow("no profit analysis: no price, no profit")
        << Starting << Lesson::View{} << 10
        << "At q = 10: total cost 3,359.2052, average cost 335.9205, marginal cost 428.2758. Key points: lowest "
           "average cost at q = 5.";
    // The marginal revenue is the step in revenue from q = 9 to 10: 10 x 500 - 9 x 510 = 410. The
    // slope of the revenue curve at 10 would be 400.
    QTest::addRow("linear demand and its marginal revenue") << InputChange([](CalculationInputs& in) {
        in.profitMode = true;
        in.linear = true;
        in.showMR = true;
    }) << Lesson::View{} << 10
        << "At q = 10: total cost 3,359.2052, average cost 335.9205, marginal cost 428.2758, price 500.0000, "
           "marginal revenue 410.0000, profit 1,640.7948. Key points: lowest average cost at q = 5; highest profit "
           "at q = 9; break-even from q = 2 to 17.";
    // A blank of a series drawn is still told.
    QTest::addRow("q = 0, where the averages have no value")
        << AConstantPrice << Lesson::View{} << 0
        << "At q = 0: total cost 500.0000, average cost no value, marginal cost no value, price 500.0000, "
           "profit -500.0000." + keyPoints;
    // Follows from the costs of the lesson: 1,325 / 25 = 53, of which 200 / 25 = 8 is fixed and 45
    // variable, and the profit is 25 x 60 - 1,325 = 175.
    const QString lesson = "At q = 25: total cost 1,325.0000, average cost 53.0000, average variable cost 45.0000, "
                           "average fixed cost 8.0000, marginal cost 59.1021, price 60.0000, profit 175.0000. Key "
                           "points: lowest average cost at q = 21; highest profit at q = 25; break-even from q = 11 "
                           "to 30.";
    QTest::addRow("the averages without the decision") << ShortRunLesson << averages << 25 << lesson;
    // The prices are the lowest averages: variable cost 40.7261 at q = 14 and full cost 52.3456 at
    // q = 21. The sentence on them follows the key points and leaves the rest of the text as it
    // was.
    QTest::addRow("the decision: its two prices and the supply")
        << ShortRunLesson << decision << 25
        << lesson + " The short-run decision: shutdown price 40.7261 at q = 14; break-even price 52.3456 at q = 21; "
                    "the supply S along marginal cost from q = 14 to 30.";
    // The key points and the decision belong to the whole record, so they are told even when no
    // quantity is marked.
    QTest::addRow("the decision, no quantity marked")
        << ShortRunLesson << decision << -1
        << "No quantity is marked: use Left, Right, Home and End to move the marker. Key points: lowest average "
           "cost at q = 21; highest profit at q = 25; break-even from q = 11 to 30. The short-run decision: "
           "shutdown price 40.7261 at q = 14; break-even price 52.3456 at q = 21; the supply S along marginal "
           "cost from q = 14 to 30.";
    QTest::addRow("the decision without a fixed cost: one price")
        << InputChange([](CalculationInputs& in) {
               // The lesson has to run first, since it sets the quantity of F to 1 and would undo
               // the 0.
               ShortRunLesson(in);
               in.texts[Field::FQuantity] = "0";
           })
        << decision << -1
        << "No quantity is marked: use Left, Right, Home and End to move the marker. Key points: lowest average "
           "cost at q = 14; highest profit at q = 25; break-even at q = 0; break-even from q = 4 to 30. The short-run "
           "decision: shutdown price = break-even price = "
           "40.7261 at q = 14; the supply S along marginal cost from q = 14 to 30.";
}

void TestOverlays::description()
{
    QFETCH(InputChange, change);
    QFETCH(Lesson::View, view);
    QFETCH(int, q);
    QFETCH(QString, description);
    const auto record = Record(change);
    // A negative q in a row stands for no marked quantity.
    QCOMPARE(ChartDescription(*record, q < 0 ? std::nullopt : std::optional(q), view), InLocale(description));
}

using Edges = std::array<double, 5>;
using Shown = std::array<bool, 4>;
// The two arrays have names because a macro would split std::array<double, 5> at its comma. Band n
// runs from edge n - 1 to edge n, so four parts need five edges.
Q_DECLARE_METATYPE(Edges)
Q_DECLARE_METATYPE(Shown)

void TestOverlays::bandsOfTheParts_data()
{
    // The notice concerns the whole record, so the row at q = 1, where X still fits, expects it as
    // well.
    const QString OutOfRange =
        "Cost of X is beyond the four-decimal numbers from q = 2: its band and value are left out there.";
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<int>("q");
    QTest::addColumn<Edges>("edges");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QString>("missing");

    // F 500, X 40, Y 22.974, Z 200.0746 at q = 2, stacked from 0.
    QTest::addRow("every part, stacked") << Starting << 2 << Edges{0, 500, 540, 562.974, 763.0486}
                                         << Shown{true, true, true, true} << 0.0 << 8901.5241 << "";
    // X leaves the range at q = 2: F stands on 0, Z and Y hang from the total
    // of -9E14 + 2,000, and X is the gap between them.
    const InputChange outOfRange = FixedPrice("900000000000000", [](CalculationInputs& in) {
        in.texts[Field::XQuantity] = "-900000000000000";
        in.texts[Field::XPrice] = "1";
        in.texts[Field::YQuantity] = "0";
        in.texts[Field::ZQuantity] = "1000";
        in.texts[Field::ZExponent] = "1";
        in.texts[Field::ZPrice] = "1";
        in.capacity = 2;
    });
    QTest::addRow("X out of the range") << outOfRange << 2 << Edges{0, 9e14, -9e14, -9e14, -9e14 + 2000}
                                        << Shown{true, false, true, true} << -9e14 << 9e14 << OutOfRange;
    // At q = 1 X is -9E14 and takes the stack from 9E14 back to 0, where Y adds nothing and Z adds
    // 1,000.
    QTest::addRow("X within the range") << outOfRange << 1 << Edges{0, 9e14, 0, 0, 1000}
                                        << Shown{true, true, true, true} << -9e14 << 9e14 << OutOfRange;
    // Y cancels F: the bands reach 9E14 while the total stays near 0.
    QTest::addRow("parts that cancel") << FixedPrice("900000000000000", [](CalculationInputs& in) {
        in.texts[Field::YQuantity] = "-900000000000000";
        in.texts[Field::YExponent] = "0";
        in.texts[Field::YPrice] = "1";
        in.texts[Field::XQuantity] = "0";
        in.texts[Field::ZQuantity] = "0";
    }) << 3 << Edges{0, 9e14, 9e14, 0, 0} << Shown{true, true, true, true} << 0.0 << 9e14 << "";
}

void TestOverlays::bandsOfTheParts()
{
    QFETCH(InputChange, change);
    QFETCH(int, q);
    QFETCH(Edges, edges);
    QFETCH(Shown, shown);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QString, missing);

    const auto record = Record(change);
    const auto bands = PartBandsAt(*record, q);
    QVERIFY(bands);
    for (int part = 1; part <= 4; ++part) {
        QCOMPARE(bands->shown[part - 1], shown[part - 1]);
        // The edges of a part left out are not compared for its own sake; those it shares with its
        // neighbours are checked through them.
        if (shown[part - 1]) {
            QCOMPARE(bands->edges[part - 1], edges[part - 1]);
            QCOMPARE(bands->edges[part], edges[part]);
        }
    }
    QCOMPARE(PartBandsRange(*record), std::optional(std::pair{lowest, highest}));
    // A quantity below 0 or past the capacity gives no bands at all, rather than those of the
    // nearest row.
    QVERIFY(!PartBandsAt(*record, -1) && !PartBandsAt(*record, record->capacity() + 1));
    QCOMPARE(MissingPartsText(*record), missing);
}

// Runs the tests without creating an application object, so nothing called here may depend on one.
QTEST_APPLESS_MAIN(TestOverlays)
#include "tst_overlays.moc"
