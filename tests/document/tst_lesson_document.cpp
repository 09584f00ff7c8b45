// The lesson document alone, without a window: what each change does to the
// lesson, its calculation, its live redraw, its marker and its modified state.

#include "starting_lesson.h"
#include "ui/document/lesson_document.h"

#include <QSignalSpy>
#include <QTest>

using namespace tallivo;

// Qt Test runs the private slots, and a slot whose name ends in _data fills the table of rows for
// the slot it is named after. Each test makes its own LessonDocument, so no state passes from one
// to the next. A test changes the lesson through the setters, then either calls calculate() or,
// with redrawWhileEditing on, lets the event loop bring the redraw. What came of it is read from
// shown(), the calculation on the charts, and compared(), the one before it. Signal spies are set
// up after the preparing steps, so they count just the signals of the step under test.
class TestLessonDocument : public QObject {
    Q_OBJECT

private slots:
    void startsWithTheStartingLesson();
    void constpriceIsReadWhenItsFieldChangesAndWhenProfitIsSwitched();
    void theDecisionStandsOnTheAverages_data();
    void theDecisionStandsOnTheAverages();
    void turningRedrawOnCalculatesAtOnce();
    void redrawTurnedOnWhileComparingKeepsTheCalculationBefore();
    void comparingTurnedOffShowsNoNewCalculation();
    void liveChangesAreCalculatedOnceAndAPendingOneDiesWithRedraw();
    void aLiveFailureKeepsTheChartsAndTheNextGoodChangeClearsIt();
    void everyInputRedrawsLive_data();
    void everyInputRedrawsLive();
    void aLessonStartsANewComparisonRun();
    void aLessonThatDoesNotCalculateKeepsItsMarkerAndShowsNoOtherCharts();
    void theMarkerStaysWithinTheCalculationShown();
    void aMarkerBeyondALoweredCapacityIsNotSaved();
    void changesMarkTheLessonModified();
    void comparingTurnedOffDropsTheDashedLines();
    void theExerciseIsTheLessonsAndKeptWithIt();
};

namespace {

// Takes the view by value and returns the changed copy. Without a third argument the other options
// have their defaults, so passing the result to setView also turns off options that were on; a
// test that must keep them passes document.view().
Lesson::View ViewWith(bool Lesson::View::*option, bool on, Lesson::View view = {})
{
    view.*option = on;
    return view;
}

} // namespace

void TestLessonDocument::startsWithTheStartingLesson()
{
    LessonDocument document;
    QCOMPARE(document.texts(), testing::StartingLesson().texts);
    // The capacity is a 16-bit integer, and QCOMPARE wants both sides of one type.
    QCOMPARE(int(document.capacity()), 20);
    QVERIFY(!document.shown());
    QVERIFY(!document.isModified());
    // The shared value is 0 until its field changes or the analysis is switched.
    QCOMPARE(document.constprice().value_or(-1), 0.0);
}

void TestLessonDocument::constpriceIsReadWhenItsFieldChangesAndWhenProfitIsSwitched()
{
    LessonDocument document;
    document.setDemandAndProfit(true);
    // Switching the analysis on reads the field as it stands, which is the starting text of 500.
    // The fallback of -1 here and below makes a price that could not be read differ from a price
    // of 0.
    QCOMPARE(document.constprice().value_or(-1), 500.0);
    document.setText(Field::ConstantPrice, QStringLiteral("12,5"));
    // Reading stops at the comma, so "12,5" gives 12 and is not refused.
    QCOMPARE(document.constprice().value_or(-1), 12.0);
    document.setText(Field::ConstantPrice, QStringLiteral("1E400"));
    // 1E400 is beyond the largest double, about 1.8E308, so there is no price at all, and
    // calculate() fails as long as the text stands. The next good text is enough to recover.
    QVERIFY(!document.constprice().has_value());
    QVERIFY(!document.calculate().has_value());
    document.setText(Field::ConstantPrice, QStringLiteral("200"));
    QVERIFY(document.calculate().has_value());
    QCOMPARE(document.shown()->parameters.P, 200.0);
}

