/*
 * Judges a student's answer by the rule of its question, and works out stage and score by judging
 * the kept answers again. CheckAnswer is the one judge: Answer calls it before keeping a try, and
 * StageOf runs it over the tries of a record. No stage is stored, so a change to a rule in
 * CheckAnswer also changes what old records score. A caller gives an answer to Answer, takes the
 * new stage from StageOf and passes both results to Feedback.
 */
#include "model/practice_check.h"

#include "model/number_reading.h"
#include "model/number_text.h"
#include "model/exact_decimal.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

using Wide = WideInteger;

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Practice)
};

CheckResult NotAnAnswer(const QString& message)
{
    return {CheckOutcome::NotAnAnswer, std::nullopt, message};
}

CheckResult Outcome(bool right, std::optional<double> readAs = std::nullopt)
{
    return {right ? CheckOutcome::Right : CheckOutcome::Wrong, readAs, {}};
}



// |typed - answer| <= 1 / (2 x 10^d), exactly. Over the denominator
// 2 x 10^4 x divisor the bounds are 2n -+ 10^(4-d) x divisor, for d <= 4.
bool WithinHalfUnit(double typed, const ExactValue& answer, int decimals)
{
    // The exact answer counts in ten-thousandths over the divisor, so more than four decimals are
    // treated as four.
    const int d = std::clamp(decimals, 0, 4);
    Wide half = answer.divisor;
    // half grows to 10^(4-d) x divisor; at two decimals and divisor 1 it is 100.
    for (int i = d; i < 4; ++i)
        half *= 10;
    const Wide twice = Wide(2) * answer.numerator.count();
    const ShortestDecimal decimal = ShortestDecimalOf(typed);
    // typed x 2 x 10^4 x divisor = D x 2 x divisor x 10^(t + 4).
    const Wide scaled = decimal.digits * 2 * answer.divisor;
    // Both bounds count as right. For the answer 12.34 to two decimals, twice is 246800 and the
    // bounds are 246700 and 246900; 12.345 scales to 246900 and is accepted, which rounding in
    // doubles could upset.
    return CompareScaled(scaled, decimal.exponent + 4, twice - half) >= 0
        && CompareScaled(scaled, decimal.exponent + 4, twice + half) <= 0;
}

bool HasDigit(const std::string& text)
{
    // The reader gives 0 for text without a digit, so without this test "abc" would be judged as
    // the number 0 and cost a try.
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Accepts(const std::vector<int>& accepted, int value)
{
    return std::find(accepted.begin(), accepted.end(), value) != accepted.end();
}

// The reading, where it is not simply the text typed ("12,5" is read as 12).
std::optional<double> ReadOddly(const std::string& text, double read)
{
    // The texts are compared, not the values, so "12.50" is reported too, as 12.5.
    if (QString::fromStdString(text).trimmed() == QString::fromStdString(PlainDouble(read)))
        return std::nullopt;
    return read;
}

int Capacity(const Question& question)
{
    return question.inputs.capacity;
}

} // namespace

CheckResult CheckAnswer(const Question& question, const GivenAnswer& answer)
{
    if (const auto* typed = std::get_if<TypedAnswer>(&answer)) {
        // The way is tested before the text is read, so an answer of the wrong kind never becomes
        // a try. The other kinds of answer below keep the same order.
        if (!(question.ways & AnswerWay::TypedNumber))
            return NotAnAnswer(Tr::tr("This question is not answered by typing."));
        if (!HasDigit(typed->text))
            return NotAnAnswer(Tr::tr("Type a number."));
        const auto read = ReadLeadingNumber(typed->text);
        if (!read)
            return NotAnAnswer(Tr::tr("The number \"%1\" is too large.").arg(QString::fromStdString(typed->text)));
        if (const auto* value = std::get_if<ExactValue>(&question.answer))
            return Outcome(WithinHalfUnit(*read, *value, question.decimals), ReadOddly(typed->text, *read));
        // A fraction or a number beyond 32767 is a wrong answer and uses a try. Both tests must
        // stand before the conversion to int, which is undefined for a double that an int cannot
        // hold.
        if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
            return Outcome(std::trunc(*read) == *read && std::fabs(*read) <= 32767 && Accepts(quantities->accepted, int(*read)),
                           ReadOddly(typed->text, *read));
        return NotAnAnswer(Tr::tr("Choose one of the options."));
    }
    if (const auto* marked = std::get_if<MarkedQuantity>(&answer)) {
        const auto* quantities = std::get_if<QuantityAnswer>(&question.answer);
        if (!(question.ways & AnswerWay::MarkerQuantity) || !quantities)
            return NotAnAnswer(Tr::tr("This question is not answered by the marker."));
        // A marker outside 0 to the capacity is no answer, so it costs nothing, unlike a wrong
        // quantity inside that range.
        if (marked->quantity < 0 || marked->quantity > Capacity(question))
            return NotAnAnswer(Tr::tr("Pin the marker at a quantity from 0 to %1.").arg(GroupedInteger(Capacity(question))));
        return Outcome(Accepts(quantities->accepted, marked->quantity));
    }
    if (const auto* dragged = std::get_if<DraggedPrice>(&answer)) {
        const auto* value = std::get_if<ExactValue>(&question.answer);
        if (!(question.ways & AnswerWay::PriceLine) || !value)
            return NotAnAnswer(Tr::tr("This question is not answered by the price line."));
        // A NaN price would fail the comparison below and count as a wrong try, so values that are
        // not finite are turned away here as no answer.
        if (!std::isfinite(dragged->price) || !IsValueRange(dragged->axis) || !std::isfinite(dragged->step)
            || dragged->step < 0)
            return NotAnAnswer(Tr::tr("Drag the price line on the chart."));
        const double span = std::min(dragged->axis.high - dragged->axis.low, question.widestPriceAxis);
        // The last cap holds for the drag step too. With an axis from 0 to 40, a widest axis of
        // 100 and a step of 0.5, the tolerance is the larger of 0.4 and 0.5, so 0.5; a step of 3
        // would be cut to 1.
        const double tolerance = std::min(std::max(span / 100, dragged->step), question.widestPriceAxis / 100);
        return Outcome(std::fabs(dragged->price - value->toDouble()) <= tolerance);
    }
    // The other three alternatives have returned by now, so this get cannot throw.
    const auto& chosen = std::get<ChosenOption>(answer);
    const auto* options = std::get_if<ChoiceAnswer>(&question.answer);
    if (!(question.ways & AnswerWay::Choice) || !options)
        return NotAnAnswer(Tr::tr("This question has no options to choose from."));
    if (chosen.index < 0 || chosen.index >= question.options.size())
        return NotAnAnswer(Tr::tr("Choose one of the options."));
    return Outcome(Accepts(options->accepted, chosen.index));
}

