/*
 * Turns a practice firm and a list of question plans into finished questions, each with its text,
 * hint, accepted answer, explanation and the marks drawn on the charts. MakeExercise calculates
 * the firm once and then calls MakeQuestion for each plan. MakeQuestion checks the plan,
 * calculates the firm, calculates a changed copy when the question compares two situations, and
 * hands the results as Facts to one builder that fills the Question. The builders test nothing
 * themselves: they depend on those checks having run first. Costs and profits stay exact as Fixed4
 * or as a numerator over a divisor, and become doubles only for display and drawing. The first
 * failure ends the work and travels back as a PracticeFailure.
 */
#include "model/practice_exercise.h"

#include "model/number_text.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

using Wide = __int128;

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    // Gives Tr a static tr whose context is "Practice". The QT_TRANSLATE_NOOP tables below name
    // the same context and must keep doing so, or Tr::tr would not find their translations.
    Q_DECLARE_TR_FUNCTIONS(Practice)
};

// The bare std::unexpected converts to a std::expected of whatever value type the caller returns,
// so the same call serves functions that yield Facts, a Question or an Exercise.
std::unexpected<PracticeFailure> Fail(const QString& message)
{
    return std::unexpected(PracticeFailure{message});
}

// Empty parts are dropped before joining, so a builder can pass an empty QString for a sentence
// that does not apply without leaving a double space. ValueQuestion does this with the price
// sentence.
QString Sentences(std::initializer_list<QString> parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.isEmpty())
            kept << part;
    return kept.join(QLatin1Char(' '));
}

// With a divisor of 1 the four-decimal numerator is the value itself and is written from its exact
// form. Any other divisor may give a quotient without an end, such as 10 / 3, so that one is
// written from a double.
QString ValueText(const ExactValue& value)
{
    return value.divisor == 1 ? GroupedFixed4(value.numerator) : GroupedDouble(value.toDouble());
}

QString FixedText(Fixed4 value)
{
    return GroupedFixed4(value);
}

// A field's text as a sentence writes its number: "500", "2.5".
QString TypedText(const std::string& text)
{
    // A text that does not read as a number is shown as it was typed, so the sentence around it
    // still has something in that place.
    const FieldNumber number = ReadFieldNumber(text);
    return number ? GroupedShortest(*number) : QString::fromStdString(text);
}

// What one calculation says, read exactly from its record.
class Facts {
public:
    // The accessors dereference the calculation and its shortRun without a test, so a Facts must
    // be made from a calculation whose short run succeeded. Calculated below makes that check. The
    // shared pointer keeps the tables alive for as long as a copy of the Facts exists.
    explicit Facts(std::shared_ptr<const Calculation> calculation) : m_calculation(std::move(calculation)) {}

    const Calculation& calculation() const { return *m_calculation; }
    int capacity() const { return m_calculation->capacity(); }
    // Series 1 of costgrid is read as the total cost and series 2 of unitgrid as the marginal
    // cost. The result of exact is dereferenced untested, here and in mc and profit, so q must be
    // a quantity the grid has a value for.
    Fixed4 tc(int q) const { return *m_calculation->tables.costgrid.exact(q, 1); }
    Fixed4 mc(int q) const { return *m_calculation->tables.unitgrid.exact(q, 2); }
    // Indexed by the quantity itself, not by quantity less one, so q must be a valid index of
    // variableCost.
    Fixed4 vc(int q) const { return m_calculation->shortRun->costs.variableCost[std::size_t(q)]; }
    Fixed4 fc() const { return m_calculation->shortRun->costs.fixedCost; }
    // Used only by questions for which MakeQuestion has set profitMode. A new kind of question
    // that calls this, or bestQuantities, has to be added to NeedsProfit.
    Fixed4 profit(int q) const { return *m_calculation->tables.profitgrid.exact(q, 1); }
    const ShortRun& shortRun() const { return *m_calculation->shortRun; }

    // The averages are returned as an undivided pair: a total cost of 500 at q = 3 is {500, 3},
    // not a rounded 166.6667, so an answer can later be compared without rounding error. As q
    // becomes the divisor, it must be at least 1 for them; MakeQuestion refuses a smaller
    // quantity.
    ExactValue value(PracticeMeasure measure, int q) const
    {
        switch (measure) {
        case PracticeMeasure::TotalCost: return {tc(q), 1};
        case PracticeMeasure::AverageCost: return {tc(q), q};
        case PracticeMeasure::MarginalCost: return {mc(q), 1};
        case PracticeMeasure::AverageVariableCost: return {vc(q), q};
        case PracticeMeasure::AverageFixedCost: return {fc(), q};
        case PracticeMeasure::Profit: return {profit(q), 1};
        }
        return {};
    }
    // The lowest average variable cost, kept as its total and its quantity so that nothing is
    // rounded. The break-even price below is made in the same way from the lowest average cost.
    ExactValue shutdownPrice() const { return {shortRun().shutdown.total, shortRun().shutdown.q}; }
    ExactValue breakEvenPrice() const { return {shortRun().breakEven.total, shortRun().breakEven.q}; }

    // Every quantity of the highest profit; the lowest first.
    std::vector<int> bestQuantities() const
    {
        // The search starts at 0, so producing nothing competes with every other quantity. Fixed4
        // values are compared for equality, so a tie is an exact tie and not a closeness of
        // doubles. Callers take front() without a test, which relies on best->profit being one of
        // the profits in the grid.
        std::vector<int> best;
        const Fixed4 highest = shortRun().best->profit;
        for (int q = 0; q <= capacity(); ++q)
            if (profit(q) == highest)
                best.push_back(q);
        return best;
    }

    // Every quantity from 1 whose average of `totals` ties the lowest one.
    std::vector<int> lowestAverages(const AveragePoint& lowest, bool variable) const
    {
        // The averages are compared as totals with their quantities, not as rounded quotients: 30
        // at q = 3 and 40 at q = 4 both average 10 and are both kept. Quantity 0 is left out
        // because it has no average.
        std::vector<int> tied;
        for (int q = 1; q <= capacity(); ++q)
            if (CompareAverages(variable ? vc(q) : tc(q), q, lowest.total, lowest.q) == 0)
                tied.push_back(q);
        return tied;
    }

private:
    std::shared_ptr<const Calculation> m_calculation;
};

