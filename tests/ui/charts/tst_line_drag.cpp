// Taking the price line of the middle chart, and what moving it writes, from
// records made by the model and a mapping of known scale, without a window;
// and which new scenes leave a chart's drawing as it was.

#include "model/calculation.h"
#include "calculation_records.h"
#include "starting_values.h"
#include "ui/charts/line_drag.h"
#include "ui/charts/scene_change.h"

#include <QTest>

#include <functional>
#include <limits>

using namespace tallivo;
using namespace tallivo::testing;

// Checks a drag in its three stages: LineAt finds the line under the pointer, TakeLine starts the
// drag, and DragLine turns a new pointer position into the field, text and number to write.
// StepNear and RoundedText are checked on their own first, since the texts expected of the drags
// follow the same round steps. Reanchored is checked by changing from moving to turning and back
// in one drag. The last test compares pairs of scenes that differ in one respect. The types
// declared here travel through the data columns of Qt Test, which hold them as QVariant.
Q_DECLARE_METATYPE(InputChange)
Q_DECLARE_METATYPE(tallivo::DecimalStep)
Q_DECLARE_METATYPE(std::optional<tallivo::DraggableLine>)
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(tallivo::Field)

namespace {

// Leaves the starting inputs as they are: without profitMode there is no price to take hold of.
const InputChange Starting = [](CalculationInputs&) {};
const InputChange WithConstantPrice = [](CalculationInputs& in) { in.profitMode = true; };
// Replaces the constant price by the demand 600 - 10q, so the drags start from an intercept of 600
// and a slope of 10.
const InputChange WithLinearDemand = [](CalculationInputs& in) { in.profitMode = in.linear = true; };

// 1,000 pixels for the quantities 0 to 20 (50 a quantity), 500 pixels for the
// values 0 to 1,000 (2 a pixel).
PlotMapping KnownMapping()
{
    // Pixels count downwards while values grow upwards: y = 500 - value / 2. The value 600 is
    // therefore at y = 200, and a move from y = 250 to y = 200 adds 100.
    return PlotMapping(QRectF(0, 0, 1000, 500), 0, 20, 0, 1000);
}

} // namespace

// Qt Test runs a test once for each row added by the slot of the same name ending in _data. A test
// without such a slot, like the one on Shift, runs once.
class TestLineDrag : public QObject {
    Q_OBJECT

private slots:
    void stepNear_data();
    void stepNear();
    void roundedText_data();
    void roundedText();
    void lineAt_data();
    void lineAt();
    void dragLine_data();
    void dragLine();
    void shiftMidwayStartsFromTheLineAsItStands();
    void drawTheSame_data();
    void drawTheSame();
};

void TestLineDrag::stepNear_data()
{
    QTest::addColumn<double>("worth");
    QTest::addColumn<DecimalStep>("step");
    QTest::addRow("1") << 1.0 << DecimalStep{1, 0};
    QTest::addRow("1.4, nearer 1 than 2") << 1.4 << DecimalStep{1, 0};
    // By difference 1.5 is as near to 1 as to 2. By ratio it is 1.5 times 1, while 2 is 1.33 times
    // 1.5, so 2 wins.
    QTest::addRow("1.5, nearer 2 by ratio") << 1.5 << DecimalStep{2, 0};
    QTest::addRow("3, nearer 2 than 5 by ratio") << 3.0 << DecimalStep{2, 0};
    QTest::addRow("4") << 4.0 << DecimalStep{5, 0};
    // 8 is 1.6 times 5, but 10 is 1.25 times 8. The mantissa returns to 1 and the exponent goes up
    // by one.
    QTest::addRow("8, the next power") << 8.0 << DecimalStep{1, 1};
    QTest::addRow("240") << 240.0 << DecimalStep{2, 2};
    // Between 0.02 and 0.05: 0.037 is 1.85 times the one, and the other is 1.35 times 0.037, so
    // the step is 5 hundredths.
    QTest::addRow("0.037") << 0.037 << DecimalStep{5, -2};
    QTest::addRow("1000, a power exactly") << 1000.0 << DecimalStep{1, 3};
    // From here on the worth gives no usable step of its own, and the finest one, 0.0001, is
    // expected. Zero and NaN must end there too, as neither has a power of ten to start from.
    QTest::addRow("finer than four decimals") << 0.00003 << DecimalStep{1, -4};
    QTest::addRow("nothing") << 0.0 << DecimalStep{1, -4};
    QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << DecimalStep{1, -4};
}

