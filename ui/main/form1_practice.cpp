// The main window's practice: the Practice menu, the question bar's buttons,
// and the answers the charts give (the pinned marker, the price line).

#include "ui/main/form1.h"

#include "model/practice_lesson.h"
#include "model/practice_result.h"
#include "ui/charts/chart_stack.h"
#include "ui/charts/cost_chart.h"
#include "ui/charts/line_drag.h"
#include "ui/common/message_box.h"
#include "ui/common/settings.h"
#include "ui/document/practice_session.h"
#include "ui/main/practice_dialogs.h"
#include "ui/main/question_bar.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace tallivo {

namespace {

QString ResultFilter()
{
    return Form1::tr("Practice results (*.tallivo-result)");
}

} // namespace

void Form1::setUpPractice()
{
    // Enter checks in the answer field and on the options (not on the bar's
    // buttons, which it presses); the menu shows the key.
    mnucheck->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    mnucheck->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Quiz->setCheckAction(mnucheck);

    connect(mnunewexercise, &QAction::triggered, this, &Form1::mnunewexerciseClick);
    connect(mnuentercode, &QAction::triggered, this, &Form1::mnuentercodeClick);
    connect(mnucheck, &QAction::triggered, this, &Form1::mnucheckClick);
    connect(mnuhint, &QAction::triggered, this, &Form1::mnuhintClick);
    connect(mnusolution, &QAction::triggered, this, &Form1::mnusolutionClick);
    connect(mnunext, &QAction::triggered, this, &Form1::mnunextClick);
    connect(mnustop, &QAction::triggered, this, &Form1::mnustopClick);
    connect(mnuresult, &QAction::triggered, this, &Form1::mnuresultClick);
    // The bar's buttons are the menu's items.
    connect(Quiz->checkButton, &QPushButton::clicked, mnucheck, &QAction::trigger);
    connect(Quiz->hintButton, &QPushButton::clicked, mnuhint, &QAction::trigger);
    connect(Quiz->solutionButton, &QPushButton::clicked, mnusolution, &QAction::trigger);
    connect(Quiz->nextButton, &QPushButton::clicked, mnunext, &QAction::trigger);

    for (auto signal : {&PracticeSession::started, &PracticeSession::questionChanged, &PracticeSession::feedbackChanged,
                        &PracticeSession::stopped})
        connect(m_practice, signal, this, &Form1::showPractice);
    connect(m_practice, &PracticeSession::stopped, this, &Form1::practiceStopped);
    // Before the question's charts are drawn, so that not even a screen
    // reader hears its key points for an instant.
    connect(m_practice, &PracticeSession::asking, this, [this] { Charts->setAnswersHidden(true); });
    // The solution is drawn on the charts while it is shown, and only then.
    connect(m_practice, &PracticeSession::solutionChanged, this, [this] { Charts->setSolution(m_practice->solution()); });
    for (CostChart* chart : {MSChart1, MSChart2, MSChart3})
        connect(chart, &CostChart::markerRequested, this, &Form1::chartMarkerRequested);
    connect(m_document, &LessonDocument::markerChanged, this, &Form1::documentMarkerChanged);
    connect(m_document, &LessonDocument::textChanged, this, &Form1::documentTextChanged);
    showPractice();
}

void Form1::showPractice()
{
    const bool active = m_practice->active();
    mnucheck->setEnabled(m_practice->canCheck());
    mnuhint->setEnabled(m_practice->canHint());
    mnusolution->setEnabled(m_practice->canShowSolution());
    mnunext->setEnabled(m_practice->canNext());
    mnustop->setEnabled(active);
    mnuresult->setEnabled(m_practice->canSaveResult());
    // The lesson's exercise belongs to the lesson set aside, not to a question's.
    mnulessonexercise->setEnabled(!active);
    // The charts keep the answer to themselves until the question is done:
    // answered right, or its solution shown.
    Charts->setAnswersHidden(m_practice->canCheck());
}

bool Form1::startPractice(Exercise exercise)
{
    if (exercise.questions.empty()) {
        ShowMessage(this, tr("This exercise has no questions."));
        return false;
    }
    if (!m_practice->active()) {
        m_setAsideWordings = m_captionWordings;
        m_setAsideShownWordings = m_shownCaptionWordings;
    }
    m_practice->start(std::move(exercise));
    return true;
}

