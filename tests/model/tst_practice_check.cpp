/*
 * Tests practice questions about a firm's costs, from making the question to scoring an exercise.
 * MakeQuestion turns a firm and a plan into a question with its answer, hint and solution;
 * CheckAnswer judges one answer without keeping it. Answer judges as well but adds the try to a
 * record, from which StageOf tells how far the question has got, and Feedback words the result for
 * that stage. All questions use one small cost function, so the expected numbers can be worked out
 * by hand.
 */
#include "model/practice_check.h"
#include "model_printing.h"

#include <QTest>

using namespace tallivo;

namespace {

// TC = 100 + q^2 up to 20: AC = 100 / q + q, lowest 20 at q = 10; AVC = q,
// lowest 1 at q = 1; MC = 2q - 1. At a price of 9, q = 4 and 5 tie best.
PracticeFirm SquareFirm(const std::string& price = "9")
{
    // F contributes the fixed cost 1 * 100. X and Y have quantity 0 and add nothing, and Z adds
    // q^2 through its quantity 1, price 1 and exponent 2. Changing one of these texts changes most
    // of the expected numbers below.
    PracticeFirm firm;
    firm.texts = StartingInputTexts<std::string>();
    firm.texts[Field::FQuantity] = "1";
    firm.texts[Field::FPrice] = "100";
    firm.texts[Field::XQuantity] = "0";
    firm.texts[Field::YQuantity] = "0";
    firm.texts[Field::ZQuantity] = "1";
    firm.texts[Field::ZPrice] = "1";
    firm.texts[Field::ZExponent] = "2";
    firm.texts[Field::ConstantPrice] = price;
    // Also the limit for answers: a marker at 21 is turned away as no answer, not judged wrong.
    firm.capacity = 20;
    return firm;
}

Question Asked(const QuestionPlan& plan, const PracticeFirm& firm = SquareFirm())
{
    // MakeQuestion can refuse a plan. This helper returns a value, so QVERIFY, which returns
    // nothing, cannot be used in it; qFatal ends the run with the message instead.
    auto question = MakeQuestion(firm, plan);
    if (!question)
        qFatal("%s", qPrintable(question.error().message));
    return *question;
}

// The answers for SquareFirm: TC(3) = 100 + 9 = 109, AC(3) = 109 / 3, the lowest AC at 10, the
// best quantity 4 or 5, and the break-even price 20.
const QuestionPlan TotalAt3{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::TotalCost, .quantity = 3};
const QuestionPlan AverageAt3{.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageCost, .quantity = 3};
const QuestionPlan LowestAverageAsked{.kind = QuestionKind::LowestAverageCost};
const QuestionPlan Best{.kind = QuestionKind::BestQuantity};
const QuestionPlan BreakEven{.kind = QuestionKind::BreakEvenPrice};

} // namespace

// Lets the table columns store these types. The macro has to stand outside any namespace, which is
// why the names are written in full.
Q_DECLARE_METATYPE(tallivo::QuestionPlan)
Q_DECLARE_METATYPE(tallivo::GivenAnswer)
Q_DECLARE_METATYPE(tallivo::CheckOutcome)

