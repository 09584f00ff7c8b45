/*
 * Turns a Lesson into indented JSON bytes and back, moves those bytes to and from disk, and
 * reports trouble as a LessonFailure with a sentence for the teacher. Reading goes from
 * ReadLessonFile to ReadLesson, which checks size and syntax, and on to ReadParts, which checks
 * the parts in turn and stops at the first fault. Writing goes from WriteLessonFile to
 * WriteLesson, which builds an object with JsonOf, puts it through ReadParts as well, and has
 * BytesOf make the bytes. Both directions share the tables of names and skip the same fields by
 * version, so a change to one side needs its match on the other.
 */
#include "model/lesson_file.h"

#include "model/number_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tallivo {

namespace {

// Its context in the translations: lupdate reads the calls of Tr::tr.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LessonFile)
};

// Wraps the failure in std::unexpected, so a function can return it directly whatever value its
// std::expected holds. Line and column stay 0 here; ReadLesson fills them itself for a syntax
// error.
std::unexpected<LessonFailure> Fail(LessonFault fault, const QString& message, const QString& part = {})
{
    return std::unexpected(LessonFailure{.fault = fault, .message = message, .part = part});
}

// Ties a name in the "view" group to the member that holds its value, so that ReadParts and JsonOf
// walk one table. A new option needs a row here to be saved at all, and because reading requires
// each of these flags, a lesson written before the row existed would then be refused.
struct ViewPart {
    const char* name;
    bool Lesson::View::*option;
};
const ViewPart ViewParts[] = {
    {"compare", &Lesson::View::compare},
    {"costOfEachInput", &Lesson::View::costOfEachInput},
    {"averageVariableAndFixedCost", &Lesson::View::averageVariableAndFixedCost},
    {"shortRunDecision", &Lesson::View::shortRunDecision},
    {"redrawWhileEditing", &Lesson::View::redrawWhileEditing},
};

// The value axes in the file, by the charts' places in Lesson::valueAxes.
const char* const ValueAxisParts[] = {"totalCost", "unitCost", "profit"};

// The words for the price model, used for both writing and recognising it.
const QString Constant = QStringLiteral("constant");
const QString Linear = QStringLiteral("linear");

bool IsWholeNumber(const QJsonValue& value)
{
    const double number = value.toDouble();
    return value.isDouble() && std::isfinite(number) && std::trunc(number) == number;
}

// Reads the parts of one JSON object, naming each part by its path from the top.
class PartReader {
public:
    PartReader(const QJsonObject& object, QString path)
        : m_object(object)
        , m_path(std::move(path))
    {
    }

    // With the path "view" and the name "compare" this gives "view.compare"; at the top the path
    // is empty and the bare name comes back, without a leading dot.
    QString partName(const char* name) const
    {
        const QString own = QString::fromLatin1(name);
        return m_path.isEmpty() ? own : m_path + QLatin1Char('.') + own;
    }

    // Only an absent name is missing. A part given as null is returned like any other value, and
    // the typed readers below then refuse it as the wrong kind.
    std::expected<QJsonValue, LessonFailure> part(const char* name) const
    {
        const QJsonValue value = m_object.value(QLatin1String(name));
        if (value.isUndefined())
            return Fail(LessonFault::MissingPart, Tr::tr("The part \"%1\" is missing.").arg(partName(name)), partName(name));
        return value;
    }

    // `expected` finishes the sentence "should be ...", so callers pass a translated phrase
    // without a full stop.
    std::unexpected<LessonFailure> wrongKind(const char* name, const QString& expected) const
    {
        return Fail(LessonFault::WrongKind, Tr::tr("The part \"%1\" should be %2.").arg(partName(name), expected),
                    partName(name));
    }

    // A negative maxLength sets no limit, as for the note, which WriteLesson measures in bytes
    // instead. The length counts UTF-16 units, so a character written as a surrogate pair counts
    // as two.
    std::expected<QString, LessonFailure> text(const char* name, qsizetype maxLength = -1) const
    {
        auto value = part(name);
        if (!value)
            return std::unexpected(value.error());
        // A lone surrogate is no text: it would not be written back as it was read.
        if (!value->isString() || !QStringView(value->toString()).isValidUtf16())
            return wrongKind(name, Tr::tr("a text"));
        const QString text = value->toString();
        if (maxLength >= 0 && text.size() > maxLength)
            return wrongKind(name, Tr::tr("a text of at most %n characters", nullptr, int(maxLength)));
        return text;
    }