void Form1::practiceStopped()
{
    // The captions read as they did before practising, not as a lesson opened.
    m_captionWordings = m_setAsideWordings;
    m_shownCaptionWordings = m_setAsideShownWordings;
    const FormulaCaptionTexts captions = FormulaCaptions(m_document->inputs().texts, m_captionWordings);
    Label21->setCaption(captions.y);
    Label22->setCaption(captions.z);
    Label8->setCaption(captions.fixed);
    Label20->setCaption(captions.x);
}

void Form1::chartMarkerRequested()
{
    // While the marker answers, the keys pin it as a click does, so that the
    // pointer passing over the charts does not move the answer away.
    const Question* question = m_practice->question();
    if (question && (question->ways & AnswerWay::MarkerQuantity) && m_practice->canCheck())
        m_document->setMarkerPinned(true);
}

void Form1::documentMarkerChanged()
{
    // The marker pinned anew is the answer now, in place of a typed one.
    const Question* question = m_practice->question();
    if (question && (question->ways & AnswerWay::MarkerQuantity) && m_practice->canCheck()
        && m_document->markerPinned())
        Quiz->clearTypedAnswer();
}

void Form1::documentTextChanged(Field field)
{
    // So is the price line moved.
    if (field == Field::ConstantPrice && m_practice->canCheck() && m_practice->movedPrice())
        Quiz->clearTypedAnswer();
}

bool Form1::saveResult(const QString& path)
{
    const auto result = m_practice->result();
    if (!result)
        return false;
    const auto written = WritePracticeResultFile(QFileInfo(path).absoluteFilePath(), *result);
    if (!written) {
        ShowMessage(this, written.error().message);
        return false;
    }
    return true;
}

void Form1::mnunewexerciseClick()
{
    const PracticeCode fresh = PracticeCodeFromNumber(QRandomGenerator::global()->generate64());
    const Lesson lesson = m_practice->openLesson();
    std::optional<QString> lessonExercise;
    if (lesson.exercise)
        lessonExercise = lesson.exercise->code
            ? tr("code %1").arg(PracticeCodeText(*lesson.exercise->code))
            : tr("%1 questions about its own firm").arg(lesson.exercise->questions.size());
    NewExerciseDialog dialog(fresh, lessonExercise, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    auto exercise = dialog.lessonChosen() ? ExerciseOfLesson(lesson, *lesson.exercise) : GenerateExercise(fresh);
    if (!exercise) {
        ShowMessage(this, exercise.error().message);
        return;
    }
    startPractice(std::move(*exercise));
}

void Form1::mnuentercodeClick()
{
    CodeDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || !dialog.code())
        return;
    auto exercise = GenerateExercise(*dialog.code());
    if (!exercise) {
        ShowMessage(this, exercise.error().message);
        return;
    }
    startPractice(std::move(*exercise));
}

void Form1::mnucheckClick()
{
    const Question* question = m_practice->question();
    if (!question || !m_practice->canCheck())
        return;
    // A typed answer first; else what the charts hold: the pinned marker, the
    // price line moved; else the option chosen.
    std::optional<GivenAnswer> answer;
    const QString typed = Quiz->typedAnswer().trimmed();
    if (question->ways & AnswerWay::Choice) {
        if (const auto chosen = Quiz->chosenOption())
            answer = ChosenOption{*chosen};
    } else if (!typed.isEmpty()) {
        answer = TypedAnswer{typed.toStdString()};
    } else if ((question->ways & AnswerWay::MarkerQuantity) && m_document->markerPinned() && m_document->marker()) {
        answer = MarkedQuantity{*m_document->marker()};
    } else if (const auto price = m_practice->movedPrice()) {
        const ValueScale& axis = MSChart2->painter().valueScale();
        answer = DraggedPrice{*price, {axis.low, axis.high}, DragStep(MSChart2->painter().mapping())};
    }
    if (!answer) {
        m_practice->tellWhatToDo();
        return;
    }
    m_practice->check(*answer);
}

void Form1::mnuhintClick()
{
    m_practice->hint();
}

void Form1::mnusolutionClick()
{
    m_practice->showSolution();
}

void Form1::mnunextClick()
{
    m_practice->next();
}

void Form1::mnustopClick()
{
    m_practice->stop();
}

void Form1::mnuresultClick()
{
    const auto result = m_practice->result();
    if (!result)
        return;
    QFileDialog dialog(this, tr("Save my result"), QString(), ResultFilter());
    dialog.setObjectName(QStringLiteral("SaveResultDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tallivo-result"));
    dialog.selectFile(QDir(RememberedLessonFolder())
                          .filePath(tr("result-%1.tallivo-result").arg(PracticeCodeText(result->code))));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        saveResult(dialog.selectedFiles().first());
}

} // namespace tallivo