// Two results can fail here: the calculation as a whole, and the short run inside a calculation
// that otherwise succeeded. Both are turned into a PracticeFailure with their own message.
std::expected<Facts, PracticeFailure> Calculated(const CalculationInputs& inputs)
{
    auto calculation = Calculate(inputs);
    if (!calculation)
        return Fail(calculation.error().message);
    // This test is what allows Facts to dereference shortRun freely.
    if (!(*calculation)->shortRun)
        return Fail((*calculation)->shortRun.error().message);
    return Facts(*calculation);
}

// The sentence of the price model a question is asked under.
QString PriceSentence(const CalculationInputs& inputs)
{
    // PracticeInputs clears linear when a plan brings its own price, so such a question gets the
    // constant-price sentence even if the firm itself sells on a demand line.
    if (inputs.linear)
        return Tr::tr("The firm sells on the demand p = %1 - %2 q.")
            .arg(TypedText(inputs.texts[Field::Intercept]), TypedText(inputs.texts[Field::Slope]));
    return Tr::tr("The firm sells at a constant price of %1.").arg(TypedText(inputs.texts[Field::ConstantPrice]));
}

// `before` holds the texts of the unchanged firm, so a price of 10 with a changedTo of 12 takes
// the rising sentence. The four input prices have whole sentences of their own for each direction;
// any other field takes the neutral one in the default case, with its spoken name translated in
// the "Inputs" context.
QString ChangeSentence(const QuestionPlan& plan, const ParameterTexts& before)
{
    const FieldNumber from = ReadFieldNumber(before[plan.changed]);
    const FieldNumber to = ReadFieldNumber(plan.changedTo);
    const bool rises = from && to && *to > *from;
    const QString fromText = TypedText(before[plan.changed]);
    const QString toText = TypedText(plan.changedTo);
    switch (plan.changed) {
    case Field::FPrice:
        return (rises ? Tr::tr("The price of F rises from %1 to %2.") : Tr::tr("The price of F falls from %1 to %2."))
            .arg(fromText, toText);
    case Field::XPrice:
        return (rises ? Tr::tr("The price of X rises from %1 to %2.") : Tr::tr("The price of X falls from %1 to %2."))
            .arg(fromText, toText);
    case Field::YPrice:
        return (rises ? Tr::tr("The price of Y rises from %1 to %2.") : Tr::tr("The price of Y falls from %1 to %2."))
            .arg(fromText, toText);
    case Field::ZPrice:
        return (rises ? Tr::tr("The price of Z rises from %1 to %2.") : Tr::tr("The price of Z falls from %1 to %2."))
            .arg(fromText, toText);
    default:
        return Tr::tr("The field \"%1\" changes from %2 to %3.")
            .arg(QCoreApplication::translate("Inputs", InputOf(plan.changed).spokenName), fromText, toText);
    }
}

QString DecimalsSentence(int decimals)
{
    // One decimal needs the singular and so has its own sentence. From three on the number is
    // filled in: 3 gives "Give it to 3 decimals."
    switch (decimals) {
    case 0: return Tr::tr("Give it as a whole number.");
    case 1: return Tr::tr("Give it to one decimal.");
    case 2: return Tr::tr("Give it to two decimals.");
    default: return Tr::tr("Give it to %1 decimals.").arg(decimals);
    }
}

QString MarkerSentence()
{
    return Tr::tr("Pin the marker there or type the quantity.");
}

QString PriceLineSentence()
{
    return Tr::tr("Drag the price line to it or type it.");
}

// Tied quantities read as alternatives: 4 and 5 give "4 or 5", while a single quantity stands
// alone.
QString QuantitiesText(const std::vector<int>& quantities)
{
    QStringList texts;
    for (const int q : quantities)
        texts << GroupedInteger(q);
    return texts.join(Tr::tr(" or "));
}

SolutionMark Point(PracticeChart chart, int q, double value, const QString& label)
{
    return {chart, SolutionMark::Shape::Point, q, value, label};
}

// A value line runs across the whole chart at one height, so its quantity is only filled with 0.
// QuantityLine below does the same with the value, as it stands at one quantity over the whole
// height.
SolutionMark ValueLine(PracticeChart chart, double value, const QString& label)
{
    return {chart, SolutionMark::Shape::ValueLine, 0, value, label};
}

SolutionMark QuantityLine(PracticeChart chart, int q, const QString& label)
{
    return {chart, SolutionMark::Shape::QuantityLine, q, 0, label};
}

// ValueQuestion indexes this table and the two after it with int(measure), so all three must keep
// the order of PracticeMeasure, and a new measure needs an entry at the same place in each. The
// macro only marks the strings for lupdate; the translation happens at run time, when Tr::tr is
// given the entry.
const char* const MeasureQuestions[] = {
    QT_TRANSLATE_NOOP("Practice", "What is the total cost at q = %1?"),
    QT_TRANSLATE_NOOP("Practice", "What is the average cost at q = %1?"),
    QT_TRANSLATE_NOOP("Practice", "What is the marginal cost at q = %1?"),
    QT_TRANSLATE_NOOP("Practice", "What is the average variable cost at q = %1?"),
    QT_TRANSLATE_NOOP("Practice", "What is the average fixed cost at q = %1?"),
    QT_TRANSLATE_NOOP("Practice", "What is the profit at q = %1?"),
};
const char* const MeasureHints[] = {
    QT_TRANSLATE_NOOP("Practice", "The total cost is the fixed cost plus the cost of every variable input at that quantity."),
    QT_TRANSLATE_NOOP("Practice", "The average cost is the total cost divided by the quantity."),
    QT_TRANSLATE_NOOP("Practice", "The marginal cost at q is the total cost at q less the total cost at one unit fewer."),
    QT_TRANSLATE_NOOP("Practice", "The average variable cost is the variable cost (the total cost less the fixed cost) divided by the quantity."),
    QT_TRANSLATE_NOOP("Practice", "The average fixed cost is the fixed cost divided by the quantity."),
    QT_TRANSLATE_NOOP("Practice", "The profit is the revenue (price times quantity) less the total cost."),
};
const char* const MeasureLabels[] = {
    QT_TRANSLATE_NOOP("Practice", "TC = %1"), QT_TRANSLATE_NOOP("Practice", "AC = %1"),
    QT_TRANSLATE_NOOP("Practice", "MC = %1"), QT_TRANSLATE_NOOP("Practice", "AVC = %1"),
    QT_TRANSLATE_NOOP("Practice", "AFC = %1"), QT_TRANSLATE_NOOP("Practice", "Profit = %1"),
};

