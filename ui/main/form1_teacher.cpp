// The main window's teacher's side of practice: an answer sheet for a class,
// a student's result graded again, and the exercise the lesson carries.

#include "ui/main/form1.h"

#include "model/practice_result.h"
#include "ui/common/message_box.h"
#include "ui/common/settings.h"
#include "ui/main/answer_sheet_dialog.h"
#include "ui/main/grade_dialog.h"
#include "ui/main/lesson_exercise_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>

namespace tallivo {

namespace {

// The filter listed first is the one in force when the dialog opens. As this is a function and not
// a constant, tr runs at each call, in the language installed by then.
QStringList ResultFilters()
{
    return {Form1::tr("Practice results (*.tallivo-result)"), Form1::tr("All files (*)")};
}

} // namespace

// Call this once, after the three actions exist: a second call would connect each action again,
// and one click would then open its dialog twice.
void Form1::setUpTeacherItems()
{
    connect(mnuanswersheet, &QAction::triggered, this, &Form1::mnuanswersheetClick);
    connect(mnugrade, &QAction::triggered, this, &Form1::mnugradeClick);
    connect(mnulessonexercise, &QAction::triggered, this, &Form1::mnulessonexerciseClick);
}

bool Form1::openFile(const QString& path)
{
    // Only a regular file is looked into: a named pipe would never end.
    QFile file(path);
    // The order of the tests matters: isFile comes first, so that open never waits on a pipe. The
    // read is bounded too, at one byte over the limit, so a huge file is not loaded whole just to
    // tell its kind. A path that fails a test, even one that cannot be opened, goes on to
    // openLesson.
    if (QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly)
        && HasPracticeResultFormat(file.read(PracticeResultMaxBytes + 1)))
        return gradeResult(path);
    return openLesson(path);
}

bool Form1::gradeResult(const QString& path)
{
    // Made absolute once, so that the messages and the dialog name the full path even when a
    // relative one came in.
    const QString file = QFileInfo(path).absoluteFilePath();
    const auto result = ReadPracticeResultFile(file);
    if (!result) {
        ShowMessage(this, result.error().message);
        return false;
    }
    // The questions the code asks, to show beside the answers, and the grade.
    const auto exercise = GenerateExercise(result->code);
    const auto regrade = RegradeResult(*result);
    if (!exercise || !regrade) {
        // Only a failed expected may be asked for its error. When the exercise was made, it must
        // be the regrade that failed; when both failed, the exercise's message is the one shown.
        const QString why = exercise ? regrade.error().message : exercise.error().message;
        // Both texts go into one arg call, so a "%2" in the file's name stays as it is.
        ShowMessage(this, tr("The result \"%1\" cannot be graded. %2").arg(QDir::toNativeSeparators(file), why));
        return false;
    }
    GradeDialog dialog(file, GradeReportOf(*exercise, *result, *regrade), this);
    dialog.exec();
    return true;
}

// Composes the sheet without showing anything: a failure comes back as text for the caller to
// show.
std::expected<AnswerSheet, QString> Form1::answerSheetOf(const AnswerSheetChoice& choice) const
{
    AnswerSheet sheet;
    sheet.date = QDate::currentDate();
    std::vector<Exercise> exercises;
    if (choice.source == AnswerSheetChoice::Source::Lesson) {
        const std::optional<LessonExercise>& own = m_document->exercise();
        if (!own)
            return std::unexpected(tr("The open lesson has no exercise."));
        auto exercise = ExerciseOfLesson(m_document->lesson(), *own);
        if (!exercise)
            return std::unexpected(tr("The lesson's exercise cannot be made. %1").arg(exercise.error().message));
        exercises.push_back(std::move(*exercise));
        const QString& path = m_document->filePath();
        sheet.title = path.isEmpty() ? tr("Answer sheet: the lesson's exercise")
                                     : tr("Answer sheet: %1").arg(QFileInfo(path).completeBaseName());
    } else {
        // The first code that fails ends the whole sheet, so a class never gets one with an
        // exercise left out.
        for (const PracticeCode& code : choice.codes) {
            // Not const, as the exercise is moved out of it below; from a const one, std::move
            // would copy.
            auto exercise = GenerateExercise(code);
            if (!exercise)
                return std::unexpected(exercise.error().message);
            exercises.push_back(std::move(*exercise));
        }
        sheet.title = choice.source == AnswerSheetChoice::Source::ClassWord
            ? tr("Answer sheet: %1").arg(choice.classWord)
            : tr("Answer sheet");
    }
    // The entries keep the order of the exercises, and so of the chosen codes.
    for (const Exercise& exercise : exercises)
        sheet.entries.push_back(AnswerSheetEntryOf(exercise));
    return sheet;
}

bool Form1::writeAnswerSheet(const QString& path, const AnswerSheet& sheet)
{
    // The paper follows the default locale: Letter where US measures are used, A4 elsewhere.
    const auto written = WriteAnswerSheetPdf(path, sheet, LocaleDefaultPageSize(QLocale()));
    if (!written) {
        ShowMessage(this, written.error());
        return false;
    }
    return true;
}

void Form1::mnuanswersheetClick()
{
    AnswerSheetDialog choose(m_document->exercise().has_value(), this);
    if (choose.exec() != QDialog::Accepted)
        return;
    // Composed before a file name is asked for, so that a failure is told before the user has
    // picked a place to save.
    const auto sheet = answerSheetOf(choose.choice());
    if (!sheet) {
        ShowMessage(this, sheet.error());
        return;
    }
    QFileDialog dialog(this, tr("Save the answer sheet as PDF"), QString(), tr("PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("AnswerSheetPdfDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QDir(RememberedLessonFolder()).filePath(tr("answer sheet.pdf")));
    // An accepted dialog is still checked for an empty list, since first() needs an element.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // The result can be dropped here: writeAnswerSheet has already shown the message of a failure.
    writeAnswerSheet(dialog.selectedFiles().first(), *sheet);
}

void Form1::mnugradeClick()
{
    QFileDialog dialog(this, tr("Grade a result"), RememberedLessonFolder());
    dialog.setObjectName(QStringLiteral("GradeResultDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(ResultFilters());
    // The file goes straight to gradeResult, without openFile's look at its format: one picked
    // under "All files" that is no result ends in an error message and is not opened as a lesson.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        gradeResult(dialog.selectedFiles().first());
}

void Form1::mnulessonexerciseClick()
{
    LessonExerciseDialog dialog(FirmOfLesson(m_document->lesson()), m_document->exercise(), this);
    // The document is touched only on acceptance; a cancelled dialog leaves the lesson's exercise
    // as it was.
    if (dialog.exec() == QDialog::Accepted)
        m_document->setExercise(dialog.exercise());
}

} // namespace tallivo
