// Practising in the main window: a whole exercise from the keyboard and one
// with the mouse, the hint, the second try and the solution, what Check
// takes, the lesson put back, the result saved and graded again, the menu,
// the code dialogs and what a screen reader hears.

#include "chart_reading.h"
#include "form_driving.h"
#include "main_window_test.h"
#include "modal_answer.h"
#include "practice_driving.h"
#include "starting_lesson.h"
#include "model/practice_result.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/main/note_bar.h"

#include <QAccessible>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace tallivo;
using namespace tallivo::testing;

namespace {

// The plot of the middle chart where `q` stands, away from the price line.
QPointF MarkerPoint(CostChart* chart, int q)
{
    // The position is worked out from the chart's current layout, so it has to be asked for again
    // after the chart changes.
    const ChartPainter& layout = chart->painter();
    const QRectF plot = layout.plotArea();
    double y = plot.top() + 3;
    // A price line is expected only when there is a calculation in profit mode; otherwise the
    // point near the top is used as it is.
    if (const auto& calculation = chart->scene().calculation; calculation && calculation->inputs.profitMode) {
        const double line = layout.mapping().y(calculation->parameters.P);
        // A press on the price line starts a drag instead of pinning the marker. With the plot's
        // top at 10 the point is at 13; a line at 25 is 12 away, under 20, so the point moves to 3
        // above the bottom.
        if (std::fabs(line - y) < 20)
            y = plot.bottom() - 3;
    }
    return {layout.mapping().x(q), y};
}

} // namespace

// The tests act on the form they get from the base class and read the outcome from its practice
// session, question bar, charts and document. Most start an exercise from EveryWayCode, so the
// kinds of its first questions matter: the first is answered by typing and the second takes the
// marker.
class TestPractice : public MainWindowTest {
    Q_OBJECT

private slots:
    void theWholeExerciseFromTheKeyboard();
    void theWholeExerciseWithTheMouse();
    void aWrongAnswerGetsTheHintAndTwoTheSolution();
    void checkTakesTheTypedAnswerBeforeTheMarker();
    void checkWithoutAnAnswerSaysWhatToDo();
    void stopPractisingPutsTheLessonBack();
    void theCaptionsReadAsBeforePractising();
    void leavingWhilePractisingAsksAboutTheLessonSetAside();
    void saveMyResultWritesAFileGradedToTheSameScore();
    void aResultThatCannotBeWrittenNamesTheFile();
    void thePracticeMenu();
    void itemsAreEnabledOnlyWhenTheyCanAct();
    void aBadCodeIsToldAndTriedAgain();
    void newExerciseOffersTheLessonsOwnExercise();
    void aScreenReaderHearsTheQuestionAndEachFeedback();
    void theOptionsHaveAccessKeysFreeInTheWindow();

private:
    // The session is reached through the form on each call, so no pointer to it is kept between
    // tests.
    PracticeSession* session() const { return form->practice(); }
    // Presses Tab until `target` has the focus.
    bool tabTo(QWidget* target);
    // One folder serves all the tests of the class and is removed with it. The tests use different
    // file names in it so that they do not meet each other's files.
    QTemporaryDir m_folder;
};

