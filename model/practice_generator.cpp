// How a code becomes a firm and its questions, version 1. Every draw is an
// integer of PracticeRandom; the texts are made from integers, so that they
// are the same with any library. Whether a draw fits is read from the
// model's own calculation.

#include "model/practice_exercise.h"

#include <QCoreApplication>

#include <cmath>

namespace tallivo {

namespace {

using Wide = __int128;

// A draw of the firm or of its questions may not fit; after this many the
// code is refused (none of the codes tried comes near it).
constexpr int MostDraws = 400;

std::string Whole(std::int64_t n)
{
    return std::to_string(n);
}

// Tenths written with at most one decimal: 25 is "2.5", 30 is "3".
std::string Tenths(std::int64_t tenths)
{
    const std::string whole = std::to_string(tenths / 10);
    return tenths % 10 == 0 ? whole : whole + "." + std::to_string(tenths % 10);
}

std::int64_t TenthsOf(const std::string& text)
{
    return std::llround(*ReadFieldNumber(text) * 10);
}

// The exact totals of one calculation, read from its record.
struct Sheet {
    std::shared_ptr<const Calculation> calculation;

    int capacity() const { return calculation->capacity(); }
    Fixed4 tc(int q) const { return *calculation->tables.costgrid.exact(q, 1); }
    Fixed4 mc(int q) const { return *calculation->tables.unitgrid.exact(q, 2); }
    Fixed4 vc(int q) const { return calculation->shortRun->costs.variableCost[std::size_t(q)]; }
    const ShortRun& run() const { return *calculation->shortRun; }
};

std::optional<Sheet> SheetOf(const CalculationInputs& inputs)
{
    auto calculation = Calculate(inputs);
    if (!calculation || !(*calculation)->shortRun)
        return std::nullopt;
    return Sheet{*calculation};
}

// Whether a and b lie more than half a unit of the last decimal asked apart,
// and a ten-thousandth more, so that b written as the readout writes it (to
// four decimals) is a wrong answer too. On a = n / p and b = m / r:
// |n r - m p| / (10^4 p r) > 1 / (2 x 10^d) + 1 / 10^4.
bool ApartBeyondTolerance(const ExactValue& a, const ExactValue& b, int decimals)
{
    Wide difference = Wide(a.numerator.count()) * b.divisor - Wide(b.numerator.count()) * a.divisor;
    if (difference < 0)
        difference = -difference;
    Wide twice = 2;
    for (int i = 0; i < decimals; ++i)
        twice *= 10;
    return twice * difference > Wide(a.divisor) * b.divisor * (10000 + twice);
}

ExactValue ValueOf(const Sheet& sheet, PracticeMeasure measure, int q)
{
    switch (measure) {
    case PracticeMeasure::TotalCost: return {sheet.tc(q), 1};
    case PracticeMeasure::AverageCost: return {sheet.tc(q), q};
    case PracticeMeasure::MarginalCost: return {sheet.mc(q), 1};
    case PracticeMeasure::AverageVariableCost: return {sheet.vc(q), q};
    case PracticeMeasure::AverageFixedCost: return {sheet.run().costs.fixedCost, q};
    case PracticeMeasure::Profit: return {*sheet.calculation->tables.profitgrid.exact(q, 1), 1};
    }
    return {};
}

// A firm fit for a class: a U-shaped AVC and lowest AC well inside the
// capacity, and the two thresholds a tenth of the price range apart.
bool FirmFits(const Sheet& sheet)
{
    const int capacity = sheet.capacity();
    const AveragePoint& shutdown = sheet.run().shutdown;
    const AveragePoint& breakEven = sheet.run().breakEven;
    if (shutdown.q < 3 || shutdown.q > capacity - 3 || breakEven.q < 3 || breakEven.q > capacity - 3)
        return false;
    if (shutdown.total.count() <= 0)
        return false;
    for (int q = 2; q <= capacity; ++q) {
        const auto order = CompareAverages(sheet.vc(q), q, sheet.vc(q - 1), q - 1);
        if (q <= shutdown.q ? order >= 0 : order <= 0)
            return false;
    }
    // (BE - SD) * 10 >= top, on BE = b / r, SD = a / p: (b p - a r) * 10 >= top * p * r.
    const Wide gap = Wide(breakEven.total.count()) * shutdown.q - Wide(shutdown.total.count()) * breakEven.q;
    return gap * 10 >= Wide(sheet.mc(capacity).count()) * shutdown.q * breakEven.q;
}

// A price in tenths from `from` to `to` of the way between low and high.
std::optional<std::string> PriceBetween(PracticeRandom& random, double low, double high)
{
    const auto first = std::int64_t(std::ceil(low * 10));
    const auto last = std::int64_t(std::floor(high * 10));
    if (first < 1 || last < first)
        return std::nullopt;
    return Tenths(first + random.below(std::uint32_t(last - first + 1)));
}

enum class Region { Profit, Loss, Shutdown };

struct Thresholds {
    double shutdown;
    double breakEven;
    double top;
};

std::optional<std::string> PriceIn(PracticeRandom& random, Region region, const Thresholds& t)
{
    switch (region) {
    case Region::Profit: return PriceBetween(random, t.breakEven + 0.15 * (t.top - t.breakEven), t.breakEven + 0.85 * (t.top - t.breakEven));
    case Region::Loss: return PriceBetween(random, t.shutdown + 0.15 * (t.breakEven - t.shutdown), t.shutdown + 0.85 * (t.breakEven - t.shutdown));
    case Region::Shutdown: return PriceBetween(random, 0.3 * t.shutdown, 0.85 * t.shutdown);
    }
    return std::nullopt;
}

// An input's price moved by a fifth to a whole of it up, or a fifth to a half down.
std::string Moved(PracticeRandom& random, const std::string& text)
{
    const std::int64_t tenths = TenthsOf(text);
    const bool rises = random.below(2) == 0;
    if (rises)
        return Tenths(tenths + random.between(int(tenths / 5) + 1, int(std::max<std::int64_t>(tenths, tenths / 5 + 1))));
    return Tenths(tenths - random.between(int(tenths / 5) + 1, int(std::max<std::int64_t>(tenths / 2, tenths / 5 + 1))));
}

PracticeFirm DrawFirm(PracticeRandom& random)
{
    PracticeFirm firm;
    firm.texts = StartingInputTexts<std::string>();
    firm.capacity = std::int16_t(random.between(20, 60));
    firm.texts[Field::FQuantity] = Whole(random.between(1, 4));
    firm.texts[Field::FPrice] = Whole(10 * random.between(5, 60));
    firm.texts[Field::XQuantity] = Whole(random.between(0, 4));
    firm.texts[Field::XPrice] = Tenths(random.between(10, 80));
    firm.texts[Field::YQuantity] = Whole(random.between(1, 20));
    firm.texts[Field::YExponent] = Tenths(random.between(2, 7));
    firm.texts[Field::YPrice] = Tenths(random.between(5, 300));
    firm.texts[Field::ZQuantity] = Whole(random.between(1, 5));
    firm.texts[Field::ZExponent] = Tenths(random.between(13, 20));
    firm.texts[Field::ZPrice] = Tenths(random.between(1, 30));
    firm.linear = random.below(3) == 0;
    return firm;
}

const Field ChangedPrices[] = {Field::FPrice, Field::XPrice, Field::YPrice, Field::ZPrice};

// Whether a question's answer stands apart from the answers a near slip gives.
bool QuestionFits(const Question& question, const PracticeFirm& firm, std::optional<Region> region)
{
    const auto sheet = SheetOf(question.inputs);
    if (!sheet)
        return false;
    const int capacity = firm.capacity;
    const QuestionPlan& plan = question.plan;
    switch (plan.kind) {
    case QuestionKind::ValueAt: {
        const ExactValue answer = ValueOf(*sheet, plan.measure, plan.quantity);
        for (const int q : {plan.quantity - 1, plan.quantity + 1})
            if (q >= 1 && q <= capacity && !ApartBeyondTolerance(answer, ValueOf(*sheet, plan.measure, q), question.decimals))
                return false;
        const bool unitCost = plan.measure != PracticeMeasure::TotalCost && plan.measure != PracticeMeasure::Profit;
        if (unitCost)
            for (const auto other : {PracticeMeasure::AverageCost, PracticeMeasure::MarginalCost,
                                     PracticeMeasure::AverageVariableCost, PracticeMeasure::AverageFixedCost})
                if (other != plan.measure
                    && !ApartBeyondTolerance(answer, ValueOf(*sheet, other, plan.quantity), question.decimals))
                    return false;
        return true;
    }
    case QuestionKind::LowestAverageCost:
    case QuestionKind::LowestAverageVariableCost:
        return std::get<QuantityAnswer>(question.answer).accepted.size() == 1;
    case QuestionKind::ShutdownPrice:
    case QuestionKind::BreakEvenPrice:
    case QuestionKind::LowestSupplyPrice: {
        const bool variable = plan.kind != QuestionKind::BreakEvenPrice;
        const auto measure = variable ? PracticeMeasure::AverageVariableCost : PracticeMeasure::AverageCost;
        const int at = variable ? sheet->run().shutdown.q : sheet->run().breakEven.q;
        const ExactValue answer = std::get<ExactValue>(question.answer);
        return ApartBeyondTolerance(answer, ValueOf(*sheet, measure, at - 1), question.decimals)
            && ApartBeyondTolerance(answer, ValueOf(*sheet, measure, at + 1), question.decimals);
    }
    case QuestionKind::BestQuantity:
    case QuestionKind::BestQuantityChange:
    case QuestionKind::QuantitySupplied: {
        const auto& accepted = std::get_if<QuantityAnswer>(&question.answer);
        const int best = sheet->run().best->q;
        if (region == Region::Shutdown)
            return best == 0 && (!accepted || accepted->accepted.size() == 1);
        if (best < 1 || best > capacity - 1 || (accepted && accepted->accepted.size() != 1))
            return false;
        if (question.changedInputs) {
            const auto after = SheetOf(*question.changedInputs);
            return after && after->run().best->q >= 1 && after->run().best->q < capacity;
        }
        return true;
    }
    case QuestionKind::BestProfit: {
        const int best = sheet->run().best->q;
        if (best < 1 || best > capacity - 1)
            return false;
        const ExactValue answer = std::get<ExactValue>(question.answer);
        return ApartBeyondTolerance(answer, ValueOf(*sheet, PracticeMeasure::Profit, best - 1), question.decimals)
            && ApartBeyondTolerance(answer, ValueOf(*sheet, PracticeMeasure::Profit, best + 1), question.decimals);
    }
    case QuestionKind::Verdict: {
        const auto& accepted = std::get<ChoiceAnswer>(question.answer).accepted;
        return accepted.size() == 1 && region && accepted.front() == int(*region);
    }
    case QuestionKind::MarginalCostChange:
        return true;
    // Never drawn: a lesson's own questions.
    case QuestionKind::ShutdownPriceRiseWithTax:
    case QuestionKind::LumpSumTaxBestQuantity:
        return false;
    }
    return false;
}

struct Drawn {
    QuestionPlan plan;
    std::optional<Region> region;
};

std::optional<Exercise> DrawExercise(PracticeRandom& random)
{
    PracticeFirm firm = DrawFirm(random);
    CalculationInputs base = PracticeInputs(firm);
    base.linear = false;
    const auto sheet = SheetOf(base);
    if (!sheet || !FirmFits(*sheet))
        return std::nullopt;
    const int capacity = firm.capacity;
    const Thresholds thresholds{sheet->run().shutdown.total.toDouble() / sheet->run().shutdown.q,
                                sheet->run().breakEven.total.toDouble() / sheet->run().breakEven.q,
                                sheet->mc(capacity).toDouble()};
    // The firm's own price: a constant one where it makes a profit, and a
    // demand whose marginal revenue meets the marginal cost inside the capacity.
    const auto own = PriceIn(random, Region::Profit, thresholds);
    if (!own)
        return std::nullopt;
    firm.texts[Field::ConstantPrice] = *own;
    const int slopeTenths = random.between(5, 50);
    const int target = random.between(capacity / 3, 2 * capacity / 3);
    const Wide intercept = Wide(sheet->mc(target).count()) + Wide(2) * slopeTenths * 1000 * target;
    firm.texts[Field::Intercept] = Whole(std::int64_t((intercept + 5000) / 10000));
    firm.texts[Field::Slope] = Tenths(slopeTenths);

    std::vector<Drawn> drawn;
    const auto measure = PracticeMeasure(random.below(6));
    drawn.push_back({{.kind = QuestionKind::ValueAt, .measure = measure, .quantity = random.between(2, capacity - 1)}, {}});
    drawn.push_back({{.kind = random.below(2) == 0 ? QuestionKind::LowestAverageCost : QuestionKind::LowestAverageVariableCost}, {}});
    const bool breakEvenAsked = random.below(2) == 0;
    drawn.push_back({{.kind = breakEvenAsked ? QuestionKind::BreakEvenPrice : QuestionKind::ShutdownPrice}, {}});
    drawn.push_back({{.kind = QuestionKind::BestQuantity}, {}});
    drawn.push_back({{.kind = QuestionKind::BestProfit}, {}});
    const auto verdictRegion = Region(random.below(3));
    const auto verdictPrice = PriceIn(random, verdictRegion, thresholds);
    if (!verdictPrice)
        return std::nullopt;
    drawn.push_back({{.kind = QuestionKind::Verdict, .price = verdictPrice}, verdictRegion});
    const Field changed = ChangedPrices[random.below(4)];
    const std::string changedTo = Moved(random, firm.texts[changed]);
    if (random.below(2) == 0)
        drawn.push_back({{.kind = QuestionKind::BestQuantityChange, .changed = changed, .changedTo = changedTo}, {}});
    else
        drawn.push_back({{.kind = QuestionKind::MarginalCostChange, .quantity = random.between(2, capacity - 1),
                          .changed = changed, .changedTo = changedTo},
                         {}});
    if (breakEvenAsked && random.below(2) == 0) {
        drawn.push_back({{.kind = QuestionKind::LowestSupplyPrice}, {}});
    } else {
        const auto supplyRegion = Region(random.below(3));
        const auto supplyPrice = PriceIn(random, supplyRegion, thresholds);
        if (!supplyPrice)
            return std::nullopt;
        drawn.push_back({{.kind = QuestionKind::QuantitySupplied, .price = supplyPrice}, supplyRegion});
    }

    std::vector<QuestionPlan> plans;
    for (const Drawn& question : drawn)
        plans.push_back(question.plan);
    auto exercise = MakeExercise(firm, plans);
    if (!exercise)
        return std::nullopt;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        if (!QuestionFits(exercise->questions[i], firm, drawn[i].region))
            return std::nullopt;
    return std::move(*exercise);
}

} // namespace

std::expected<Exercise, PracticeFailure> GenerateExercise(const PracticeCode& code)
{
    if (code.version != PracticeGeneratorVersion || code.seed >= PracticeSeedCount)
        return std::unexpected(PracticeFailure{
            QCoreApplication::translate("Practice", "The code %1 is not one this version of Tallivo makes.")
                .arg(PracticeCodeText(code))});
    PracticeRandom random(PracticeSeed(code));
    for (int draw = 0; draw < MostDraws; ++draw) {
        if (auto exercise = DrawExercise(random)) {
            exercise->code = code;
            return std::move(*exercise);
        }
    }
    return std::unexpected(PracticeFailure{
        QCoreApplication::translate("Practice", "No firm fit for a class came from the code %1.").arg(PracticeCodeText(code))});
}

} // namespace tallivo
