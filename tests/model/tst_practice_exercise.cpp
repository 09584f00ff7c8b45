/*
 * Tests the exercises made from practice codes or from a teacher's list of questions. The helpers
 * calculate a firm's costs and compare averages as exact fractions, so the tests judge an exercise
 * by the model's figures and not by the generator's word. The large test takes each code through
 * the same path: generate the exercise, find the lowest average variable and average total cost,
 * then hold every question's answer, price and near misses against them. An average keeps its
 * quantity as its divisor, and several checks read the quantity back from there.
 */
#include "model/practice_check.h"
#include "model/practice_exercise.h"
#include "model_printing.h"

#include <QRegularExpression>
#include <QTest>

#include <set>

using namespace tallivo;

namespace {

using Wide = __int128;

// |a - b| for two exact values, against a tolerance t = 1 / (2 x 10^d):
// what the checker's half unit means, written out again.
int CompareExact(const ExactValue& a, const ExactValue& b)
{
    // Multiplying crosswise compares the fractions without rounding: 7/2 against 10/3 becomes 21
    // against 20. Both divisors must be positive, or the order would turn round. The cast comes
    // before the multiplication so that the product is formed in 128 bits.
    const Wide left = Wide(a.numerator.count()) * b.divisor;
    const Wide right = Wide(b.numerator.count()) * a.divisor;
    return left < right ? -1 : left > right ? 1 : 0;
}

// The fraction is left unreduced: the divisor stays q, and callers use it as the quantity where
// the average was taken. q must be at least 1.
ExactValue Average(Fixed4 total, int q)
{
    return {total, q};
}

// The value as a student would type it from the readout, without grouping.
std::string Typed(const ExactValue& value)
{
    return QByteArray::number(value.toDouble(), 'f', 4).toStdString();
}

// Shares ownership of one calculation and reads exact cells from it. The cells are dereferenced
// without a test, so callers keep q between 1 and the capacity and get their sheet from SheetOf,
// which makes sure that shortRun is there.
struct Sheet {
    std::shared_ptr<const Calculation> calculation;
    Fixed4 tc(int q) const { return *calculation->tables.costgrid.exact(q, 1); }
    Fixed4 mc(int q) const { return *calculation->tables.unitgrid.exact(q, 2); }
    Fixed4 vc(int q) const { return calculation->shortRun->costs.variableCost[std::size_t(q)]; }
    Fixed4 fc() const { return calculation->shortRun->costs.fixedCost; }
    Fixed4 profit(int q) const { return *calculation->tables.profitgrid.exact(q, 1); }
};

Sheet SheetOf(const CalculationInputs& inputs)
{
    auto calculation = Calculate(inputs);
    // QVERIFY leaves a function with a bare return, which one that returns a value cannot use;
    // qFatal ends the whole test program instead.
    if (!calculation || !(*calculation)->shortRun)
        qFatal("a practice calculation failed");
    return {*calculation};
}

// Averages come back as a total over q and the other measures over 1, so all can be typed and
// checked alike. q must be at least 1 for the averages.
ExactValue MeasureAt(const Sheet& sheet, PracticeMeasure measure, int q)
{
    switch (measure) {
    case PracticeMeasure::TotalCost: return {sheet.tc(q), 1};
    case PracticeMeasure::AverageCost: return {sheet.tc(q), q};
    case PracticeMeasure::MarginalCost: return {sheet.mc(q), 1};
    case PracticeMeasure::AverageVariableCost: return {sheet.vc(q), q};
    case PracticeMeasure::AverageFixedCost: return {sheet.fc(), q};
    case PracticeMeasure::Profit: return {sheet.profit(q), 1};
    }
    return {};
}

} // namespace