// The kinds whose builders read profits or the best quantity. ValueAt is not listed because it
// needs profits for one measure only; MakeQuestion adds that case itself.
bool NeedsProfit(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::BestQuantity:
    case QuestionKind::BestProfit:
    case QuestionKind::Verdict:
    case QuestionKind::BestQuantityChange:
    case QuestionKind::QuantitySupplied:
    case QuestionKind::LumpSumTaxBestQuantity:
        return true;
    default:
        return false;
    }
}

// For these kinds MakeQuestion calculates the firm a second time with the tax. TaxOf has a meaning
// only where this returns true, since it answers LumpSumTax for every kind but the per-unit one.
bool AboutATax(QuestionKind kind)
{
    return kind == QuestionKind::ShutdownPriceRiseWithTax || kind == QuestionKind::LumpSumTaxBestQuantity;
}

// The tax a tax kind asks about.
Field TaxOf(QuestionKind kind)
{
    return kind == QuestionKind::ShutdownPriceRiseWithTax ? Field::PerUnitTax : Field::LumpSumTax;
}

// The builders of these kinds write and draw one constant price. Requiring the plan to bring it
// also switches a linear demand off, through PracticeInputs.
bool NeedsGivenPrice(QuestionKind kind)
{
    return kind == QuestionKind::Verdict || kind == QuestionKind::QuantitySupplied;
}

// The values are positions in question.options as VerdictQuestion fills it, and AnswerText looks
// the texts up by them, so the enum and that list must change together. The order also decides
// which explanation is given when two answers are accepted.
enum VerdictOption { AtAProfit, AtALoss, ShutDown };

void ValueQuestion(Question& question, const Facts& facts)
{
    const auto measure = question.plan.measure;
    const int q = question.plan.quantity;
    const int index = int(measure);
    // The quantity has already been checked to lie from 1 to the capacity, so dividing by q and
    // looking back to q - 1 are both possible.
    const ExactValue value = facts.value(measure, q);
    question.answer = value;
    // Only the profit depends on the price, so only that measure states the price model first; for
    // the cost measures the first part is empty and Sentences drops it.
    question.text = Sentences({measure == PracticeMeasure::Profit ? PriceSentence(question.inputs) : QString(),
                               Tr::tr(MeasureQuestions[index]).arg(q), DecimalsSentence(question.decimals)});
    question.hint = Tr::tr(MeasureHints[index]);
    const QString qText = GroupedInteger(q);
    switch (measure) {
    case PracticeMeasure::TotalCost:
        question.why = Tr::tr("The total cost at q = %1 is the fixed cost %2 plus the variable cost %3: %4.")
                           .arg(qText, FixedText(facts.fc()), FixedText(facts.vc(q)), ValueText(value));
        break;
    case PracticeMeasure::AverageCost:
        // The quantity appears twice in this sentence, as the place and as the divisor, so %1 is
        // used twice and three arguments are enough. The average variable and average fixed cost
        // sentences work the same way.
        question.why = Tr::tr("The average cost at q = %1 is the total cost %2 divided by %1: %3.")
                           .arg(qText, FixedText(facts.tc(q)), ValueText(value));
        break;
    case PracticeMeasure::MarginalCost:
        // At q = 1 this subtracts the total cost at q = 0, so the first unit is explained in the
        // same way as the later ones.
        question.why = Tr::tr("The marginal cost at q = %1 is the total cost there, %2, less the total cost at q = %3, %4: %5.")
                           .arg(qText, FixedText(facts.tc(q)), GroupedInteger(q - 1), FixedText(facts.tc(q - 1)),
                                ValueText(value));
        break;
    case PracticeMeasure::AverageVariableCost:
        question.why = Tr::tr("The average variable cost at q = %1 is the variable cost %2 divided by %1: %3.")
                           .arg(qText, FixedText(facts.vc(q)), ValueText(value));
        question.needsAverageVariableCost = true;
        break;
    case PracticeMeasure::AverageFixedCost:
        question.why = Tr::tr("The average fixed cost at q = %1 is the fixed cost %2 divided by %1: %3.")
                           .arg(qText, FixedText(facts.fc()), ValueText(value));
        question.needsAverageVariableCost = true;
        break;
    case PracticeMeasure::Profit: {
        // The revenue is recovered from the profit and the total cost, so the same line serves a
        // constant price and a demand line: a profit of -20 with a total cost of 120 gives a
        // revenue of 100.
        const Fixed4 revenue = add(facts.profit(q), facts.tc(q)).value_or(Fixed4());
        question.why = Tr::tr("The profit at q = %1 is the revenue %2 less the total cost %3: %4.")
                           .arg(qText, FixedText(revenue), FixedText(facts.tc(q)), ValueText(value));
        break;
    }
    }
    // Total cost and profit have charts of their own; the other four measures are amounts per unit
    // and share the unit cost chart.
    const PracticeChart chart = measure == PracticeMeasure::TotalCost ? PracticeChart::TotalCost
        : measure == PracticeMeasure::Profit                          ? PracticeChart::Profit
                                                                      : PracticeChart::UnitCost;
    // The mark takes a double because it is only drawn; question.answer keeps the exact value.
    question.solution = {Point(chart, q, value.toDouble(), Tr::tr(MeasureLabels[index]).arg(ValueText(value)))};
}