void TestLineDrag::stepNear()
{
    QFETCH(double, worth);
    QFETCH(DecimalStep, step);
    // The second argument is the lowest exponent allowed; the last three rows depend on its being
    // -4.
    const DecimalStep near = StepNear(worth, -4);
    QCOMPARE(near.mantissa, step.mantissa);
    QCOMPARE(near.exponent, step.exponent);
}

void TestLineDrag::roundedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<DecimalStep>("step");
    QTest::addColumn<std::optional<QString>>("text");
    // 512.34 / 0.5 = 1024.68, which rounds to 1,025 steps, or 512.5. The number of decimals comes
    // from the exponent of the step, so 1,024 steps in the next row are written 512.0.
    QTest::addRow("halves") << 512.34 << DecimalStep{5, -1} << std::optional<QString>("512.5");
    QTest::addRow("the decimals of the step kept") << 512.2 << DecimalStep{5, -1} << std::optional<QString>("512.0");
    QTest::addRow("tens, negative") << -20.4 << DecimalStep{1, 1} << std::optional<QString>("-20");
    QTest::addRow("hundreds") << 1234.0 << DecimalStep{2, 2} << std::optional<QString>("1200");
    // -0.04 is -0.4 of a step and rounds to no steps at all; the sign must be dropped with it.
    QTest::addRow("no negative zero") << -0.04 << DecimalStep{1, -1} << std::optional<QString>("0.0");
    QTest::addRow("zero of a whole step") << 0.3 << DecimalStep{5, 0} << std::optional<QString>("0");
    QTest::addRow("leading zero") << 0.00016 << DecimalStep{1, -4} << std::optional<QString>("0.0002");
    QTest::addRow("thousandths") << 3.14159 << DecimalStep{2, -3} << std::optional<QString>("3.142");
    // 10^20 would be 10^24 steps of 0.0001, far more than a 64-bit integer holds. The answer is
    // then no text, as it is for infinity.
    QTest::addRow("too many steps") << 1e20 << DecimalStep{1, -4} << std::optional<QString>();
    QTest::addRow("infinite") << std::numeric_limits<double>::infinity() << DecimalStep{1, 0}
                              << std::optional<QString>();
}

void TestLineDrag::roundedText()
{
    QFETCH(double, value);
    QFETCH(DecimalStep, step);
    QFETCH(std::optional<QString>, text);
    QCOMPARE(RoundedText(value, step), text);
}

void TestLineDrag::lineAt_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<std::optional<DraggableLine>>("line");
    const auto price = std::optional(DraggableLine::ConstantPrice);
    const auto demand = std::optional(DraggableLine::Demand);
    const std::optional<DraggableLine> none;
    // The price 500 stands at y = 250; the demand 600 - 10q at q = 10 (x = 500) at 500 too.
    QTest::addRow("on the price") << WithConstantPrice << QPointF(500, 250) << price;
    // The pointer is 5 pixels from the line, inside the reach of 6 used by the test; in the next
    // row it is 10 pixels away.
    QTest::addRow("within reach above it") << WithConstantPrice << QPointF(300, 245) << price;
    QTest::addRow("out of reach") << WithConstantPrice << QPointF(300, 240) << none;
    QTest::addRow("at the start of the price") << WithConstantPrice << QPointF(0, 252) << price;
    // The line ends at the capacity of 20, at x = 1000. The pointer is level with it but 10 pixels
    // beyond its end.
    QTest::addRow("past the capacity") << WithConstantPrice << QPointF(1010, 250) << none;
    QTest::addRow("without profit, no price") << Starting << QPointF(500, 250) << none;
    QTest::addRow("on the demand") << WithLinearDemand << QPointF(500, 250) << demand;
    QTest::addRow("on the demand at q = 0") << WithLinearDemand << QPointF(0, 200) << demand;
    QTest::addRow("under the demand") << WithLinearDemand << QPointF(500, 262) << none;
}

