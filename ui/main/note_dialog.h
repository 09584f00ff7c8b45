#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace tallivo {

// The lesson's note, in plain text: the question for the class. It stops at
// the bytes a note may take in a lesson file, and says so.
class NoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit NoteDialog(const QString& note, QWidget* parent = nullptr);
    QString note() const;

    QPlainTextEdit* noteEdit;
    QLabel* noteLimit; // shown from an edit stopped at the limit to the next that fits

private:
    void noteEditContentsChange(int position, int removed, int added);
    void noteEditTextChanged();

    // Where the last edit put its text, in the note's characters.
    int m_insertedFrom = 0;
    int m_insertedTo = 0;
};

} // namespace tallivo
