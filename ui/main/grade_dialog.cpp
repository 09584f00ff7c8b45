/*
 * Puts a regraded practice result into words and shows them in a read-only dialog. GradeReportOf
 * pairs each question of the exercise with the record at the same index and writes one block of
 * text for it, checking the tries again as it goes. The score comes ready-made in the Regrade, so
 * exercise, result and regrade must all stem from the same code. The dialog only lays out the
 * finished strings, and takes an empty "edited" text as the sign that there is no changed score to
 * report.
 */
#include "ui/main/grade_dialog.h"

#include "model/number_text.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tallivo {

namespace {

// Tells the alternatives of the answer apart one by one. What is left must be a ChosenOption, or
// std::get throws; a new kind of answer therefore needs its own branch above that line.
QString GivenText(const Question& question, const GivenAnswer& answer)
{
    if (const auto* typed = std::get_if<TypedAnswer>(&answer))
        return GradeDialog::tr("typed \u201c%1\u201d").arg(QString::fromStdString(typed->text));
    if (const auto* marked = std::get_if<MarkedQuantity>(&answer))
        return GradeDialog::tr("the marker pinned at q = %1").arg(GroupedInteger(marked->quantity));
    if (const auto* dragged = std::get_if<DraggedPrice>(&answer))
        return GradeDialog::tr("the price line dragged to %1").arg(GroupedDouble(dragged->price));
    const int index = std::get<ChosenOption>(answer).index;
    // The index comes from the result, not from the question, so it is checked before use. With
    // four options, index 3 quotes the last one, while index 4 reads "chose option 5, which the
    // question does not have".
    return index >= 0 && index < question.options.size()
        ? GradeDialog::tr("chose \u201c%1\u201d").arg(question.options[index])
        : GradeDialog::tr("chose option %1, which the question does not have").arg(index + 1);
}

QString OutcomeText(const CheckResult& result)
{
    switch (result.outcome) {
    case CheckOutcome::Right: return GradeDialog::tr("right");
    case CheckOutcome::Wrong: return GradeDialog::tr("wrong");
    // Both leave the switch for the shared wording below. Without a default label, a compiler can
    // warn when a new outcome is not handled.
    case CheckOutcome::NotAnAnswer:
    case CheckOutcome::Closed: break;
    }
    return GradeDialog::tr("not an answer");
}

QString StageText(QuestionStage stage)
{
    switch (stage) {
    case QuestionStage::RightFirstTry: return GradeDialog::tr("Right at the first try.");
    case QuestionStage::RightSecondTry: return GradeDialog::tr("Right at the second try, after the hint.");
    case QuestionStage::SolutionShown: return GradeDialog::tr("Not right: the solution was shown.");
    case QuestionStage::FirstTry: return GradeDialog::tr("Not answered.");
    case QuestionStage::SecondTry: return GradeDialog::tr("Wrong at the first try, and not tried again.");
    }
    // Reached only by a value outside the enumerators; the question's line then has no stage
    // sentence.
    return {};
}

// Serves both the regraded score and the one written in the file, so that the teacher can compare
// them word for word. With 6 questions, 3 first tries and 2 second tries it reads "3 of 6
// questions right at the first try and 2 at the second".
QString ScoreText(const Score& score)
{
    return GradeDialog::tr("%1 of %2 questions right at the first try and %3 at the second")
        .arg(score.firstTries)
        .arg(score.questions)
        .arg(score.secondTries);
}

} // namespace

GradeReport GradeReportOf(const Exercise& exercise, const PracticeResult& result, const Regrade& regrade)
{
    GradeReport report;
    report.code = GradeDialog::tr("Code %1").arg(PracticeCodeText(result.code));
    for (std::size_t i = 0; i < exercise.questions.size(); ++i) {
        const Question& question = exercise.questions[i];
        // The exercise sets the number of questions reported: one without a record gets a default
        // record, and records beyond the last question are passed over.
        const QuestionRecord record = i < result.records.size() ? result.records[i] : QuestionRecord{};
        // The number goes in before the text, so a "%1" inside the question's text is not taken
        // for a place to fill.
        QStringList lines{GradeDialog::tr("%1. %2").arg(i + 1).arg(question.text)};
        // Right or wrong is worked out here by CheckAnswer for each try. The answer and its
        // outcome go in with one arg call, after the number, so a "%3" typed by the student stays
        // as typed.
        for (std::size_t t = 0; t < record.tries.size(); ++t)
            lines << GradeDialog::tr("   Try %1: %2, %3.")
                         .arg(t + 1)
                         .arg(GivenText(question, record.tries[t]), OutcomeText(CheckAnswer(question, record.tries[t])));
        if (record.solutionAsked)
            lines << GradeDialog::tr("   The solution was asked for.");
        // The answer is added whatever the stage, also for a question got right or never tried.
        lines << QStringLiteral("   ") + StageText(StageOf(question, record))
                     + QLatin1Char(' ') + GradeDialog::tr("The answer: %1.").arg(AnswerText(question));
        report.questions << lines.join(QLatin1Char('\n'));
    }
    report.score = GradeDialog::tr("Score, graded now from the answers: %1.").arg(ScoreText(regrade.score));
    // Otherwise report.edited stays empty, which keeps the dialog's label hidden.
    if (regrade.scoreEdited)
        report.edited = GradeDialog::tr("The score in the file (%1) was changed after the exercise: it is not the "
                                        "score these answers earn.")
                            .arg(ScoreText(result.writtenScore));
    return report;
}

GradeDialog::GradeDialog(const QString& path, const GradeReport& report, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("GradeDialog"));
    setWindowTitle(tr("Result of %1").arg(QFileInfo(path).fileName()));
    // This label, like the other widgets, has the dialog as its parent and is deleted with it.
    auto* file = new QLabel(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()), this);
    file->setWordWrap(true);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    codeLabel = new QLabel(report.code, this);
    codeLabel->setObjectName(QStringLiteral("CodeLabel"));
    QFont large = codeLabel->font();
    // Scaled from the label's own font, so it follows the desktop's setting: 10 points become 15.
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    codeLabel->setFont(large);
    questionsView = new QPlainTextEdit(report.questions.join(QStringLiteral("\n\n")), this);
    questionsView->setObjectName(QStringLiteral("QuestionsView"));
    questionsView->setReadOnly(true);
    // Tab moves on to the next widget, so the keyboard can leave the text for the Close button.
    questionsView->setTabChangesFocus(true);
    questionsView->setAccessibleName(tr("The answers, question by question"));
    scoreLabel = new QLabel(report.score, this);
    scoreLabel->setObjectName(QStringLiteral("ScoreLabel"));
    scoreLabel->setWordWrap(true);
    editedLabel = new QLabel(report.edited, this);
    editedLabel->setObjectName(QStringLiteral("EditedLabel"));
    editedLabel->setWordWrap(true);
    QFont bold = editedLabel->font();
    bold.setBold(true);
    editedLabel->setFont(bold);
    // The layout gives a hidden label no room, so an unchanged score leaves no gap above the
    // button.
    editedLabel->setVisible(!report.edited.isEmpty());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box emits rejected for it and not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(file);
    column->addWidget(codeLabel);
    // Only the questions stretch: added height goes to them, and the labels keep their own.
    column->addWidget(questionsView, 1);
    column->addWidget(scoreLabel);
    column->addWidget(editedLabel);
    column->addWidget(buttons);
    // Measured in the dialog's font, about 80 characters by 30 lines, so the window grows with
    // larger type.
    resize(fontMetrics().averageCharWidth() * 80, fontMetrics().height() * 30);
}

} // namespace tallivo
