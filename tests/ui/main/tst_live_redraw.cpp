// Redraw while editing in the main window: live changes, their coalescing,
// the comparison's baseline, failures told under the charts, and the price
// line dragged on the middle chart; each ending as a Calculate would.

#include "chart_reading.h"
#include "form_driving.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "model/calculation.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/form1.h"
#include "ui/main/formula_caption.h"
#include "ui/main/status_line.h"

#include <QCheckBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace tallivo;
using namespace tallivo::testing;

using FormChange = std::function<void(Form1&)>;
// QTest keeps the values of a data column in a QVariant, so a type used with addColumn and QFETCH
// has to be declared as a metatype. FormChange fills the "change" and "check" columns, Field the
// column of the demand-line drag.
Q_DECLARE_METATYPE(FormChange)
Q_DECLARE_METATYPE(tallivo::Field)

namespace {

// Exact equality of all three grids, with no tolerance: a live redraw must reach the very values a
// Calculate reaches from the same fields, not merely close ones.
bool SameTables(const CostTables& a, const CostTables& b)
{
    return a.costgrid == b.costgrid && a.unitgrid == b.unitgrid && a.profitgrid == b.profitgrid;
}

} // namespace

// The tests share one pattern: bring the form to a known state, turn the redraw on, change
// something, call Settle() so that the waiting redraw runs, then read Charts->calculation().
// Several finish by pressing Command1 on the same fields and comparing the tables, which ties the
// live path to the ordinary one.
class TestLiveRedraw : public MainWindowTest {
    Q_OBJECT

private slots:
    void itemInTheParametresMenu();
    void stepRedrawsOnlyWhileOn_data();
    void stepRedrawsOnlyWhileOn();
    void everyKindOfChangeRedraws_data();
    void everyKindOfChangeRedraws();
    void changesFasterThanACalculationAreCoalesced();
    void comparisonKeepsWhereTheChangesBegan();
    void failureIsToldUnderTheCharts();
    void failureMarksItsFieldInRed();
    void dragOfThePriceLine();
    void dragOfTheDemandLine_data();
    void dragOfTheDemandLine();
    void pointerShowsALineCanBeTaken();
    void markerStaysWhileALineIsHeld();
    void noDragWhileRedrawIsOff();

private:
    // The trigger toggles the item, so this is called once, while the redraw is still off; a
    // second call would turn it off. A failing QVERIFY here leaves only this helper, and the
    // calling test goes on.
    void redrawOn()
    {
        form->mnuredraw->trigger();
        QVERIFY(form->mnuredraw->isChecked());
    }
    void calculate() { QTest::mouseClick(form->Command1, Qt::LeftButton); }
    // The tables of a Calculate with the fields as they are now, in the window.
    CostTables calculatedByCommand1()
    {
        calculate();
        return form->Charts->calculation()->tables;
    }
    // The point, in pixels of the middle chart, where the price line passes quantity q: x comes
    // from the chart's mapping, y from mapping the Price value in the calculated table. The value
    // is dereferenced unchecked, so there must be a price at q; the callers turn on the profit
    // item and calculate first. Ask again after a redraw, since both the price and the scale may
    // have changed.
    QPointF onPriceAt(int q)
    {
        const auto& tables = form->Charts->calculation()->tables;
        return QPointF(form->MSChart2->painter().mapping().x(q),
                       form->MSChart2->painter().mapping().y(*ValueAt(tables, Series::Price, q)));
    }
};

void TestLiveRedraw::itemInTheParametresMenu()
{
    // The list is compared in order, quantity first. The parentheses around it are needed because
    // the preprocessor would otherwise split the macro's arguments at the comma inside the braces.
    QCOMPARE(form->mnuparametres->actions(), (QList<QAction*>{form->mnuquantity, form->mnuredraw}));
    QCOMPARE(form->mnuredraw->text(), "&Redraw while editing");
    QVERIFY(form->mnuredraw->isCheckable());
    QVERIFY(!form->mnuredraw->isChecked());
    QVERIFY(form->Status->isHidden());
}