    std::expected<bool, LessonFailure> flag(const char* name) const
    {
        auto value = part(name);
        if (!value)
            return std::unexpected(value.error());
        if (!value->isBool())
            return wrongKind(name, Tr::tr("true or false"));
        return value->toBool();
    }

    // The result stays a double so that the caller can check its range before converting: 1e300 is
    // whole, but casting it to an integer type would be undefined.
    std::expected<double, LessonFailure> wholeNumber(const char* name) const
    {
        auto value = part(name);
        if (!value)
            return std::unexpected(value.error());
        if (!IsWholeNumber(*value))
            return wrongKind(name, Tr::tr("a whole number"));
        return value->toDouble();
    }

    std::expected<QJsonObject, LessonFailure> group(const char* name) const
    {
        auto value = part(name);
        if (!value)
            return std::unexpected(value.error());
        if (!value->isObject())
            return wrongKind(name, Tr::tr("a group of named parts"));
        return value->toObject();
    }

private:
    // Held by value, because a reader may be built from a temporary, as the one for the value axes
    // is. QJsonObject shares its data, so the copy is cheap.
    QJsonObject m_object;
    QString m_path;
};

// Line and column, from 1, of a byte offset into UTF-8 text; the column counts characters.
std::pair<int, int> LineAndColumn(QByteArrayView bytes, qsizetype offset)
{
    // Keeps the loop inside the bytes whatever offset the parser reports.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    int line = 1;
    int column = 1;
    for (qsizetype i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a character that was already counted, so the two
            // bytes of "é" move the column by one.
            ++column;
        }
    }
    return {line, column};
}

