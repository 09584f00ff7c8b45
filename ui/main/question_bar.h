#pragma once

#include <QFrame>
#include <QString>

#include <optional>
#include <vector>

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tallivo {

class PracticeSession;

// The text with an access key on its first letter or digit that is not in
// `taken` (upper case), or none when every one is; an ampersand of the
// text's own is shown as one.
QString WithFreeAccessKey(const QString& text, const QString& taken);

// The access keys of the window's menu bar, buttons and labels, upper case.
QString AccessKeysOf(const QWidget* window);

// The question asked while practising, above the charts: "Question 3 of 8",
// the question, the answer field or the options, the buttons to check, to
// ask for the hint, to show the solution and to go on, and what the student
// reads after each step; at the end, the score. Every text wraps and every
// button goes to the next line rather than be cut. Hidden while not
// practising. It follows the session; the window acts on its buttons.
class QuestionBar : public QFrame {
    Q_OBJECT

public:
    QuestionBar(const PracticeSession* session, QWidget* parent);

    // Enter and Return in the answer field and on the options check the answer.
    void setCheckAction(QAction* check);

    // The typed answer, and the option chosen, as the student left them.
    QString typedAnswer() const;
    std::optional<int> chosenOption() const;
    // The marker or the price line took the answer's place.
    void clearTypedAnswer();

    QLabel* progressText;
    QLabel* codeText;
    QLabel* questionText;
    QLabel* answerLabel;
    QLineEdit* answerField;
    // One per option of a question answered by a choice, in their order.
    std::vector<QRadioButton*> options;
    QPushButton* checkButton;
    QPushButton* hintButton;
    QPushButton* solutionButton;
    QPushButton* nextButton;
    // What to do, until the first step; then what the step gave.
    QLabel* feedbackText;

private:
    void sessionQuestionChanged();
    void sessionFeedbackChanged();
    void showButtons();
    void showOptions(const QStringList& texts, const QString& question);
    // A screen reader hears the text at once, as a live region is heard.
    static void announce(QLabel* label);

    const PracticeSession* m_session;
    QAction* m_check = nullptr;
    QButtonGroup* m_optionGroup;
    QWidget* m_row;
};

} // namespace tallivo
