// The exercise a teacher puts in the open lesson, saved with it and reopened.

#include "main_window_test.h"
#include "modal_answer.h"
#include "model/practice_result.h"
#include "ui/main/form1.h"
#include "ui/main/lesson_exercise_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <functional>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// Puts the plan in the dialog's editors, as a teacher picks it.
void Edit(LessonExerciseDialog* dialog, const QuestionPlan& plan)
{
    // The enum's number is used as the box's index, so each of these boxes has to list its entries
    // in the order of the enumerators.
    dialog->kindBox->setCurrentIndex(int(plan.kind));
    dialog->measureBox->setCurrentIndex(int(plan.measure));
    dialog->quantityBox->setValue(plan.quantity);
    // A plan without a price empties the field. The dialog keeps its editors between two
    // additions, so a price left from the plan before would otherwise go into this one.
    dialog->priceEdit->setText(plan.price ? QString::fromStdString(*plan.price) : QString());
    dialog->changedBox->setCurrentIndex(int(plan.changed));
    dialog->changedToEdit->setText(QString::fromStdString(plan.changedTo));
}

// The texts in list order, so a comparison also notices questions that changed places.
QStringList Listed(const LessonExerciseDialog* dialog)
{
    QStringList texts;
    for (int i = 0; i < dialog->questionList->count(); ++i)
        texts << dialog->questionList->item(i)->text();
    return texts;
}

// A file that cannot be opened gives an empty array, the same as an empty file. A test that
// compares two results therefore also looks for text the file must contain.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Five plans the model can make from the starting lesson, with and without a price and a changed
// field. What a plan leaves out keeps its default. Plans[0] also serves alone as the valid
// question beside refused ones.
const std::vector<QuestionPlan> Plans{
    {.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageCost, .quantity = 10},
    {.kind = QuestionKind::Verdict, .price = std::string("120")},
    {.kind = QuestionKind::MarginalCostChange, .quantity = 5, .changed = Field::XPrice, .changedTo = "8"},
    {.kind = QuestionKind::ShutdownPriceRiseWithTax, .changed = Field::PerUnitTax, .changedTo = "5"},
    {.kind = QuestionKind::LumpSumTaxBestQuantity, .price = std::string("120"), .changed = Field::LumpSumTax,
     .changedTo = "300"},
};

} // namespace

class TestLessonExercise : public MainWindowTest {
    Q_OBJECT

private slots:
    void questionsAreSavedAndReopened();
    void aQuestionTheModelCannotMakeIsRefused();
    void aCodeOrNone();
    void aLessonWithoutAnExerciseStaysAsItWas();

private:
    // Exercise of the lesson…, its dialog handled by `work`.
    void inTheDialog(const std::function<void(LessonExerciseDialog*)>& work);

    // One folder for the whole class, so each test saves under file names of its own.
    QTemporaryDir m_dir;
};

// The handler is set before the menu item is triggered, because the modal dialog holds up
// trigger() until it closes. `work` must therefore close the dialog itself, and what it stored can
// be read as soon as this returns.
void TestLessonExercise::inTheDialog(const std::function<void(LessonExerciseDialog*)>& work)
{
    AnswerNextModal<LessonExerciseDialog>(work);
    form->mnulessonexercise->trigger();
}