// With `variable` set, the question is about the average variable cost and uses the short run's
// shutdown point; otherwise it is about the average cost and uses the break-even point. The same
// flag picks the totals compared in lowestAverages, so the point and the totals always belong to
// the same curve.
void LowestQuestion(Question& question, const Facts& facts, bool variable)
{
    const AveragePoint& lowest = variable ? facts.shortRun().shutdown : facts.shortRun().breakEven;
    const ExactValue value{lowest.total, lowest.q};
    question.ways = AnswerWay::TypedNumber | AnswerWay::MarkerQuantity;
    // The answer is a quantity, which is a whole number.
    question.decimals = 0;
    // Every tied quantity is accepted, while the explanation and the marks below name only
    // lowest.q. Averages of 10 at both q = 3 and q = 4 accept either answer.
    question.answer = QuantityAnswer{facts.lowestAverages(lowest, variable)};
    question.needsAverageVariableCost = variable;
    question.text = Sentences({variable ? Tr::tr("At which quantity is the average variable cost lowest?")
                                        : Tr::tr("At which quantity is the average cost lowest?"),
                               MarkerSentence()});
    question.hint = variable
        ? Tr::tr("The average variable cost falls while the marginal cost is below it and rises once the marginal cost is above it.")
        : Tr::tr("The average cost falls while the marginal cost is below it and rises once the marginal cost is above it.");
    question.why = (variable ? Tr::tr("The marginal cost crosses the average variable cost at its lowest point: q = %1, where it is %2.")
                             : Tr::tr("The marginal cost crosses the average cost at its lowest point: q = %1, where it is %2."))
                       .arg(GroupedInteger(lowest.q), ValueText(value));
    question.solution = {Point(PracticeChart::UnitCost, lowest.q, value.toDouble(),
                               (variable ? Tr::tr("lowest AVC %1") : Tr::tr("lowest AC %1")).arg(ValueText(value))),
                         QuantityLine(PracticeChart::UnitCost, lowest.q, Tr::tr("q = %1").arg(GroupedInteger(lowest.q)))};
}

// Serves three kinds with two answers. ShutdownPrice and LowestSupplyPrice both ask for the lowest
// average variable cost and share the explanation and marks, differing only in question and hint;
// BreakEvenPrice asks for the lowest average cost.
void ThresholdQuestion(Question& question, const Facts& facts, QuestionKind kind)
{
    const bool breakEven = kind == QuestionKind::BreakEvenPrice;
    const AveragePoint& point = breakEven ? facts.shortRun().breakEven : facts.shortRun().shutdown;
    // The threshold stays an undivided total over quantity, so the expected answer carries no
    // rounding whatever number of decimals the student is asked for.
    const ExactValue value{point.total, point.q};
    question.ways = AnswerWay::TypedNumber | AnswerWay::PriceLine;
    question.answer = value;
    question.needsAverageVariableCost = !breakEven;
    const QString ask = kind == QuestionKind::BreakEvenPrice ? Tr::tr("What is the break-even price?")
        : kind == QuestionKind::ShutdownPrice                ? Tr::tr("What is the shutdown price?")
                                                             : Tr::tr("What is the lowest price at which the firm produces?");
    question.text = Sentences({ask, PriceLineSentence(), DecimalsSentence(question.decimals)});
    question.hint = breakEven ? Tr::tr("The break-even price is the lowest average cost.")
        : kind == QuestionKind::ShutdownPrice
        ? Tr::tr("The shutdown price is the lowest average variable cost.")
        : Tr::tr("The firm produces at any price that covers its lowest average variable cost.");
    question.why = breakEven
        ? Tr::tr("At the lowest average cost, %1 at q = %2, the firm just covers all its costs; above it, it makes a profit.")
              .arg(ValueText(value), GroupedInteger(point.q))
        : Tr::tr("Below the lowest average variable cost, %1 at q = %2, no quantity covers its variable cost, so the firm shuts down.")
              .arg(ValueText(value), GroupedInteger(point.q));
    const QString label = breakEven ? Tr::tr("break-even price %1") : Tr::tr("shutdown price %1");
    question.solution = {ValueLine(PracticeChart::UnitCost, value.toDouble(), label.arg(ValueText(value))),
                         Point(PracticeChart::UnitCost, point.q, value.toDouble(), Tr::tr("q = %1").arg(GroupedInteger(point.q)))};
}

// With `profit` set it asks for the highest profit as an amount, otherwise for the quantity that
// earns it. Both forms rest on the same bestQuantities and share the explanation and the marks.
void BestQuestion(Question& question, const Facts& facts, bool profit)
{
    const std::vector<int> best = facts.bestQuantities();
    // The lowest of the tied quantities is the one drawn. The choice does not alter the profit,
    // which is equal at all of them.
    const int q = best.front();
    const ExactValue highest{facts.profit(q), 1};
    question.text = Sentences({PriceSentence(question.inputs),
                               profit ? Tr::tr("What is the profit at the best quantity?") : Tr::tr("Which quantity earns the most profit?"),
                               profit ? DecimalsSentence(question.decimals) : MarkerSentence()});
    if (profit) {
        question.answer = highest;
        question.hint = Tr::tr("The profit at the best quantity is the revenue there less the total cost there.");
    } else {
        question.ways = AnswerWay::TypedNumber | AnswerWay::MarkerQuantity;
        question.decimals = 0;
        // All tied quantities count as right, not only the one drawn.
        question.answer = QuantityAnswer{best};
        question.hint = question.inputs.linear
            ? Tr::tr("The best quantity is where the profit is highest: the last unit whose marginal revenue covers its marginal cost.")
            : Tr::tr("The best quantity is where the profit is highest: the last unit whose marginal cost the price covers, if the price covers the average variable cost.");
    }
    question.why = q == 0 ? Tr::tr("No quantity covers its variable cost: the firm does best to produce nothing and lose its fixed cost, %1.")
                                .arg(FixedText(facts.fc()))
                          : Tr::tr("The profit is highest at q = %1: %2.").arg(QuantitiesText(best), ValueText(highest));
    question.solution = {Point(PracticeChart::Profit, q, highest.toDouble(), Tr::tr("highest profit %1").arg(ValueText(highest))),
                         QuantityLine(PracticeChart::UnitCost, q, Tr::tr("q = %1").arg(GroupedInteger(q)))};
    // A demand line has no single price to draw, so only a constant price adds a line. It goes in
    // front of the marks already listed.
    if (!question.inputs.linear) {
        const double price = question.inputs.constantPrice.value_or(0);
        question.solution.insert(question.solution.begin(),
                                 ValueLine(PracticeChart::UnitCost, price, Tr::tr("price %1").arg(GroupedShortest(price))));
    }
}