// Fills a lesson from the object, or gives the first fault met, so a file with several faults
// shows them one at a time. The version is read early because it decides which later parts are
// required. WriteLesson calls this too, so a stricter rule here also stops such lessons from being
// saved.
std::expected<Lesson, LessonFailure> ReadParts(const QJsonObject& top)
{
    const PartReader reader(top, QString());
    // Looked up without the reader, so that JSON of some other kind is reported as no lesson
    // rather than as a lesson with a missing part.
    const QJsonValue format = top.value(QLatin1String("format"));
    if (!format.isString() || format.toString() != QLatin1String(LessonFormatName))
        return Fail(LessonFault::NotALesson, Tr::tr("The file is not a Tallivo lesson."));
    const auto version = reader.wholeNumber("version");
    if (!version)
        return std::unexpected(version.error());
    if (*version < 1)
        return reader.wrongKind("version", Tr::tr("a whole number from 1 up"));
    // Tested before the remaining parts, so that a newer lesson is reported as newer and not by
    // some part that it holds in another form.
    if (*version > LessonVersion)
        return Fail(LessonFault::LaterVersion,
                    Tr::tr("The lesson was written by a later version of Tallivo (lesson version %1); this version "
                       "reads lessons up to version %2.")
                        .arg(GroupedShortest(*version))
                        .arg(LessonVersion));

    Lesson lesson;
    const auto inputs = reader.group("inputs");
    if (!inputs)
        return std::unexpected(inputs.error());
    const PartReader inputReader(*inputs, QStringLiteral("inputs"));
    // A field that came after the lesson's version keeps its starting text.
    lesson.texts = StartingInputTexts<QString>();
    // Follows the table of inputs, not the names in the file: an unknown name in the group is
    // passed over, while a known one that is absent is a fault.
    for (const InputRow& input : Inputs) {
        // Skipped even if the file does hold such a name, so a field counts only from the version
        // that introduced it.
        if (input.firstLessonVersion > *version)
            continue;
        auto text = inputReader.text(input.lessonName, LessonMaxFieldLength);
        if (!text)
            return std::unexpected(text.error());
        lesson.texts[input.field] = std::move(*text);
    }

    const auto priceModel = reader.part("priceModel");
    if (!priceModel)
        return std::unexpected(priceModel.error());
    // toString gives an empty text for anything but a string, so a number or null falls through to
    // the failure below.
    if (priceModel->toString() == Constant)
        lesson.priceModel = Lesson::PriceModel::Constant;
    else if (priceModel->toString() == Linear)
        lesson.priceModel = Lesson::PriceModel::Linear;
    else
        return reader.wrongKind("priceModel", Tr::tr("\"constant\" or \"linear\""));

    const auto showMarginalRevenue = reader.flag("showMarginalRevenue");
    if (!showMarginalRevenue)
        return std::unexpected(showMarginalRevenue.error());
    lesson.showMarginalRevenue = *showMarginalRevenue;
    const auto demandAndProfit = reader.flag("demandAndProfit");
    if (!demandAndProfit)
        return std::unexpected(demandAndProfit.error());
    lesson.demandAndProfit = *demandAndProfit;
    // For an earlier version the flag is not asked for, and taxes keeps its default of false.
    if (*version >= TaxesLessonVersion) {
        const auto taxes = reader.flag("taxes");
        if (!taxes)
            return std::unexpected(taxes.error());
        lesson.taxes = *taxes;
    }

    const auto capacity = reader.wholeNumber("capacity");
    if (!capacity)
        return std::unexpected(capacity.error());
    // Compared while still a double, so 40000 is refused here instead of reaching the cast to 16
    // bits, which could not hold it.
    if (*capacity < 1 || *capacity > 32767)
        return Fail(LessonFault::CapacityOutOfRange,
                    Tr::tr("The capacity %1 is outside the range from 1 to %2.")
                        .arg(GroupedShortest(*capacity), GroupedInteger(std::numeric_limits<std::int16_t>::max())),
                    QStringLiteral("capacity"));
    // Must be set before the marker is read, since it is the marker's upper bound.
    lesson.capacity = static_cast<std::int16_t>(*capacity);

    const auto view = reader.group("view");
    if (!view)
        return std::unexpected(view.error());
    const PartReader viewReader(*view, QStringLiteral("view"));
    for (const ViewPart& part : ViewParts) {
        const auto option = viewReader.flag(part.name);
        if (!option)
            return std::unexpected(option.error());
        lesson.view.*part.option = *option;
    }

    // The marker is the one part a lesson may leave out, or give as null.
    const QJsonValue marker = top.value(QLatin1String("markerQuantity"));
    if (!marker.isUndefined() && !marker.isNull()) {
        if (!IsWholeNumber(marker))
            return reader.wrongKind("markerQuantity", Tr::tr("a whole number or null"));
        // Both ends belong to the range: with a capacity of 20, markers 0 and 20 are kept and 21
        // is refused.
        if (marker.toDouble() < 0 || marker.toDouble() > lesson.capacity)
            return Fail(LessonFault::MarkerOutOfRange,
                        Tr::tr("The marker quantity %1 is outside the range from 0 to the capacity %2.")
                            .arg(GroupedShortest(marker.toDouble()), GroupedInteger(lesson.capacity)),
                        QStringLiteral("markerQuantity"));
        lesson.markerQuantity = static_cast<int>(marker.toDouble());
    }

    auto note = reader.text("note");
    if (!note)
        return std::unexpected(note.error());
    lesson.note = std::move(*note);

    // An earlier lesson has no value axes: its charts fit theirs, as does a
    // chart whose axis is left out or null.
    const QJsonValue exercise = top.value(QLatin1String("exercise"));
    if (!exercise.isUndefined() && !exercise.isNull()) {
        // The exercise has its own reader; its message and part are passed on, under the one fault
        // BadExercise.
        auto read = ReadLessonExercise(exercise);
        if (!read)
            return Fail(LessonFault::BadExercise, read.error().message, read.error().part);
        lesson.exercise = std::move(*read);
    }

    // Has to stay the last part read: a lesson without axes is returned just below, so anything
    // read further down would be skipped for it.
    const QJsonValue axes = top.value(QLatin1String("valueAxes"));
    if (axes.isUndefined() || axes.isNull())
        return lesson;
    if (!axes.isObject())
        return reader.wrongKind("valueAxes", Tr::tr("a group of named parts"));
    const PartReader axisReader(axes.toObject(), QStringLiteral("valueAxes"));
    // The index links a name in ValueAxisParts with a place in lesson.valueAxes, so the two must
    // keep the same order and length.
    for (std::size_t chart = 0; chart < lesson.valueAxes.size(); ++chart) {
        const char* name = ValueAxisParts[chart];
        const QJsonValue axis = axes.toObject().value(QLatin1String(name));
        if (axis.isUndefined() || axis.isNull())
            continue;
        // For a value that is no object this is an empty one, whose ends are undefined, so the
        // lookups can come before the test of kind.
        const QJsonObject ends = axis.toObject();
        const QJsonValue low = ends.value(QLatin1String("low"));
        const QJsonValue high = ends.value(QLatin1String("high"));
        if (!axis.isObject() || !low.isDouble() || !high.isDouble())
            return axisReader.wrongKind(name, Tr::tr("null or a group of the numbers \"low\" and \"high\""));
        const ValueRange range{low.toDouble(), high.toDouble()};
        if (!IsValueRange(range))
            return Fail(LessonFault::ValueAxisOutOfRange,
                        Tr::tr("The value axis from %1 to %2 cannot be shown: its low end must lie below its high "
                           "end, and neither may be beyond a thousand million million.")
                            .arg(QString::number(range.low, 'g', QLocale::FloatingPointShortest),
                                 QString::number(range.high, 'g', QLocale::FloatingPointShortest)),
                        axisReader.partName(name));
        lesson.valueAxes[chart] = range;
    }
    return lesson;
}

} // namespace

