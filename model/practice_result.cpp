#include "model/practice_result.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cmath>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PracticeResult)
};

std::unexpected<PracticeResultFailure> Fail(const QString& message, const QString& part = {})
{
    return std::unexpected(PracticeResultFailure{message, part});
}

std::unexpected<PracticeResultFailure> WrongKind(const QString& part, const QString& expected)
{
    return Fail(Tr::tr("The part \"%1\" should be %2.").arg(part, expected), part);
}

bool IsCount(const QJsonValue& value, double highest)
{
    const double number = value.toDouble(-1);
    return value.isDouble() && std::trunc(number) == number && number >= 0 && number <= highest;
}

QJsonObject TryJson(const GivenAnswer& answer)
{
    if (const auto* typed = std::get_if<TypedAnswer>(&answer))
        return {{QStringLiteral("typed"), QString::fromStdString(typed->text)}};
    if (const auto* marked = std::get_if<MarkedQuantity>(&answer))
        return {{QStringLiteral("marker"), marked->quantity}};
    if (const auto* dragged = std::get_if<DraggedPrice>(&answer))
        return {{QStringLiteral("price"), dragged->price},
                {QStringLiteral("axisLow"), dragged->axis.low},
                {QStringLiteral("axisHigh"), dragged->axis.high},
                {QStringLiteral("step"), dragged->step}};
    return {{QStringLiteral("option"), std::get<ChosenOption>(answer).index}};
}

std::expected<GivenAnswer, PracticeResultFailure> ReadTry(const QJsonValue& value, const QString& part)
{
    const QJsonObject object = value.toObject();
    if (object.value(QLatin1String("typed")).isString()) {
        const QString text = object.value(QLatin1String("typed")).toString();
        if (text.size() > NumberFieldLength)
            return WrongKind(part, Tr::tr("a text of at most %n characters", nullptr, int(NumberFieldLength)));
        return TypedAnswer{text.toStdString()};
    }
    if (IsCount(object.value(QLatin1String("marker")), 32767))
        return MarkedQuantity{object.value(QLatin1String("marker")).toInt()};
    if (IsCount(object.value(QLatin1String("option")), 1000))
        return ChosenOption{object.value(QLatin1String("option")).toInt()};
    const QJsonValue price = object.value(QLatin1String("price"));
    const QJsonValue low = object.value(QLatin1String("axisLow"));
    const QJsonValue high = object.value(QLatin1String("axisHigh"));
    const QJsonValue step = object.value(QLatin1String("step"));
    if (price.isDouble() && low.isDouble() && high.isDouble() && step.isDouble())
        return DraggedPrice{price.toDouble(), {low.toDouble(), high.toDouble()}, step.toDouble()};
    return WrongKind(part, Tr::tr("a typed text, a marker quantity, a dragged price with its axis or an option"));
}

} // namespace

PracticeResult ResultOf(const Exercise& exercise, std::vector<QuestionRecord> records)
{
    records.resize(exercise.questions.size());
    const Score score = ScoreOf(exercise, records);
    return {exercise.code.value_or(PracticeCode{}), std::move(records), score};
}