void TestLiveRedraw::stepRedrawsOnlyWhileOn_data()
{
    QTest::addColumn<bool>("on");
    QTest::addRow("redraw off") << false;
    QTest::addRow("redraw on") << true;
}

void TestLiveRedraw::stepRedrawsOnlyWhileOn()
{
    QFETCH(bool, on);
    calculate();
    if (on)
        redrawOn();
    // Kept as the object itself, not as a copy of its tables, so that the comparisons below tell
    // "no new calculation" apart from "a new one with equal results".
    const auto before = form->Charts->calculation();
    form->Text2[4]->setFocus();
    // With the caret at the end and nothing selected, one Up takes the field from 11 to 12.
    form->Text2[4]->end(false);
    QTest::keyClick(form->Text2[4], Qt::Key_Up);
    Settle();
    QCOMPARE(form->Text2[4]->text(), "12");
    // Checked before the split on the column: the field and its caption follow the key press
    // whether the redraw is on or off. Only the calculation waits for Calculate when it is off.
    QCOMPARE(form->Label22->caption(), "Cost of using Z for producing q unit of output = 12*(q^1.6)*6");
    if (!on) {
        QCOMPARE(form->Charts->calculation(), before);
        return;
    }
    // Taken before calculatedByCommand1() presses Calculate, so that live still stands for the
    // redrawn calculation when the two are compared.
    const auto live = form->Charts->calculation();
    QVERIFY(live != before);
    // All three charts must hold the same calculation as the stack; a chart left with the earlier
    // one would show curves that belong to other inputs.
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().calculation, live);
    QVERIFY(SameTables(live->tables, calculatedByCommand1()));
    QCOMPARE(live->inputs.texts[Field::ZQuantity], "12");
    // What is drawn follows: the total at q = 20 stands where the new value puts it.
    const QPoint end = PixelOf(form->MSChart1, 20, *ValueAt(live->tables, Series::TotalCost, 20));
    QVERIFY(ColouredPixelsNear(Picture(form->MSChart1), end, 2, ColourOf(Series::TotalCost)) > 0);
}

void TestLiveRedraw::everyKindOfChangeRedraws_data()
{
    // Each row brings two functions: "change" acts on the form as a user would, and "check" looks
    // for the trace of that change in the calculation on screen. A failing check inside a lambda
    // returns from the lambda only; QTest still records the failure.
    QTest::addColumn<FormChange>("change");
    QTest::addColumn<FormChange>("check");
    QTest::addRow("a field typed") << FormChange([](Form1& f) { Type(f.Text1[1], "800"); })
                                   << FormChange([](Form1& f) {
                                          QCOMPARE(f.Charts->calculation()->inputs.texts[Field::FPrice], "800");
                                      });
    // The row first turns on the profit item and the linear option, then types i. The check reads
    // parameters.I, the number used to calculate, rather than the text of the field.
    QTest::addRow("i, which has no change handling")
        << FormChange([](Form1& f) {
               f.mnuprofit->trigger();
               QTest::mouseClick(f.Option2, Qt::LeftButton);
               Type(f.Text6, "700");
           })
        << FormChange([](Form1& f) { QCOMPARE(f.Charts->calculation()->parameters.I, 700.0); });
    QTest::addRow("an option button") << FormChange([](Form1& f) { QTest::mouseClick(f.Option2, Qt::LeftButton); })
                                      << FormChange([](Form1& f) { QVERIFY(f.Charts->calculation()->inputs.linear); });
    // The option button comes before the box here, and the check asks for the series in the tables
    // rather than for the state of the box.
    QTest::addRow("the marginal-revenue box")
        << FormChange([](Form1& f) {
               QTest::mouseClick(f.Option2, Qt::LeftButton);
               QTest::mouseClick(f.Check1, Qt::LeftButton);
           })
        << FormChange([](Form1& f) {
               QVERIFY(HasSeries(f.Charts->calculation()->tables, Series::MarginalRevenue));
           });
    QTest::addRow("the profit item") << FormChange([](Form1& f) { f.mnuprofit->trigger(); })
                                     << FormChange([](Form1& f) {
                                            QVERIFY(f.Charts->calculation()->inputs.profitMode);
                                            QVERIFY(f.MSChart3->isVisible());
                                        });
    // An example fills the fields from code instead of through the keyboard; the redraw has to
    // notice that as well. This one leaves the quantity of Z at 0.
    QTest::addRow("an example") << FormChange([](Form1& f) { f.mnufix->trigger(); })
                                << FormChange([](Form1& f) {
                                       QCOMPARE(f.Charts->calculation()->inputs.texts[Field::ZQuantity], "0");
                                   });
}

