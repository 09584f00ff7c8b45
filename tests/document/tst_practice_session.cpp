// Practising without a window: each question's calculation in the lesson,
// the order of the steps (check, hint, second try, solution, next), the
// score and the result, and the lesson put back exactly when practice stops.

#include "model/practice_code.h"
#include "model/practice_result.h"
#include "starting_lesson.h"
#include "ui/document/practice_session.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace tallivo;

namespace {

// An exercise of every way of answering: typed, marker, price line, choice.
Exercise CodeExercise()
{
    // The tests lean on what this code generates: eight questions, as in "Question 1 of 8" and the
    // scores out of 8, and at least one question answered by the price line. Another code here
    // would need those numbers and the search for a price line question looked at again.
    const auto code = ParsePracticeCode(QStringLiteral("22229P"));
    Q_ASSERT(code);
    const auto exercise = GenerateExercise(*code);
    Q_ASSERT(exercise);
    return *exercise;
}

// A number as a student types it: four decimals at most, no trailing zeros.
std::string Typed(double value)
{
    // Format 'f' with four decimals always writes a decimal point, so the loop that drops zeros
    // stops there at the latest and cannot eat into the whole part: 650 goes from "650.0000" to
    // "650." to "650", and 41.5 from "41.5000" to "41.5". A value with more decimals is rounded,
    // so the tests count on the session accepting an answer given to four places.
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.toStdString();
}

// A right answer to the question, as the student gives it.
GivenAnswer RightAnswer(const Question& question)
{
    // The kind of answer held in the variant decides how the answer is given. Where several
    // quantities or options are accepted, the first is used, so those lists must not be empty.
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{Typed(value->toDouble())};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
        return MarkedQuantity{quantities->accepted.front()};
    return ChosenOption{std::get<ChoiceAnswer>(question.answer).accepted.front()};
}

// A wrong one, of the same way.
GivenAnswer WrongAnswer(const Question& question)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{Typed(value->toDouble() + 1000)};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer)) {
        // Finds the smallest quantity from 0 upwards that is not accepted: with 0, 1 and 4
        // accepted the answer is 2. The list is finite, so the search ends.
        int q = 0;
        while (std::find(quantities->accepted.begin(), quantities->accepted.end(), q) != quantities->accepted.end())
            ++q;
        return MarkedQuantity{q};
    }
    const auto& accepted = std::get<ChoiceAnswer>(question.answer).accepted;
    // The same search over the options, which are counted from 0: if only 0 is accepted, option 1
    // is chosen.
    int option = 0;
    while (std::find(accepted.begin(), accepted.end(), option) != accepted.end())
        ++option;
    return ChosenOption{option};
}

