/*
 * Offers three sources for an answer sheet as radio buttons and turns the selected one into an
 * AnswerSheetChoice. The buttons share one parent, so Qt keeps them exclusive, and sourceToggled
 * enables only the input that belongs to the selected one. On OK, accept checks that input and
 * stores the result in m_choice before the dialog closes, so choice() is meaningful only once the
 * dialog has been accepted.
 */
#include "ui/main/answer_sheet_dialog.h"

#include "ui/common/message_box.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallivo {

AnswerSheetDialog::AnswerSheetDialog(bool lessonHasExercise, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AnswerSheetDialog"));
    setWindowTitle(tr("Answer sheet"));
    auto* prompt = new QLabel(tr("The answer sheet lists, for each exercise, its code, the firm's inputs and every "
                                 "answer. Write it for:"),
                              this);
    prompt->setWordWrap(true);
    classButton = new QRadioButton(tr("A &class: %1 codes from a class word").arg(ClassSheetCodeCount), this);
    classButton->setObjectName(QStringLiteral("ClassButton"));
    classWordEdit = new QLineEdit(this);
    classWordEdit->setObjectName(QStringLiteral("ClassWordEdit"));
    classWordEdit->setPlaceholderText(tr("such as 7b maths"));
    classWordEdit->setAccessibleName(tr("Class word"));
    auto* classNote = new QLabel(tr("The same word gives the same codes on any computer: hand out one code to each "
                                    "student and keep the word."),
                                 this);
    classNote->setWordWrap(true);
    codesButton = new QRadioButton(tr("&Typed codes, one a line or separated by blanks or commas"), this);
    codesButton->setObjectName(QStringLiteral("CodesButton"));
    codesEdit = new QPlainTextEdit(this);
    codesEdit->setObjectName(QStringLiteral("CodesEdit"));
    // Tab moves on to the next control instead of typing a tab among the codes.
    codesEdit->setTabChangesFocus(true);
    codesEdit->setAccessibleName(tr("Typed codes"));
    lessonButton = new QRadioButton(tr("The open &lesson's exercise"), this);
    lessonButton->setObjectName(QStringLiteral("LessonButton"));
    lessonButton->setEnabled(lessonHasExercise);
    if (!lessonHasExercise)
        lessonButton->setToolTip(tr("The open lesson has no exercise: Practice, Exercise of the lesson… gives it one."));
    // Checked before the toggled signals are connected, so the constructor calls sourceToggled
    // itself below to set the fields' first state.
    classButton->setChecked(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Write the PDF\u2026"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AnswerSheetDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A change of source toggles two buttons, so sourceToggled runs twice; it reads the buttons'
    // present state, and the last run leaves the fields right.
    for (QRadioButton* button : {classButton, codesButton, lessonButton})
        connect(button, &QRadioButton::toggled, this, &AnswerSheetDialog::sourceToggled);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(classButton);
    column->addWidget(classWordEdit);
    column->addWidget(classNote);
    column->addWidget(codesButton);
    column->addWidget(codesEdit, 1);
    column->addWidget(lessonButton);
    column->addWidget(buttons);
    sourceToggled();
    // Measured in characters and lines of the dialog's font, so a larger font opens a larger
    // dialog.
    resize(fontMetrics().averageCharWidth() * 64, fontMetrics().height() * 22);
}

void AnswerSheetDialog::sourceToggled()
{
    classWordEdit->setEnabled(classButton->isChecked());
    codesEdit->setEnabled(codesButton->isChecked());
}

void AnswerSheetDialog::accept()
{
    // Filled apart from m_choice, so that an early return below leaves the earlier choice
    // untouched.
    AnswerSheetChoice choice;
    if (classButton->isChecked()) {
        choice.source = AnswerSheetChoice::Source::ClassWord;
        // Trims the ends and makes each inner run of blanks one space: "  7b   maths " becomes "7b
        // maths", so stray blanks do not change the codes. Capitals stay as typed.
        choice.classWord = classWordEdit->text().simplified();
        if (choice.classWord.isEmpty()) {
            ShowMessage(this, tr("Type a class word, such as the class's name: the codes are made from it."));
            classWordEdit->setFocus();
            return;
        }
        choice.codes = ClassCodes(choice.classWord, ClassSheetCodeCount);
    } else if (codesButton->isChecked()) {
        choice.source = AnswerSheetChoice::Source::TypedCodes;
        const auto codes = ParsePracticeCodeList(codesEdit->toPlainText());
        if (!codes) {
            ShowMessage(this, codes.error().message);
            codesEdit->setFocus();
            return;
        }
        choice.codes = *codes;
    } else {
        // The codes stay empty here: the caller takes the exercise from the lesson.
        choice.source = AnswerSheetChoice::Source::Lesson;
    }
    // Stored before the base class closes the dialog and emits accepted, so a listener already
    // finds the new choice.
    m_choice = std::move(choice);
    QDialog::accept();
}

} // namespace tallivo