void TestLineDrag::lineAt()
{
    QFETCH(InputChange, change);
    QFETCH(QPointF, pointer);
    QFETCH(std::optional<DraggableLine>, line);
    QCOMPARE(LineAt(*Record(change), KnownMapping(), pointer, 6), line);
}

void TestLineDrag::dragLine_data()
{
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<bool>("turning");
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    // A pixel is worth 2 in value: the price and i move in steps of 2.
    QTest::addRow("price up 50 pixels") << WithConstantPrice << QPointF(500, 250) << QPointF(500, 200) << false
                                        << Field::ConstantPrice << "600";
    QTest::addRow("price down one pixel") << WithConstantPrice << QPointF(500, 250) << QPointF(480, 251) << false
                                          << Field::ConstantPrice << "498";
    // The pointer starts 4 pixels under the line, at the value 492. The 50 pixels it moves add 100
    // to the price of 500; a line that jumped to the pointer would give 592.
    QTest::addRow("price taken off the line keeps its distance")
        << WithConstantPrice << QPointF(500, 254) << QPointF(500, 204) << false << Field::ConstantPrice << "600";
    // The pointer ends 650 pixels lower, which would take 1,300 from the price of 500. The price
    // is held at 0.
    QTest::addRow("price stops at 0") << WithConstantPrice << QPointF(500, 250) << QPointF(500, 900) << false
                                      << Field::ConstantPrice << "0";
    QTest::addRow("price shift held moves it all the same")
        << WithConstantPrice << QPointF(500, 250) << QPointF(500, 200) << true << Field::ConstantPrice << "600";
    // The demand 600 - 10q passes through the pointer as it moves.
    QTest::addRow("demand up") << WithLinearDemand << QPointF(500, 250) << QPointF(500, 225) << false << Field::Intercept
                               << "650";
    // A sideways move counts as well: x = 600 is q = 12, and a line of slope 10 through the value
    // 500 there has i = 500 + 120 = 620.
    QTest::addRow("demand to the right") << WithLinearDemand << QPointF(500, 250) << QPointF(600, 250) << false
                                         << Field::Intercept << "620";
    // Unlike the price, the intercept may go below 0: 350 pixels down take 700 from 600.
    QTest::addRow("demand below 0") << WithLinearDemand << QPointF(500, 250) << QPointF(500, 600) << false
                                    << Field::Intercept << "-100";
    // Turned about (0, 600): through 400 at q = 10, j = 20, in steps of 2 / 10.
    QTest::addRow("demand turned down") << WithLinearDemand << QPointF(500, 250) << QPointF(500, 300) << true
                                        << Field::Slope << "20.0";
    // The pointer stands at q = 5 and the value 650, so j = (600 - 650) / 5 = -10 and the demand
    // rises. A pixel is worth 2 / 5 = 0.4 here, nearest to a step of 0.5, hence the one decimal.
    QTest::addRow("demand turned up past level") << WithLinearDemand << QPointF(500, 250) << QPointF(250, 175) << true
                                                 << Field::Slope << "-10.0";
}

void TestLineDrag::dragLine()
{
    QFETCH(InputChange, change);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(bool, turning);
    QFETCH(Field, field);
    QFETCH(QString, text);
    const auto calculation = Record(change);
    const auto line = LineAt(*calculation, KnownMapping(), from, 6);
    // A row must start within reach of a line, or it stops here before anything is dragged.
    QVERIFY(line);
    LineDrag drag = TakeLine(*calculation, KnownMapping(), *line, from);
    // A price line has no slope to turn, so the flag is set for the demand alone. The row with
    // Shift held on the price therefore expects the same 600 as the plain move.
    drag.turning = turning && *line == DraggableLine::Demand;
    const auto moved = DragLine(drag, to);
    QVERIFY(moved);
    QCOMPARE(moved->field, field);
    QCOMPARE(moved->text, text);
    // The number and the text must agree: the value is the rounded one that was written, not the
    // raw one under the pointer.
    QCOMPARE(moved->value, text.toDouble());
}