void TestLessonExercise::questionsAreSavedAndReopened()
{
    const QString path = m_dir.filePath(QStringLiteral("with exercise.tallivo"));
    QVERIFY(form->saveLesson(path));
    // The expected texts are made from the same lesson the dialog works on, before anything is
    // added to it.
    const PracticeFirm firm = FirmOfLesson(form->lesson());
    QStringList expected;
    for (const QuestionPlan& plan : Plans)
        expected << MakeQuestion(firm, plan).value().text;
    QStringList listed;
    const MessageCatcher messages;
    inTheDialog([&](LessonExerciseDialog* dialog) {
        dialog->questionsButton->setChecked(true);
        for (const QuestionPlan& plan : Plans) {
            Edit(dialog, plan);
            dialog->addButton->click();
        }
        // One more, taken away again.
        Edit(dialog, {.kind = QuestionKind::ShutdownPrice});
        dialog->addButton->click();
        // Rows count from 0: with five plans in rows 0 to 4, the extra question is in row 5, which
        // is Plans.size().
        dialog->questionList->setCurrentRow(int(Plans.size()));
        dialog->removeButton->click();
        // Read before OK, while the dialog and its list are still there.
        listed = Listed(dialog);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(messages.said, QStringList());
    // The list shows each question as the student will read it.
    QCOMPARE(listed, expected);
    QVERIFY(form->document()->isModified());
    // The document holds the plans themselves, in the order added, and no code beside them. The
    // removed question has left no trace.
    QCOMPARE(form->document()->exercise(), std::optional(LessonExercise{std::nullopt, Plans}));

    // File, Save keeps it; the lesson opened again in a new window has it.
    form->mnusave->trigger();
    QVERIFY(!form->document()->isModified());
    form = ShowMainWindow();
    QVERIFY(form->openLesson(path));
    QCOMPARE(form->document()->exercise(), std::optional(LessonExercise{std::nullopt, Plans}));
    // Starts as false, so the check below also fails if the handler did not run.
    bool questions = false;
    inTheDialog([&](LessonExerciseDialog* dialog) {
        questions = dialog->questionsButton->isChecked();
        listed = Listed(dialog);
        dialog->reject();
    });
    QVERIFY(questions);
    QCOMPARE(listed, expected);
    QVERIFY(!form->document()->isModified());
}

void TestLessonExercise::aQuestionTheModelCannotMakeIsRefused()
{
    const PracticeFirm firm = FirmOfLesson(form->lesson());
    const QuestionPlan noPrice{.kind = QuestionKind::Verdict};
    const QuestionPlan negativePrice{.kind = QuestionKind::QuantitySupplied, .price = std::string("-5")};
    // Both plans must fail in the model too, since their error messages are what the dialog is
    // expected to show.
    QVERIFY(!MakeQuestion(firm, noPrice) && !MakeQuestion(firm, negativePrice));
    QStringList said;
    QStringList listed;
    inTheDialog([&](LessonExerciseDialog* dialog) {
        dialog->questionsButton->setChecked(true);
        Edit(dialog, Plans[0]);
        dialog->addButton->click();
        for (const QuestionPlan& plan : {noPrice, negativePrice}) {
            // Set up before the click, which brings up a modal message and would wait for an
            // answer.
            const auto message = AcceptNextMessage();
            Edit(dialog, plan);
            dialog->addButton->click();
            said << message->text;
        }
        listed = Listed(dialog);
        dialog->reject();
    });
    QCOMPARE(said, (QStringList{MakeQuestion(firm, noPrice).error().message, MakeQuestion(firm, negativePrice).error().message}));
    QCOMPARE(listed.size(), 1);
    // Cancel leaves the lesson as it was.
    QCOMPARE(form->document()->exercise(), std::nullopt);
    QVERIFY(!form->document()->isModified());
}

void TestLessonExercise::aCodeOrNone()
{
    QVERIFY(form->saveLesson(m_dir.filePath(QStringLiteral("code.tallivo"))));
    // One character away from the code accepted below: 22EV98 is refused and 22EV99 is read as
    // PracticeCode{1, 12345}.
    const QString bad = QStringLiteral("22EV98");
    QString said;
    bool stayedOpen = false;
    inTheDialog([&](LessonExerciseDialog* dialog) {
        dialog->codeButton->setChecked(true);
        dialog->codeEdit->setText(bad);
        const auto message = AcceptNextMessage();
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
        said = message->text;
        // A refused code must leave the dialog open with its fields, so that the second OK can
        // work on the corrected text.
        stayedOpen = dialog->isVisible();
        // Blanks around the code and small letters are accepted. The next opening shows it as
        // 22EV99.
        dialog->codeEdit->setText(QStringLiteral(" 22ev99 "));
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(said, ParsePracticeCode(bad).error().message);
    QVERIFY(stayedOpen);
    QCOMPARE(form->document()->exercise(), std::optional(LessonExercise{PracticeCode{1, 12345}, {}}));
    QVERIFY(form->document()->isModified());

    QString shownCode;
    inTheDialog([&](LessonExerciseDialog* dialog) {
        shownCode = dialog->codeEdit->text();
        dialog->noneButton->setChecked(true);
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shownCode, QStringLiteral("22EV99"));
    QCOMPARE(form->document()->exercise(), std::nullopt);
}

void TestLessonExercise::aLessonWithoutAnExerciseStaysAsItWas()
{
    const QString first = m_dir.filePath(QStringLiteral("plain.tallivo"));
    QVERIFY(form->saveLesson(first));
    QVERIFY(form->openLesson(first));
    inTheDialog([](LessonExerciseDialog* dialog) {
        QVERIFY(dialog->noneButton->isChecked());
        dialog->buttons->button(QDialogButtonBox::Ok)->click();
    });
    // OK with nothing chosen on a lesson that has no exercise is no change, so it sets no modified
    // mark.
    QVERIFY(!form->document()->isModified());
    const QString second = m_dir.filePath(QStringLiteral("plain again.tallivo"));
    QVERIFY(form->saveLesson(second));
    QCOMPARE(Bytes(second), Bytes(first));
    QVERIFY(!Bytes(first).contains("exercise"));
    // Without an exercise the lesson is still written as version 1. This also fails on an empty
    // array, so two unreadable files cannot pass as equal.
    QVERIFY(Bytes(first).contains("\"version\": 1"));
}

// The class with Q_OBJECT is declared in this .cpp, so its moc file has to be included here, after
// the class.
QTEST_MAIN(TestLessonExercise)
#include "tst_lesson_exercise.moc"