// Sets a value in many parts of a lesson (texts, price model, capacity, view, marker, note and an
// axis), so that comparing whole lessons after practice covers more than the field texts.
Lesson TeachersLesson()
{
    Lesson lesson = testing::StartingLesson();
    lesson.texts[Field::FPrice] = QStringLiteral("650");
    lesson.priceModel = Lesson::PriceModel::Linear;
    lesson.demandAndProfit = true;
    lesson.capacity = 24;
    lesson.view.compare = true;
    lesson.view.costOfEachInput = true;
    lesson.markerQuantity = 7;
    lesson.note = QStringLiteral("Where does the firm stop?");
    lesson.valueAxes[1] = ValueRange{10, 900};
    return lesson;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except that a slot ending in _data supplies
// the rows for the slot it is named after. The tests share no members: those that need a document
// and a session build their own, the document first, because the session works on it through a
// pointer.
class TestPracticeSession : public QObject {
    Q_OBJECT

private slots:
    void eachQuestionShowsItsOwnCalculation();
    void stopPutsTheLessonBackExactly_data();
    void stopPutsTheLessonBackExactly();
    void aNewExerciseWhilePractisingKeepsTheLessonSetAside();
    void wrongThenHintThenRightAtTheSecondTry();
    void twoWrongTriesShowTheSolution();
    void theSolutionAskedForEndsTheQuestionUnscored();
    void theHintAskedForIsShownOnce();
    void theScoreCountsFirstAndSecondTries();
    void theResultIsGradedAgainToTheSameScore();
    void onlyAnExerciseOfACodeHasAResult();
    void thePriceLineAnswersOnceMoved();
    void thePriceLineStartsAwayFromTheAnswer();
};

// Walks the whole exercise with right answers and compares the document with the question after
// start and after each next. The answer has to come before next, since a question still open
// cannot be left.
void TestPracticeSession::eachQuestionShowsItsOwnCalculation()
{
    LessonDocument document;
    PracticeSession session(&document);
    const Exercise exercise = CodeExercise();
    session.start(exercise);
    for (const Question& question : exercise.questions) {
        QCOMPARE(session.question()->text, question.text);
        const CalculationInputs shown = document.shown()->inputs;
        const bool priceLine = question.ways & AnswerWay::PriceLine;
        QCOMPARE(shown.texts, question.inputs.texts);
        QCOMPARE(shown.capacity, question.inputs.capacity);
        // For a price line question the demand line is switched off and profit switched on
        // whatever the question's inputs say: linear true and profitMode false are shown as linear
        // false and profitMode true. For the other questions both pass through unchanged.
        QCOMPARE(shown.linear, question.inputs.linear && !priceLine);
        // A price the line answers is a constant price that can be taken.
        QCOMPARE(shown.profitMode, question.inputs.profitMode || priceLine);
        QCOMPARE(document.view().redrawWhileEditing, priceLine);
        QCOMPARE(document.view().averageVariableAndFixedCost, question.needsAverageVariableCost);
        // The decision would draw the prices that questions ask.
        QVERIFY(!document.view().shortRunDecision);
        QVERIFY(!document.marker());
        QVERIFY(document.note().isEmpty());
        QVERIFY(session.check(RightAnswer(question)).outcome == CheckOutcome::Right);
        session.next();
    }
    QVERIFY(session.finished());
}

// The rows combine into four states of the document. Opened gives it a lesson, a path and a
// calculation; calculated without opened gives the same but no path. Changed edits a price after
// the calculation, so in the last two rows the texts are ahead of what is shown.
void TestPracticeSession::stopPutsTheLessonBackExactly_data()
{
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<bool>("pinned");

    QTest::addRow("a fresh start, nothing calculated") << false << false << false << false;
    QTest::addRow("a lesson opened, unchanged") << true << false << true << false;
    QTest::addRow("a lesson opened, changed and not saved") << true << true << true << true;
    QTest::addRow("changes made since the last calculation") << false << true << true << false;
}

void TestPracticeSession::stopPutsTheLessonBackExactly()
{
    QFETCH(bool, opened);
    QFETCH(bool, changed);
    QFETCH(bool, calculated);
    QFETCH(bool, pinned);

    LessonDocument document;
    if (opened || calculated) {
        QVERIFY(document.setLesson(TeachersLesson()));
        if (opened)
            document.setFilePath(QStringLiteral("/lessons/costs.tallivo"));
        // Compared with the calculation before, as the view asks.
        QVERIFY(document.calculate());
    }
    if (changed)
        document.setText(Field::XPrice, QStringLiteral("9"));
    document.setMarkerPinned(pinned);
    // Everything to compare with is taken here, after the last change to the document and before
    // the session touches it.
    const LessonDocument::Snapshot before = document.snapshot();
    const Lesson lessonBefore = document.lesson();
    const auto shownBefore = document.shown();
    const auto comparedBefore = document.compared();

    PracticeSession session(&document);
    QSignalSpy modified(&document, &LessonDocument::modifiedChanged);
    session.start(CodeExercise());
    // The practice lesson has no file path while it is open; the teacher's path is set aside with
    // the lesson and must come back on stop.
    QVERIFY(document.filePath().isEmpty());
    QVERIFY(document.lesson() != lessonBefore);
    // A try used and a price edited during practice are both thrown away by stop: the "1" typed
    // here must not show up in the restored lesson.
    session.check(WrongAnswer(*session.question()));
    document.setText(Field::FPrice, QStringLiteral("1"));
    session.stop();

    QVERIFY(!session.active());
    QCOMPARE(document.lesson(), lessonBefore);
    QCOMPARE(document.filePath(), before.filePath);
    QCOMPARE(document.isModified(), before.modified);
    QCOMPARE(document.markerPinned(), pinned);
    // The very calculations shown before, none made anew.
    QCOMPARE(document.shown(), shownBefore);
    QCOMPARE(document.compared(), comparedBefore);
    // The -1 stands for no constant price, so a price that is missing on one side only is told
    // apart from a price of 0.
    QCOMPARE(document.constprice().value_or(-1), before.constprice.value_or(-1));
}

// A second start without a stop must not set aside the document's lesson again. By then the
// document holds a practice question, and stop would bring that back in place of the teacher's
// lesson.
void TestPracticeSession::aNewExerciseWhilePractisingKeepsTheLessonSetAside()
{
    LessonDocument document;
    QVERIFY(document.setLesson(TeachersLesson()));
    document.setFilePath(QStringLiteral("/lessons/costs.tallivo"));
    // Edited after the lesson and path are set, so that the document counts as changed and the
    // flag has something to restore.
    document.setNote(QStringLiteral("changed"));
    const Lesson before = document.lesson();
    PracticeSession session(&document);
    session.start(CodeExercise());
    QCOMPARE(session.openLesson(), before);
    session.start(*GenerateExercise(PracticeCodeFromNumber(99)));
    QCOMPARE(session.questionIndex(), 0);
    session.stop();
    QCOMPARE(document.lesson(), before);
    QVERIFY(document.isModified());
    QCOMPARE(document.filePath(), QStringLiteral("/lessons/costs.tallivo"));
}

void TestPracticeSession::wrongThenHintThenRightAtTheSecondTry()
{
    LessonDocument document;
    PracticeSession session(&document);
    session.start(CodeExercise());
    const Question question = *session.question();
    QVERIFY(session.feedback().isEmpty());
    QVERIFY(session.canCheck() && session.canHint() && session.canShowSolution() && !session.canNext());

    QVERIFY(session.check(WrongAnswer(question)).outcome == CheckOutcome::Wrong);
    // The first wrong answer moves the question from FirstTry to SecondTry and puts the hint in
    // the feedback, while the solution stays empty.
    QCOMPARE(session.stage(), QuestionStage::SecondTry);
    QVERIFY2(session.feedback().contains(question.hint), qPrintable(session.feedback()));
    // The hint is told already.
    QVERIFY(!session.canHint());
    QVERIFY(session.solution().empty());

    // Not an answer: no try is used, and the student is told.
    QVERIFY(session.check(TypedAnswer{"none"}).outcome == CheckOutcome::NotAnAnswer);
    // The message takes the place of the hint in the feedback, and the stage stays at SecondTry,
    // so the right answer that follows still counts as the second try.
    QCOMPARE(session.feedback(), QStringLiteral("Type a number."));
    QCOMPARE(session.stage(), QuestionStage::SecondTry);

    QVERIFY(session.check(RightAnswer(question)).outcome == CheckOutcome::Right);
    QCOMPARE(session.stage(), QuestionStage::RightSecondTry);
    QCOMPARE(session.feedback(), QStringLiteral("Right."));
    QVERIFY(!session.canCheck() && session.canNext());
    QCOMPARE(session.score().secondTries, 1);
}

void TestPracticeSession::twoWrongTriesShowTheSolution()
{
    LessonDocument document;
    PracticeSession session(&document);
    session.start(CodeExercise());
    const Question question = *session.question();
    // The signal is counted through the whole question: 0 after the first wrong answer, 1 when the
    // second brings up the solution, and 2 when next clears it again.
    QSignalSpy solution(&session, &PracticeSession::solutionChanged);
    session.check(WrongAnswer(question));
    QCOMPARE(solution.count(), 0);
    session.check(WrongAnswer(question));
    QCOMPARE(session.stage(), QuestionStage::SolutionShown);
    QCOMPARE(solution.count(), 1);
    QCOMPARE(session.solution(), question.solution);
    QVERIFY2(session.feedback().contains(question.why), qPrintable(session.feedback()));
    QVERIFY(session.feedback().contains(AnswerText(question)));
    QVERIFY(!session.canShowSolution() && !session.canCheck() && session.canNext());
    // The next question starts without it.
    session.next();
    QCOMPARE(solution.count(), 2);
    QVERIFY(session.solution().empty());
}

void TestPracticeSession::theSolutionAskedForEndsTheQuestionUnscored()
{
    LessonDocument document;
    PracticeSession session(&document);
    session.start(CodeExercise());
    const Question question = *session.question();
    session.showSolution();
    QCOMPARE(session.solution(), question.solution);
    QCOMPARE(session.feedback(), QStringLiteral("The answer is %1. %2").arg(AnswerText(question), question.why));
    QVERIFY(session.records().front().solutionAsked);
    // Once the solution is shown the question is closed: even a right answer is turned away and
    // adds nothing to the score.
    QVERIFY(session.check(RightAnswer(question)).outcome == CheckOutcome::Closed);
    QCOMPARE(session.score().firstTries, 0);
    // Stopping takes the solution off the charts.
    QSignalSpy solution(&session, &PracticeSession::solutionChanged);
    // The spy is made after the solution was shown, so the one signal it counts comes from stop.
    session.stop();
    QCOMPARE(solution.count(), 1);
    QVERIFY(session.solution().empty());
}

void TestPracticeSession::theHintAskedForIsShownOnce()
{
    LessonDocument document;
    PracticeSession session(&document);
    session.start(CodeExercise());
    const Question question = *session.question();
    session.hint();
    QCOMPARE(session.feedback(), QStringLiteral("Hint: %1").arg(question.hint));
    QVERIFY(!session.canHint());
    // It uses no try.
    QCOMPARE(session.stage(), QuestionStage::FirstTry);
    // Asking for the hint costs nothing in the score: the answer after it is still right at the
    // first try.
    session.check(RightAnswer(question));
    QCOMPARE(session.stage(), QuestionStage::RightFirstTry);
}

void TestPracticeSession::theScoreCountsFirstAndSecondTries()
{
    LessonDocument document;
    PracticeSession session(&document);
    const Exercise exercise = CodeExercise();
    session.start(exercise);
    for (std::size_t i = 0; i < exercise.questions.size(); ++i) {
        const Question& question = exercise.questions[i];
        QCOMPARE(session.progressText(), QStringLiteral("Question %1 of 8").arg(i + 1));
        // Two right at once, one at the second try, one shown, the rest right.
        if (i == 2)
            session.check(WrongAnswer(question));
        // The question at index 2 has used up its first try above and falls through to the right
        // answer in the last branch, which makes it the one second try.
        if (i == 5)
            session.showSolution();
        else if (i == 6) {
            session.check(WrongAnswer(question));
            session.check(WrongAnswer(question));
        } else
            session.check(RightAnswer(question));
        session.next();
    }
    QVERIFY(session.finished());
    QVERIFY(!session.question());
    // Indexes 0, 1, 3, 4 and 7 are right at once, which makes 5, and index 2 adds the 1. Index 5
    // was shown and index 6 was wrong twice, so they count only among the 8.
    QCOMPARE(session.score(), (Score{5, 1, 8}));
    QCOMPARE(session.scoreText(), QStringLiteral("5 of 8 right at the first try, 1 at the second"));
    QCOMPARE(session.progressText(), QStringLiteral("All 8 questions done"));
    QVERIFY(!session.canCheck() && !session.canNext() && !session.canHint() && !session.canShowSolution());
}

void TestPracticeSession::theResultIsGradedAgainToTheSameScore()
{
    LessonDocument document;
    PracticeSession session(&document);
    session.start(CodeExercise());
    session.check(WrongAnswer(*session.question()));
    session.check(RightAnswer(*session.question()));
    session.next();
    session.check(RightAnswer(*session.question()));
    session.next();
    session.showSolution();
    // A result can be had before the exercise is done: here three of the eight questions are
    // closed.
    const auto result = session.result();
    QVERIFY(result);
    QCOMPARE(PracticeCodeText(result->code), QStringLiteral("22229P"));
    QCOMPARE(result->records, session.records());
    // The result goes through its written form and back before it is graded, so the test also
    // covers what writing and reading keep of the records.
    const auto regrade = RegradeResult(*ReadPracticeResult(WritePracticeResult(*result)));
    QVERIFY(regrade);
    QCOMPARE(regrade->score, session.score());
    // The first question was right at the second try, the second at the first try and the third
    // was shown. The total is still 8, so questions not reached count as well.
    QCOMPARE(regrade->score, (Score{1, 1, 8}));
    QVERIFY(!regrade->scoreEdited);
}

void TestPracticeSession::onlyAnExerciseOfACodeHasAResult()
{
    LessonDocument document;
    PracticeSession session(&document);
    QVERIFY(!session.canSaveResult());
    Exercise own = CodeExercise();
    // The questions stay the same and only the code is gone, so the code alone decides whether
    // there is a result. With a code, saving is possible from the start, before any answer.
    own.code.reset();
    session.start(own);
    QVERIFY(!session.canSaveResult());
    QVERIFY(!session.result());
    session.start(CodeExercise());
    QVERIFY(session.canSaveResult());
}

void TestPracticeSession::thePriceLineAnswersOnceMoved()
{
    LessonDocument document;
    PracticeSession session(&document);
    const Exercise exercise = CodeExercise();
    session.start(exercise);
    QVERIFY(!session.movedPrice());
    // Showing the solution closes each question so that next can go on. The exercise must hold a
    // price line question: past the last one, question() is null and the condition could not be
    // read.
    while (!(session.question()->ways & AnswerWay::PriceLine)) {
        session.showSolution();
        session.next();
    }
    // The session itself writes the starting price when it asks the question, and that does not
    // count as a move.
    QVERIFY(!session.movedPrice());
    document.setText(Field::ConstantPrice, QStringLiteral("41.5"));
    QCOMPARE(session.movedPrice().value_or(-1), 41.5);
    // Back where it was asked, it is not moved.
    document.setText(Field::ConstantPrice, QString::fromStdString(session.question()->inputs.texts[Field::ConstantPrice]));
    QVERIFY(!session.movedPrice());
}

// Runs the tests with a core application, so no display is needed. It can stand before the last
// test's body because the class already declares that slot.
QTEST_GUILESS_MAIN(TestPracticeSession)
void TestPracticeSession::thePriceLineStartsAwayFromTheAnswer()
{
    // 23XK4G's firm sells at its break-even price, to the cent: a line left
    // there would give the answer and could not be dragged to it.
    QStringList codes{QStringLiteral("23XK4G")};
    // The fixed seed draws the same 1500 codes on every run, so a failure comes back and the code
    // in its message can be tried alone.
    PracticeRandom random(20261219);
    for (int i = 0; i < 1500; ++i)
        codes << PracticeCodeText(PracticeCodeFromNumber(random.below(PracticeSeedCount)));
    int priceLines = 0;
    for (const QString& text : codes) {
        const auto exercise = GenerateExercise(*ParsePracticeCode(text));
        QVERIFY(exercise);
        for (const Question& question : exercise->questions) {
            if (!(question.ways & AnswerWay::PriceLine))
                continue;
            ++priceLines;
            // Builds the question's lesson directly on a blank one, without a document or session,
            // which keeps a run over so many exercises simple.
            const Lesson lesson = LessonOfQuestion(question, Lesson{});
            const double start = lesson.texts[Field::ConstantPrice].toDouble();
            const double answer = std::get<ExactValue>(question.answer).toDouble();
            // The line must start at least a twentieth of the widest price axis from the answer,
            // less 0.05 of slack: on an axis of 100 that is 5 - 0.05, so 4.95 or more on either
            // side.
            QVERIFY2(std::abs(start - answer) >= question.widestPriceAxis / 2 / 10 - 0.05,
                     qPrintable(QStringLiteral("%1: the line starts at %2, the answer is %3")
                                    .arg(text, QString::number(start), QString::number(answer))));
            // Moving the start down from a low answer must not take it below a price of 0.
            QVERIFY2(start >= 0, qPrintable(text));
        }
    }
    // Without this the test would pass even if none of the exercises held a price line question.
    QVERIFY(priceLines > 0);
}

#include "tst_practice_session.moc"