void TestLessonDocument::theDecisionStandsOnTheAverages_data()
{
    QTest::addColumn<Lesson::View>("before");
    QTest::addColumn<Lesson::View>("asked");
    QTest::addColumn<bool>("averages");
    QTest::addColumn<bool>("decision");
    const Lesson::View none;
    const Lesson::View averages = ViewWith(&Lesson::View::averageVariableAndFixedCost, true);
    const Lesson::View both = ViewWith(&Lesson::View::shortRunDecision, true, averages);
    // This view asks for the decision without the averages it needs. The document has to settle
    // it, and the rows below show that the answer depends on the view before.
    const Lesson::View decisionAlone = ViewWith(&Lesson::View::shortRunDecision, true);
    QTest::addRow("the decision turns the averages on") << none << decisionAlone << true << true;
    QTest::addRow("the averages alone") << none << averages << true << false;
    QTest::addRow("the averages off take the decision") << both << none << false << false;
    // The same request as in the first row with the opposite result: there the decision was newly
    // turned on and brought the averages with it, here the averages were turned off and took the
    // decision with them. A rule that looked at the asked view alone could not satisfy both rows.
    QTest::addRow("the averages off, the decision asked on") << both << decisionAlone << false << false;
    QTest::addRow("the decision off leaves the averages") << both << averages << true << false;
}

void TestLessonDocument::theDecisionStandsOnTheAverages()
{
    QFETCH(Lesson::View, before);
    QFETCH(Lesson::View, asked);
    QFETCH(bool, averages);
    QFETCH(bool, decision);
    LessonDocument document;
    // The first call goes through the same rule as the second, so each starting view in the table
    // is one the rule leaves as it is: none, or both options on.
    document.setView(before);
    document.setView(asked);
    QCOMPARE(document.view().averageVariableAndFixedCost, averages);
    QCOMPARE(document.view().shortRunDecision, decision);
}

void TestLessonDocument::turningRedrawOnCalculatesAtOnce()
{
    LessonDocument document;
    QVERIFY(document.calculate().has_value());
    document.setText(Field::FPrice, QStringLiteral("800"));
    // With redraw off, an edit leaves the calculation shown alone: F is still 1 x 500.
    QCOMPARE(document.shown()->parameters.F, 500.0);
    QSignalSpy shown(&document, &LessonDocument::calculationChanged);
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true));
    // No event loop needed: the charts follow the lesson from the moment the option is on.
    QCOMPARE(shown.count(), 1);
    // The edit made before the option was turned on is in the new calculation: 1 x 800.
    QCOMPARE(document.shown()->parameters.F, 800.0);
}

void TestLessonDocument::redrawTurnedOnWhileComparingKeepsTheCalculationBefore()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::compare, true));
    QVERIFY(document.calculate().has_value());
    document.setText(Field::FPrice, QStringLiteral("800"));
    QVERIFY(document.calculate().has_value());
    // The charts show the lesson as it is: nothing to draw, nothing compared anew.
    const auto shown = document.shown();
    // Starting from document.view() keeps compare on; a fresh view would turn it off and drop the
    // calculation compared with.
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true, document.view()));
    QCOMPARE(document.shown(), shown);
    // Had turning redraw on calculated again here, the 800 now shown would have become the one
    // compared with, and 500 would be lost.
    QCOMPARE(document.compared()->parameters.F, 500.0);
    // Edited before it is turned on: the edit is drawn, compared with what was on screen.
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, false, document.view()));
    document.setText(Field::FPrice, QStringLiteral("900"));
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true, document.view()));
    QCOMPARE(document.shown()->parameters.F, 900.0);
    // Three prices have been on screen in turn, 500, 800 and 900, and the comparison is with the
    // one just before the last.
    QCOMPARE(document.compared()->parameters.F, 800.0);
}

