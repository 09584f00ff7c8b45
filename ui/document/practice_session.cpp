/*
 * Leads a student through an exercise one question at a time, on the charts of the lesson
 * document. start() sets the open lesson aside and calls ask(), which puts the question into the
 * document as a lesson of its own. check(), hint() and showSolution() then act on the question at
 * m_index, and next() moves on once that one is done. stop() ends the session and restores the
 * lesson set aside.
 */
#include "ui/document/practice_session.h"

#include "model/number_text.h"

#include <algorithm>
#include <cmath>

namespace tallivo {

// Starts from a fresh Lesson, so whatever is not set here keeps its default; of `around` only the
// exercise is taken.
Lesson LessonOfQuestion(const Question& question, const Lesson& around)
{
    const bool priceLine = (question.ways & AnswerWay::PriceLine) != 0;
    Lesson lesson;
    for (const InputRow& input : Inputs)
        lesson.texts[input.field] = QString::fromStdString(question.inputs.texts[input.field]);
    lesson.priceModel = question.inputs.linear && !priceLine ? Lesson::PriceModel::Linear : Lesson::PriceModel::Constant;
    lesson.showMarginalRevenue = question.inputs.showMR;
    lesson.demandAndProfit = question.inputs.profitMode || priceLine;
    lesson.capacity = question.inputs.capacity;
    lesson.view.averageVariableAndFixedCost = question.needsAverageVariableCost;
    lesson.view.redrawWhileEditing = priceLine;
    lesson.exercise = around.exercise;
    // A price line that starts on the price asked for gives the answer away,
    // and could not be moved to it: it starts an eighth of the highest value
    // away, above the answer where there is room.
    const auto* answer = std::get_if<ExactValue>(&question.answer);
    const double highest = question.widestPriceAxis / 2;
    if (priceLine && answer && highest > 0) {
        const double asked = answer->toDouble();
        const double own = question.inputs.constantPrice.value_or(asked);
        // With widestPriceAxis 80, highest is 40, and a line starting within 4 of the answer is
        // put 5 away from it: for an answer of 30 it starts at 35.0, while for 38 the sum of 43 is
        // over 40 and it starts at 33.0. A missing constant price counts as the answer itself.
        if (std::abs(own - asked) < highest / 10) {
            const double away = asked + highest / 8 <= highest ? asked + highest / 8 : asked - highest / 8;
            lesson.texts[Field::ConstantPrice] = QString::number(std::max(0.0, away), 'f', 1);
        }
    }
    return lesson;
}

PracticeSession::PracticeSession(LessonDocument* document, QObject* parent)
    : QObject(parent)
    , m_document(document)
{
}

Lesson PracticeSession::openLesson() const
{
    return m_setAside ? m_setAside->lesson : m_document->lesson();
}

void PracticeSession::start(Exercise exercise)
{
    if (!m_setAside) {
        // The snapshot comes before the path is cleared, so that stop() gives the lesson its file
        // back.
        m_setAside = m_document->snapshot();
        // The practice firms are no lesson of that file: Save asks for a new one.
        m_document->setFilePath(QString());
    }
    // The questions are counted before the exercise is moved from. The records stay parallel to
    // them, and m_index finds both.
    m_records.assign(exercise.questions.size(), QuestionRecord{});
    m_exercise = std::move(exercise);
    m_index = 0;
    emit started();
    ask();
}

void PracticeSession::stop()
{
    if (!active())
        return;
    setSolution({});
    m_exercise.reset();
    m_records.clear();
    m_feedback.clear();
    m_hintShown = false;
    m_index = 0;
    // Taken out of m_setAside before restore() is called, so that whatever restore() sets off
    // already finds the session inactive, and openLesson() reads the document.
    const LessonDocument::Snapshot setAside = std::move(*m_setAside);
    m_setAside.reset();
    m_document->restore(setAside);
    emit stopped();
}

// The pointer leads into m_exercise, so it holds only until start() or stop() replaces or drops
// the exercise.
const Question* PracticeSession::question() const
{
    if (!active() || finished())
        return nullptr;
    return &m_exercise->questions[std::size_t(m_index)];
}

QuestionStage PracticeSession::stage() const
{
    const Question* asked = question();
    return asked ? StageOf(*asked, m_records[std::size_t(m_index)]) : QuestionStage::FirstTry;
}

Score PracticeSession::score() const
{
    return active() ? ScoreOf(*m_exercise, m_records) : Score{};
}

QString PracticeSession::progressText() const
{
    if (!active())
        return {};
    const int count = int(m_exercise->questions.size());
    if (finished())
        return tr("All %1 questions done").arg(GroupedInteger(count));
    return tr("Question %1 of %2").arg(GroupedInteger(m_index + 1), GroupedInteger(count));
}

QString PracticeSession::scoreText() const
{
    const Score now = score();
    return tr("%1 of %2 right at the first try, %3 at the second")
        .arg(GroupedInteger(now.firstTries), GroupedInteger(now.questions), GroupedInteger(now.secondTries));
}

// The ways are flags, and the first one matched here decides the text: a choice before the marker,
// the marker before the price line.
QString PracticeSession::instruction() const
{
    const Question* asked = question();
    if (!asked)
        return {};
    if (asked->ways & AnswerWay::Choice)
        return tr("Choose an answer and press Check.");
    if (asked->ways & AnswerWay::MarkerQuantity)
        return tr("Pin the marker at that quantity and press Check, or type it.");
    if (asked->ways & AnswerWay::PriceLine)
        return tr("Drag the price line to that price (or step the selling price with Up and Down) and press Check, "
                  "or type it.");
    return tr("Type the answer and press Check.");
}

bool PracticeSession::canCheck() const
{
    return question() && !IsDone(stage());
}

bool PracticeSession::canHint() const
{
    return canCheck() && !m_hintShown;
}

// Looks at the marks and not at the stage, so the solution can still be asked for after a right
// answer.
bool PracticeSession::canShowSolution() const
{
    return question() && m_solution.empty();
}

bool PracticeSession::canNext() const
{
    return question() && IsDone(stage());
}

bool PracticeSession::canSaveResult() const
{
    return active() && m_exercise->code.has_value();
}

CheckResult PracticeSession::check(const GivenAnswer& answer)
{
    const Question* asked = question();
    if (!asked)
        return {CheckOutcome::Closed, std::nullopt, {}};
    const CheckResult result = Answer(*asked, m_records[std::size_t(m_index)], answer);
    const QuestionStage now = stage();
    // A wrong first try is told with the hint.
    if (now == QuestionStage::SecondTry)
        m_hintShown = true;
    if (now == QuestionStage::SolutionShown)
        setSolution(asked->solution);
    setFeedback(Feedback(*asked, result, now));
    return result;
}

void PracticeSession::tellWhatToDo()
{
    if (question())
        setFeedback(instruction());
}

void PracticeSession::hint()
{
    if (!canHint())
        return;
    // Set before the feedback signal, so that a slot asking canHint() is told false. The record is
    // left alone: a hint uses up no try.
    m_hintShown = true;
    setFeedback(tr("Hint: %1").arg(question()->hint));
}

void PracticeSession::showSolution()
{
    if (!canShowSolution())
        return;
    const Question& asked = *question();
    // Asked for before the question was done, it counts as not answered.
    if (!IsDone(stage()))
        m_records[std::size_t(m_index)].solutionAsked = true;
    setSolution(asked.solution);
    setFeedback(tr("The answer is %1. %2").arg(AnswerText(asked), asked.why));
}

void PracticeSession::next()
{
    if (!canNext())
        return;
    // After the last question m_index equals their number: question() is null, ask() loads no
    // lesson, and the last firm stays in the document.
    ++m_index;
    ask();
}

std::optional<PracticeResult> PracticeSession::result() const
{
    if (!canSaveResult())
        return std::nullopt;
    return ResultOf(*m_exercise, m_records);
}

// Compares the field's text, not its number, with the text at asking: asked at 35.0 and dragged to
// 30, it gives 30; left alone, or with no number to read, it gives none.
std::optional<double> PracticeSession::movedPrice() const
{
    const Question* asked = question();
    if (!asked || !(asked->ways & AnswerWay::PriceLine) || m_document->text(Field::ConstantPrice) == m_askedPrice
        || !m_document->constprice())
        return std::nullopt;
    return *m_document->constprice();
}

void PracticeSession::ask()
{
    m_feedback.clear();
    m_hintShown = false;
    setSolution({});
    if (const Question* asked = question()) {
        emit asking();
        // The question's own calculation, which the model made already: it calculates.
        static_cast<void>(m_document->setLesson(LessonOfQuestion(*asked, m_setAside->lesson)));
        // Read only after setLesson() has put the question's price in the field. Read earlier, it
        // would be the price from before, and movedPrice() could take an untouched line for a
        // moved one.
        m_askedPrice = m_document->text(Field::ConstantPrice);
    }
    emit questionChanged();
    emit feedbackChanged();
}

void PracticeSession::setFeedback(const QString& feedback)
{
    m_feedback = feedback;
    // Told again even when the same: the student checked again.
    emit feedbackChanged();
}

void PracticeSession::setSolution(std::vector<SolutionMark> solution)
{
    // Equal marks send no signal, so ask() and stop() can clear a solution that is already empty.
    if (solution == m_solution)
        return;
    m_solution = std::move(solution);
    emit solutionChanged();
}

} // namespace tallivo