// Starts from what the taxes flag needs and rises with any field whose text differs from its
// starting text, even by one space and even with taxes off. A newer field still at its starting
// text raises nothing: it is left out of the file, and ReadParts gives it that text again.
int LessonVersionOf(const Lesson& lesson)
{
    int version = lesson.taxes ? TaxesLessonVersion : 1;
    for (const InputRow& input : Inputs)
        if (lesson.texts[input.field] != QLatin1String(input.startingText))
            version = std::max(version, input.firstLessonVersion);
    return version;
}

namespace {

// For messages only: the path used to open the file stays as it was given.
QString FileName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Settles the version first, since that decides which fields and whether the taxes flag go in. It
// checks nothing: a lesson that breaks the rules still gives an object, which WriteLesson then has
// ReadParts judge.
QJsonObject JsonOf(const Lesson& lesson)
{
    const int version = LessonVersionOf(lesson);
    QJsonObject inputs;
    // The counterpart of the skip in ReadParts: a field newer than the version is neither written
    // here nor asked for there.
    for (const InputRow& input : Inputs)
        if (input.firstLessonVersion <= version)
            inputs.insert(QLatin1String(input.lessonName), lesson.texts[input.field]);
    QJsonObject view;
    for (const ViewPart& part : ViewParts)
        view.insert(QLatin1String(part.name), lesson.view.*part.option);
    QJsonObject axes;
    for (std::size_t chart = 0; chart < lesson.valueAxes.size(); ++chart) {
        const auto& axis = lesson.valueAxes[chart];
        // A chart without an axis of its own is written as null, so all the names appear in the
        // file.
        axes.insert(QLatin1String(ValueAxisParts[chart]),
                    axis ? QJsonValue(QJsonObject{{QStringLiteral("low"), axis->low}, {QStringLiteral("high"), axis->high}})
                         : QJsonValue());
    }
    QJsonObject top{
        {QStringLiteral("format"), QLatin1String(LessonFormatName)},
        {QStringLiteral("version"), version},
        {QStringLiteral("inputs"), inputs},
        {QStringLiteral("priceModel"), lesson.priceModel == Lesson::PriceModel::Linear ? Linear : Constant},
        {QStringLiteral("showMarginalRevenue"), lesson.showMarginalRevenue},
        {QStringLiteral("demandAndProfit"), lesson.demandAndProfit},
        {QStringLiteral("capacity"), int(lesson.capacity)},
        {QStringLiteral("view"), view},
        {QStringLiteral("markerQuantity"), lesson.markerQuantity ? QJsonValue(*lesson.markerQuantity) : QJsonValue()},
        {QStringLiteral("note"), lesson.note},
        {QStringLiteral("valueAxes"), axes},
    };
    // Goes by the version, not the flag: a lesson with taxes off but a changed newer field is
    // written as version 2, and from that version ReadParts requires the flag even when it is
    // false.
    if (version >= TaxesLessonVersion)
        top.insert(QStringLiteral("taxes"), lesson.taxes);
    if (lesson.exercise)
        top.insert(QStringLiteral("exercise"), LessonExerciseJson(*lesson.exercise));
    return top;
}

QByteArray BytesOf(const QJsonObject& top)
{
    // The replacement below has to follow toJson: an escape put into a text beforehand would have
    // its own backslash escaped.
    QByteArray bytes = QJsonDocument(top).toJson(QJsonDocument::Indented);
    // Qt's reader drops a U+FEFF just after an opening quote, taking it for a
    // byte order mark; as an escape it is read back. Its UTF-8 bytes stand for
    // nothing else, and only texts can hold it.
    bytes.replace("\xEF\xBB\xBF", "\\ufeff");
    return bytes;
}

} // namespace

