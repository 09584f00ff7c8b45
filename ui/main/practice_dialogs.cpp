/*
 * Builds two small practice dialogs and answers what the student chose or typed in them. The first
 * offers a fresh exercise and, where the lesson has one, a choice between the two, read with
 * lessonChosen(). The second parses the typed code when OK is pressed: OK closes it only on a code
 * that parses, which code() then answers, and otherwise it stays open with the fault shown.
 */
#include "ui/main/practice_dialogs.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tallivo {

NewExerciseDialog::NewExerciseDialog(const PracticeCode& fresh, const std::optional<QString>& lessonExercise,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewExercise"));
    setWindowTitle(tr("New exercise"));
    const QString code = PracticeCodeText(fresh);
    codeText = new QLabel(tr("A fresh exercise has the code %1. Note it: the code gives the same exercise again on "
                             "any computer, and your teacher grades your result by it.")
                              .arg(code),
                          this);
    codeText->setObjectName(QStringLiteral("codeText"));
    codeText->setWordWrap(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(codeText);
    // Radio buttons of one parent exclude each other, so checking the lesson's option leaves the
    // fresh one unchecked. Without a lesson exercise neither is made and both pointers stay null.
    if (lessonExercise) {
        freshOption = new QRadioButton(tr("A &fresh exercise, code %1").arg(code), this);
        freshOption->setObjectName(QStringLiteral("freshOption"));
        lessonOption = new QRadioButton(tr("The &lesson's exercise: %1").arg(*lessonExercise), this);
        lessonOption->setObjectName(QStringLiteral("lessonOption"));
        // The teacher gave the lesson its exercise for this.
        lessonOption->setChecked(true);
        column->addWidget(freshOption);
        column->addWidget(lessonOption);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("&Start"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

// The null test covers the dialog without options, where the fresh exercise is the only one: the
// answer is then false.
bool NewExerciseDialog::lessonChosen() const
{
    return lessonOption && lessonOption->isChecked();
}

CodeDialog::CodeDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("EnterCode"));
    setWindowTitle(tr("Enter a code"));
    auto* prompt = new QLabel(tr("The &code of the exercise, six symbols:"), this);
    codeField = new QLineEdit(this);
    codeField->setObjectName(QStringLiteral("codeField"));
    codeField->setAccessibleName(tr("Code of the exercise"));
    codeField->setMaxLength(32);
    prompt->setBuddy(codeField);
    codeFault = new QLabel(this);
    codeFault->setObjectName(QStringLiteral("codeFault"));
    codeFault->setWordWrap(true);
    codeFault->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &CodeDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(codeField);
    column->addWidget(codeFault);
    column->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 50);
}

// The base class's accept() closes the dialog, so it is called only once m_code is set; a failed
// parse leaves m_code untouched.
void CodeDialog::accept()
{
    const auto code = ParsePracticeCode(codeField->text());
    if (code) {
        m_code = *code;
        QDialog::accept();
        return;
    }
    codeFault->setText(code.error().message);
    codeFault->show();
    // The fault appears without taking the focus, so a screen reader is told of it here.
    QAccessibleEvent told(codeFault, QAccessible::Alert);
    QAccessible::updateAccessibility(&told);
    // The symbol at fault is ready to be typed over; the whole code otherwise.
    codeField->setFocus(Qt::OtherFocusReason);
    const int at = code.error().position;
    // The position counts from 1 in the code without the blanks around it; at 0 the whole text is
    // selected. With two blanks in front, start is 2, and a fault at 3 selects the character at
    // index 4.
    const qsizetype start = codeField->text().indexOf(codeField->text().trimmed());
    if (at > 0 && start + at <= codeField->text().size())
        codeField->setSelection(int(start) + at - 1, 1);
    else
        codeField->selectAll();
}

} // namespace tallivo