class TestPracticeCheck : public QObject {
    Q_OBJECT

private slots:
    void answersAreChecked_data()
    {
        QTest::addColumn<QuestionPlan>("plan");
        QTest::addColumn<GivenAnswer>("answer");
        QTest::addColumn<CheckOutcome>("outcome");
        // Wraps the text as a GivenAnswer, the type of the column; a bare TypedAnswer would not
        // match it.
        const auto typed = [](const char* text) { return GivenAnswer(TypedAnswer{text}); };
        const CheckOutcome right = CheckOutcome::Right, wrong = CheckOutcome::Wrong, none = CheckOutcome::NotAnAnswer;

        // A four-decimal answer, 109, to two decimals: 109.005 is the edge.
        QTest::newRow("total exact") << TotalAt3 << typed("109") << right;
        QTest::newRow("total at the upper edge") << TotalAt3 << typed("109.005") << right;
        QTest::newRow("total past the upper edge") << TotalAt3 << typed("109.0051") << wrong;
        QTest::newRow("total at the lower edge") << TotalAt3 << typed("108.995") << right;
        QTest::newRow("total past the lower edge") << TotalAt3 << typed("108.9949") << wrong;
        QTest::newRow("total as 1.09e2") << TotalAt3 << typed("1.09e2") << right;
        // Blanks are ignored even between digits, so this reads as 109.
        QTest::newRow("total with blanks") << TotalAt3 << typed(" 1 09 ") << right;
        // The reader stops at the comma: "109,5" is 109, "108,995" is 108.
        QTest::newRow("total 109,5 is 109") << TotalAt3 << typed("109,5") << right;
        QTest::newRow("total 108,995 is 108") << TotalAt3 << typed("108,995") << wrong;
        QTest::newRow("total without a digit") << TotalAt3 << typed("abc") << none;
        QTest::newRow("total empty") << TotalAt3 << typed("") << none;
        QTest::newRow("total too large") << TotalAt3 << typed("1e400") << none;
        // The marker's quantity 3 is a sensible number, but a question about a value does not take
        // a marker, so this is no answer and not a wrong one.
        QTest::newRow("total by marker") << TotalAt3 << GivenAnswer(MarkedQuantity{3}) << none;
        // 109 / 3 = 36.3333...: the edges are 36.3383... and 36.3283...
        QTest::newRow("average to two decimals") << AverageAt3 << typed("36.33") << right;
        QTest::newRow("average inside the upper edge") << AverageAt3 << typed("36.3383") << right;
        QTest::newRow("average past the upper edge") << AverageAt3 << typed("36.3384") << wrong;
        QTest::newRow("average inside the lower edge") << AverageAt3 << typed("36.3284") << right;
        // The edge comes from the unrounded quotient. 109 / 3 - 0.005 is 36.32833..., so 36.3283
        // lies just outside; measured from the rounded 36.3333 it would still be inside.
        QTest::newRow("average past the lower edge") << AverageAt3 << typed("36.3283") << wrong;
        // MC(3) = 2 * 3 - 1 = 5, a number for the right quantity but the wrong measure.
        QTest::newRow("average as the MC instead") << AverageAt3 << typed("5") << wrong;
        // A quantity exactly.
        QTest::newRow("lowest AC by marker") << LowestAverageAsked << GivenAnswer(MarkedQuantity{10}) << right;
        QTest::newRow("lowest AC a unit off") << LowestAverageAsked << GivenAnswer(MarkedQuantity{11}) << wrong;
        QTest::newRow("lowest AC beyond capacity") << LowestAverageAsked << GivenAnswer(MarkedQuantity{21}) << none;
        QTest::newRow("lowest AC typed 1e1") << LowestAverageAsked << typed("1e1") << right;
        // Only the 10 before the comma is read, so this is right. With a full stop, in the next
        // row, 10.5 is read whole and is wrong, though still an answer.
        QTest::newRow("lowest AC typed 10,5") << LowestAverageAsked << typed("10,5") << right;
        QTest::newRow("lowest AC typed 10.5") << LowestAverageAsked << typed("10.5") << wrong;
        QTest::newRow("lowest AC by price line") << LowestAverageAsked << GivenAnswer(DraggedPrice{10, {0, 100}, 0.5}) << none;
        // A tie accepts each of its quantities.
        QTest::newRow("tie, the lower") << Best << GivenAnswer(MarkedQuantity{4}) << right;
        QTest::newRow("tie, the higher") << Best << GivenAnswer(MarkedQuantity{5}) << right;
        QTest::newRow("tie, typed") << Best << typed("5") << right;
        // At a price of 9 the profit is -80 at both 4 and 5, but 54 - 136 = -82 at 6.
        QTest::newRow("past the tie") << Best << GivenAnswer(MarkedQuantity{6}) << wrong;
        // The break-even price 20 on an axis of 0 to 100: within 1.
        QTest::newRow("price line at it") << BreakEven << GivenAnswer(DraggedPrice{20, {0, 100}, 0.1}) << right;
        QTest::newRow("price line at the edge") << BreakEven << GivenAnswer(DraggedPrice{21, {0, 100}, 0.1}) << right;
        QTest::newRow("price line past the edge") << BreakEven << GivenAnswer(DraggedPrice{21.01, {0, 100}, 0.1}) << wrong;
        QTest::newRow("price line below the edge") << BreakEven << GivenAnswer(DraggedPrice{18.99, {0, 100}, 0.1}) << wrong;
        // The tolerance is one drag step where that is more than a hundredth of the axis: 1.5 off
        // is accepted with a step of 1.5, although the axis alone allows only 1.
        QTest::newRow("one drag step") << BreakEven << GivenAnswer(DraggedPrice{21.5, {0, 100}, 1.5}) << right;
        QTest::newRow("past one drag step") << BreakEven << GivenAnswer(DraggedPrice{21.6, {0, 100}, 1.5}) << wrong;
        // The chart's highest value is AC(1) = 101: no axis counts as wider than 202.
        QTest::newRow("widest axis") << BreakEven << GivenAnswer(DraggedPrice{22.01, {0, 1e6}, 0.1}) << right;
        QTest::newRow("past the widest axis") << BreakEven << GivenAnswer(DraggedPrice{22.1, {0, 1e6}, 0.1}) << wrong;
        // The limit holds for the step as well: 3 off stays wrong although one step is 50.
        QTest::newRow("a step past the widest axis") << BreakEven << GivenAnswer(DraggedPrice{23, {0, 100}, 50}) << wrong;
        // An axis whose ends are equal has no width to measure a distance against, so even the
        // exact price is no answer.
        QTest::newRow("no axis") << BreakEven << GivenAnswer(DraggedPrice{20, {5, 5}, 0.1}) << none;
        // A typed price follows the two-decimal rule of the other typed values, not the wider one
        // of the dragged line.
        QTest::newRow("break-even typed") << BreakEven << typed("20.004") << right;
        QTest::newRow("break-even typed past") << BreakEven << typed("20.0051") << wrong;
    }
    void answersAreChecked()
    {
        QFETCH(QuestionPlan, plan);
        QFETCH(GivenAnswer, answer);
        QFETCH(CheckOutcome, outcome);
        const CheckResult result = CheckAnswer(Asked(plan), answer);
        QCOMPARE(result.outcome, outcome);
        // A message comes with NotAnAnswer and with no other outcome in the table; right and wrong
        // answers get their words from Feedback.
        QCOMPARE(result.message.isEmpty(), outcome != CheckOutcome::NotAnAnswer);
    }

