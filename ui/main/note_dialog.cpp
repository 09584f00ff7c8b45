#include "ui/main/note_dialog.h"

#include "model/lesson_file.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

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
    noteLimit = new QLabel(tr("The note stops here: a lesson file holds at most 1 MiB, which leaves %n bytes for the "
                              "note. A plain letter or digit takes one byte, other characters two to six.",
                              nullptr, int(LessonMaxNoteBytes())),
                           this);
    noteLimit->setObjectName(QStringLiteral("NoteLimit"));
    noteLimit->setWordWrap(true);
    noteLimit->hide();
    connect(noteEdit->document(), &QTextDocument::contentsChange, this, &NoteDialog::noteEditContentsChange);
    connect(noteEdit, &QPlainTextEdit::textChanged, this, &NoteDialog::noteEditTextChanged);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(noteEdit, 1);
    column->addWidget(noteLimit);
    column->addWidget(buttons);
    resize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 16);
}

QString NoteDialog::note() const
{
    return noteEdit->toPlainText();
}

void NoteDialog::noteEditContentsChange(int position, int, int added)
{
    m_insertedFrom = position;
    m_insertedTo = position + added;
}

// The note as it is kept is its plain text, one character to each position of
// the document; what does not fit is taken from the end of what was just put
// in, so that the note is the longest beginning of the edit that fits.
void NoteDialog::noteEditTextChanged()
{
    const QString text = note();
    qsizetype bytes = LessonTextBytes(text);
    const qsizetype limit = LessonMaxNoteBytes();
    if (bytes <= limit) {
        noteLimit->hide();
        return;
    }
    const qsizetype from = std::clamp<qsizetype>(m_insertedFrom, 0, text.size());
    const qsizetype to = std::clamp<qsizetype>(m_insertedTo, from, text.size());
    qsizetype cut = to;
    while (bytes > limit && cut > from) {
        // A surrogate pair goes as one character.
        const bool pair = cut - 1 > from && text[cut - 1].isLowSurrogate() && text[cut - 2].isHighSurrogate();
        const qsizetype length = pair ? 2 : 1;
        cut -= length;
        bytes -= LessonTextBytes(QStringView(text).sliced(cut, length));
    }
    QTextCursor cursor(noteEdit->document());
    cursor.setPosition(int(cut));
    cursor.setPosition(int(to), QTextCursor::KeepAnchor);
    cursor.removeSelectedText(); // a change of its own, which fits
    noteLimit->show();
}

} // namespace tallivo
