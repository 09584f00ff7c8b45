#include "model/practice_lesson.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>
#include <string_view>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

// The kinds' and the measures' names in a file; never translated.
const char* const KindNames[] = {
    "valueAt",        "lowestAverageCost",  "lowestAverageVariableCost", "shutdownPrice",
    "breakEvenPrice", "bestQuantity",       "bestProfit",                "verdict",
    "bestQuantityChange", "marginalCostChange", "quantitySupplied",     "lowestSupplyPrice",
    "shutdownPriceRiseWithTax", "lumpSumTaxBestQuantity",
};
static_assert(std::size(KindNames) == std::size_t(QuestionKind::LumpSumTaxBestQuantity) + 1);

bool AboutATax(QuestionKind kind)
{
    return kind == QuestionKind::ShutdownPriceRiseWithTax || kind == QuestionKind::LumpSumTaxBestQuantity;
}
const char* const MeasureNames[] = {"totalCost", "averageCost", "marginalCost", "averageVariableCost", "averageFixedCost",
                                    "profit"};

template <std::size_t N>
int IndexOf(const char* const (&names)[N], const QString& name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == QLatin1String(names[i]))
            return int(i);
    return -1;
}

std::unexpected<LessonExerciseFault> Fault(const QString& part, const QString& expected)
{
    return std::unexpected(LessonExerciseFault{Tr::tr("The part \"%1\" should be %2.").arg(part, expected), part});
}

} // namespace

QJsonObject LessonExerciseJson(const LessonExercise& exercise)
{
    if (exercise.code)
        return {{QStringLiteral("code"), PracticeCodeText(*exercise.code)}};
    QJsonArray questions;
    for (const QuestionPlan& plan : exercise.questions) {
        QJsonObject question{{QStringLiteral("kind"), QLatin1String(KindNames[std::size_t(plan.kind)])}};
        if (plan.kind == QuestionKind::ValueAt)
            question.insert(QStringLiteral("measure"), QLatin1String(MeasureNames[std::size_t(plan.measure)]));
        if (plan.kind == QuestionKind::ValueAt || plan.kind == QuestionKind::MarginalCostChange)
            question.insert(QStringLiteral("quantity"), plan.quantity);
        if (plan.price)
            question.insert(QStringLiteral("price"), QString::fromStdString(*plan.price));
        if (plan.kind == QuestionKind::BestQuantityChange || plan.kind == QuestionKind::MarginalCostChange) {
            question.insert(QStringLiteral("changed"), QLatin1String(InputOf(plan.changed).lessonName));
            question.insert(QStringLiteral("changedTo"), QString::fromStdString(plan.changedTo));
        }
        if (AboutATax(plan.kind))
            question.insert(QStringLiteral("tax"), QString::fromStdString(plan.changedTo));
        questions.append(question);
    }
    return {{QStringLiteral("questions"), questions}};
}

std::expected<LessonExercise, LessonExerciseFault> ReadLessonExercise(const QJsonValue& value)
{
    const QString top = QStringLiteral("exercise");
    if (!value.isObject())
        return Fault(top, Tr::tr("a group of named parts"));
    const QJsonObject object = value.toObject();
    LessonExercise exercise;
    if (object.contains(QLatin1String("code"))) {
        const auto code = ParsePracticeCode(object.value(QLatin1String("code")).toString());
        if (!code)
            return std::unexpected(LessonExerciseFault{code.error().message, top + QStringLiteral(".code")});
        exercise.code = *code;
        return exercise;
    }
    const QJsonValue questions = object.value(QLatin1String("questions"));
    if (!questions.isArray() || questions.toArray().isEmpty() || questions.toArray().size() > LessonExerciseMaxQuestions)
        return Fault(top + QStringLiteral(".questions"),
                     Tr::tr("a list of 1 to %n questions", nullptr, int(LessonExerciseMaxQuestions)));
    const QJsonArray list = questions.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString path = QStringLiteral("exercise.questions[%1]").arg(i);
        const QJsonObject question = list[i].toObject();
        QuestionPlan plan;
        const int kind = IndexOf(KindNames, question.value(QLatin1String("kind")).toString());
        if (!list[i].isObject() || kind < 0)
            return Fault(path + QStringLiteral(".kind"), Tr::tr("the name of a kind of question"));
        plan.kind = QuestionKind(kind);
        if (plan.kind == QuestionKind::ValueAt) {
            const int measure = IndexOf(MeasureNames, question.value(QLatin1String("measure")).toString());
            if (measure < 0)
                return Fault(path + QStringLiteral(".measure"), Tr::tr("the name of a cost or the profit"));
            plan.measure = PracticeMeasure(measure);
        }
        if (plan.kind == QuestionKind::ValueAt || plan.kind == QuestionKind::MarginalCostChange) {
            const QJsonValue quantity = question.value(QLatin1String("quantity"));
            const double q = quantity.toDouble(-1);
            if (!quantity.isDouble() || std::trunc(q) != q || q < 1 || q > 32767)
                return Fault(path + QStringLiteral(".quantity"), Tr::tr("a whole number from 1 to 32,767"));
            plan.quantity = int(q);
        }
        const QJsonValue price = question.value(QLatin1String("price"));
        if (!price.isUndefined() && !price.isNull()) {
            if (!price.isString() || price.toString().size() > LessonExerciseMaxTextLength)
                return Fault(path + QStringLiteral(".price"), Tr::tr("a price as typed in a field"));
            plan.price = price.toString().toStdString();
        }
        if (plan.kind == QuestionKind::BestQuantityChange || plan.kind == QuestionKind::MarginalCostChange) {
            const QString changed = question.value(QLatin1String("changed")).toString();
            const InputRow* row = nullptr;
            for (const InputRow& input : Inputs)
                if (changed == QLatin1String(input.lessonName))
                    row = &input;
            if (!row)
                return Fault(path + QStringLiteral(".changed"), Tr::tr("the name of an input"));
            plan.changed = row->field;
            const QJsonValue to = question.value(QLatin1String("changedTo"));
            if (!to.isString() || to.toString().size() > LessonExerciseMaxTextLength)
                return Fault(path + QStringLiteral(".changedTo"), Tr::tr("a number as typed in a field"));
            plan.changedTo = to.toString().toStdString();
        }
        if (AboutATax(plan.kind)) {
            const QJsonValue tax = question.value(QLatin1String("tax"));
            if (!tax.isString() || tax.toString().size() > LessonExerciseMaxTextLength)
                return Fault(path + QStringLiteral(".tax"), Tr::tr("a tax as typed in a field"));
            plan.changed = plan.kind == QuestionKind::ShutdownPriceRiseWithTax ? Field::PerUnitTax : Field::LumpSumTax;
            plan.changedTo = tax.toString().toStdString();
        }
        exercise.questions.push_back(std::move(plan));
    }
    return exercise;
}

} // namespace tallivo