class TestPracticeExercise : public QObject {
    Q_OBJECT

private slots:
    // Fixed codes and what they give: a change to the generator, the texts
    // it writes or the first question shows here.
    void fixedCodesGiveTheirFirms_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<bool>("linear");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("firstQuestion");
        QTest::addColumn<QString>("firstAnswer");
        QTest::newRow("222222") << "222222" << 33 << false
                                << QStringList{"2", "240", "1", "5.2", "4", "0.3", "9.7", "2", "1.9", "1.1", "90", "173", "4.8"}
                                << "What is the total cost at q = 22? Give it to two decimals." << "1,474.1492";
        QTest::newRow("22223U") << "22223U" << 57 << true
                                << QStringList{"2", "590", "1", "6.2", "16", "0.2", "12.5", "3", "1.7", "2.7", "190.1", "425", "3.6"}
                                << "What is the average variable cost at q = 34? Give it to two decimals." << "113.7219";
        // The answer can be checked by hand: 45 at q = 20 means a fixed cost of 900. Answers are
        // shown here with four decimals although the question asks for two.
        QTest::newRow("22EV99") << "22EV99" << 49 << true
                                << QStringList{"3", "300", "0", "8", "17", "0.5", "23", "4", "1.9", "2.4", "434.5", "539", "3.5"}
                                << "What is the average fixed cost at q = 20? Give it to two decimals." << "45.0000";
        QTest::newRow("2ZZZZS") << "2ZZZZS" << 30 << false
                                << QStringList{"1", "170", "4", "6.4", "8", "0.2", "7.1", "3", "1.7", "2.5", "101.7", "151", "1.9"}
                                << "What is the marginal cost at q = 19? Give it to two decimals." << "124.9931";
    }
    void fixedCodesGiveTheirFirms()
    {
        QFETCH(QString, code);
        QFETCH(int, capacity);
        QFETCH(bool, linear);
        QFETCH(QStringList, texts);
        QFETCH(QString, firstQuestion);
        QFETCH(QString, firstAnswer);
        const auto exercise = GenerateExercise(ParsePracticeCode(code).value());
        QVERIFY(exercise);
        QCOMPARE(int(exercise->firm.capacity), capacity);
        QCOMPARE(exercise->firm.linear, linear);
        // The fields the codes have always given; the taxes, which came
        // later, stay at their starting 0.
        QStringList got;
        for (const InputRow& input : Inputs) {
            const QString text = QString::fromStdString(exercise->firm.texts[input.field]);
            if (input.firstLessonVersion == 1)
                got << text;
            else
                QCOMPARE(text, QString::fromLatin1(input.startingText));
        }
        QCOMPARE(got, texts);
        QCOMPARE(exercise->questions.front().text, firstQuestion);
        QCOMPARE(AnswerText(exercise->questions.front()), firstAnswer);
        // The same code makes the same exercise again.
        const auto again = GenerateExercise(ParsePracticeCode(code).value());
        // Firms are compared whole, the questions by their text.
        QCOMPARE(again->firm, exercise->firm);
        for (std::size_t i = 0; i < exercise->questions.size(); ++i)
            QCOMPARE(again->questions[i].text, exercise->questions[i].text);
    }

    // Every rule a firm fit for a class keeps, checked here from the model's
    // own calculation, over 10,000 codes.
    void tenThousandCodesFitAClass()
    {
        // Passes 190 and 190.1, but not 190.25, a sign or an empty text.
        const QRegularExpression oneDecimal(QStringLiteral("^[0-9]+(\\.[0-9])?$"));
        std::set<QuestionKind> kinds;
        std::set<int> verdicts;
        for (std::uint64_t n = 0; n < 10000; ++n) {
            // The largest number is 9999 x 92 + 7 = 919915, below the 31 x 31 x 31 x 31 = 923521
            // seeds of four symbols, so the 10,000 codes are all different and spread over nearly
            // the whole range.
            const PracticeCode code = PracticeCodeFromNumber(n * 92 + 7);
            const auto exercise = GenerateExercise(code);
            QVERIFY2(exercise, qPrintable(PracticeCodeText(code)));
            const QByteArray name = PracticeCodeText(code).toLatin1();
            for (const std::string& text : exercise->firm.texts.of)
                QVERIFY2(oneDecimal.match(QString::fromStdString(text)).hasMatch(), name + " " + text.c_str());
            const int Q = exercise->firm.capacity;
            QVERIFY(Q >= 20 && Q <= 60);

            CalculationInputs base = PracticeInputs(exercise->firm);
            // The thresholds are taken from one sheet with linear off, also for a firm whose own
            // setting is on. Questions get a sheet of their own further down.
            base.linear = false;
            const Sheet sheet = SheetOf(base);
            // U-shaped AVC, lowest inside the capacity.
            int lowest = 1;
            // A strict comparison keeps the smallest quantity when two averages are equal.
            for (int q = 2; q <= Q; ++q)
                if (CompareExact(Average(sheet.vc(q), q), Average(sheet.vc(lowest), lowest)) < 0)
                    lowest = q;
            QVERIFY2(lowest > 1 && lowest < Q, name);
            // The average must fall at each step up to the lowest and rise at each step after it.
            // Two equal neighbours fail, so the lowest point is a single quantity.
            for (int q = 2; q <= Q; ++q) {
                const int order = CompareExact(Average(sheet.vc(q), q), Average(sheet.vc(q - 1), q - 1));
                QVERIFY2(q <= lowest ? order < 0 : order > 0, name);
            }
            const ExactValue shutdown = Average(sheet.vc(lowest), lowest);
            ExactValue breakEven = Average(sheet.tc(1), 1);
            for (int q = 2; q <= Q; ++q)
                if (CompareExact(Average(sheet.tc(q), q), breakEven) < 0)
                    breakEven = Average(sheet.tc(q), q);
            QVERIFY2(breakEven.divisor < Q, name);
            // The thresholds a tenth of the price range, 0 to the MC at capacity, apart.
            QCOMPARE(exercise->priceTop, sheet.mc(Q));
            // The gap is left multiplied by both divisors, and the price range gets the same
            // factors. With 1200/10 = 120 and 720/8 = 90 it is 1200 x 8 - 720 x 10 = 2400; against
            // a marginal cost of 250 the test is 24000 >= 250 x 8 x 10 = 20000, that is 30 >= 25.
            const Wide gap = Wide(breakEven.numerator.count()) * shutdown.divisor
                - Wide(shutdown.numerator.count()) * breakEven.divisor;
            QVERIFY2(gap * 10 >= Wide(sheet.mc(Q).count()) * shutdown.divisor * breakEven.divisor, name);

            QCOMPARE(exercise->questions.size(), std::size_t(ExerciseQuestionCount));
            for (const Question& question : exercise->questions) {
                kinds.insert(question.plan.kind);
                const QByteArray about = name + ": " + question.text.toUtf8();
                QVERIFY2(!question.text.isEmpty() && !question.hint.isEmpty() && !question.why.isEmpty(), about);
                QVERIFY2(!question.solution.empty(), about);
                // A question has inputs of its own, which can differ from the firm's, so its near
                // misses are read from its own sheet.
                const Sheet asked = SheetOf(question.inputs);
                if (const auto* value = std::get_if<ExactValue>(&question.answer)) {
                    QCOMPARE(CheckAnswer(question, TypedAnswer{Typed(*value)}).outcome, CheckOutcome::Right);
                }
                if (const auto* quantities = std::get_if<QuantityAnswer>(&question.answer))
                    for (const int q : quantities->accepted)
                        QCOMPARE(CheckAnswer(question, TypedAnswer{std::to_string(q)}).outcome, CheckOutcome::Right);
                // The nearby wrong answers are wrong.
                if (question.plan.kind == QuestionKind::ValueAt) {
                    // A value read one quantity off must be marked wrong. This keeps questions
                    // away from flat stretches of a curve, where the checker's tolerance would let
                    // the neighbour pass. At q = 1 or at the capacity only one neighbour exists.
                    const int q = question.plan.quantity;
                    for (const int near : {q - 1, q + 1})
                        if (near >= 1 && near <= Q)
                            QVERIFY2(CheckAnswer(question, TypedAnswer{Typed(MeasureAt(asked, question.plan.measure, near))}).outcome
                                         == CheckOutcome::Wrong,
                                     about);
                    // Average and marginal cost are close together near the lowest average cost. A
                    // question there could not tell a student who mixed up the two, so each must
                    // be wrong as an answer for the other.
                    if (question.plan.measure == PracticeMeasure::AverageCost)
                        QVERIFY2(CheckAnswer(question, TypedAnswer{Typed(MeasureAt(asked, PracticeMeasure::MarginalCost, q))}).outcome
                                     == CheckOutcome::Wrong,
                                 about);
                    if (question.plan.measure == PracticeMeasure::MarginalCost)
                        QVERIFY2(CheckAnswer(question, TypedAnswer{Typed(MeasureAt(asked, PracticeMeasure::AverageCost, q))}).outcome
                                     == CheckOutcome::Wrong,
                                 about);
                }
                if (question.plan.kind == QuestionKind::ShutdownPrice || question.plan.kind == QuestionKind::BreakEvenPrice) {
                    const bool variable = question.plan.kind == QuestionKind::ShutdownPrice;
                    const ExactValue at = variable ? shutdown : breakEven;
                    QCOMPARE(std::get<ExactValue>(question.answer), at);
                    const auto measure = variable ? PracticeMeasure::AverageVariableCost : PracticeMeasure::AverageCost;
                    // Both neighbours exist: the lowest average variable cost lies strictly inside
                    // the capacity, and the lowest average total cost comes no earlier, since the
                    // fixed part falls with q, and was checked to be below Q.
                    for (const int near : {at.divisor - 1, at.divisor + 1})
                        QVERIFY2(CheckAnswer(question, TypedAnswer{Typed(MeasureAt(asked, measure, near))}).outcome
                                     == CheckOutcome::Wrong,
                                 about);
                }
                // Each price in the region it is about.
                if (question.plan.kind == QuestionKind::Verdict) {
                    const double price = *question.inputs.constantPrice;
                    const int option = std::get<ChoiceAnswer>(question.answer).accepted.front();
                    QCOMPARE(std::get<ChoiceAnswer>(question.answer).accepted.size(), std::size_t(1));
                    verdicts.insert(option);
                    // Option 0 is a price above break-even, 1 one between the thresholds and 2 one
                    // below shutdown. Break-even is tested first because a price above it is above
                    // shutdown as well. A price equal to a threshold is ruled out, as it would
                    // belong to neither side.
                    const auto aboveBreakEven = CompareWithAverage(price, breakEven.numerator, breakEven.divisor);
                    const auto aboveShutdown = CompareWithAverage(price, shutdown.numerator, shutdown.divisor);
                    QCOMPARE(option, aboveBreakEven > 0 ? 0 : aboveShutdown > 0 ? 1 : 2);
                    QVERIFY2(aboveBreakEven != 0 && aboveShutdown != 0, about);
                }
                if (question.plan.kind == QuestionKind::BestQuantity || question.plan.kind == QuestionKind::BestProfit) {
                    const int best = asked.calculation->shortRun->best->q;
                    // The best quantity must not be the capacity itself, where the limit and not
                    // the price would decide. With a constant price the firm must also make a
                    // profit, so that producing is clearly better than stopping.
                    QVERIFY2(best >= 1 && best < Q, about);
                    if (!question.inputs.linear)
                        QVERIFY2(CompareWithAverage(*question.inputs.constantPrice, breakEven.numerator, breakEven.divisor) > 0,
                                 about);
                }
                if (question.plan.kind == QuestionKind::QuantitySupplied) {
                    const int supplied = std::get<QuantityAnswer>(question.answer).accepted.front();
                    const auto aboveShutdown =
                        CompareWithAverage(*question.inputs.constantPrice, shutdown.numerator, shutdown.divisor);
                    QVERIFY2(aboveShutdown != 0, about);
                    // Below the shutdown price the one right quantity is 0; above it the firm
                    // produces, but less than its capacity.
                    QVERIFY2(aboveShutdown < 0 ? supplied == 0 : supplied >= 1 && supplied < Q, about);
                }
            }
        }
        // The count takes LowestSupplyPrice as the last kind, with values from 0 and no gaps. A
        // kind added after it needs this line changed, or the test fails once the new kind turns
        // up.
        QCOMPARE(kinds.size(), std::size_t(QuestionKind::LowestSupplyPrice) + 1);
        QCOMPARE(verdicts, (std::set<int>{0, 1, 2}));
    }

    // A teacher's own list over the lesson's firm gives each question
    // asked, in order; a question the firm cannot answer is refused.
    void ownQuestionsAboutAFirm()
    {
        PracticeFirm firm;
        firm.texts = StartingInputTexts<std::string>();
        const std::vector<QuestionPlan> plans{
            {.kind = QuestionKind::ValueAt, .measure = PracticeMeasure::AverageCost, .quantity = 10},
            {.kind = QuestionKind::Verdict, .price = "500"},
        };
        const auto exercise = MakeExercise(firm, plans);
        QVERIFY(exercise);
        QCOMPARE(exercise->questions.size(), std::size_t(2));
        // Only an exercise made from a code carries one.
        QVERIFY(!exercise->code);
        QCOMPARE(exercise->questions[1].plan.price, std::optional<std::string>("500"));

        // The quantity 21 cannot be answered for this firm, while 10 above can. The second list
        // fails for another reason: a Verdict needs a price to judge.
        const std::vector<QuestionPlan> beyond{{.kind = QuestionKind::ValueAt, .quantity = 21}};
        QVERIFY(!MakeExercise(firm, beyond));
        const std::vector<QuestionPlan> priceless{{.kind = QuestionKind::Verdict}};
        QVERIFY(!MakeExercise(firm, priceless));
    }
};

QTEST_GUILESS_MAIN(TestPracticeExercise)
#include "tst_practice_exercise.moc"
