#pragma once

#include "model/practice_exercise.h"
#include "model/practice_lesson.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tallivo {

// Exercise of the lesson…: the teacher gives the lesson an exercise, a code
// or a list of questions about the lesson's own firm, or takes it away. A
// question is added only when the model can make it of the firm; otherwise
// the model's sentence says why.
class LessonExerciseDialog : public QDialog {
    Q_OBJECT

public:
    LessonExerciseDialog(const PracticeFirm& firm, const std::optional<LessonExercise>& exercise,
                         QWidget* parent = nullptr);

    // The exercise chosen, once accepted: none, a code, or the questions.
    const std::optional<LessonExercise>& exercise() const { return m_exercise; }
    void accept() override;

    QRadioButton* noneButton;
    QRadioButton* codeButton;
    QLineEdit* codeEdit;
    QRadioButton* questionsButton;
    QListWidget* questionList;
    QComboBox* kindBox;
    QComboBox* measureBox;
    QSpinBox* quantityBox;
    QLineEdit* priceEdit;
    QComboBox* changedBox;
    QLineEdit* changedToEdit;
    QPushButton* addButton;
    QPushButton* removeButton;
    QDialogButtonBox* buttons;

private:
    // The question the editors describe now.
    QuestionPlan editedPlan() const;
    void addButtonClick();
    void removeButtonClick();
    void kindBoxChange();
    void sourceToggled();
    void listQuestion(const QuestionPlan& plan);

    PracticeFirm m_firm;
    std::vector<QuestionPlan> m_plans;
    std::optional<LessonExercise> m_exercise;
    QWidget* m_editors;
};

} // namespace tallivo
