#pragma once

#include "model/practice_code.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tallivo {

// New exercise: a fresh exercise with its code, which the student may note
// to take it again or to hand in the result, or the exercise the open lesson
// carries, where it carries one (`lessonExercise` says what it is).
class NewExerciseDialog : public QDialog {
    Q_OBJECT

public:
    NewExerciseDialog(const PracticeCode& fresh, const std::optional<QString>& lessonExercise, QWidget* parent);
    bool lessonChosen() const;

    QLabel* codeText;
    QRadioButton* freshOption = nullptr;
    QRadioButton* lessonOption = nullptr;
};

// Enter a code: the six symbols of an exercise. A code that is none is told
// in the dialog, its symbol at fault selected, for another try.
class CodeDialog : public QDialog {
    Q_OBJECT

public:
    explicit CodeDialog(QWidget* parent);
    const std::optional<PracticeCode>& code() const { return m_code; }
    void accept() override;

    QLineEdit* codeField;
    QLabel* codeFault;

private:
    std::optional<PracticeCode> m_code;
};

} // namespace tallivo