// A reversed range has a negative span, so the two span tests also put low below high. Up to a
// larger end of 100,000 the fixed 1e-4 is the stricter one, beyond it the billionth: 1,000,000 to
// 1,000,000.0005 spans 0.0005 but needs 0.001, and is refused.
bool IsValueRange(const ValueRange& range)
{
    const double larger = std::max(std::fabs(range.low), std::fabs(range.high));
    const double span = range.high - range.low;
    return std::isfinite(range.low) && std::isfinite(range.high) && larger <= ValueRangeLimit && span >= 1e-4
        && span >= larger * 1e-9;
}

// Must agree with what BytesOf writes, because the note's size from here is held against a room
// measured from BytesOf. The text a"é takes 1 + 2 + 2 = 5 bytes.
qsizetype LessonTextBytes(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // A proper pair is one character of four bytes, and both halves are taken together. The
        // bound is tested before the next unit is read, so a high surrogate at the very end counts
        // as a lone one.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else if (c == u'"' || c == u'\\' || c == u'\b' || c == u'\f' || c == u'\n' || c == u'\r' || c == u'\t') {
            bytes += 2;
        } else if (c < 0x20 || c == 0xFEFF || QChar::isSurrogate(c)) {
            bytes += 6; // \u0001, \ufeff, and a lone surrogate as \ud800
        } else {
            bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        }
    }
    return bytes;
}

// Worked out once, on the first call, from a lesson really put through JsonOf and BytesOf, so
// names, indentation and punctuation are counted as written. A part added to JsonOf is counted
// too, but its longest value has to be set here. The note is empty, so its quotes are already
// counted.
qsizetype LessonMaxNoteBytes()
{
    static const qsizetype room = [] {
        // Every part at its longest: "false" is longer than "true", "constant"
        // than "linear", and five digits than null; every field, whichever
        // there are, full of six-byte characters.
        Lesson longest;
        longest.capacity = 32767;
        // Its fields are empty, not at their starting texts, so it is
        // written with every field, as the latest version writes it.
        longest.markerQuantity = 32767;
        // The longest an axis is written: ends of seventeen digits with a
        // sign, one with a three-digit exponent and one with four zeros.
        longest.valueAxes.fill(ValueRange{-0.00012345678901234567, -1.2345678901234567e-100});
        QJsonObject top = JsonOf(longest);
        QJsonObject inputs = top.value(QLatin1String("inputs")).toObject();
        for (auto input = inputs.begin(); input != inputs.end(); ++input)
            *input = QString(LessonMaxFieldLength, QChar(0x1F));
        top.insert(QLatin1String("inputs"), inputs);
        return LessonMaxBytes - BytesOf(top).size();
    }();
    return room;
}

std::expected<QByteArray, LessonFailure> WriteLesson(const Lesson& lesson)
{
    // Built once for both the check and the bytes, so what was checked is what gets written.
    const QJsonObject top = JsonOf(lesson);
    // The reader's own checks, on what is about to be written.
    if (const auto checked = ReadParts(top); !checked)
        return std::unexpected(checked.error());
    // A note within its room keeps every lesson within 1 MiB, whatever its
    // fields hold. The reader does not ask it: a lesson written before the
    // room was kept still opens.
    if (const qsizetype bytes = LessonTextBytes(lesson.note); bytes > LessonMaxNoteBytes())
        return Fail(LessonFault::TooLarge,
                    Tr::tr("The note takes %n bytes in the file, more than the %1 a note may take so that a lesson "
                       "always fits in 1 MiB.", nullptr, int(bytes))
                        .arg(LessonMaxNoteBytes()),
                    QStringLiteral("note"));
    // The note has passed its own limit by now, so an excess found here is put down to the
    // exercise.
    QByteArray bytes = BytesOf(top);
    // The note's room is that of a lesson without an exercise, as it always
    // was; an exercise takes its bytes from what the note leaves.
    if (bytes.size() > LessonMaxBytes)
        return Fail(LessonFault::TooLarge,
                    Tr::tr("The lesson with its exercise takes %n bytes, more than the 1 MiB a lesson may hold; a shorter "
                       "note leaves room for it.", nullptr, int(bytes.size())),
                    QStringLiteral("exercise"));
    return bytes;
}

