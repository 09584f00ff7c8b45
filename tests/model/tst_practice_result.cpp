/*
 * Tests the result a student hands in and the exercise a lesson can carry. A result goes from an
 * exercise and its answer records to JSON bytes, back to a result, and then to a new grading that
 * is compared with the score written in the file. Damaged copies are made by replacing text in
 * good bytes, and each must be refused with the name of the part at fault. The lesson tests do the
 * same for an exercise stored by code or as a list of questions, and look at the size limit.
 */
#include "model/practice_result.h"
#include "model_printing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tallivo;

namespace {

// The code must be a right one: both the parse and the exercise are unwrapped without a test.
Exercise CodeExercise(const char* code)
{
    return GenerateExercise(ParsePracticeCode(QString::fromLatin1(code)).value()).value();
}

// The right answer to a question as given by its first way, and a wrong one.
GivenAnswer RightAnswer(const Question& question)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{QByteArray::number(value->toDouble(), 'f', 4).toStdString()};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
        return MarkedQuantity{quantities->accepted.front()};
    return ChosenOption{std::get<ChoiceAnswer>(question.answer).accepted.front()};
}

// Each branch steps just off the right answer: the value plus 1, the quantity after the last
// accepted one, or the next of three options, where 2 goes round to 0. This is wrong only where no
// second option is accepted and the quantities are in rising order.
GivenAnswer WrongAnswer(const Question& question)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{QByteArray::number(value->toDouble() + 1, 'f', 4).toStdString()};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
        return MarkedQuantity{quantities->accepted.back() + 1};
    return ChosenOption{(std::get<ChoiceAnswer>(question.answer).accepted.front() + 1) % 3};
}

// A run through an exercise: right at once, right after a slip, twice
// wrong, the solution asked for, a dragged price, and the rest unanswered.
std::vector<QuestionRecord> Run(const Exercise& exercise)
{
    // One record for each question, in the same order. The exercise needs at least six questions,
    // and the third must have an exact value as its answer, since the dragged price is taken from
    // it. Records left untouched stay unanswered.
    std::vector<QuestionRecord> records(exercise.questions.size());
    const auto& q = exercise.questions;
    Answer(q[0], records[0], RightAnswer(q[0]));
    Answer(q[1], records[1], WrongAnswer(q[1]));
    Answer(q[1], records[1], RightAnswer(q[1]));
    Answer(q[2], records[2], DraggedPrice{std::get<ExactValue>(q[2].answer).toDouble(), {0, 200}, 0.25});
    // The second wrong answer uses up the last try, so this question earns nothing.
    Answer(q[3], records[3], WrongAnswer(q[3]));
    Answer(q[3], records[3], WrongAnswer(q[3]));
    records[4].solutionAsked = true;
    Answer(q[5], records[5], RightAnswer(q[5]));
    return records;
}

} // namespace

// Lets the lesson rows below keep a whole LessonExercise in a column.
Q_DECLARE_METATYPE(tallivo::LessonExercise)

class TestPracticeResult : public QObject {
    Q_OBJECT

private slots:
    void resultRoundTripsAndGradesAgain()
    {
        const Exercise exercise = CodeExercise("222222");
        // Run drags a price for this question. If the code gave another kind here, this line would
        // show it before the score does.
        QCOMPARE(exercise.questions[2].plan.kind, QuestionKind::BreakEvenPrice);
        const PracticeResult result = ResultOf(exercise, Run(exercise));
        // Questions 1, 3 and 6 are right at the first try and question 2 at the second. Question 4
        // failed twice, question 5 had its solution asked for, and 7 and 8 have no answer: 3 and 1
        // of 8.
        QCOMPARE(result.writtenScore, (Score{3, 1, 8}));
        const QByteArray bytes = WritePracticeResult(result);
        QVERIFY(bytes.contains("\"code\": \"222222\""));
        QVERIFY(bytes.contains("\"generatorVersion\": 1"));
        const auto read = ReadPracticeResult(bytes);
        QVERIFY(read);
        QCOMPARE(*read, result);
        const auto regrade = RegradeResult(*read);
        QVERIFY(regrade);
        QCOMPARE(regrade->score, result.writtenScore);
        QVERIFY(!regrade->scoreEdited);
    }

    void anEditedScoreIsCaught()
    {
        const Exercise exercise = CodeExercise("222222");
        QByteArray bytes = WritePracticeResult(ResultOf(exercise, Run(exercise)));
        // replace() does nothing when the text is not found, so the test first makes sure that
        // there is a 3 to edit.
        QVERIFY(bytes.contains("\"firstTries\": 3"));
        bytes.replace("\"firstTries\": 3", "\"firstTries\": 8");
        const auto regrade = RegradeResult(ReadPracticeResult(bytes).value());
        QCOMPARE(regrade->score, (Score{3, 1, 8}));
        QVERIFY(regrade->scoreEdited);
    }