void TestLessonDocument::comparingTurnedOffShowsNoNewCalculation()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::compare, true));
    QVERIFY(document.calculate().has_value());
    // The first calculation has none before it to compare with; the second, though nothing was
    // edited, gives the comparison that turning the option off then drops.
    QVERIFY(document.calculate().has_value());
    QSignalSpy shown(&document, &LessonDocument::calculationChanged);
    QSignalSpy compared(&document, &LessonDocument::comparedChanged);
    QSignalSpy view(&document, &LessonDocument::viewChanged);
    document.setView({});
    QCOMPARE(shown.count(), 0);
    QCOMPARE(compared.count(), 1);
    QCOMPARE(view.count(), 1);
}

void TestLessonDocument::liveChangesAreCalculatedOnceAndAPendingOneDiesWithRedraw()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true));
    QSignalSpy shown(&document, &LessonDocument::calculationChanged);
    document.setText(Field::FPrice, QStringLiteral("600"));
    document.setText(Field::FPrice, QStringLiteral("700"));
    document.setText(Field::XPrice, QStringLiteral("6"));
    // Three edits share one waiting redraw. Nothing is calculated until the event loop runs, which
    // QTRY_COMPARE below does while it waits.
    QVERIFY(document.liveRedrawPending());
    QTRY_COMPARE(shown.count(), 1);
    QCOMPARE(document.shown()->parameters.F, 700.0);
    // The last text of each field is what counts: X is 4 x 6 = 24, and F is 700, with 600 never
    // drawn.
    QCOMPARE(document.shown()->parameters.Xc, 24.0);

    // A change still waiting when redraw goes off is not drawn.
    document.setText(Field::FPrice, QStringLiteral("900"));
    QVERIFY(document.liveRedrawPending());
    document.setView({});
    QVERIFY(!document.liveRedrawPending());
    // Runs the event loop for a while, so that a redraw that had survived would show up in the
    // count.
    QTest::qWait(20);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(document.shown()->parameters.F, 700.0);
}

void TestLessonDocument::aLiveFailureKeepsTheChartsAndTheNextGoodChangeClearsIt()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true));
    const auto before = document.shown();
    // Turning redraw on calculates even when nothing was shown before, so there are charts for the
    // failure to leave in place.
    QVERIFY(before);
    // Unlike 1E400, this number fits a double; the failure still names the field it comes from.
    document.setText(Field::ZPrice, QStringLiteral("1E300"));
    QTRY_VERIFY(document.liveFailure().has_value());
    QCOMPARE(document.liveFailure()->field, std::optional(Field::ZPrice));
    QCOMPARE(document.shown(), before);
    document.setText(Field::ZPrice, QStringLiteral("7"));
    QTRY_VERIFY(!document.liveFailure().has_value());
    QVERIFY(document.shown() != before);
    // The good text both clears the failure and is drawn: Z is 11 x 7 = 77.
    QCOMPARE(document.shown()->parameters.Zc, 77.0);
}

void TestLessonDocument::everyInputRedrawsLive_data()
{
    // The number picks the case in the switch of the test, so a new row needs a new case there.
    QTest::addColumn<int>("change");
    QTest::addRow("a field") << 0;
    QTest::addRow("the price model") << 1;
    QTest::addRow("the marginal-revenue box alone") << 2;
    QTest::addRow("the profit analysis") << 3;
    QTest::addRow("the capacity") << 4;
}