bool TestPractice::tabTo(QWidget* target)
{
    // Each Tab goes to the widget that has the focus at that moment. After 60 presses the loop
    // gives up, so an unreachable target makes the test fail instead of hang.
    for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

void TestPractice::theWholeExerciseFromTheKeyboard()
{
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Alt+R opens the Practice menu, E its Enter a code… item.
    AnswerNextModal<CodeDialog>([](CodeDialog* dialog) {
        // The code is typed in lower case, so this also checks that the field takes it in either
        // case.
        QTest::keyClicks(dialog->codeField, EveryWayCode.toLower());
        QTest::keyClick(dialog->codeField, Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_R, Qt::AltModifier);
    // The popup is waited for, because the E that follows must go to the open menu and not to the
    // window.
    QTRY_VERIFY(QApplication::activePopupWidget() == form->mnupractice);
    QTest::keyClick(form->mnupractice, Qt::Key_E);
    QTRY_VERIFY(session()->active());
    // The window is active again once the dialog is gone, as a desktop makes it.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QuestionBar* bar = form->Quiz;
    QVERIFY(bar->isVisible());

    // One typed question is deliberately missed once. That is what makes the final count 7 at the
    // first try and 1 at the second.
    bool wrongOnce = false;
    for (int i = 0; i < 8; ++i) {
        // A copy is kept, as the question's text and answer are still needed after the session has
        // been given the answer.
        const Question question = *session()->question();
        QCOMPARE(bar->progressText->text(), QString("Question %1 of 8").arg(i + 1));
        // The ways are flags and one question can have several: a marker or price question can
        // also be answered by typing. The more particular ways are therefore tested first, and
        // typing is what remains.
        if (question.ways & AnswerWay::Choice) {
            // Space takes the first option, Right the next ones; Enter checks.
            QCOMPARE(QApplication::focusWidget(), bar->options.front());
            QTest::keyClick(bar->options.front(), Qt::Key_Space);
            // RightOption counts from 0. For option 2, Space chooses option 0 and two presses of
            // Right lead to the third. The focus moves along, so it is looked up again for each
            // press.
            for (int k = 0; k < RightOption(question); ++k)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            QCOMPARE(bar->chosenOption(), RightOption(question));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else if (question.ways & AnswerWay::MarkerQuantity) {
            // Tab to the middle chart; Home and Right move the marker, which
            // answers pinned; Alt+C checks.
            QVERIFY(tabTo(form->MSChart2));
            QTest::keyClick(form->MSChart2, Qt::Key_Home);
            // Home puts the marker at the start of the axis, so a right quantity of 6 takes six
            // presses of Right.
            for (int q = 0; q < RightQuantity(question); ++q)
                QTest::keyClick(form->MSChart2, Qt::Key_Right);
            QVERIFY(form->document()->markerPinned());
            QTest::keyClick(form->MSChart2, Qt::Key_C, Qt::AltModifier);
        } else if (question.ways & AnswerWay::PriceLine) {
            // The selling price stepped with Up and Down, by units and tens,
            // moves the price line; Alt+C checks.
            QVERIFY(tabTo(form->Text5));
            QTest::keyClick(form->Text5, Qt::Key_End);
            const QString asked = form->Text5->text();
            const qsizetype point = asked.indexOf(QLatin1Char('.'));
            // The caret has to stand at the units for the steps below. In 40.25 the point is at 2
            // and the size is 5, so 5 - 2 - 1 = 2 presses of Left bring it from the end to just
            // after the point. A price without a point needs none.
            for (qsizetype k = point >= 0 ? asked.size() - point - 1 : 0; k > 0; --k)
                QTest::keyClick(form->Text5, Qt::Key_Left);
            // The distance is taken as whole units and rounded, so that a floating-point remainder
            // such as 22.9999 does not lose a step.
            const int steps = int(std::lround(RightValue(question) - asked.toDouble()));
            // From 40 to 63 there are 23 steps: two of Page Up here and three of Up below. A
            // negative count uses the same numbers with the keys for down.
            for (int k = 0; k < std::abs(steps) / 10; ++k)
                QTest::keyClick(form->Text5, steps > 0 ? Qt::Key_PageUp : Qt::Key_PageDown);
            for (int k = 0; k < std::abs(steps) % 10; ++k)
                QTest::keyClick(form->Text5, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
            Settle();
            // Checks that the stepped price counts as an answer before Check is pressed; the
            // answer field itself has been left empty.
            QVERIFY(session()->movedPrice());
            QTest::keyClick(form->Text5, Qt::Key_C, Qt::AltModifier);
        } else {
            // A typed question has the focus in its field on arrival, so no Tab is needed.
            QCOMPARE(QApplication::focusWidget(), bar->answerField);
            if (!wrongOnce) {
                // A wrong first try: the hint, and the text ready to be typed over.
                wrongOnce = true;
                QTest::keyClicks(bar->answerField, "99999");
                QTest::keyClick(bar->answerField, Qt::Key_Return);
                QVERIFY2(bar->feedbackText->text().contains(question.hint), qPrintable(bar->feedbackText->text()));
                QCOMPARE(bar->answerField->selectedText(), "99999");
            }
            // After the wrong try this replaces the selected 99999. Without the selection the
            // second try would be 99999 with the right answer behind it.
            QTest::keyClicks(bar->answerField, RightText(question));
            QTest::keyClick(bar->answerField, Qt::Key_Return);
        }
        // An access key clicks its button a moment later, as a click is seen.
        QTRY_VERIFY2(bar->feedbackText->text().endsWith("Right."),
                     qPrintable(QString("%1: %2").arg(question.text, bar->feedbackText->text())));
        // Right: Enter goes on from the Next button.
        QCOMPARE(QApplication::focusWidget(), bar->nextButton);
        QTest::keyClick(bar->nextButton, Qt::Key_Return);
    }
    // The Next pressed on the eighth question ends the exercise instead of showing another
    // question.
    QVERIFY(session()->finished());
    QCOMPARE(bar->questionText->text(), "7 of 8 right at the first try, 1 at the second");
    QCOMPARE(bar->progressText->text(), "All 8 questions done");
}

void TestPractice::theWholeExerciseWithTheMouse()
{
    // New exercise…, its Start button clicked.
    QString code;
    // The handler writes to a local variable by reference. That works because the trigger below
    // does not return until the dialog has closed.
    AnswerNextModal<NewExerciseDialog>([&code](NewExerciseDialog* dialog) {
        // The option for a lesson's exercise is not created at all when the lesson has none. A
        // failed check in here leaves the handler, not the whole test.
        QVERIFY(!dialog->lessonOption);
        // Takes the seventh word of the sentence, counted from 0 as 6. The code ends the sentence,
        // so the full stop comes with it and is added to the expected text below.
        code = dialog->codeText->text().section(' ', 6, 6);
        const auto buttons = dialog->findChildren<QPushButton*>();
        // The button is found by its exact text, access key included, so a new wording of Start
        // has to be changed here too.
        const auto start = std::find_if(buttons.begin(), buttons.end(),
                                        [](QPushButton* button) { return button->text() == "&Start"; });
        QTest::mouseClick(*start, Qt::LeftButton);
    });
    form->mnunewexercise->trigger();
    QVERIFY(session()->active());
    QVERIFY(session()->exercise().code);
    QCOMPARE(code, PracticeCodeText(*session()->exercise().code) + ".");
    QuestionBar* bar = form->Quiz;
    QCOMPARE(bar->codeText->text(), "Exercise " + PracticeCodeText(*session()->exercise().code));

    for (int i = 0; i < 8; ++i) {
        const Question question = *session()->question();
        // The branches below turn quantities and prices into pixels, so the charts must first have
        // taken over the new question's numbers and layout.
        Settle();
        if (question.ways & AnswerWay::Choice) {
            QTest::mouseClick(bar->options[std::size_t(RightOption(question))], Qt::LeftButton);
        } else if (question.ways & AnswerWay::MarkerQuantity) {
            const QPointF at = MarkerPoint(form->MSChart2, RightQuantity(question));
            // The last argument is the set of buttons held after the event: none while hovering,
            // the left one from the press, none again at the release.
            SendMouse(form->MSChart2, QEvent::MouseMove, at, Qt::NoButton);
            SendMouse(form->MSChart2, QEvent::MouseButtonPress, at, Qt::LeftButton);
            SendMouse(form->MSChart2, QEvent::MouseButtonRelease, at, Qt::NoButton);
            QCOMPARE(form->document()->marker(), RightQuantity(question));
        } else if (question.ways & AnswerWay::PriceLine) {
            // The price line taken and dragged to the answer.
            CostChart* middle = form->MSChart2;
            // The mapping is copied before the drag. Both ends are then measured on the same
            // scale, even if the chart draws itself anew while the line moves.
            const PlotMapping mapping = middle->painter().mapping();
            const double x = middle->painter().plotArea().center().x();
            const QPointF taken(x, mapping.y(middle->scene().calculation->parameters.P));
            const QPointF to(x, mapping.y(RightValue(question)));
            SendMouse(middle, QEvent::MouseMove, taken, Qt::NoButton);
            SendMouse(middle, QEvent::MouseButtonPress, taken, Qt::LeftButton);
            // Makes sure that the press took hold of the line. A miss would otherwise show up
            // later as a wrong answer, which is harder to trace.
            QVERIFY(middle->isDraggingLine());
            SendMouse(middle, QEvent::MouseMove, to, Qt::LeftButton);
            SendMouse(middle, QEvent::MouseButtonRelease, to, Qt::NoButton);
            Settle();
        } else {
            QTest::mouseClick(bar->answerField, Qt::LeftButton);
            QTest::keyClicks(bar->answerField, RightText(question));
        }
        QTest::mouseClick(bar->checkButton, Qt::LeftButton);
        // A mouse click on Check acts at once, so the feedback is compared without waiting, unlike
        // after an access key.
        QVERIFY2(bar->feedbackText->text().endsWith("Right."),
                 qPrintable(QString("%1: %2").arg(question.text, bar->feedbackText->text())));
        QTest::mouseClick(bar->nextButton, Qt::LeftButton);
    }
    QCOMPARE(bar->questionText->text(), "8 of 8 right at the first try, 0 at the second");
}

void TestPractice::aWrongAnswerGetsTheHintAndTwoTheSolution()
{
    EnterCode(*form, EveryWayCode);
    const Question question = *session()->question();
    QuestionBar* bar = form->Quiz;
    Type(bar->answerField, "1");
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QCOMPARE(bar->feedbackText->text(), "Not right yet. Hint: " + question.hint);
    // The first miss has already shown the hint, so asking for it is switched off in the bar and
    // in the menu alike.
    QVERIFY(!bar->hintButton->isEnabled());
    QVERIFY(!form->mnuhint->isEnabled());
    // A first miss must not give the answer away on the charts.
    QVERIFY(form->Charts->solution().empty());
    Type(bar->answerField, "2");
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QCOMPARE(bar->feedbackText->text(),
             QString("Not right. The answer is %1. %2").arg(AnswerText(question), question.why));
    // Drawn on the charts.
    QCOMPARE(form->Charts->solution(), question.solution);
    // Two tries are all a question gets. After the second miss the one way on is Next.
    QVERIFY(!bar->checkButton->isEnabled());
    QVERIFY(!bar->solutionButton->isEnabled());
    QVERIFY(bar->nextButton->isEnabled());
    // Gone with the next question; asked for, drawn again; gone when practice stops.
    QTest::mouseClick(bar->nextButton, Qt::LeftButton);
    QVERIFY(form->Charts->solution().empty());
    // The solution can also be asked for without any try, and is drawn in the same way.
    QTest::mouseClick(bar->solutionButton, Qt::LeftButton);
    QCOMPARE(form->Charts->solution(), session()->question()->solution);
    form->mnustop->trigger();
    QVERIFY(form->Charts->solution().empty());
    QVERIFY(!bar->isVisible());
}

void TestPractice::checkTakesTheTypedAnswerBeforeTheMarker()
{
    EnterCode(*form, EveryWayCode);
    // Gives up the first question to reach the second, the marker question this test needs.
    session()->showSolution();
    session()->next();
    const Question question = *session()->question();
    QVERIFY(question.ways & AnswerWay::MarkerQuantity);
    QuestionBar* bar = form->Quiz;
    // The marker pinned at a wrong quantity, the right one typed: typed wins.
    const int wrong = RightQuantity(question) == 1 ? 2 : 1;
    const QPointF at = MarkerPoint(form->MSChart2, wrong);
    SendMouse(form->MSChart2, QEvent::MouseButtonPress, at, Qt::LeftButton);
    SendMouse(form->MSChart2, QEvent::MouseButtonRelease, at, Qt::NoButton);
    QCOMPARE(form->document()->marker(), wrong);
    Type(bar->answerField, RightText(question));
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QCOMPARE(session()->stage(), QuestionStage::RightFirstTry);
    // The stage alone would not show which answer was taken. The record of the second question, at
    // index 1, holds the typed text and not the marked quantity.
    QCOMPARE(session()->records()[1].tries.front(), GivenAnswer(TypedAnswer{RightText(question).toStdString()}));

    // On the next marker question the marker pinned after typing takes the typed answer's place.
    session()->next();
    // Questions are passed over by showing their solution. The loop relies on another marker
    // question still to come, as it does not test for the end of the exercise.
    while (!(session()->question()->ways & AnswerWay::MarkerQuantity)) {
        session()->showSolution();
        session()->next();
    }
    const Question best = *session()->question();
    Type(bar->answerField, "0");
    const QPointF right = MarkerPoint(form->MSChart2, RightQuantity(best));
    SendMouse(form->MSChart2, QEvent::MouseButtonPress, right, Qt::LeftButton);
    SendMouse(form->MSChart2, QEvent::MouseButtonRelease, right, Qt::NoButton);
    // This is how the later answer wins: pinning empties the field, so the typed 0 is no longer
    // there when Check looks for typed text first.
    QVERIFY(bar->answerField->text().isEmpty());
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QCOMPARE(session()->stage(), QuestionStage::RightFirstTry);
    QCOMPARE(session()->records()[std::size_t(session()->questionIndex())].tries.front(),
             GivenAnswer(MarkedQuantity{RightQuantity(best)}));
}

void TestPractice::checkWithoutAnAnswerSaysWhatToDo()
{
    EnterCode(*form, EveryWayCode);
    QuestionBar* bar = form->Quiz;
    // Each way of answering says what to do, before any step and when Check
    // is pressed with no answer given; no try is used.
    QStringList told;
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(bar->feedbackText->text(), session()->instruction());
        // The hint takes the place of the instruction. When the instruction is seen again below,
        // it is Check that brought it back.
        QTest::mouseClick(bar->hintButton, Qt::LeftButton);
        QCOMPARE(bar->feedbackText->text(), "Hint: " + session()->question()->hint);
        QTest::mouseClick(bar->checkButton, Qt::LeftButton);
        QCOMPARE(bar->feedbackText->text(), session()->instruction());
        // An empty Check must leave the stage as it was, or the learner would lose a try without
        // having answered.
        QCOMPARE(session()->stage(), QuestionStage::FirstTry);
        told << session()->instruction();
        session()->showSolution();
        session()->next();
    }
    // The instructions are looked up in the collected list, so the order of the kinds of question
    // does not matter here.
    QVERIFY(told.contains("Pin the marker at that quantity and press Check, or type it."));
    QVERIFY(told.contains("Choose an answer and press Check."));
    QVERIFY(told.contains("Type the answer and press Check."));
    QVERIFY(told.contains("Drag the price line to that price (or step the selling price with Up and Down) and press "
                          "Check, or type it."));
}

void TestPractice::stopPractisingPutsTheLessonBack()
{
    Lesson lesson = StartingLesson();
    // The note, the profit mode, the extra curve and the marker are set away from the starting
    // lesson, so that losing one of them on the way back shows up in the comparison.
    lesson.note = "What does the firm do at a price of 40?";
    lesson.demandAndProfit = true;
    lesson.view.averageVariableAndFixedCost = true;
    lesson.markerQuantity = 6;
    const QString file = m_folder.filePath("week 5.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    QVERIFY(form->openLesson(file));
    // An edit after opening makes the lesson differ from its file. The snapshot taken next
    // includes this unsaved change.
    Type(form->Text2[1], "7");
    const Lesson before = form->lesson();
    const QString title = form->windowTitle();
    QStringList captions;
    for (FormulaCaption* caption : {form->Label8, form->Label20, form->Label21, form->Label22})
        captions << caption->caption();
    const QStringList readout = form->Charts->readoutValues();
    QVERIFY(form->isWindowModified());

    EnterCode(*form, EveryWayCode);
    QCOMPARE(form->windowTitle(), "Tallivo analysis");
    // The exercise has put its own numbers in the fields, so finding the old ones after the stop
    // means they were restored.
    QVERIFY(form->Text1[1]->text() != before.texts[Field::FPrice]);
    QVERIFY(!form->Note->isVisible());
    // An answer is given before stopping, so that the lesson is put back from an exercise already
    // begun.
    Type(form->Quiz->answerField, "5");
    QTest::mouseClick(form->Quiz->checkButton, Qt::LeftButton);
    form->mnustop->trigger();

    QCOMPARE(form->lesson(), before);
    QCOMPARE(form->lessonPath(), QFileInfo(file).absoluteFilePath());
    QCOMPARE(form->windowTitle(), title);
    // The mark for unsaved changes has to come back too. Without it the window could be closed
    // without a question and the edit would be lost.
    QVERIFY(form->isWindowModified());
    QCOMPARE(form->Text2[1]->text(), "7");
    QStringList captionsAfter;
    for (FormulaCaption* caption : {form->Label8, form->Label20, form->Label21, form->Label22})
        captionsAfter << caption->caption();
    QCOMPARE(captionsAfter, captions);
    QCOMPARE(form->Charts->readoutValues(), readout);
    QVERIFY(form->Note->isVisible());
    QVERIFY(!form->Quiz->isVisible());
}

void TestPractice::theCaptionsReadAsBeforePractising()
{
    // As the window opened: the wordings of a fresh start, not those of a lesson put in it.
    const auto captions = [this] {
        QStringList texts;
        for (FormulaCaption* caption : {form->Label8, form->Label20, form->Label21, form->Label22})
            texts << caption->caption();
        return texts;
    };
    const QStringList before = captions();
    EnterCode(*form, EveryWayCode);
    // Without this difference the comparison after the stop would pass even if nothing had been
    // restored.
    QVERIFY(captions() != before);
    form->mnustop->trigger();
    QCOMPARE(captions(), before);
    // Nothing had been calculated when the window opened, so putting the lesson back must not
    // leave a calculation behind.
    QVERIFY(!form->Charts->calculation());
}

void TestPractice::leavingWhilePractisingAsksAboutTheLessonSetAside()
{
    const QString file = m_folder.filePath("week 6.tallivo");
    QVERIFY(form->saveLesson(file));
    // The lesson has just been saved, so this edit is the unsaved change the question is about.
    Type(form->Text1[0], "2");
    EnterCode(*form, EveryWayCode);
    QString asked;
    AnswerNextModal<QMessageBox>([&asked](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    form->close();
    // The question names the lesson's file, though the exercise is what the window shows at that
    // moment.
    QCOMPARE(asked, "The lesson \"week 6.tallivo\" has changes that are not saved.");
    // Still there, with the lesson back and its change.
    QVERIFY(form->isVisible());
    // Cancel keeps the window open but does not bring the exercise back: practising ended when
    // closing began.
    QVERIFY(!session()->active());
    QCOMPARE(form->Text1[0]->text(), "2");
    QVERIFY(form->isWindowModified());
}

void TestPractice::saveMyResultWritesAFileGradedToTheSameScore()
{
    EnterCode(*form, EveryWayCode);
    QuestionBar* bar = form->Quiz;
    const Question first = *session()->question();
    // Three questions make the score: the first is missed once and then right, the second is right
    // at once, and the third is given up. That is 1 at the first try, 1 at the second, out of 8.
    Type(bar->answerField, "1");
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    Type(bar->answerField, RightText(first));
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QTest::mouseClick(bar->nextButton, Qt::LeftButton);
    Type(bar->answerField, RightText(*session()->question()));
    QTest::mouseClick(bar->checkButton, Qt::LeftButton);
    QTest::mouseClick(bar->nextButton, Qt::LeftButton);
    QTest::mouseClick(bar->solutionButton, Qt::LeftButton);

    const QString file = m_folder.filePath("my result.tallivo-result");
    QString filter;
    QString suggested;
    AnswerNextModal<QFileDialog>([&](QFileDialog* dialog) {
        filter = dialog->nameFilters().join(";;");
        // value(0) gives an empty string when the dialog suggests nothing, so the check below
        // fails with a message instead of reading past the list.
        suggested = dialog->selectedFiles().value(0);
        dialog->selectFile(file);
        // accept is protected in QFileDialog but public in QDialog, so it is called through the
        // base class; being virtual, it still runs the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    form->mnuresult->trigger();
    QCOMPARE(filter, "Practice results (*.tallivo-result)");
    // The suggested name carries the exercise's code. Just its end is compared, as the folder
    // before it depends on the machine.
    QVERIFY2(suggested.endsWith("result-22229P.tallivo-result"), qPrintable(suggested));
    const auto read = ReadPracticeResultFile(file);
    // The error is read only when there is no result, because a successful read has none to give.
    QVERIFY2(read, qPrintable(read ? QString() : read.error().message));
    QCOMPARE(PracticeCodeText(read->code), EveryWayCode);
    // The score is worked out again from what the file holds, then compared both with the expected
    // count and with the session that wrote it.
    const auto regrade = RegradeResult(*read);
    QVERIFY(regrade);
    QCOMPARE(regrade->score, (Score{1, 1, 8}));
    QCOMPARE(regrade->score, session()->score());
    QVERIFY(!regrade->scoreEdited);
}

void TestPractice::aResultThatCannotBeWrittenNamesTheFile()
{
    EnterCode(*form, EveryWayCode);
    const QString folder = m_folder.filePath("a folder.tallivo-result");
    // A folder already stands where the file should go, so writing fails whatever rights the user
    // running the test has.
    QVERIFY(QDir().mkpath(folder));
    const auto message = AcceptNextMessage();
    QVERIFY(!form->saveResult(folder));
    QVERIFY(message->seen);
    QVERIFY2(message->text.contains(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath())),
             qPrintable(message->text));
}

void TestPractice::thePracticeMenu()
{
    const QList<QAction*> bar = form->menuBar()->actions();
    // Practice must come directly after View in the menu bar, wherever the two stand.
    QCOMPARE(bar.indexOf(form->mnupractice->menuAction()), bar.indexOf(form->mnuview->menuAction()) + 1);
    QCOMPARE(form->mnupractice->title(), "P&ractice");
    QStringList items;
    for (const QAction* action : form->mnupractice->actions())
        if (!action->isSeparator())
            items << action->text();
    QCOMPARE(items, (QStringList{"&New exercise\u2026", "&Enter a code\u2026", "&Check", "&Hint", "Show the &solution",
                                 "Ne&xt question", "Sto&p practising", "Save my &result\u2026", "&Answer sheet\u2026",
                                 "&Grade a result\u2026", "Exercise of the &lesson\u2026"}));
    // Check answers to Enter, which the menu shows, in the answer field only.
    QCOMPARE(form->mnucheck->shortcut(), QKeySequence(Qt::Key_Return));
    QVERIFY(form->mnucheck->shortcuts().contains(QKeySequence(Qt::Key_Enter)));
    // This context limits Return to the widgets that hold the action. With a window-wide one,
    // Return would check the answer from other fields too.
    QCOMPARE(form->mnucheck->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    // The action has to be added to the field itself, since the shortcut would otherwise not work
    // there.
    QVERIFY(form->Quiz->answerField->actions().contains(form->mnucheck));
}

void TestPractice::itemsAreEnabledOnlyWhenTheyCanAct()
{
    const auto enabled = [this] {
        // Writes one digit for each action in the order of the list: new exercise, enter a code,
        // check, hint, solution, next, stop, result. 11000000 means that just the first two are
        // enabled.
        QString flags;
        for (const QAction* action : {form->mnunewexercise, form->mnuentercode, form->mnucheck, form->mnuhint,
                                      form->mnusolution, form->mnunext, form->mnustop, form->mnuresult})
            flags += action->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return flags;
    };
    QCOMPARE(enabled(), "11000000");
    EnterCode(*form, EveryWayCode);
    // With a fresh question all but Next are enabled: one has to answer or see the solution before
    // going on.
    QCOMPARE(enabled(), "11111011");
    session()->check(TypedAnswer{"1"});
    // The fourth digit falls to 0, since the miss has already given the hint.
    QCOMPARE(enabled(), "11101011");
    session()->check(TypedAnswer{RightText(*session()->question()).toStdString()});
    // The right answer closes Check and opens Next, while the solution may still be looked at.
    QCOMPARE(enabled(), "11001111");
    session()->showSolution();
    QCOMPARE(enabled(), "11000111");
    // Gives up the other seven of the eight questions. The call to next after the loop then
    // finishes the exercise.
    for (int i = 0; i < 7; ++i) {
        session()->next();
        session()->showSolution();
    }
    session()->next();
    // Once all is done, stopping and saving the result remain, besides the two ways to start anew.
    QCOMPARE(enabled(), "11000011");
    form->mnustop->trigger();
    QCOMPARE(enabled(), "11000000");
    // A lesson's own questions have no code, so no result.
    Exercise own = *GenerateExercise(*ParsePracticeCode(EveryWayCode));
    own.code.reset();
    QVERIFY(form->startPractice(own));
    // The flags match those of a fresh question except for the last digit.
    QCOMPARE(enabled(), "11111010");
}

void TestPractice::aBadCodeIsToldAndTriedAgain()
{
    QString firstFault;
    bool stillOpen = false;
    AnswerNextModal<CodeDialog>([&](CodeDialog* dialog) {
        // The last symbol changed: its check fails.
        QTest::keyClicks(dialog->codeField, "22229Q");
        QTest::keyClick(dialog->codeField, Qt::Key_Return);
        // The fault is read while the dialog is still open; its widgets may be gone once it
        // closes.
        firstFault = dialog->codeFault->text();
        stillOpen = dialog->isVisible();
        // The second code must replace the refused one. Added behind it, it would give twelve
        // symbols and be refused as well.
        QTest::keyClicks(dialog->codeField, "22229P");
        QTest::keyClick(dialog->codeField, Qt::Key_Return);
    });
    form->mnuentercode->trigger();
    // The dialog has to show the parser's own message, so the expected text is taken from the
    // parser and not written out here.
    QCOMPARE(firstFault, ParsePracticeCode("22229Q").error().message);
    QVERIFY(stillOpen);
    QVERIFY(session()->active());
    QCOMPARE(PracticeCodeText(*session()->exercise().code), EveryWayCode);
}

void TestPractice::newExerciseOffersTheLessonsOwnExercise()
{
    Lesson lesson = StartingLesson();
    lesson.exercise = LessonExercise{ParsePracticeCode("2233H9").value(), {}};
    const QString file = m_folder.filePath("with exercise.tallivo");
    QVERIFY(WriteLessonFile(file, lesson));
    QVERIFY(form->openLesson(file));
    QString offered;
    AnswerNextModal<NewExerciseDialog>([&offered](NewExerciseDialog* dialog) {
        offered = dialog->lessonOption->text();
        // The lesson's own exercise is chosen beforehand, so accepting without a change starts it.
        QVERIFY(dialog->lessonOption->isChecked());
        dialog->accept();
    });
    form->mnunewexercise->trigger();
    QCOMPARE(offered, "The &lesson's exercise: code 2233H9");
    QCOMPARE(PracticeCodeText(*session()->exercise().code), "2233H9");
    // The fresh one may still be chosen.
    AnswerNextModal<NewExerciseDialog>([](NewExerciseDialog* dialog) {
        dialog->freshOption->setChecked(true);
        dialog->accept();
    });
    form->mnunewexercise->trigger();
    QVERIFY(PracticeCodeText(*session()->exercise().code) != "2233H9");
    form->mnustop->trigger();
    // The second exercise began while the first was still running. Stopping must lead back to the
    // lesson from before both, not to the first exercise.
    QCOMPARE(form->lessonPath(), QFileInfo(file).absoluteFilePath());
}

void TestPractice::aScreenReaderHearsTheQuestionAndEachFeedback()
{
    // What a screen reader reads of the bar, the field it types in and each
    // feedback. (The offscreen platform has no accessibility bridge, so the
    // alert each text is sent with is not heard here.)
    const auto name = [](QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name); };
    EnterCode(*form, EveryWayCode);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const Question question = *session()->question();
    QuestionBar* bar = form->Quiz;
    // The bar takes its name from the progress and its description from the question, so both are
    // compared.
    QCOMPARE(name(bar), "Question 1 of 8");
    QCOMPARE(QAccessible::queryAccessibleInterface(bar)->text(QAccessible::Description), question.text);
    QCOMPARE(name(bar->questionText), question.text);
    QCOMPARE(name(bar->answerField), "Answer");
    // The field's own name is just Answer. The question goes in its description, so that someone
    // who lands in the field hears what is asked.
    QCOMPARE(QAccessible::queryAccessibleInterface(bar->answerField)->text(QAccessible::Description), question.text);
    QCOMPARE(QAccessible::queryAccessibleInterface(bar->feedbackText)->role(), QAccessible::StaticText);
    Type(bar->answerField, "1");
    QTest::keyClick(bar->answerField, Qt::Key_Return);
    QCOMPARE(name(bar->feedbackText), "Not right yet. Hint: " + question.hint);
    Type(bar->answerField, RightText(question));
    QTest::keyClick(bar->answerField, Qt::Key_Return);
    QCOMPARE(name(bar->feedbackText), "Right.");
    QTest::keyClick(bar->nextButton, Qt::Key_Return);
    // Names and descriptions have to follow the new question; text left from the first one would
    // be read out wrongly.
    QCOMPARE(name(bar), "Question 2 of 8");
    QCOMPARE(name(bar->questionText), session()->question()->text);
    // The options of a choice carry the question they answer.
    while (!(session()->question()->ways & AnswerWay::Choice)) {
        session()->showSolution();
        session()->next();
    }
    for (QRadioButton* option : bar->options)
        QCOMPARE(QAccessible::queryAccessibleInterface(option)->text(QAccessible::Description), session()->question()->text);
}

void TestPractice::theOptionsHaveAccessKeysFreeInTheWindow()
{
    EnterCode(*form, EveryWayCode);
    while (!(session()->question()->ways & AnswerWay::Choice)) {
        session()->showSolution();
        session()->next();
    }
    // Every access key of the window once: the menu bar's, the panel's, the
    // bar's buttons and its options.
    QString keys;
    const auto keyOf = [](const QString& text) {
        // The key is the character after the first ampersand, in upper case so that both cases
        // count as one: P&ractice gives R. Text without an ampersand, or with one at its very end,
        // gives a null character.
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toUpper() : QChar();
    };
    QStringList texts;
    // Only the titles in the menu bar are gathered. Keys of the items inside a menu act while that
    // menu is open, so they may repeat these.
    for (const QAction* action : form->menuBar()->actions())
        texts << action->text();
    // Radio buttons are abstract buttons too, so the options of the current question are in this
    // list along with the push buttons.
    for (const QAbstractButton* button : form->findChildren<QAbstractButton*>())
        texts << button->text();
    texts << form->Quiz->answerLabel->text();
    for (const QString& text : texts) {
        const QChar key = keyOf(text);
        if (key.isNull())
            continue;
        // A key used twice would move the focus between its owners instead of acting on one. The
        // message lists all the texts, so the other owner can be found.
        QVERIFY2(!keys.contains(key), qPrintable(text + " in " + texts.join('|')));
        keys += key;
    }
    // Each option has one, and its key chooses it.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    for (QRadioButton* option : form->Quiz->options) {
        const QChar key = keyOf(option->text());
        QVERIFY2(!key.isNull(), qPrintable(option->text()));
        // The key is sent to the window and not to the option, as a user would press it from
        // anywhere in the window.
        QTest::keyClick(form.get(), key.toLatin1(), Qt::AltModifier);
        QTRY_VERIFY2(option->isChecked(), qPrintable(option->text()));
    }
}

QTEST_MAIN(TestPractice)
#include "tst_practice.moc"