void TestLiveRedraw::everyKindOfChangeRedraws()
{
    QFETCH(FormChange, change);
    QFETCH(FormChange, check);
    redrawOn();
    // Before any Calculate, a live change shows the charts as Calculate would.
    change(*form);
    Settle();
    QVERIFY(form->MSChart1->isVisible());
    check(*form);
    QVERIFY(SameTables(form->Charts->calculation()->tables, calculatedByCommand1()));
}

void TestLiveRedraw::changesFasterThanACalculationAreCoalesced()
{
    calculate();
    redrawOn();
    // Created after the Calculate and after the redraw is turned on, so the count starts at the
    // first key press.
    QSignalSpy shown(form->Charts, &ChartStack::calculationShown);
    form->Text2[4]->setFocus();
    form->Text2[4]->end(false);
    // Ten steps before the event loop runs once: one calculation, of the last.
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->Text2[4], Qt::Key_Up);
    // Still none: the key presses are delivered directly, while the redraw they ask for waits for
    // the event loop.
    QCOMPARE(shown.count(), 0);
    Settle();
    QCOMPARE(shown.count(), 1);
    // Ten steps from 11 give 21, so the one calculation used the last value and not the first,
    // which would be 12.
    QCOMPARE(form->Charts->calculation()->inputs.texts[Field::ZQuantity], "21");
    // A Calculate right after changes draws them at once, and no live redraw follows it.
    QTest::keyClick(form->Text2[4], Qt::Key_Up);
    calculate();
    Settle();
    // One live redraw before and one Calculate now make two. A count of three would mean that the
    // redraw asked for by the last key press outlived the Calculate.
    QCOMPARE(shown.count(), 2);
    QCOMPARE(form->Charts->calculation()->inputs.texts[Field::ZQuantity], "22");
}

void TestLiveRedraw::comparisonKeepsWhereTheChangesBegan()
{
    form->Charts->compareAction->setChecked(true);
    calculate();
    // The baseline for the whole run of live changes that follows, through both 600 and 700.
    const auto calculated = form->Charts->calculation();
    redrawOn();
    Type(form->Text1[1], "600");
    Settle();
    QCOMPARE(form->Charts->compared(), calculated);
    Type(form->Text1[1], "700");
    Settle();
    // Still the calculated one, not the drawing at 600. If every live redraw moved the baseline, a
    // run of small steps would compare each step only with the one before it.
    QCOMPARE(form->Charts->compared(), calculated);
    for (const CostChart* chart : {form->MSChart1, form->MSChart2, form->MSChart3})
        QCOMPARE(chart->scene().previous, calculated);
    // The readout at q = 5 must name the total from the start of the run and the full difference
    // of 200 from it, not the smaller step from 600 to 700.
    const double before = *ValueAt(calculated->tables, Series::TotalCost, 5);
    form->Charts->setMarker(5);
    QVERIFY2(form->Charts->readoutValues()[1].endsWith(QString("was %1 (+200.0000)").arg(GroupedDouble(before))),
             qPrintable(form->Charts->readoutValues()[1]));
    // Calculate ends the run: it compares with what was on screen, and the
    // next run of changes starts from it.
    const auto lastLive = form->Charts->calculation();
    calculate();
    QCOMPARE(form->Charts->compared(), lastLive);
    const auto second = form->Charts->calculation();
    Type(form->Text1[1], "650");
    Settle();
    QCOMPARE(form->Charts->compared(), second);
    // Comparing turned on midway starts from the calculation on screen.
    form->Charts->compareAction->setChecked(false);
    form->Charts->compareAction->setChecked(true);
    const auto onScreen = form->Charts->calculation();
    Type(form->Text1[1], "660");
    Settle();
    QCOMPARE(form->Charts->compared(), onScreen);
}

