#pragma once

#include "model/calculation.h"
#include "model/inputs.h"
#include "model/practice_code.h"

#include <QString>
#include <QStringList>

#include <compare>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tallivo {

// A practice firm: the texts of the fields as a student would type them (a
// generated firm's have at most one decimal), its capacity and whether it
// sells on the linear demand of i and j rather than at the constant price.
// Both price models' fields are filled, so that the panel shows a whole firm.
struct PracticeFirm {
    ParameterTexts texts;
    std::int16_t capacity = 20;
    bool linear = false;
    friend bool operator==(const PracticeFirm&, const PracticeFirm&) = default;
};

enum class PracticeMeasure { TotalCost, AverageCost, MarginalCost, AverageVariableCost, AverageFixedCost, Profit };

enum class QuestionKind {
    ValueAt,                   // the measure at the quantity, typed
    LowestAverageCost,         // its quantity, by the marker or typed
    LowestAverageVariableCost, // its quantity, by the marker or typed
    ShutdownPrice,             // typed, or by the price line
    BreakEvenPrice,            // typed, or by the price line
    BestQuantity,              // at the price, by the marker or typed
    BestProfit,                // the profit at the best quantity, typed
    Verdict,                   // at the price: a choice of three
    BestQuantityChange,        // when the changed field takes its new text: a choice of three
    MarginalCostChange,        // at the quantity, when the changed field takes its new text, typed
    QuantitySupplied,          // at the price, by the marker or typed
    LowestSupplyPrice,         // typed, or by the price line
    // The taxes, for a lesson's own questions (the codes' generator draws
    // neither): `changedTo` is the tax, as typed.
    ShutdownPriceRiseWithTax,  // with a per-unit tax: the rise, typed
    LumpSumTaxBestQuantity,    // with a lump-sum tax: whether it changes, a choice of two
};

// What a question asks, as data: drawn by the generator or chosen by a
// teacher for a lesson. The parts a kind does not use are left as they are.
struct QuestionPlan {
    QuestionKind kind = QuestionKind::ValueAt;
    PracticeMeasure measure = PracticeMeasure::TotalCost; // ValueAt
    int quantity = 1;                                     // ValueAt, MarginalCostChange
    // A constant price, as typed, for the kinds about a price; none is the
    // firm's own price model (its constant price or its demand).
    std::optional<std::string> price = {};
    Field changed = Field::FPrice; // the change kinds
    std::string changedTo = {};    // the changed field's new text; the tax of the tax kinds
    friend bool operator==(const QuestionPlan&, const QuestionPlan&) = default;
};

// How a question may be answered, as bits; a question allows one or more.
// In a struct of its own, so that the names stay apart from the charts'.
struct AnswerWay {
    static constexpr unsigned TypedNumber = 1;    // a number in the answer field
    static constexpr unsigned MarkerQuantity = 2; // the marker pinned at a quantity
    static constexpr unsigned PriceLine = 4;      // the price line dragged to a price
    static constexpr unsigned Choice = 8;         // one of the listed options
};

// An exact answer: numerator / divisor, as the model holds it. A total, a
// marginal cost or a profit is a four-decimal value (divisor 1); an average
// is a four-decimal total over its quantity, exactly, not its double.
struct ExactValue {
    Fixed4 numerator;
    int divisor = 1;
    double toDouble() const { return numerator.toDouble() / divisor; }
    friend bool operator==(const ExactValue&, const ExactValue&) = default;
};
std::strong_ordering operator<=>(const ExactValue& a, const ExactValue& b);

// The quantities that answer right: more than one where they tie.
struct QuantityAnswer {
    std::vector<int> accepted;
    friend bool operator==(const QuantityAnswer&, const QuantityAnswer&) = default;
};

// The options that answer right, by their place in Question::options: more
// than one where the firm is indifferent (a price at a threshold).
struct ChoiceAnswer {
    std::vector<int> accepted;
    friend bool operator==(const ChoiceAnswer&, const ChoiceAnswer&) = default;
};

// The charts top to bottom, in the order of Lesson::valueAxes.
enum class PracticeChart { TotalCost, UnitCost, Profit };

// One mark of a drawn solution: a horizontal line at a value (a price), a
// point at (quantity, value), or a vertical line at a quantity, with its
// label (numbers written as the readout writes them).
struct SolutionMark {
    enum class Shape { ValueLine, Point, QuantityLine };
    PracticeChart chart = PracticeChart::UnitCost;
    Shape shape = Shape::Point;
    int quantity = 0;
    double value = 0;
    QString label;
    friend bool operator==(const SolutionMark&, const SolutionMark&) = default;
};

// A question whole: its wording, what the charts calculate while it is
// asked, how it is answered, its exact answer, its hint and its solution.
struct Question {
    QuestionPlan plan;
    QString text;
    // The calculation the question is about: the firm with the question's
    // price, with demand and profit where it needs them. The charts show it.
    CalculationInputs inputs;
    // The calculation after the change, for the change kinds (to compare).
    std::optional<CalculationInputs> changedInputs;
    // Whether the charts need the average variable and fixed cost.
    bool needsAverageVariableCost = false;
    unsigned ways = AnswerWay::TypedNumber;
    std::variant<ExactValue, QuantityAnswer, ChoiceAnswer> answer;
    // A typed number is right within half a unit of its last decimal.
    int decimals = 2;
    // A price read off the middle chart is right within a hundredth of its
    // value axis, but never of an axis wider than this (twice the chart's
    // highest value): an axis widened by hand, or in a result file, cannot
    // make any price right.
    double widestPriceAxis = 0;
    // The options of a choice, in their order.
    QStringList options;
    // A sentence that names the idea, shown after a wrong first try.
    QString hint;
    // The one sentence of why, with the solution.
    QString why;
    std::vector<SolutionMark> solution;
};

// The exact answer in words: a value as the readout writes it (four
// decimals, grouped), the quantities ("12" or "12 or 13"), or the option.
QString AnswerText(const Question& question);

struct Exercise {
    std::optional<PracticeCode> code; // none for a lesson's own firm
    PracticeFirm firm;
    std::vector<Question> questions;
    // The prices a question may be about run from 0 to this: the marginal
    // cost at capacity, the top of the supply curve. The thresholds stand at
    // least a tenth of it apart in a generated firm.
    Fixed4 priceTop;
};

inline constexpr int ExerciseQuestionCount = 8;

// A firm or a question that cannot be made (a lesson's firm whose
// calculation fails, a quantity beyond the capacity), in a sentence.
struct PracticeFailure {
    QString message;
};

// The calculation of a firm under its own price model, or with a constant
// price typed as `price`: the one way an exercise calculates.
CalculationInputs PracticeInputs(const PracticeFirm& firm, const std::optional<std::string>& price = std::nullopt);

std::expected<Question, PracticeFailure> MakeQuestion(const PracticeFirm& firm, const QuestionPlan& plan);
std::expected<Exercise, PracticeFailure> MakeExercise(const PracticeFirm& firm, std::span<const QuestionPlan> plans);

// The exercise of a code: the generator of its version draws a firm and
// eight questions, and draws again from where it stands until the firm and
// every question fit a class: inputs of at most one decimal; a U-shaped
// average variable cost lowest inside the capacity; the break-even price at
// least a tenth of the price range above the shutdown price; each question's
// price inside the region it is about; answers apart, by more than the
// question's tolerance, from the nearby wrong ones (the same measure at the
// neighbouring quantities, the other measures at the quantity). A code
// whose draws never fit within a bound fails rather than loop.
std::expected<Exercise, PracticeFailure> GenerateExercise(const PracticeCode& code);

} // namespace tallivo
