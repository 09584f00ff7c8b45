#pragma once

#include "model/practice_check.h"
#include "model/practice_exercise.h"
#include "model/practice_result.h"
#include "ui/document/lesson_document.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

namespace tallivo {

// The lesson that shows a question: the question's firm, price model,
// capacity and price, the averages where it needs them, no decision drawn
// (its prices are what several questions ask). A price the line answers is
// drawn as a line that can be taken: a constant price with the profit
// analysis and redraw while editing. The marker, the note and the axes start
// afresh; the exercise the lesson carries is kept.
Lesson LessonOfQuestion(const Question& question, const Lesson& around);

// A student practising on the lesson's charts: the exercise, the question
// asked, the answers given to each, and what the student reads after each
// step. Checking and scoring are the model's (Answer, StageOf, Feedback,
// ScoreOf); this keeps the order of the steps and shows each question's
// calculation in the lesson document. The lesson as it stood before
// practising is set aside whole and put back by stop(), so that practising
// never loses a teacher's lesson, saved or not.
class PracticeSession : public QObject {
    Q_OBJECT

public:
    explicit PracticeSession(LessonDocument* document, QObject* parent = nullptr);

    bool active() const { return m_exercise.has_value(); }
    // The lesson open in the window: the one set aside while practising.
    Lesson openLesson() const;
    // Asks the first question of `exercise`. The lesson is set aside the
    // first time; a new exercise while practising keeps the one set aside.
    void start(Exercise exercise);
    // Puts the lesson back exactly as it was set aside.
    void stop();

    // While active: the exercise, and the question asked by its place (the
    // number of questions once every one is done and the score is shown).
    const Exercise& exercise() const { return *m_exercise; }
    int questionIndex() const { return m_index; }
    bool finished() const { return active() && m_index >= int(m_exercise->questions.size()); }
    // The question asked, or none when inactive or finished.
    const Question* question() const;
    const std::vector<QuestionRecord>& records() const { return m_records; }
    QuestionStage stage() const;
    Score score() const;

    // "Question 3 of 8"; the score in words once finished.
    QString progressText() const;
    QString scoreText() const;
    // What to do to answer the question asked.
    QString instruction() const;
    // What the student reads after the last step: right, the hint, the
    // answer and why; empty when the question has just been asked.
    const QString& feedback() const { return m_feedback; }
    // The marks of the solution to draw on the charts: the question's own
    // once shown, asked for or after two wrong tries, none otherwise.
    const std::vector<SolutionMark>& solution() const { return m_solution; }

    bool canCheck() const;
    bool canHint() const;
    bool canShowSolution() const;
    bool canNext() const;
    // Only an exercise of a code has a result: the result names it by its code.
    bool canSaveResult() const;

    // Checks an answer to the question asked, and tells the student.
    CheckResult check(const GivenAnswer& answer);
    // No answer was given: the student is told what to do.
    void tellWhatToDo();
    void hint();
    void showSolution();
    // The next question, or the score after the last.
    void next();
    // The result of an exercise of a code, as graded now.
    std::optional<PracticeResult> result() const;

    // A price question is answered by the price line moved from where it was
    // asked: its price once moved, read from the field it writes.
    std::optional<double> movedPrice() const;

signals:
    // An exercise began: the first question is asked.
    void started();
    // A question is about to be asked: its calculation is shown next, and
    // nothing may show its answer from then on.
    void asking();
    // Another question is asked, or the score is shown after the last.
    void questionChanged();
    // The question's stage or what the student reads changed.
    void feedbackChanged();
    void solutionChanged();
    void stopped();

private:
    void ask();
    void setFeedback(const QString& feedback);
    void setSolution(std::vector<SolutionMark> solution);

    LessonDocument* m_document;
    std::optional<LessonDocument::Snapshot> m_setAside;
    std::optional<Exercise> m_exercise;
    int m_index = 0;
    std::vector<QuestionRecord> m_records;
    QString m_feedback;
    bool m_hintShown = false;
    std::vector<SolutionMark> m_solution;
    // The price field's text as the question was asked.
    QString m_askedPrice;
};

} // namespace tallivo