void TestLiveRedraw::failureIsToldUnderTheCharts()
{
    calculate();
    redrawOn();
    QVERIFY(form->Status->isVisible());
    const auto good = form->Charts->calculation();
    // No message box: one would be answered and recorded here.
    auto unexpected = AcceptNextMessage();
    // At q = 0 the power to take is 0 to the -1, a division by zero, so the calculation cannot be
    // completed.
    Type(form->Text3, "-1");
    Settle();
    // Gives a box opened by a later event time to appear, so that the next check does not pass
    // merely by being early.
    QTest::qWait(20);
    QVERIFY(!unexpected->seen);
    QCOMPARE(form->Status->message(), "0 cannot be raised to the negative exponent -1 of Y (at q = 0)");
    QVERIFY(form->Status->text().startsWith("0 cannot be raised"));
    // A failed calculation leaves the last good one on the charts.
    QCOMPARE(form->Charts->calculation(), good);
    QVERIFY(form->Text3->hasFocus()); // the student goes on typing where they were
    QCOMPARE(form->Text3->property("atFault").toBool(), true);
    QCOMPARE(form->Text3->toolTip(), form->Status->message());

    // The next good change clears it.
    Type(form->Text3, "0.3");
    Settle();
    QCOMPARE(form->Status->message(), QString());
    QCOMPARE(form->Text3->property("atFault").toBool(), false);
    QCOMPARE(form->Charts->calculation()->inputs.texts[Field::YExponent], "0.3");

    // Calculate still shows the box; the status line tells it as well until the fields are good.
    Type(form->Text1[1], "1E400");
    Settle();
    QCOMPARE(form->Status->message(), "The number '1E400' typed for the price of F is too large to compute");
    QVERIFY(form->Text1[1]->property("atFault").toBool());
    // The waiter from the start of the test, still unanswered; the click below raises the message
    // it records.
    auto message = unexpected;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QTRY_VERIFY(message->seen);
    QCOMPARE(message->text, "The number '1E400' typed for the price of F is too large to compute");

    // Turned off, the status line goes with its marks.
    form->mnuredraw->trigger();
    QVERIFY(form->Status->isHidden());
    QVERIFY(!form->Text1[1]->property("atFault").toBool());
}

