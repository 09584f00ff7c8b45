#include "ui/main/note_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tallivo {

NoteDialog::NoteDialog(const QString& note, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NoteDialog"));
    setWindowTitle(tr("Lesson note"));
    auto* prompt = new QLabel(tr("A note kept with the lesson, such as the question for the class:"), this);
    prompt->setWordWrap(true);
    noteEdit = new QPlainTextEdit(note, this);
    noteEdit->setObjectName(QStringLiteral("NoteEdit"));
    // Tab moves on to the buttons, as in every other field of the program.
    noteEdit->setTabChangesFocus(true);
    prompt->setBuddy(noteEdit);
    noteEdit->setAccessibleName(tr("Lesson note"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(noteEdit, 1);
    column->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 16);
}

QString NoteDialog::note() const
{
    return noteEdit->toPlainText();
}

} // namespace tallivo