QuestionStage StageOf(const Question& question, const QuestionRecord& record)
{
    // The tries are replayed in order and the first right one or the second wrong one decides. A
    // kept answer that is judged to be no answer moves nothing.
    int wrong = 0;
    for (const GivenAnswer& answer : record.tries) {
        const CheckOutcome outcome = CheckAnswer(question, answer).outcome;
        if (outcome == CheckOutcome::Right)
            return wrong == 0 ? QuestionStage::RightFirstTry : QuestionStage::RightSecondTry;
        if (outcome == CheckOutcome::Wrong && ++wrong == 2)
            return QuestionStage::SolutionShown;
    }
    // The request for the solution is looked at after the tries, so a right answer in the record
    // outweighs it. Without one, it closes the question even after no try or one wrong try.
    if (record.solutionAsked)
        return QuestionStage::SolutionShown;
    return wrong == 0 ? QuestionStage::FirstTry : QuestionStage::SecondTry;
}

bool IsDone(QuestionStage stage)
{
    return stage != QuestionStage::FirstTry && stage != QuestionStage::SecondTry;
}

CheckResult Answer(const Question& question, QuestionRecord& record, const GivenAnswer& answer)
{
    // The stage is taken before the new answer is judged, so a question that is done gains no
    // further tries.
    if (IsDone(StageOf(question, record)))
        return {CheckOutcome::Closed, std::nullopt, Tr::tr("This question is done: go on to the next one.")};
    CheckResult result = CheckAnswer(question, answer);
    // Answers the question cannot take are reported but not kept, which lets the student correct
    // them without losing a try.
    if (result.outcome == CheckOutcome::Right || result.outcome == CheckOutcome::Wrong)
        record.tries.push_back(answer);
    return result;
}

QString Feedback(const Question& question, const CheckResult& result, QuestionStage stage)
{
    // These two outcomes carry their own message, and no reading is put before it.
    if (result.outcome == CheckOutcome::NotAnAnswer || result.outcome == CheckOutcome::Closed)
        return result.message;
    QString readAs;
    if (result.readAs)
        readAs = Tr::tr("(Read as %1.)").arg(GroupedShortest(*result.readAs));
    QString said;
    if (result.outcome == CheckOutcome::Right)
        said = Tr::tr("Right.");
    else if (stage == QuestionStage::SecondTry)
        said = Tr::tr("Not right yet. Hint: %1").arg(question.hint);
    else
        said = Tr::tr("Not right. The answer is %1. %2").arg(AnswerText(question), question.why);
    return readAs.isEmpty() ? said : readAs + QLatin1Char(' ') + said;
}

Score ScoreOf(const Exercise& exercise, std::span<const QuestionRecord> records)
{
    Score score;
    score.questions = int(exercise.questions.size());
    // The loop ends with the shorter of the two lists. Questions without a record still count in
    // the total, and records beyond the last question are ignored.
    for (std::size_t i = 0; i < exercise.questions.size() && i < records.size(); ++i) {
        const QuestionStage stage = StageOf(exercise.questions[i], records[i]);
        score.firstTries += stage == QuestionStage::RightFirstTry;
        score.secondTries += stage == QuestionStage::RightSecondTry;
    }
    return score;
}

} // namespace tallivo