// The verdict is read from the best quantities rather than from comparing the price with the
// thresholds. If 0 is among them, shutting down is right; if a positive quantity is, producing is
// right, at a profit or a loss by the sign of the highest profit. With a fixed cost of 100, best
// quantities 0 and 4 and a highest profit of -100, both "Produce at a loss" and "Shut down" are
// accepted.
void VerdictQuestion(Question& question, const Facts& facts)
{
    const std::vector<int> best = facts.bestQuantities();
    const Fixed4 highest = facts.profit(best.front());
    std::vector<int> accepted;
    if (best.front() == 0)
        accepted.push_back(ShutDown);
    // A price at a threshold leaves the firm indifferent: both sides are right.
    if (best.back() > 0)
        accepted.push_back(highest.count() > 0 ? AtAProfit : AtALoss);
    // A positive quantity that earns exactly 0 has just been entered as a loss; this adds the
    // profit side, so both answers count at break-even.
    if (best.back() > 0 && highest.count() == 0)
        accepted.push_back(AtAProfit);
    // The explanation is chosen by the first accepted option, so the order has to be that of the
    // enum. With AtALoss and ShutDown both accepted, the loss is the one explained.
    std::sort(accepted.begin(), accepted.end());
    question.ways = AnswerWay::Choice;
    question.decimals = 0;
    question.answer = ChoiceAnswer{accepted};
    question.needsAverageVariableCost = true;
    question.options = {Tr::tr("Produce at a profit"), Tr::tr("Produce at a loss"), Tr::tr("Shut down")};
    question.text = Sentences({PriceSentence(question.inputs), Tr::tr("What does the firm do?")});
    question.hint = Tr::tr("Compare the price with the shutdown price (the lowest average variable cost) and the break-even price (the lowest average cost).");
    // MakeQuestion has refused a verdict without a readable price of at least 0, so the price is
    // present here and the fallback of 0 is not used.
    const double price = question.inputs.constantPrice.value_or(0);
    const QString priceText = GroupedShortest(price);
    const ExactValue shutdown = facts.shutdownPrice();
    const ExactValue breakEven = facts.breakEvenPrice();
    if (accepted.front() == AtAProfit)
        question.why = Tr::tr("The price %1 is above the break-even price %2: the firm makes a profit.")
                           .arg(priceText, ValueText(breakEven));
    else if (accepted.front() == AtALoss)
        question.why = Tr::tr("The price %1 lies between the shutdown price %2 and the break-even price %3: the firm produces at a loss smaller than its fixed cost.")
                           .arg(priceText, ValueText(shutdown), ValueText(breakEven));
    else
        question.why = Tr::tr("The price %1 is below the shutdown price %2: the firm loses least by shutting down.")
                           .arg(priceText, ValueText(shutdown));
    question.solution = {ValueLine(PracticeChart::UnitCost, price, Tr::tr("price %1").arg(priceText)),
                         ValueLine(PracticeChart::UnitCost, shutdown.toDouble(), Tr::tr("shutdown price %1").arg(ValueText(shutdown))),
                         ValueLine(PracticeChart::UnitCost, breakEven.toDouble(), Tr::tr("break-even price %1").arg(ValueText(breakEven)))};
}

// Positions in the options of BestChangeQuestion, in the same order as its three texts.
enum ChangeOption { Rises, Falls, Stays };

// Both sides are compared by their lowest best quantity, so a tie on one side does not blur the
// direction: from 8 to 6 is Falls. The answer comes from the two calculations, not from a rule
// about which input was changed.
void BestChangeQuestion(Question& question, const Facts& before, const Facts& after)
{
    const int from = before.bestQuantities().front();
    const int to = after.bestQuantities().front();
    question.ways = AnswerWay::Choice;
    question.decimals = 0;
    question.answer = ChoiceAnswer{{to > from ? Rises : to < from ? Falls : Stays}};
    question.options = {Tr::tr("It rises"), Tr::tr("It falls"), Tr::tr("It stays the same")};
    // question.inputs still holds the texts before the change, since MakeQuestion puts the changed
    // ones in changedInputs. ChangeSentence needs the old ones for its "from".
    question.text = Sentences({PriceSentence(question.inputs), ChangeSentence(question.plan, question.inputs.texts),
                               Tr::tr("What does the best quantity do?")});
    question.hint = Tr::tr("The best quantity follows the marginal cost: ask whether the change moves the marginal cost.");
    question.why = from == to
        ? Tr::tr("The marginal cost up to the best quantity stays on the same side of the price, so the best quantity stays at q = %1.")
              .arg(GroupedInteger(from))
        : Tr::tr("The change moves the marginal cost, and with it the best quantity from q = %1 to q = %2.")
              .arg(GroupedInteger(from), GroupedInteger(to));
    // Both lines are given even when the quantity stays; they then lie on the same place.
    question.solution = {QuantityLine(PracticeChart::UnitCost, from, Tr::tr("before q = %1").arg(GroupedInteger(from))),
                         QuantityLine(PracticeChart::UnitCost, to, Tr::tr("after q = %1").arg(GroupedInteger(to)))};
}