void TestLiveRedraw::failureMarksItsFieldInRed()
{
    calculate();
    redrawOn();
    Type(form->Text1[0], "1E400");
    Settle();
    // Moves the focus out of the field, so that the colour read is that of its border without
    // focus.
    form->Command1->setFocus();
    QTest::qWait(10);
    const auto borderOf = [](QLineEdit* field) {
        const QImage image = field->grab().toImage();
        // The leftmost pixel at half height lies on the border, away from the corners and from the
        // text.
        return image.pixelColor(0, image.height() / 2);
    };
    // Wide limits, so that any clear red passes: (200, 40, 40) counts, a pale (200, 120, 120) does
    // not.
    const auto red = [](const QColor& c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    QVERIFY2(red(borderOf(form->Text1[0])), qPrintable(borderOf(form->Text1[0]).name()));
    // The next field keeps its ordinary border.
    QVERIFY2(!red(borderOf(form->Text1[1])), qPrintable(borderOf(form->Text1[1]).name()));
}

void TestLiveRedraw::dragOfThePriceLine()
{
    // The profit item puts a price in the tables. Option2 is left alone, so this is the constant
    // price of Text5 and the line can only go up or down.
    form->mnuprofit->trigger();
    calculate();
    redrawOn();
    CostChart* chart = form->MSChart2;
    const QPointF taken = onPriceAt(10);
    SendMouse(chart, QEvent::MouseMove, taken, Qt::NoButton);
    SendMouse(chart, QEvent::MouseButtonPress, taken, Qt::LeftButton);
    QVERIFY(chart->isDraggingLine());
    QCOMPARE(form->Text5->text(), "500"); // taking it writes nothing
    // Up, by steps, well above the average cost.
    for (int dy = 5; dy <= 40; dy += 5)
        SendMouse(chart, QEvent::MouseMove, taken - QPointF(0, dy), Qt::LeftButton);
    SendMouse(chart, QEvent::MouseButtonRelease, taken - QPointF(0, 40), Qt::NoButton);
    QVERIFY(!chart->isDraggingLine());
    Settle();
    const QString dragged = form->Text5->text();
    const double price = dragged.toDouble();
    QVERIFY2(price > 500, qPrintable(dragged));
    // The field, the document and the live calculation must all hold the one price; a drag that
    // updated only the drawing would fail here.
    QCOMPARE(form->document()->constprice().value(), price);
    const auto live = form->Charts->calculation();
    QCOMPARE(live->parameters.P, price);
    // The same as typing the value and pressing Calculate.
    Type(form->Text5, dragged);
    QVERIFY(SameTables(live->tables, calculatedByCommand1()));
    // The line now stands under the pointer, within a pixel's worth rounding.
    const double worth = std::fabs(chart->painter().mapping().value(0) - chart->painter().mapping().value(1));
    QVERIFY(std::fabs(price - (500 + 40 * worth)) <= worth);
}

void TestLiveRedraw::dragOfTheDemandLine_data()
{
    QTest::addColumn<bool>("shift");
    QTest::addColumn<Field>("field");
    QTest::addRow("parallel: i follows") << false << Field::Intercept;
    QTest::addRow("with Shift it turns: j follows") << true << Field::Slope;
}

// The same downward drag is done twice, and Shift decides which of the two demand fields follows.
// The modifier goes with the press, the moves and the release alike, as when the key is held
// throughout.
void TestLiveRedraw::dragOfTheDemandLine()
{
    QFETCH(bool, shift);
    QFETCH(Field, field);
    form->mnuprofit->trigger();
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    calculate();
    redrawOn();
    CostChart* chart = form->MSChart2;
    const QPointF taken = onPriceAt(12);
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    SendMouse(chart, QEvent::MouseButtonPress, taken, Qt::LeftButton, modifiers);
    QVERIFY(chart->isDraggingLine());
    for (int dy = 4; dy <= 24; dy += 4)
        SendMouse(chart, QEvent::MouseMove, taken + QPointF(0, dy), Qt::LeftButton, modifiers);
    SendMouse(chart, QEvent::MouseButtonRelease, taken + QPointF(0, 24), Qt::NoButton, modifiers);
    Settle();
    // The row names the field that should move; the other must keep its starting text, 600 for i
    // in Text6 or 10 for j in Text7. Without that check, a drag that changed both would pass.
    QLineEdit* moved = field == Field::Intercept ? form->Text6 : form->Text7;
    QLineEdit* kept = field == Field::Intercept ? form->Text7 : form->Text6;
    QCOMPARE(kept->text(), field == Field::Intercept ? "10" : "600");
    const double value = moved->text().toDouble();
    // Down: a lower intercept, or a steeper slope.
    QVERIFY2(field == Field::Intercept ? value < 600 : value > 10, qPrintable(moved->text()));
    const auto live = form->Charts->calculation();
    QCOMPARE(field == Field::Intercept ? live->parameters.I : live->parameters.J.toDouble(), value);
    const QString typed = moved->text();
    Type(moved, typed);
    QVERIFY(SameTables(live->tables, calculatedByCommand1()));
}

void TestLiveRedraw::pointerShowsALineCanBeTaken()
{
    form->mnuprofit->trigger();
    calculate();
    redrawOn();
    CostChart* chart = form->MSChart2;
    const QPointF on = onPriceAt(8);
    SendMouse(chart, QEvent::MouseMove, on, Qt::NoButton);
    QCOMPARE(chart->cursor().shape(), Qt::SizeVerCursor);
    // Thirty pixels below the line is out of its reach, so the ordinary pointer returns.
    SendMouse(chart, QEvent::MouseMove, on + QPointF(0, 30), Qt::NoButton);
    QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    // Option2 changes the price at q = 8, so the redraw must be finished before the point on the
    // line is worked out anew; the old point could miss the demand line.
    Settle();
    const QPointF onDemand = onPriceAt(8);
    SendMouse(chart, QEvent::MouseMove, onDemand, Qt::NoButton);
    QCOMPARE(chart->cursor().shape(), Qt::OpenHandCursor);
    SendMouse(chart, QEvent::MouseButtonPress, onDemand, Qt::LeftButton);
    QCOMPARE(chart->cursor().shape(), Qt::ClosedHandCursor);
    SendMouse(chart, QEvent::MouseButtonRelease, onDemand, Qt::NoButton);
    QCOMPARE(chart->cursor().shape(), Qt::OpenHandCursor);
    // The total-cost chart has no line to take.
    SendMouse(form->MSChart1, QEvent::MouseMove, QPointF(form->MSChart1->width() / 2.0, 30), Qt::NoButton);
    QCOMPARE(form->MSChart1->cursor().shape(), Qt::ArrowCursor);
}

void TestLiveRedraw::markerStaysWhileALineIsHeld()
{
    form->mnuprofit->trigger();
    calculate();
    redrawOn();
    CostChart* chart = form->MSChart2;
    const QPointF taken = onPriceAt(6);
    // The x of q = 6 near the top of the chart: the marker follows the pointer's quantity,
    // whatever its height.
    SendMouse(chart, QEvent::MouseMove, QPointF(taken.x(), 10), Qt::NoButton);
    QCOMPARE(form->Charts->marker(), 6);
    SendMouse(chart, QEvent::MouseMove, taken, Qt::NoButton);
    SendMouse(chart, QEvent::MouseButtonPress, taken, Qt::LeftButton);
    // The pointer goes to 14 while the button is down. The drag moves the price, and the marker
    // must not follow the pointer as it would without a line in hand.
    SendMouse(chart, QEvent::MouseMove, onPriceAt(14) - QPointF(0, 20), Qt::LeftButton);
    Settle();
    QCOMPARE(form->Charts->marker(), 6);
    // The shaded area is in chart units, not pixels: its right edge is the marked quantity, 6, and
    // its top is the price just dragged to.
    QCOMPARE(form->MSChart2->overlay().shade->area.right(), 6.0); // the profit at 6, at the new price
    QCOMPARE(form->MSChart2->overlay().shade->area.top(), form->Charts->calculation()->parameters.P);
    SendMouse(chart, QEvent::MouseButtonRelease, onPriceAt(14), Qt::NoButton);
    // Let go, the marker follows the pointer again.
    SendMouse(chart, QEvent::MouseMove, QPointF(chart->painter().mapping().x(14), 10), Qt::NoButton);
    QCOMPARE(form->Charts->marker(), 14);
}

// The one drag test that never calls redrawOn(). It sends the whole gesture, hover, press, move
// and release, so that a line taken late would show too, as a price other than 500.
void TestLiveRedraw::noDragWhileRedrawIsOff()
{
    form->mnuprofit->trigger();
    calculate();
    CostChart* chart = form->MSChart2;
    const QPointF taken = onPriceAt(10);
    SendMouse(chart, QEvent::MouseMove, taken, Qt::NoButton);
    QCOMPARE(chart->cursor().shape(), Qt::ArrowCursor);
    SendMouse(chart, QEvent::MouseButtonPress, taken, Qt::LeftButton);
    QVERIFY(!chart->isDraggingLine());
    SendMouse(chart, QEvent::MouseMove, taken - QPointF(0, 30), Qt::LeftButton);
    SendMouse(chart, QEvent::MouseButtonRelease, taken - QPointF(0, 30), Qt::NoButton);
    QCOMPARE(form->Text5->text(), "500");
}

QTEST_MAIN(TestLiveRedraw)
#include "tst_live_redraw.moc"