void TestLessonDocument::everyInputRedrawsLive()
{
    QFETCH(int, change);
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::redrawWhileEditing, true));
    // Set first so that the row that switches to the constant price has a change to make.
    document.setPriceModel(Lesson::PriceModel::Linear);
    // The redraw of the price model must be over before the charts are noted. Otherwise it would
    // change them later, and a row whose own change drew nothing would still pass.
    QTRY_VERIFY(!document.liveRedrawPending());
    const auto before = document.shown();
    switch (change) {
    case 0: document.setText(Field::YPrice, QStringLiteral("11")); break;
    case 1: document.setPriceModel(Lesson::PriceModel::Constant); break;
    case 2: document.setShowMarginalRevenue(true); break;
    case 3: document.setDemandAndProfit(true); break;
    case 4: document.setCapacity(30); break;
    }
    QTRY_VERIFY(document.shown() != before);
    QCOMPARE(document.shown()->inputs.texts, document.inputs().texts);
    QCOMPARE(document.shown()->inputs.showMR, document.showMarginalRevenue());
    QCOMPARE(document.shown()->inputs.profitMode, document.demandAndProfit());
    QCOMPARE(document.shown()->inputs.capacity, document.capacity());
}

void TestLessonDocument::aLessonStartsANewComparisonRun()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::compare, true));
    QVERIFY(document.calculate().has_value());
    document.setText(Field::FPrice, QStringLiteral("800"));
    QVERIFY(document.calculate().has_value());
    // Makes sure there is a comparison to lose, as the check after setLesson would otherwise hold
    // for nothing.
    QVERIFY(document.compared());

    Lesson other = testing::StartingLesson();
    other.texts[Field::FPrice] = QStringLiteral("300");
    // With compare on in the new lesson too, the missing comparison comes from the new run and not
    // from the option being off.
    other.view.compare = true;
    QVERIFY(document.setLesson(other).has_value());
    // Nothing of the lesson before is compared with.
    QVERIFY(!document.compared());
    QCOMPARE(document.shown()->parameters.F, 300.0);
    QVERIFY(document.calculate().has_value());
    // The run begins with the opened lesson's own calculation, 300, and not with the 800 shown
    // before it.
    QCOMPARE(document.compared()->parameters.F, 300.0);
}

void TestLessonDocument::aLessonThatDoesNotCalculateKeepsItsMarkerAndShowsNoOtherCharts()
{
    LessonDocument document;
    QVERIFY(document.calculate().has_value());
    document.setMarker(7);
    Lesson broken = testing::StartingLesson();
    broken.texts[Field::ZPrice] = QStringLiteral("1E300");
    broken.capacity = 30;
    // 25 lies within this lesson's capacity of 30 but beyond the 20 of the calculation shown until
    // now, so a marker held to the old calculation would come out as 20.
    broken.markerQuantity = 25;
    const auto opened = document.setLesson(broken);
    QVERIFY(!opened.has_value());
    QCOMPARE(opened.error().field, std::optional(Field::ZPrice));
    // The old charts belong to another lesson, so they go, whereas a failed live edit keeps the
    // charts of its own lesson.
    QVERIFY(!document.shown());
    QCOMPARE(document.marker(), std::optional(25));
    QCOMPARE(document.lesson(), broken);
    QVERIFY(!document.isModified());
    // Mended, it calculates with its marker.
    document.setText(Field::ZPrice, QStringLiteral("6"));
    QVERIFY(document.calculate().has_value());
    QCOMPARE(document.marker(), std::optional(25));
}

void TestLessonDocument::theMarkerStaysWithinTheCalculationShown()
{
    LessonDocument document;
    document.setMarker(5);
    // Without a calculation there is no range to place a marker in, so the call has no effect.
    QCOMPARE(document.marker(), std::nullopt);
    QVERIFY(document.calculate().has_value());
    document.setMarker(25);
    // A marker outside the range is moved to the nearer end, here 0 to 20, and not refused: 25
    // becomes 20 and -3 becomes 0.
    QCOMPARE(document.marker(), std::optional(20));
    document.setMarker(-3);
    QCOMPARE(document.marker(), std::optional(0));
    document.setMarker(20);
    document.setCapacity(10);
    QVERIFY(document.calculate().has_value());
    // The new calculation ends at 10, so it pulls the marker down from 20.
    QCOMPARE(document.marker(), std::optional(10));
}

