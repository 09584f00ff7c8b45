#pragma once

#include "model/practice_code.h"

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace tallivo {

// A class's sheet holds this many codes, one for each student.
inline constexpr int ClassSheetCodeCount = 30;

// What the answer sheet is for: the codes of a class word, the codes typed,
// or the open lesson's exercise.
struct AnswerSheetChoice {
    enum class Source { ClassWord, TypedCodes, Lesson };
    Source source = Source::ClassWord;
    QString classWord;
    std::vector<PracticeCode> codes; // the class word's or the typed ones
};

// Answer sheet…: the teacher picks what the sheet is for. OK checks what was
// typed (a class word, or codes each read by the model, a bad one named)
// and keeps the dialog open, with the message, until it can be used.
class AnswerSheetDialog : public QDialog {
    Q_OBJECT

public:
    // The lesson's exercise can be chosen only when the lesson has one.
    explicit AnswerSheetDialog(bool lessonHasExercise, QWidget* parent = nullptr);

    const AnswerSheetChoice& choice() const { return m_choice; }
    void accept() override;

    QRadioButton* classButton;
    QLineEdit* classWordEdit;
    QRadioButton* codesButton;
    QPlainTextEdit* codesEdit;
    QRadioButton* lessonButton;
    QDialogButtonBox* buttons;

private:
    void sourceToggled();

    AnswerSheetChoice m_choice;
};

} // namespace tallivo