void TestLineDrag::shiftMidwayStartsFromTheLineAsItStands()
{
    const auto calculation = Record(WithLinearDemand);
    LineDrag drag = TakeLine(*calculation, KnownMapping(), DraggableLine::Demand, QPointF(500, 250));
    // Moved up by 100 (i = 700), then Shift: the turn is about (0, 700).
    drag = Reanchored(drag, QPointF(500, 200), true);
    QCOMPARE(drag.intercept, 700.0);
    QCOMPARE(drag.slope, 10.0);
    const auto turned = DragLine(drag, QPointF(500, 250));
    QVERIFY(turned);
    QCOMPARE(turned->text, "20.0");
    // Too near the intercept, a pixel would turn the line too far: nothing is written.
    QVERIFY(!DragLine(drag, QPointF(5, 250)));
    // Shift let go again: parallel from the turned line.
    drag = Reanchored(drag, QPointF(500, 250), false);
    QCOMPARE(drag.slope, 20.0);
    // The turned line is 700 - 20q. Ten pixels up add 20 to its intercept, and the slope stays.
    QCOMPARE(DragLine(drag, QPointF(500, 240))->text, "720");
}

void TestLineDrag::drawTheSame_data()
{
    QTest::addColumn<ChartKind>("kind");
    QTest::addColumn<InputChange>("change");
    QTest::addColumn<bool>("same");
    // Changes the price and no cost, so a chart of the total cost has nothing new to show.
    const InputChange newPrice = [](CalculationInputs& in) {
        in.profitMode = true;
        in.constantPrice = 650.0;
    };
    const InputChange newCost = [](CalculationInputs& in) {
        in.profitMode = true;
        in.texts[Field::FPrice] = "501";
    };
    QTest::addRow("a new price leaves the total") << ChartKind::TotalCost << newPrice << true;
    QTest::addRow("a new price moves the middle chart") << ChartKind::UnitCost << newPrice << false;
    QTest::addRow("a new price moves the profit") << ChartKind::Profit << newPrice << false;
    QTest::addRow("a new cost moves the total") << ChartKind::TotalCost << newCost << false;
    // The same change goes through Record a second time, so equal inputs must count as the same
    // drawing.
    QTest::addRow("the same inputs again") << ChartKind::UnitCost << WithConstantPrice << true;
}

void TestLineDrag::drawTheSame()
{
    QFETCH(ChartKind, kind);
    QFETCH(InputChange, change);
    QFETCH(bool, same);
    const ChartScene before{kind, Record(WithConstantPrice), nullptr, false, {}};
    ChartScene after = before;
    // The two scenes differ in their calculation alone; a false answer can have no other cause.
    after.calculation = Record(change);
    QCOMPARE(DrawTheSame(before, after), same);
    // What else a scene draws counts too: the calculation before, the bands, the marks.
    ChartScene compared = after;
    // This and the two checks after it change one member of a copy of the scene and run for each
    // row, whatever the kind of chart.
    compared.previous = Record(Starting);
    QVERIFY(!DrawTheSame(after, compared));
    ChartScene banded = after;
    banded.bands = true;
    QCOMPARE(DrawTheSame(after, banded), false);
    ChartScene marked = after;
    marked.marks.push_back({3, Series::Profit, QStringLiteral("highest profit")});
    QVERIFY(!DrawTheSame(after, marked));
}

// A class with Q_OBJECT that is declared in a .cpp file needs its moc output included after it, or
// it does not link.
QTEST_MAIN(TestLineDrag)
#include "tst_line_drag.moc"