QByteArray WritePracticeResult(const PracticeResult& result)
{
    QJsonArray questions;
    for (const QuestionRecord& record : result.records) {
        QJsonArray tries;
        for (const GivenAnswer& answer : record.tries)
            tries.append(TryJson(answer));
        questions.append(QJsonObject{{QStringLiteral("solutionAsked"), record.solutionAsked}, {QStringLiteral("tries"), tries}});
    }
    const QJsonObject top{
        {QStringLiteral("format"), QLatin1String(PracticeResultFormatName)},
        {QStringLiteral("version"), PracticeResultVersion},
        {QStringLiteral("code"), PracticeCodeText(result.code)},
        {QStringLiteral("generatorVersion"), result.code.version},
        {QStringLiteral("score"),
         QJsonObject{{QStringLiteral("firstTries"), result.writtenScore.firstTries},
                     {QStringLiteral("secondTries"), result.writtenScore.secondTries},
                     {QStringLiteral("questions"), result.writtenScore.questions}}},
        {QStringLiteral("questions"), questions},
    };
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

std::expected<PracticeResult, PracticeResultFailure> ReadPracticeResult(QByteArrayView bytes)
{
    if (bytes.size() > PracticeResultMaxBytes)
        return Fail(Tr::tr("The file is larger than 256 KiB, the most a result may hold."));
    if (bytes.trimmed().isEmpty())
        return Fail(Tr::tr("The file is empty."));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return Fail(Tr::tr("The file is not JSON text: %1.").arg(error.errorString()));
    const QJsonObject top = document.object();
    if (!document.isObject() || top.value(QLatin1String("format")).toString() != QLatin1String(PracticeResultFormatName))
        return Fail(Tr::tr("The file is not a Tallivo practice result."));
    if (!IsCount(top.value(QLatin1String("version")), 1e9) || top.value(QLatin1String("version")).toInt() < 1)
        return WrongKind(QStringLiteral("version"), Tr::tr("a whole number from 1 up"));
    if (top.value(QLatin1String("version")).toInt() > PracticeResultVersion)
        return Fail(Tr::tr("The result was written by a later version of Tallivo."), QStringLiteral("version"));
    const auto code = ParsePracticeCode(top.value(QLatin1String("code")).toString());
    if (!code)
        return Fail(code.error().message, QStringLiteral("code"));
    if (top.value(QLatin1String("generatorVersion")).toInt(-1) != code->version)
        return Fail(Tr::tr("The generator version does not match the code's."), QStringLiteral("generatorVersion"));
    PracticeResult result;
    result.code = *code;
    const QJsonObject score = top.value(QLatin1String("score")).toObject();
    const char* const scoreParts[] = {"firstTries", "secondTries", "questions"};
    int* const scoreValues[] = {&result.writtenScore.firstTries, &result.writtenScore.secondTries,
                                &result.writtenScore.questions};
    for (std::size_t i = 0; i < std::size(scoreParts); ++i) {
        const QJsonValue value = score.value(QLatin1String(scoreParts[i]));
        if (!IsCount(value, 1000))
            return WrongKind(QStringLiteral("score.") + QLatin1String(scoreParts[i]), Tr::tr("a whole number from 0"));
        *scoreValues[i] = value.toInt();
    }
    const QJsonValue questions = top.value(QLatin1String("questions"));
    if (!questions.isArray() || questions.toArray().size() > 1000)
        return WrongKind(QStringLiteral("questions"), Tr::tr("a list of questions"));
    const QJsonArray list = questions.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QString part = QStringLiteral("questions[%1]").arg(i);
        const QJsonObject question = list[i].toObject();
        const QJsonValue asked = question.value(QLatin1String("solutionAsked"));
        const QJsonValue tries = question.value(QLatin1String("tries"));
        if (!list[i].isObject() || !asked.isBool() || !tries.isArray() || tries.toArray().size() > 2)
            return WrongKind(part, Tr::tr("a group of \"solutionAsked\" and at most two \"tries\""));
        QuestionRecord record;
        record.solutionAsked = asked.toBool();
        const QJsonArray triesList = tries.toArray();
        for (qsizetype t = 0; t < triesList.size(); ++t) {
            auto answer = ReadTry(triesList[t], part + QStringLiteral(".tries[%1]").arg(t));
            if (!answer)
                return std::unexpected(answer.error());
            record.tries.push_back(std::move(*answer));
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

bool HasPracticeResultFormat(QByteArrayView bytes)
{
    if (bytes.size() > PracticeResultMaxBytes)
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray());
    return document.isObject()
        && document.object().value(QLatin1String("format")).toString() == QLatin1String(PracticeResultFormatName);
}

std::expected<PracticeResult, PracticeResultFailure> ReadPracticeResultFile(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return Fail(Tr::tr("The result \"%1\" cannot be opened. It is not a file.").arg(name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(Tr::tr("The result \"%1\" cannot be opened. %2.").arg(name, file.errorString()));
    const QByteArray bytes = file.read(PracticeResultMaxBytes + 1);
    auto result = ReadPracticeResult(bytes);
    if (!result)
        return Fail(Tr::tr("The result \"%1\" cannot be opened. %2").arg(name, result.error().message), result.error().part);
    return result;
}

std::expected<void, PracticeResultFailure> WritePracticeResultFile(const QString& path, const PracticeResult& result)
{
    const QString name = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return Fail(Tr::tr("The result could not be saved as \"%1\". It is a folder, not a file.").arg(name));
    const QByteArray bytes = WritePracticeResult(result);
    QSaveFile file(path);
    if (!(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Fail(Tr::tr("The result could not be saved as \"%1\": %2.").arg(name, reason));
    }
    return {};
}

std::expected<Regrade, PracticeFailure> RegradeResult(const PracticeResult& result)
{
    const auto exercise = GenerateExercise(result.code);
    if (!exercise)
        return std::unexpected(exercise.error());
    Regrade regrade;
    regrade.score = ScoreOf(*exercise, result.records);
    regrade.scoreEdited = regrade.score != result.writtenScore || result.records.size() > exercise->questions.size();
    return regrade;
}

PracticeFirm FirmOfLesson(const Lesson& lesson)
{
    PracticeFirm firm;
    for (const InputRow& row : Inputs)
        firm.texts[row.field] = lesson.texts[row.field].toStdString();
    firm.capacity = lesson.capacity;
    firm.linear = lesson.priceModel == Lesson::PriceModel::Linear;
    return firm;
}

std::expected<Exercise, PracticeFailure> ExerciseOfLesson(const Lesson& lesson, const LessonExercise& exercise)
{
    if (exercise.code)
        return GenerateExercise(*exercise.code);
    return MakeExercise(FirmOfLesson(lesson), exercise.questions);
}

} // namespace tallivo
