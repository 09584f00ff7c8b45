#pragma once

#include "model/lesson_file.h"
#include "model/practice_exercise.h"

#include <QString>

#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tallivo {

// An answer as the student gave it, kept as given so that it can be checked
// again: the typed text, the quantity the marker was pinned at, the price
// the price line was dragged to (with the value axis it was read on and
// the price one drag step moves), or the option chosen.
struct TypedAnswer {
    std::string text;
    friend bool operator==(const TypedAnswer&, const TypedAnswer&) = default;
};
struct MarkedQuantity {
    int quantity = 0;
    friend bool operator==(const MarkedQuantity&, const MarkedQuantity&) = default;
};
struct DraggedPrice {
    double price = 0;
    ValueRange axis;
    double step = 0;
    friend bool operator==(const DraggedPrice&, const DraggedPrice&) = default;
};
struct ChosenOption {
    int index = 0;
    friend bool operator==(const ChosenOption&, const ChosenOption&) = default;
};
using GivenAnswer = std::variant<TypedAnswer, MarkedQuantity, DraggedPrice, ChosenOption>;

// NotAnAnswer is an answer the question cannot take (a text without a
// digit, a way it is not answered, an option it does not list): it uses no
// try. Closed is an answer to a question already done.
enum class CheckOutcome { Right, Wrong, NotAnAnswer, Closed };

struct CheckResult {
    CheckOutcome outcome = CheckOutcome::NotAnAnswer;
    // What a typed text was read as by the fields' own reader, where that is
    // not the text itself ("12,5" is 12, "1e1" is 10).
    std::optional<double> readAs;
    // Why it is not an answer; empty otherwise.
    QString message;
};

// Right or wrong by the question's own rule, whatever came before:
// - a typed number is read by the fields' reader (ReadLeadingNumber) and is
//   right within half a unit of the last decimal asked, compared exactly
//   with the exact answer, so 12.345 is at the edge of 12.34 to two decimals
//   and right; a typed quantity must be one of the quantities exactly;
// - a marker is right at one of the quantities (each of a tie);
// - a dragged price is right within a hundredth of the value axis or one
//   drag step, whichever is more, of the exact answer, the axis taken no
//   wider than the question's widest;
// - a choice is right at one of the accepted options.
CheckResult CheckAnswer(const Question& question, const GivenAnswer& answer);

// Where a question stands: a first try, a second try after the hint, or
// done (right at the first or the second try, or its solution shown, asked
// for or after two wrong tries).
enum class QuestionStage { FirstTry, SecondTry, RightFirstTry, RightSecondTry, SolutionShown };

// The answers given to one question, try by try, and whether the solution
// was asked for before two tries were used. What the student scored is not
// kept: it is checked again from the answers.
struct QuestionRecord {
    std::vector<GivenAnswer> tries;
    bool solutionAsked = false;
    friend bool operator==(const QuestionRecord&, const QuestionRecord&) = default;
};

// The stage the record's answers lead to, each checked again. More tries
// than the stage takes are not looked at.
QuestionStage StageOf(const Question& question, const QuestionRecord& record);

bool IsDone(QuestionStage stage);

// Checks the answer and keeps it as a try when it is one and the question
// still takes a try; the record is left as it was otherwise.
CheckResult Answer(const Question& question, QuestionRecord& record, const GivenAnswer& answer);

// What the student reads after a check: "Right.", the hint after a wrong
// first try, the answer and why after a wrong second one, or the message of
// an answer that is none. A typed text read as another number says so.
QString Feedback(const Question& question, const CheckResult& result, QuestionStage stage);

struct Score {
    int firstTries = 0;  // right at the first try
    int secondTries = 0; // right at the second try, after the hint
    int questions = 0;
    friend bool operator==(const Score&, const Score&) = default;
};

// The score of the records, one per question in order (a missing record is
// a question not answered).
Score ScoreOf(const Exercise& exercise, std::span<const QuestionRecord> records);

} // namespace tallivo
