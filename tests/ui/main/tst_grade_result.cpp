// A student's result file graded again in the teacher's window.

#include "main_window_test.h"
#include "modal_answer.h"
#include "model/practice_result.h"
#include "ui/main/form1.h"
#include "ui/main/grade_dialog.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// A right answer to the question, as a student gives it.
GivenAnswer RightAnswer(const Question& question)
{
    // QString::number writes a decimal point whatever the system's locale, so the typed text is
    // the same on every machine.
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{QString::number(value->toDouble(), 'f', 4).toStdString()};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
        return MarkedQuantity{quantities->accepted.front()};
    return ChosenOption{std::get<ChoiceAnswer>(question.answer).accepted.front()};
}

// A wrong one: far from the value, a quantity or an option not accepted.
GivenAnswer WrongAnswer(const Question& question, int capacity)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return TypedAnswer{QString::number(value->toDouble() + 1000, 'f', 4).toStdString()};
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer)) {
        // Takes the smallest quantity not accepted: with 0, 1 and 3 accepted it stops at 2. If all
        // from 0 to the capacity were accepted, it would stop at capacity + 1.
        int q = 0;
        while (q <= capacity && std::ranges::find(quantities->accepted, q) != quantities->accepted.end())
            ++q;
        return MarkedQuantity{q};
    }
    const std::vector<int>& accepted = std::get<ChoiceAnswer>(question.answer).accepted;
    // The search has no upper bound from the question's options, so it counts on each choice
    // question having an option that is not accepted.
    int option = 0;
    while (std::ranges::find(accepted, option) != accepted.end())
        ++option;
    return ChosenOption{option};
}

// How each question is answered, and the right and wrong tries that gives.
enum class Way { RightFirst, WrongThenRight, WrongTwice, SolutionAsked, NotAnswered };
// The order matters as well as the counts: the tests look for the outcome of questions 0, 1, 2 and
// 5 by position, and the expected score is counted from this list.
constexpr Way Ways[] = {Way::RightFirst, Way::WrongThenRight, Way::WrongTwice,  Way::SolutionAsked,
                        Way::RightFirst, Way::NotAnswered,    Way::RightFirst,  Way::WrongThenRight};
// Records() reads Ways by question index, so a shorter list would be read past its end.
static_assert(std::size(Ways) == ExerciseQuestionCount);

std::vector<QuestionRecord> Records(const Exercise& exercise)
{
    std::vector<QuestionRecord> records;
    for (std::size_t i = 0; i < exercise.questions.size(); ++i) {
        const Question& question = exercise.questions[i];
        const GivenAnswer right = RightAnswer(question);
        const GivenAnswer wrong = WrongAnswer(question, exercise.firm.capacity);
        QuestionRecord record;
        switch (Ways[i]) {
        case Way::RightFirst: record.tries = {right}; break;
        case Way::WrongThenRight: record.tries = {wrong, right}; break;
        case Way::WrongTwice: record.tries = {wrong, wrong}; break;
        // No try is recorded here, so this record differs from an unanswered one only by the flag.
        case Way::SolutionAsked: record.solutionAsked = true; break;
        case Way::NotAnswered: break;
        }
        records.push_back(record);
    }
    return records;
}

// What the grading dialog showed.
struct Shown {
    QString code;
    QString questions;
    QString score;
    QString edited;
    bool editedVisible = false;
};

// Reads the grading dialog while it is open and then closes it, so that the menu action that
// opened it can return. The handler is passed to the base class before `shown` is constructed, so
// it must not run until the constructor has finished.
class GradingReader : public ModalCatcher<GradeDialog> {
public:
    GradingReader()
        : ModalCatcher<GradeDialog>([this](GradeDialog* dialog) {
            // isVisible() is true only while the dialog itself is on screen, so it has to be read
            // before reject().
            shown = {dialog->codeLabel->text(), dialog->questionsView->toPlainText(), dialog->scoreLabel->text(),
                     dialog->editedLabel->text(), dialog->editedLabel->isVisible()};
            dialog->reject();
        })
    {
    }
    Shown shown;
};