    void oddReadingsAreTold()
    {
        const Question question = Asked(TotalAt3);
        // readAs is set when the number read may surprise the person who typed it, as with a comma
        // or an exponent. Blanks around the number, two lines below, do not count as surprising.
        QCOMPARE(CheckAnswer(question, TypedAnswer{"109,5"}).readAs, std::optional<double>(109));
        QCOMPARE(CheckAnswer(question, TypedAnswer{"1e1"}).readAs, std::optional<double>(10));
        QCOMPARE(CheckAnswer(question, TypedAnswer{" 109 "}).readAs, std::nullopt);
        const CheckResult odd = CheckAnswer(question, TypedAnswer{"109,5"});
        QVERIFY(Feedback(question, odd, QuestionStage::RightFirstTry).startsWith(QStringLiteral("(Read as 109.) Right.")));
    }

    // The thresholds are the lowest AC, 20, and the lowest AVC, 1. Option 0 is a profit, 1
    // producing at a loss and 2 shutting down; a price exactly on a threshold accepts the options
    // on both sides of it.
    void verdictsAndTheirThresholds_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<std::vector<int>>("accepted");
        QTest::newRow("profit") << "25" << std::vector<int>{0};
        QTest::newRow("at break-even, either") << "20" << std::vector<int>{0, 1};
        QTest::newRow("loss") << "9" << std::vector<int>{1};
        QTest::newRow("at shutdown, either") << "1" << std::vector<int>{1, 2};
        QTest::newRow("shut down") << "0.5" << std::vector<int>{2};
    }
    void verdictsAndTheirThresholds()
    {
        QFETCH(QString, price);
        QFETCH(std::vector<int>, accepted);
        // The plan's price decides here, not the 9 in the firm's own texts; otherwise every row
        // would accept the same options.
        const Question question = Asked({.kind = QuestionKind::Verdict, .price = price.toStdString()});
        QCOMPARE(std::get<ChoiceAnswer>(question.answer).accepted, accepted);
        QCOMPARE(question.options.size(), 3);
        for (int option = 0; option < 3; ++option) {
            const bool right = std::find(accepted.begin(), accepted.end(), option) != accepted.end();
            QCOMPARE(CheckAnswer(question, ChosenOption{option}).outcome, right ? CheckOutcome::Right : CheckOutcome::Wrong);
        }
        // The options are numbered from 0, so 3 is just past the last one.
        QCOMPARE(CheckAnswer(question, ChosenOption{3}).outcome, CheckOutcome::NotAnAnswer);
        QCOMPARE(CheckAnswer(question, TypedAnswer{"1"}).outcome, CheckOutcome::NotAnAnswer);
    }

    // From a second calculation: MC = 2q - 1 becomes 4q - 2 when Z's price
    // doubles; a fixed cost leaves the best quantity where it was.
    void changesComeFromASecondCalculation()
    {
        // The answer is the change, not the new value: MC(5) goes from 9 to 18, a rise of 9, held
        // as 90000 ten-thousandths over 1. Typing the new value 18 is therefore wrong.
        const Question marginal = Asked({.kind = QuestionKind::MarginalCostChange, .quantity = 5, .changed = Field::ZPrice,
                                         .changedTo = "2"});
        QCOMPARE(std::get<ExactValue>(marginal.answer), (ExactValue{Fixed4::fromCount(90000), 1}));
        QVERIFY(marginal.text.startsWith(QStringLiteral("The price of Z rises from 1 to 2.")));
        QCOMPARE(CheckAnswer(marginal, TypedAnswer{"9"}).outcome, CheckOutcome::Right);
        QCOMPARE(CheckAnswer(marginal, TypedAnswer{"18"}).outcome, CheckOutcome::Wrong);

        // Option 2 stands for no change: 200 more of fixed cost lowers the profit by the same
        // amount at every quantity.
        const Question fixed = Asked({.kind = QuestionKind::BestQuantityChange, .changed = Field::FPrice, .changedTo = "300"});
        QCOMPARE(std::get<ChoiceAnswer>(fixed.answer).accepted, std::vector<int>{2});
        // Leaving out the fixed cost, the profit is now 9q - 2q^2, which is 10 at q = 2 and 9 at q
        // = 3. The best quantity falls from 4 or 5 to 2, and option 1 stands for the fall.
        const Question dearer = Asked({.kind = QuestionKind::BestQuantityChange, .changed = Field::ZPrice, .changedTo = "2"});
        QCOMPARE(std::get<ChoiceAnswer>(dearer.answer).accepted, std::vector<int>{1});
        QVERIFY(dearer.changedInputs);
        QCOMPARE(dearer.changedInputs->texts[Field::ZPrice], std::string("2"));
    }

    void triesHintAndSolution()
    {
        const Question question = Asked(TotalAt3);
        QuestionRecord record;
        // The stage is not stored; it follows from the question and the tries recorded so far.
        QCOMPARE(StageOf(question, record), QuestionStage::FirstTry);
        // Not an answer uses no try.
        QCOMPARE(Answer(question, record, TypedAnswer{"?"}).outcome, CheckOutcome::NotAnAnswer);
        QVERIFY(record.tries.empty());
        const CheckResult first = Answer(question, record, TypedAnswer{"110"});
        QCOMPARE(first.outcome, CheckOutcome::Wrong);
        QCOMPARE(StageOf(question, record), QuestionStage::SecondTry);
        // StageOf is called after Answer, once the wrong try is in the record; the feedback for
        // the second try is the one that carries the hint.
        QVERIFY(Feedback(question, first, StageOf(question, record)).contains(question.hint));
        QCOMPARE(Answer(question, record, TypedAnswer{"109"}).outcome, CheckOutcome::Right);
        QCOMPARE(StageOf(question, record), QuestionStage::RightSecondTry);
        // A question that has been answered rightly takes no more tries, so the record still holds
        // two below.
        QCOMPARE(Answer(question, record, TypedAnswer{"109"}).outcome, CheckOutcome::Closed);
        QCOMPARE(record.tries.size(), std::size_t(2));

        // A second wrong answer ends the question, and the feedback then gives the reason and the
        // value with four decimals.
        QuestionRecord twice;
        Answer(question, twice, TypedAnswer{"1"});
        const CheckResult second = Answer(question, twice, TypedAnswer{"2"});
        QCOMPARE(StageOf(question, twice), QuestionStage::SolutionShown);
        const QString shown = Feedback(question, second, StageOf(question, twice));
        QVERIFY(shown.contains(question.why));
        QVERIFY(shown.contains(QStringLiteral("109.0000")));

        // The second member says that the solution was asked for. It closes the question even with
        // no tries, so a right answer afterwards no longer counts.
        QuestionRecord asked{{}, true};
        QCOMPARE(StageOf(question, asked), QuestionStage::SolutionShown);
        QCOMPARE(Answer(question, asked, TypedAnswer{"109"}).outcome, CheckOutcome::Closed);
    }

    void scoreCountsFirstAndSecondTries()
    {
        Exercise exercise;
        exercise.questions = {Asked(TotalAt3), Asked(AverageAt3), Asked(LowestAverageAsked), Asked(Best)};
        // The records belong to the questions by position: right at once, right at the second try,
        // and wrong twice. The fourth question has no record at all and must still count in the
        // total.
        const std::vector<QuestionRecord> records{
            {{TypedAnswer{"109"}}, false},
            {{TypedAnswer{"5"}, TypedAnswer{"36.33"}}, false},
            {{MarkedQuantity{9}, MarkedQuantity{11}}, false},
        };
        // One right at the first try, one at the second, out of four questions.
        QCOMPARE(ScoreOf(exercise, records), (Score{1, 1, 4}));
    }

    void solutionsSayWhereToDraw()
    {
        const Question question = Asked(BreakEven);
        // Two marks are expected, in this order: the line at the break-even price, then the
        // quantity 10 where the average cost reaches it.
        QCOMPARE(question.solution.size(), std::size_t(2));
        QCOMPARE(question.solution[0].chart, PracticeChart::UnitCost);
        QCOMPARE(question.solution[0].shape, SolutionMark::Shape::ValueLine);
        QCOMPARE(question.solution[0].value, 20.0);
        QCOMPARE(question.solution[0].label, QStringLiteral("break-even price 20.0000"));
        QCOMPARE(question.solution[1].quantity, 10);
        QCOMPARE(question.hint, QStringLiteral("The break-even price is the lowest average cost."));
    }
};

// Creates a core application without a GUI before the tests run.
QTEST_GUILESS_MAIN(TestPracticeCheck)
#include "tst_practice_check.moc"