void MarginalChangeQuestion(Question& question, const Facts& before, const Facts& after)
{
    const int q = question.plan.quantity;
    const Fixed4 mcBefore = before.mc(q);
    const Fixed4 mcAfter = after.mc(q);
    // After less before, so a fall is negative: from 12 to 9.5 gives -2.5, matching the request to
    // type a fall as a negative number. Both costs are Fixed4, so the difference is exact and its
    // divisor is 1.
    const ExactValue change{subtract(mcAfter, mcBefore).value_or(Fixed4()), 1};
    question.answer = change;
    question.text = Sentences({ChangeSentence(question.plan, question.inputs.texts),
                               Tr::tr("By how much does the marginal cost at q = %1 change?").arg(GroupedInteger(q)),
                               DecimalsSentence(question.decimals), Tr::tr("Type a fall as a negative number.")});
    question.hint = Tr::tr("Only the costs that vary with the quantity move the marginal cost: take the marginal cost at q before and after.");
    question.why = Tr::tr("The marginal cost at q = %1 goes from %2 to %3: it changes by %4.")
                       .arg(GroupedInteger(q), FixedText(mcBefore), FixedText(mcAfter), ValueText(change));
    question.solution = {Point(PracticeChart::UnitCost, q, mcBefore.toDouble(), Tr::tr("MC before %1").arg(FixedText(mcBefore))),
                         Point(PracticeChart::UnitCost, q, mcAfter.toDouble(), Tr::tr("MC after %1").arg(FixedText(mcAfter)))};
}

// b / r - a / p exactly, as one four-decimal numerator over one divisor; none
// beyond their range.
std::optional<ExactValue> Difference(const ExactValue& a, const ExactValue& b)
{
    // With equal divisors the numerators are subtracted and the divisor is kept: 30 / 4 and 50 / 4
    // give 20 / 4. If that subtraction does not fit, the general way below is tried.
    if (a.divisor == b.divisor)
        if (const auto difference = subtract(b.numerator, a.numerator))
            return ExactValue{*difference, a.divisor};
    // Cross-multiplying avoids any division: for a = 10 / 4 and b = 21 / 6 it is 21 * 4 - 10 * 6 =
    // 24 over 4 * 6 = 24, which is 1. A 64-bit count times an int needs fewer than 128 bits, so
    // neither the products nor their difference can overflow.
    const Wide numerator = Wide(b.numerator.count()) * a.divisor - Wide(a.numerator.count()) * b.divisor;
    const Wide divisor = Wide(a.divisor) * b.divisor;
    // The limits are tested while the numbers are still wide, because the narrowing casts below
    // would change a value out of range without notice. Divisors of 50,000 each already multiply
    // to 2.5 thousand million, which is beyond an int, and give none.
    if (numerator < std::numeric_limits<std::int64_t>::min() || numerator > std::numeric_limits<std::int64_t>::max()
        || divisor > std::numeric_limits<int>::max())
        return std::nullopt;
    return ExactValue{Fixed4::fromCount(std::int64_t(numerator)), int(divisor)};
}

// `rise` is passed in rather than worked out here because Difference can fail and a builder has no
// way to report a failure.
void ShutdownTaxQuestion(Question& question, const Facts& before, const Facts& after, const ExactValue& rise)
{
    const ExactValue from = before.shutdownPrice();
    const ExactValue to = after.shutdownPrice();
    const QString tax = TypedText(question.plan.changedTo);
    question.answer = rise;
    question.needsAverageVariableCost = true;
    question.text = Sentences({Tr::tr("By how much does the shutdown price rise with a per-unit tax of %1?").arg(tax),
                               DecimalsSentence(question.decimals), Tr::tr("Type a fall as a negative number.")});
    question.hint = Tr::tr("A per-unit tax is paid on every unit: it adds the same amount to the average variable cost at every quantity.");
    question.why = Tr::tr("The lowest average variable cost goes from %1 at q = %2 to %3 at q = %4: the shutdown price rises by %5, the tax.")
                       .arg(ValueText(from), GroupedInteger(before.shortRun().shutdown.q), ValueText(to),
                            GroupedInteger(after.shortRun().shutdown.q), ValueText(rise));
    question.solution = {ValueLine(PracticeChart::UnitCost, from.toDouble(), Tr::tr("shutdown price %1").arg(ValueText(from))),
                         ValueLine(PracticeChart::UnitCost, to.toDouble(), Tr::tr("with the tax %1").arg(ValueText(to)))};
}

// Positions in the options of LumpSumTaxQuestion, so Yes must stay with the first text and No with
// the second.
enum YesNo { Yes, No };

// Whether the tax changes anything is found by comparing the lowest best quantity of the two
// calculations, not taken for granted; the explanation therefore has a wording for each outcome.
void LumpSumTaxQuestion(Question& question, const Facts& before, const Facts& after)
{
    const int from = before.bestQuantities().front();
    const int to = after.bestQuantities().front();
    const QString tax = TypedText(question.plan.changedTo);
    question.ways = AnswerWay::Choice;
    question.decimals = 0;
    question.answer = ChoiceAnswer{{from == to ? No : Yes}};
    question.options = {Tr::tr("Yes, it changes"), Tr::tr("No, it stays the same")};
    question.text = Sentences({PriceSentence(question.inputs),
                               Tr::tr("Does a lump-sum tax of %1 change the best quantity?").arg(tax)});
    question.hint = Tr::tr("A lump-sum tax is paid whatever the quantity: ask whether it changes the marginal cost.");
    // Each profit is read at the best quantity of its own calculation. When the two quantities
    // agree, the pair shows the fall in profit at one and the same quantity.
    const ExactValue profitBefore{before.profit(from), 1};
    const ExactValue profitAfter{after.profit(to), 1};
    question.why = from == to
        ? Tr::tr("A lump-sum tax of %1 is a fixed cost: the marginal cost does not move, so the best quantity stays at q = %2, and the profit there falls from %3 to %4.")
              .arg(tax, GroupedInteger(from), ValueText(profitBefore), ValueText(profitAfter))
        : Tr::tr("With a lump-sum tax of %1 the best quantity goes from q = %2 to q = %3.")
              .arg(tax, GroupedInteger(from), GroupedInteger(to));
    question.solution = {QuantityLine(PracticeChart::UnitCost, from, Tr::tr("q = %1").arg(GroupedInteger(from))),
                         Point(PracticeChart::Profit, from, profitBefore.toDouble(), Tr::tr("profit %1").arg(ValueText(profitBefore))),
                         Point(PracticeChart::Profit, to, profitAfter.toDouble(), Tr::tr("with the tax %1").arg(ValueText(profitAfter)))};
}