// The order of the checks decides the message: size before any parsing, then emptiness, then
// syntax, then the kind at the top. A JSON array is good JSON, yet it is refused as no lesson.
std::expected<Lesson, LessonFailure> ReadLesson(QByteArrayView bytes)
{
    if (bytes.size() > LessonMaxBytes)
        return Fail(LessonFault::TooLarge, Tr::tr("The file is larger than 1 MiB, the most a lesson may hold."));
    // JSON's own reader would call an empty file an "illegal value".
    if (bytes.isEmpty())
        return Fail(LessonFault::Empty, Tr::tr("The file is empty."));
    if (bytes.trimmed().isEmpty())
        return Fail(LessonFault::Empty, Tr::tr("The file is empty: it holds nothing but blank space."));
    QJsonParseError error;
    // fromJson needs a QByteArray, so the view is copied; the size check above keeps that copy to
    // 1 MiB.
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = LineAndColumn(bytes, error.offset);
        // The offset is where the reading stopped, just after what could not be read.
        return std::unexpected(LessonFailure{.fault = LessonFault::NotJson,
                                             .message = Tr::tr("The file is not JSON text: %1 at line %2, column %3.")
                                                            .arg(error.errorString())
                                                            .arg(line)
                                                            .arg(column),
                                             .line = line,
                                             .column = column});
    }
    if (!document.isObject())
        return Fail(LessonFault::NotALesson, Tr::tr("The file is not a Tallivo lesson."));
    return ReadParts(document.object());
}

std::expected<Lesson, LessonFailure> ReadLessonFile(const QString& path)
{
    // The failures below leave through this, which puts the file's name before the sentence and
    // keeps the fault, part, line and column.
    const auto failure = [&path](LessonFailure failure) {
        failure.message = Tr::tr("The lesson \"%1\" cannot be opened. %2").arg(FileName(path), failure.message);
        return std::unexpected(failure);
    };
    // Opening a named pipe waits for a writer, and a device may never end:
    // only a regular file is opened.
    const QFileInfo info(path);
    // A path that does not exist passes this test on purpose: open then fails and supplies the
    // system's reason.
    if (info.exists() && !info.isFile())
        return failure({.fault = LessonFault::NotAFile,
                        .message = info.isDir() ? Tr::tr("It is a folder, not a file.")
                                                : Tr::tr("It is not a file but a device, a named pipe or a socket.")});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure({.fault = LessonFault::CannotRead, .message = Tr::tr("%1.").arg(file.errorString())});
    if (file.size() > LessonMaxBytes)
        return failure({.fault = LessonFault::TooLarge, .message = Tr::tr("The file is larger than 1 MiB, the most a lesson may hold.")});
    // One byte more than a lesson may hold tells a file that grew since its size was taken.
    const QByteArray bytes = file.read(LessonMaxBytes + 1);
    // A read that broke off gives only the bytes so far; without this test they would be parsed
    // and blamed on the JSON.
    if (file.error() != QFileDevice::NoError)
        return failure({.fault = LessonFault::CannotRead, .message = Tr::tr("%1.").arg(file.errorString())});
    // ReadLesson tests the size again, and that is what turns the one extra byte into a TooLarge
    // failure.
    auto lesson = ReadLesson(bytes);
    if (!lesson)
        return failure(lesson.error());
    return lesson;
}

std::expected<void, LessonFailure> WriteLessonFile(const QString& path, const Lesson& lesson)
{
    const auto bytes = WriteLesson(lesson);
    if (!bytes) {
        // A copy, so that the fault and the part survive while the message gains the file's name.
        LessonFailure failure = bytes.error();
        failure.message = Tr::tr("The lesson could not be saved as \"%1\". %2").arg(FileName(path), failure.message);
        return std::unexpected(failure);
    }
    if (QFileInfo(path).isDir())
        return std::unexpected(LessonFailure{
            .fault = LessonFault::CannotWrite,
            .message = Tr::tr("The lesson could not be saved as \"%1\". It is a folder, not a file.").arg(FileName(path))});
    QSaveFile file(path);
    // The chain stops at the first step that fails, so commit, which puts the temporary file in
    // the target's place, is reached only once all the bytes were taken. A short write counts as a
    // failure.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
    if (!written) {
        // Taken before cancelWriting, so that the clean-up cannot alter the reason shown.
        const QString reason = file.errorString();
        file.cancelWriting();
        return std::unexpected(LessonFailure{
            .fault = LessonFault::CannotWrite, .message = Tr::tr("The lesson could not be saved as \"%1\": %2.").arg(FileName(path), reason)});
    }
    return {};
}

} // namespace tallivo