    // The score follows the answers, not the file's claim: a wrong answer
    // edited into a right one is graded as the answer it now is, and a
    // second try made the first is one try.
    void answersAreGradedAsTheyStand()
    {
        const Exercise exercise = CodeExercise("222222");
        PracticeResult result = ResultOf(exercise, Run(exercise));
        // Two wrong tries become a single right one, so the new grading counts four first tries.
        // The written score still says three, and that difference is what marks it as edited.
        result.records[3].tries = {RightAnswer(exercise.questions[3])};
        const auto regrade = RegradeResult(result);
        QCOMPARE(regrade->score, (Score{4, 1, 8}));
        QVERIFY(regrade->scoreEdited);
    }

    void badResultsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("part");
        // A result without any records still lists its questions, with empty tries, and gives the
        // rows a good text to damage. Each row edits a copy, because replace() changes the array
        // it is called on.
        const QByteArray good = WritePracticeResult(ResultOf(CodeExercise("222222"), {}));
        QByteArray edited = good;
        // An empty part means that the document as a whole is not a result, so there is no field
        // to name.
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("not JSON") << QByteArray("{") << QString();
        QTest::newRow("not a result") << QByteArray("{\"format\": \"tallivo-lesson\"}") << QString();
        // The last symbol is the check: 3 counts as 1 with the weight 6, and a sum of 6 is no
        // multiple of 31.
        QTest::newRow("bad code") << QByteArray(good).replace("222222", "222223") << "code";
        QTest::newRow("other generator") << QByteArray(good).replace("\"generatorVersion\": 1", "\"generatorVersion\": 2")
                                         << "generatorVersion";
        QTest::newRow("later version") << QByteArray(good).replace("\"version\": 1", "\"version\": 2") << "version";
        QTest::newRow("score not a count") << QByteArray(good).replace("\"firstTries\": 0", "\"firstTries\": -1")
                                           << "score.firstTries";
        // The searched text has to match the writer's line break and indent exactly. If that
        // layout changes, nothing is replaced and the good bytes are read, which fails the row.
        // The edit reaches every question, but the first one is named.
        QTest::newRow("a try of no kind") << QByteArray(good).replace("\"tries\": [\n            ]", "\"tries\": [{\"x\": 1}]")
                                          << "questions[0].tries[0]";
        QTest::newRow("three tries") << QByteArray(good).replace("\"tries\": [\n            ]", "\"tries\": [{\"marker\": 1}, {\"marker\": 1}, {\"marker\": 1}]")
                                     << "questions[0]";
    }
    void badResultsAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, part);
        const auto read = ReadPracticeResult(bytes);
        QVERIFY(!read);
        QCOMPARE(read.error().part, part);
        QVERIFY(!read.error().message.isEmpty());
    }

    // Open tells a result from a lesson by its format, whatever its name or its faults.
    void aResultIsKnownByItsFormat_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        const Exercise exercise = CodeExercise("22EV99");
        const QByteArray good = WritePracticeResult(ResultOf(exercise, {}));
        QTest::newRow("a result") << good << true;
        // The format alone decides. A result with a fault is still taken for a result, so that its
        // own reader can name the fault.
        QTest::newRow("a result with a bad code") << QByteArray(good).replace("22EV99", "22EV98") << true;
        QTest::newRow("a lesson") << QByteArray("{\"format\": \"tallivo-lesson\", \"version\": 1}") << false;
        QTest::newRow("format not a text") << QByteArray("{\"format\": 3}") << false;
        // The name has to be the value of the format key in a group; inside a list it does not
        // count.
        QTest::newRow("a list") << QByteArray("[\"tallivo-practice-result\"]") << false;
        QTest::newRow("not JSON") << QByteArray("tallivo-practice-result") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void aResultIsKnownByItsFormat()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QCOMPARE(HasPracticeResultFormat(bytes), result);
    }

    // Reading back the written file gives an equal result, and a failure names the path in the
    // form the platform shows it.
    void resultFilesNameThemselves()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("my result.json"));
        const Exercise exercise = CodeExercise("22EV99");
        const PracticeResult result = ResultOf(exercise, Run(exercise));
        QVERIFY(WritePracticeResultFile(path, result));
        QCOMPARE(ReadPracticeResultFile(path).value(), result);
        const auto missing = ReadPracticeResultFile(folder.filePath(QStringLiteral("none.json")));
        QVERIFY(!missing);
        QVERIFY(missing.error().message.contains(QDir::toNativeSeparators(folder.filePath(QStringLiteral("none.json")))));
        // A folder cannot be opened as a file for writing, so this fails on every platform without
        // changing any permissions.
        const auto onFolder = WritePracticeResultFile(folder.path(), result);
        QVERIFY(!onFolder);
        QVERIFY(onFolder.error().message.contains(QDir::toNativeSeparators(folder.path())));
    }

    void aLessonCarriesAnExercise_data()
    {
        QTest::addColumn<LessonExercise>("exercise");
        // An exercise in a lesson is either a code or a list of questions; the other member stays
        // empty. The list below uses different optional members in each question, so that a member
        // lost in writing or reading shows.
        QTest::newRow("code") << LessonExercise{PracticeCode{1, 12345}, {}};
        QTest::newRow("own questions") << LessonExercise{
            {},
            {{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageVariableCost, .quantity = 7},
             {.kind = QuestionKind::Verdict, .price = "450.5"},
             {.kind = QuestionKind::MarginalCostChange, .quantity = 10, .changed = Field::XPrice, .changedTo = "7"},
             {.kind = QuestionKind::BestQuantity}}};
    }
    void aLessonCarriesAnExercise()
    {
        QFETCH(LessonExercise, exercise);
        Lesson lesson;
        lesson.texts = StartingInputTexts<QString>();
        lesson.exercise = exercise;
        const QByteArray bytes = WriteLesson(lesson).value();
        const auto read = ReadLesson(bytes);
        QVERIFY(read);
        QCOMPARE(read->exercise, lesson.exercise);
        // Reading back is not enough: the exercise must also be one that can be made over the
        // lesson's own firm.
        const auto made = ExerciseOfLesson(*read, *read->exercise);
        QVERIFY(made);
        QCOMPARE(made->questions.size(), exercise.code ? std::size_t(ExerciseQuestionCount) : exercise.questions.size());
    }

    void aLessonWithoutAnExerciseIsAsBefore()
    {
        Lesson lesson;
        lesson.texts = StartingInputTexts<QString>();
        const QByteArray bytes = WriteLesson(lesson).value();
        // The key is left out altogether and the version stays 1, so a lesson without an exercise
        // is written in the first form.
        QVERIFY(!bytes.contains("exercise"));
        QVERIFY(bytes.contains("\"version\": 1"));
        QCOMPARE(ReadLesson(bytes)->exercise, std::nullopt);
    }

    // A note at its room leaves none for an exercise: the lesson is refused
    // as too large, naming the exercise, rather than written past 1 MiB.
    void anExerciseBesideTheLongestNoteIsRefused()
    {
        Lesson lesson;
        // The character 0x1F has no short escape in JSON and is written as six bytes, so these
        // fields take the most room they can. The note then fills what is left, with one byte for
        // each x.
        for (const InputRow& row : Inputs)
            lesson.texts[row.field] = QString(LessonMaxFieldLength, QChar(0x1F));
        lesson.note = QString(LessonMaxNoteBytes(), QLatin1Char('x'));
        // The lesson must still be written at this point. That shows the exercise added next to be
        // what goes over the limit.
        QVERIFY(WriteLesson(lesson));
        lesson.exercise = LessonExercise{
            {}, std::vector<QuestionPlan>(std::size_t(LessonExerciseMaxQuestions), {.kind = QuestionKind::BestQuantity})};
        const auto written = WriteLesson(lesson);
        QVERIFY(!written);
        QCOMPARE(written.error().fault, LessonFault::TooLarge);
        QCOMPARE(written.error().part, QStringLiteral("exercise"));
    }

    void aBadExerciseInALessonIsNamed_data()
    {
        QTest::addColumn<QByteArray>("part");
        QTest::addColumn<QString>("name");
        QTest::newRow("not a group") << QByteArray("3") << "exercise";
        QTest::newRow("bad code") << QByteArray("{\"code\": \"22EV98\"}") << "exercise.code";
        QTest::newRow("no questions") << QByteArray("{\"questions\": []}") << "exercise.questions";
        QTest::newRow("unknown kind") << QByteArray("{\"questions\": [{\"kind\": \"guess\"}]}") << "exercise.questions[0].kind";
        // The kind and the measure are right here, so the reader gets as far as the quantity
        // before it refuses.
        QTest::newRow("quantity not whole") << QByteArray("{\"questions\": [{\"kind\": \"valueAt\", \"measure\": \"totalCost\", \"quantity\": 2.5}]}")
                                            << "exercise.questions[0].quantity";
        QTest::newRow("unknown input") << QByteArray("{\"questions\": [{\"kind\": \"marginalCostChange\", \"quantity\": 2, \"changed\": \"priceOfW\", \"changedTo\": \"1\"}]}")
                                       << "exercise.questions[0].changed";
    }
    void aBadExerciseInALessonIsNamed()
    {
        QFETCH(QByteArray, part);
        QFETCH(QString, name);
        Lesson lesson;
        lesson.texts = StartingInputTexts<QString>();
        QByteArray bytes = WriteLesson(lesson).value();
        // The last closing brace ends the outermost group, so the text goes in as its last member,
        // after a comma. The lesson was written without an exercise, so the key is not there
        // twice.
        bytes.insert(bytes.lastIndexOf('}'), ",\n    \"exercise\": " + part + "\n");
        const auto read = ReadLesson(bytes);
        QVERIFY(!read);
        // All rows share one fault; only the path tells them apart, with questions counted from 0.
        QCOMPARE(read.error().fault, LessonFault::BadExercise);
        QCOMPARE(read.error().part, name);
    }
};

QTEST_GUILESS_MAIN(TestPracticeResult)
#include "tst_practice_result.moc"