// Supply is the best quantity at the given price, so this shares bestQuantities with BestQuestion:
// 0 is a possible answer, and each tied quantity is accepted.
void SupplyQuestion(Question& question, const Facts& facts)
{
    const std::vector<int> best = facts.bestQuantities();
    const int q = best.front();
    // The price is known to be present and not negative, because this kind is refused in
    // MakeQuestion without one.
    const double price = question.inputs.constantPrice.value_or(0);
    const QString priceText = GroupedShortest(price);
    const ExactValue shutdown = facts.shutdownPrice();
    question.ways = AnswerWay::TypedNumber | AnswerWay::MarkerQuantity;
    question.decimals = 0;
    question.answer = QuantityAnswer{best};
    question.needsAverageVariableCost = true;
    question.text = Sentences({Tr::tr("At a price of %1, what quantity does the firm supply?").arg(priceText), MarkerSentence()});
    question.hint = Tr::tr("The firm supplies where the price meets the marginal cost, as long as the price covers the lowest average variable cost; below that, nothing.");
    question.why = q == 0 ? Tr::tr("The price %1 is below the shutdown price %2: the firm supplies nothing.").arg(priceText, ValueText(shutdown))
                          : Tr::tr("The price %1 is at least the shutdown price %2, and the marginal cost meets it at q = %3.")
                                .arg(priceText, ValueText(shutdown), QuantitiesText(best));
    question.solution = {ValueLine(PracticeChart::UnitCost, price, Tr::tr("price %1").arg(priceText)),
                         QuantityLine(PracticeChart::UnitCost, q, Tr::tr("supplied q = %1").arg(GroupedInteger(q)))};
}

} // namespace

// Compares a / p with b / r as a * r with b * p, so nothing is rounded and unequal pairs of equal
// value tie: 10 / 4 and 5 / 2 both give 20. The divisors must be positive, as a negative one would
// turn the order round. The 128-bit type holds the product of a 64-bit count and an int.
std::strong_ordering operator<=>(const ExactValue& a, const ExactValue& b)
{
    return Wide(a.numerator.count()) * b.divisor <=> Wide(b.numerator.count()) * a.divisor;
}

// The answer is a variant of three types. The first two are probed with get_if, so std::get below
// is reached only for a choice and does not throw.
QString AnswerText(const Question& question)
{
    if (const auto* value = std::get_if<ExactValue>(&question.answer))
        return ValueText(*value);
    if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
        return QuantitiesText(quantities->accepted);
    QStringList options;
    // The accepted numbers are positions in question.options. QStringList::value gives an empty
    // text for a position outside the list instead of failing.
    for (const int option : std::get<ChoiceAnswer>(question.answer).accepted)
        options << question.options.value(option);
    return options.join(Tr::tr(" or "));
}

// A price given here replaces the firm's constant price and also turns its linear demand off, so
// one firm can be asked about at many prices. Without a price the firm's own model stands.
CalculationInputs PracticeInputs(const PracticeFirm& firm, const std::optional<std::string>& price)
{
    CalculationInputs inputs;
    inputs.texts = firm.texts;
    if (price)
        inputs.texts[Field::ConstantPrice] = *price;
    // Read after the replacement above, so that the number and the text in the field name the same
    // price.
    inputs.constantPrice = ReadFieldNumber(inputs.texts[Field::ConstantPrice]);
    inputs.capacity = firm.capacity;
    inputs.linear = firm.linear && !price;
    return inputs;
}