void TestLessonDocument::aMarkerBeyondALoweredCapacityIsNotSaved()
{
    LessonDocument document;
    QVERIFY(document.calculate().has_value());
    document.setMarker(20);
    QCOMPARE(document.lesson().markerQuantity, std::optional(20));
    document.setCapacity(15);
    // The charts still run to 20, as nothing was calculated since, but the lesson is written with
    // its capacity of 15, so the marker at 20 is left out.
    QCOMPARE(document.lesson().markerQuantity, std::nullopt);
    const auto reopened = ReadLesson(WriteLesson(document.lesson()).value());
    QVERIFY(reopened.has_value());
}

void TestLessonDocument::changesMarkTheLessonModified()
{
    LessonDocument document;
    document.setFilePath(QStringLiteral("/tmp/lesson.tallivo"));
    QSignalSpy modified(&document, &LessonDocument::modifiedChanged);
    QVERIFY(!document.isModified());
    document.setText(Field::FPrice, QStringLiteral("500"));
    QVERIFY2(!document.isModified(), "the same text is no change");
    document.setNote(QStringLiteral("What is the shutdown price?"));
    QVERIFY(document.isModified());
    QCOMPARE(modified.count(), 1);
    // Setting the path marks the lesson as unmodified, even when the path is the one it already
    // has.
    document.setFilePath(document.filePath());
    QVERIFY(!document.isModified());
    document.setView(ViewWith(&Lesson::View::costOfEachInput, true));
    QVERIFY(document.isModified());
    QVERIFY(document.setLesson(testing::StartingLesson()).has_value());
    QVERIFY(!document.isModified());
    // Moving the marker is showing, not changing, the lesson.
    document.setMarker(3);
    QVERIFY(!document.isModified());
}

void TestLessonDocument::comparingTurnedOffDropsTheDashedLines()
{
    LessonDocument document;
    document.setView(ViewWith(&Lesson::View::compare, true));
    QVERIFY(document.calculate().has_value());
    // Calculated twice so that there is an earlier calculation to compare with.
    QVERIFY(document.calculate().has_value());
    QVERIFY(document.compared());
    document.setView({});
    QVERIFY(!document.compared());
}

// Runs the tests with a QCoreApplication: no display is needed, yet there is an event loop for the
// live redraws. The definition that follows can stand after it, as the class already declares that
// slot.
QTEST_GUILESS_MAIN(TestLessonDocument)
void TestLessonDocument::theExerciseIsTheLessonsAndKeptWithIt()
{
    LessonDocument document;
    document.setFilePath(QStringLiteral("/tmp/lesson.tallivo"));
    QSignalSpy changed(&document, &LessonDocument::exerciseChanged);
    document.setExercise(std::nullopt);
    QVERIFY2(!document.isModified(), "no exercise is no change to a lesson without one");
    // The two questions fill different members, a quantity in one and a price kept as text in the
    // other, so writing and reading back covers both.
    const LessonExercise exercise{std::nullopt,
                                  {{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageCost, .quantity = 10},
                                   {.kind = QuestionKind::Verdict, .price = std::string("120")}}};
    document.setExercise(exercise);
    QVERIFY(document.isModified());
    // The spy was already there when the empty exercise was set, so a count of 1 also shows that
    // that call sent no signal.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(document.lesson().exercise, std::optional(exercise));
    // What a file keeps of it reads back the same, and a lesson opened brings its own.
    const auto reopened = ReadLesson(WriteLesson(document.lesson()).value());
    QVERIFY(reopened.has_value());
    QCOMPARE(reopened->exercise, std::optional(exercise));
    // A lesson without an exercise removes the one before it, so the exercise found after the next
    // call can only have come from the reopened lesson.
    QVERIFY(document.setLesson(testing::StartingLesson()).has_value());
    QCOMPARE(document.exercise(), std::nullopt);
    QVERIFY(document.setLesson(*reopened).has_value());
    QCOMPARE(document.exercise(), std::optional(exercise));
    QVERIFY(!document.isModified());
}

#include "tst_lesson_document.moc"