// Must be called before the menu action is triggered, because the action does not return until its
// modal dialog is closed.
void AnswerFileDialog(const QString& objectName, const QString& path)
{
    AnswerNextModal<QFileDialog>([objectName, path](QFileDialog* dialog) {
        // An unexpected file dialog is cancelled rather than left open, so the test goes on to its
        // checks instead of hanging.
        if (dialog->objectName() != objectName) {
            dialog->reject();
            return;
        }
        dialog->selectFile(path);
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
}

// The wording expected in the dialog: {3, 2, 8} gives "3 of 8 questions right at the first try and
// 2 at the second".
QString ScoreWords(const Score& score)
{
    return QStringLiteral("%1 of %2 questions right at the first try and %3 at the second")
        .arg(score.firstTries)
        .arg(score.questions)
        .arg(score.secondTries);
}

} // namespace

// Each test calls setUp() first. It is not a slot, so Qt Test does not run it by itself.
class TestGradeResult : public MainWindowTest {
    Q_OBJECT

private slots:
    void aResultIsGradedAsTheModelGradesIt();
    void anEditedScoreIsCaughtAndSaid();
    void aBadResultIsNamedWithTheModelsSentence();
    void openStillOpensALesson();

private:
    // The result of 23AJQG answered in every way, beside an open lesson.
    void setUp();
    QString writeResult(const QString& name, const QByteArray& bytes);

    QTemporaryDir m_dir;
    Exercise m_exercise;
    PracticeResult m_result;
    QString m_lesson;
};

void TestGradeResult::setUp()
{
    const auto exercise = GenerateExercise(ParsePracticeCode(QStringLiteral("23AJQG")).value());
    QVERIFY(exercise);
    m_exercise = *exercise;
    m_result = ResultOf(m_exercise, Records(m_exercise));
    // The grading happens beside an open lesson, which it must leave as it is.
    m_lesson = m_dir.filePath(QStringLiteral("week 3.tallivo"));
    // Saving gives the form a path and an unmodified document, the state that later checks compare
    // with.
    QVERIFY(form->saveLesson(m_lesson));
}

QString TestGradeResult::writeResult(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The empty path lets the caller's QVERIFY end the
    // test, and on success the file is flushed and closed when it goes out of scope, before
    // anything reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestGradeResult::aResultIsGradedAsTheModelGradesIt()
{
    setUp();
    const QString path = writeResult(QStringLiteral("ana.tallivo-result"), WritePracticeResult(m_result));
    QVERIFY(!path.isEmpty());
    const Score model = RegradeResult(m_result).value().score;
    // Counted from Ways: three questions right at once, two right after a wrong try, eight in all.
    // The other three add to neither count. The fixed numbers keep the test from merely comparing
    // the model with itself.
    QCOMPARE(model, (Score{3, 2, 8}));
    // The reader has to exist before the trigger, since the grading dialog opens and closes within
    // that call.
    const GradingReader grading;
    AnswerFileDialog(QStringLiteral("GradeResultDialog"), path);
    form->mnugrade->trigger();
    QCOMPARE(grading.count, 1);
    const Shown& shown = grading.shown;
    QCOMPARE(shown.code, QStringLiteral("Code 23AJQG"));
    QVERIFY2(shown.score.contains(ScoreWords(model)), qPrintable(shown.score));
    QVERIFY(!shown.editedVisible);
    // Each question with its tries, each right or wrong as the model checks it.
    const QStringList blocks = shown.questions.split(QStringLiteral("\n\n"));
    // Blocks are parted by an empty line, so the count also fails if a block holds an empty line
    // of its own.
    QCOMPARE(blocks.size(), qsizetype(ExerciseQuestionCount));
    for (std::size_t i = 0; i < m_exercise.questions.size(); ++i) {
        const QString& block = blocks[qsizetype(i)];
        QVERIFY2(block.startsWith(QStringLiteral("%1. %2").arg(i + 1).arg(m_exercise.questions[i].text)), qPrintable(block));
        // Question 1, answered wrong then right, expects one of each; question 2 expects two
        // wrong. The comma and full stop in the searched words keep sentences such as "Right at
        // the first try." out of the count.
        int right = 0;
        int wrong = 0;
        for (const GivenAnswer& given : m_result.records[i].tries)
            (CheckAnswer(m_exercise.questions[i], given).outcome == CheckOutcome::Right ? right : wrong) += 1;
        QCOMPARE(block.count(QStringLiteral(", right.")), right);
        QCOMPARE(block.count(QStringLiteral(", wrong.")), wrong);
        QVERIFY2(block.contains(AnswerText(m_exercise.questions[i])), qPrintable(block));
        // Compared both ways: the sentence must also be absent where the solution was not asked
        // for.
        QCOMPARE(block.contains(QStringLiteral("The solution was asked for.")), m_result.records[i].solutionAsked);
    }
    QVERIFY(blocks[0].contains(QStringLiteral("Right at the first try.")));
    QVERIFY(blocks[1].contains(QStringLiteral("Right at the second try")));
    QVERIFY(blocks[2].contains(QStringLiteral("the solution was shown")));
    QVERIFY(blocks[5].contains(QStringLiteral("Not answered.")));
}

void TestGradeResult::anEditedScoreIsCaughtAndSaid()
{
    setUp();
    const Lesson before = form->lesson();
    QByteArray bytes = WritePracticeResult(m_result);
    // If the writer spelled this field differently, the replacement below would change nothing and
    // the file would not be an edited one.
    QVERIFY(bytes.contains("\"firstTries\": 3"));
    // Only the stated score changes. The recorded tries stay, so grading them again still gives 3
    // while the file claims 8.
    bytes.replace("\"firstTries\": 3", "\"firstTries\": 8");
    // Named as any file: File, Open knows a result by what it holds.
    const QString path = writeResult(QStringLiteral("ana.json"), bytes);
    QVERIFY(!path.isEmpty());
    const MessageCatcher messages;
    const GradingReader grading;
    AnswerFileDialog(QStringLiteral("OpenDialog"), path);
    form->mnuopen->trigger();
    QCOMPARE(messages.said, QStringList());
    QCOMPARE(grading.count, 1);
    const Shown& shown = grading.shown;
    QVERIFY2(shown.score.contains(ScoreWords({3, 2, 8})), qPrintable(shown.score));
    QVERIFY(shown.editedVisible);
    // The main score is the one graded again, {3, 2, 8}; the file's own claim, {8, 2, 8}, stands
    // in brackets in the notice.
    QVERIFY2(shown.edited.contains(QStringLiteral("(%1)").arg(ScoreWords({8, 2, 8}))), qPrintable(shown.edited));
    QVERIFY2(shown.edited.contains(QStringLiteral("was changed")), qPrintable(shown.edited));
    // Opening a result is no lesson opened.
    QCOMPARE(form->lesson(), before);
    QCOMPARE(form->lessonPath(), QFileInfo(m_lesson).absoluteFilePath());
    QVERIFY(!form->document()->isModified());
}

void TestGradeResult::aBadResultIsNamedWithTheModelsSentence()
{
    setUp();
    const Lesson before = form->lesson();
    // A code with a mistyped symbol, in a file that is a result by its format.
    QByteArray bytes = WritePracticeResult(m_result);
    bytes.replace("23AJQG", "23AJQH");
    const QString path = writeResult(QStringLiteral("bad.tallivo-result"), bytes);
    QVERIFY(!path.isEmpty());
    // The same file is read directly to get the model's sentence, which the window must then show
    // word for word.
    const auto expected = ReadPracticeResultFile(path);
    QVERIFY(!expected);
    QVERIFY(expected.error().message.contains(QDir::toNativeSeparators(path)));
    const MessageCatcher messages;
    const GradingReader grading;
    AnswerFileDialog(QStringLiteral("OpenDialog"), path);
    form->mnuopen->trigger();
    // Comparing the whole list also rules out a second message.
    QCOMPARE(messages.said, QStringList{expected.error().message});
    QCOMPARE(grading.count, 0);
    QCOMPARE(form->lesson(), before);
    QCOMPARE(form->lessonPath(), QFileInfo(m_lesson).absoluteFilePath());
}

void TestGradeResult::openStillOpensALesson()
{
    setUp();
    Lesson other = form->lesson();
    // A note unlike the open lesson's makes the check of lessonNote() below pass only if the other
    // file was really loaded.
    other.note = QStringLiteral("Where does the firm shut down?");
    const QString path = m_dir.filePath(QStringLiteral("other.tallivo"));
    QVERIFY(WriteLessonFile(path, other));
    const MessageCatcher messages;
    const GradingReader grading;
    AnswerFileDialog(QStringLiteral("OpenDialog"), path);
    form->mnuopen->trigger();
    QCOMPARE(messages.said, QStringList());
    QCOMPARE(form->lessonPath(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(form->lessonNote(), other.note);
    // With no message and no grading dialog, the file was taken as a lesson and not as a result.
    QCOMPARE(grading.count, 0);
}

QTEST_MAIN(TestGradeResult)
#include "tst_grade_result.moc"