// The order matters: the plan's numbers are checked before anything is calculated, profitMode is
// set before the first calculation, and the changed inputs are copied from question.inputs only
// once those are complete.
std::expected<Question, PracticeFailure> MakeQuestion(const PracticeFirm& firm, const QuestionPlan& plan)
{
    if (firm.capacity < 2)
        return Fail(Tr::tr("An exercise needs a capacity of at least 2."));
    // Only these two kinds use plan.quantity, so for the others its value is ignored. Quantity 0
    // is refused because an average divides by it and a marginal cost looks one unit back.
    const bool atQuantity = plan.kind == QuestionKind::ValueAt || plan.kind == QuestionKind::MarginalCostChange;
    if (atQuantity && (plan.quantity < 1 || plan.quantity > firm.capacity))
        return Fail(Tr::tr("The quantity %1 of a question is outside the range from 1 to the capacity %2.")
                        .arg(GroupedInteger(plan.quantity), GroupedInteger(firm.capacity)));
    if (NeedsGivenPrice(plan.kind) && !plan.price)
        return Fail(Tr::tr("A question of what the firm does at a price needs its price."));
    // A price is checked for every kind that has one, not just those that need it, because
    // PracticeInputs applies it whatever the kind.
    if (plan.price) {
        const FieldNumber price = ReadFieldNumber(*plan.price);
        if (!price || *price < 0)
            return Fail(Tr::tr("The price \"%1\" of a question is not a price.").arg(QString::fromStdString(*plan.price)));
    }
    // A builder that does not set ways or decimals leaves the defaults of Question in force;
    // ValueQuestion and ThresholdQuestion, for example, use question.decimals in their text
    // without setting it.
    Question question;
    question.plan = plan;
    question.inputs = PracticeInputs(firm, plan.price);
    // Has to come before Calculated, as the builders of these kinds go on to read the profit grid
    // and the best point. The changed copies below inherit it.
    question.inputs.profitMode = NeedsProfit(plan.kind)
        || (plan.kind == QuestionKind::ValueAt && plan.measure == PracticeMeasure::Profit);
    const auto facts = Calculated(question.inputs);
    if (!facts)
        return std::unexpected(facts.error());

    // Filled for the two tax kinds and the two change kinds, and left empty otherwise. The switch
    // below dereferences it untested for exactly those four, so a new kind that compares two
    // situations must fill it here first.
    std::optional<Facts> after;
    if (AboutATax(plan.kind)) {
        // The firm without taxes, then with this one tax alone.
        if (!ReadFieldNumber(plan.changedTo) || plan.changedTo.size() > std::size_t(NumberFieldLength))
            return Fail(Tr::tr("The tax \"%1\" of a question is not a number.").arg(QString::fromStdString(plan.changedTo)));
        CalculationInputs taxed = question.inputs;
        taxed.taxes = true;
        // Both taxes are set to zero before the one asked about is entered, so a tax text already
        // held by the firm cannot mix in. For a per-unit tax of 2 the calculation sees "2" there
        // and "0" as the lump sum.
        taxed.texts[Field::LumpSumTax] = taxed.texts[Field::PerUnitTax] = "0";
        taxed.texts[TaxOf(plan.kind)] = plan.changedTo;
        auto made = Calculated(taxed);
        if (!made)
            return std::unexpected(made.error());
        after = std::move(*made);
        question.changedInputs = taxed;
    }
    if (plan.kind == QuestionKind::BestQuantityChange || plan.kind == QuestionKind::MarginalCostChange) {
        // The new text has to read as a number and also be no longer than NumberFieldLength, since
        // it takes the place of a field's text in the inputs.
        if (!ReadFieldNumber(plan.changedTo) || plan.changedTo.size() > std::size_t(NumberFieldLength))
            return Fail(Tr::tr("The new text \"%1\" of a question's change is not a number.").arg(QString::fromStdString(plan.changedTo)));
        CalculationInputs changed = question.inputs;
        changed.texts[plan.changed] = plan.changedTo;
        // The changed field may be the constant price itself. The calculation inputs hold that
        // price as a number besides the text, so it is read again to keep the two in step.
        changed.constantPrice = ReadFieldNumber(changed.texts[Field::ConstantPrice]);
        auto made = Calculated(changed);
        if (!made)
            return std::unexpected(made.error());
        after = std::move(*made);
        question.changedInputs = changed;
    }

    // Sets the axis limit to twice the largest size among the second extremes of the unit cost
    // series: 45 gives 90. A series without extremes is passed over, and if none has any the limit
    // is 0.
    const CostGrid& unit = facts->calculation().tables.unitgrid;
    double highest = 0;
    for (int series = 1; series <= unit.seriesCount(); ++series)
        if (const auto extremes = unit.extremes(series))
            highest = std::max(highest, std::fabs(extremes->second));
    question.widestPriceAxis = 2 * highest;

    switch (plan.kind) {
    case QuestionKind::ValueAt: ValueQuestion(question, *facts); break;
    case QuestionKind::LowestAverageCost: LowestQuestion(question, *facts, false); break;
    case QuestionKind::LowestAverageVariableCost: LowestQuestion(question, *facts, true); break;
    case QuestionKind::ShutdownPrice:
    case QuestionKind::BreakEvenPrice:
    case QuestionKind::LowestSupplyPrice: ThresholdQuestion(question, *facts, plan.kind); break;
    case QuestionKind::BestQuantity: BestQuestion(question, *facts, false); break;
    case QuestionKind::BestProfit: BestQuestion(question, *facts, true); break;
    case QuestionKind::Verdict: VerdictQuestion(question, *facts); break;
    case QuestionKind::BestQuantityChange: BestChangeQuestion(question, *facts, *after); break;
    case QuestionKind::MarginalCostChange: MarginalChangeQuestion(question, *facts, *after); break;
    case QuestionKind::QuantitySupplied: SupplyQuestion(question, *facts); break;
    case QuestionKind::ShutdownPriceRiseWithTax: {
        // Worked out before the builder runs, so that a difference beyond the range of ExactValue
        // ends in a message rather than in a wrong answer.
        const auto rise = Difference(facts->shutdownPrice(), after->shutdownPrice());
        if (!rise)
            return Fail(Tr::tr("The tax \"%1\" of a question is too large to compute.").arg(QString::fromStdString(plan.changedTo)));
        ShutdownTaxQuestion(question, *facts, *after, *rise);
        break;
    }
    case QuestionKind::LumpSumTaxBestQuantity: LumpSumTaxQuestion(question, *facts, *after); break;
    }
    return question;
}

// Questions keep the order of the plans, and one plan that fails makes the whole exercise fail
// with that question's message; no shortened exercise is returned.
std::expected<Exercise, PracticeFailure> MakeExercise(const PracticeFirm& firm, std::span<const QuestionPlan> plans)
{
    // This calculation serves only to test the firm and to find priceTop. It runs at the constant
    // price even for a firm with a demand line, and it runs without any plans too, so a firm that
    // cannot be calculated is always reported.
    CalculationInputs base = PracticeInputs(firm);
    base.linear = false;
    const auto facts = Calculated(base);
    if (!facts)
        return std::unexpected(facts.error());
    Exercise exercise;
    exercise.firm = firm;
    // The marginal cost of the last unit the firm can make, read from the firm's own costs before
    // any question's tax or change.
    exercise.priceTop = facts->mc(firm.capacity);
    for (const QuestionPlan& plan : plans) {
        auto question = MakeQuestion(firm, plan);
        if (!question)
            return std::unexpected(question.error());
        exercise.questions.push_back(std::move(*question));
    }
    return exercise;
}

} // namespace tallivo
