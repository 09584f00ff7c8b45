#pragma once

#include "model/inputs.h"
#include "model/number_stepping.h"
#include "model/practice_lesson.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstdint>
#include <expected>
#include <optional>

namespace tallivo {

// A chart's value axis as a teacher set it, from `low` at the bottom to
// `high` at the top.
struct ValueRange {
    double low = 0;
    double high = 1;
    friend bool operator==(const ValueRange&, const ValueRange&) = default;
};

// The largest value an axis set by hand may reach either way: far beyond any
// cost, and within what a double tells apart in a ten-thousandth's steps.
inline constexpr double ValueRangeLimit = 1e15;

// Whether a range can be an axis: finite, within the limit either way, and
// low below high by at least a ten-thousandth (the finest a value is
// written) and a billionth of the larger end, so that its ticks differ.
bool IsValueRange(const ValueRange& range);

// A lesson as a teacher keeps it: what the main window holds, with every
// field's text exactly as typed, so that it reopens as it was written. It is
// only data: nothing in it is followed as a path or run.
struct Lesson {
    enum class PriceModel { Constant, Linear };

    // Every field's text, by field; its name in the file comes from the table of inputs.
    using Texts = InputTexts<QString>;

    struct View {
        bool compare = false;
        bool costOfEachInput = false;
        bool averageVariableAndFixedCost = false;
        bool shortRunDecision = false;
        bool redrawWhileEditing = false;
        friend bool operator==(const View&, const View&) = default;
    };

    Texts texts;
    PriceModel priceModel = PriceModel::Constant;
    bool showMarginalRevenue = false;
    bool demandAndProfit = false; // the profit item of the Issues menu
    bool taxes = false;           // the taxes item of the Issues menu
    std::int16_t capacity = 20;   // 1 to 32,767
    View view;
    std::optional<int> markerQuantity; // 0 to the capacity
    QString note;                      // plain text: the question for the class
    // The value axes set by hand, of the total-cost, the middle and the
    // profit chart, top to bottom; none where a chart fits its own.
    std::array<std::optional<ValueRange>, 3> valueAxes;
    // The exercise the lesson carries, if any. It is written only when there
    // is one, so a lesson without it is the version 1 lesson it always was,
    // and an earlier Tallivo, which ignores names it does not know, opens it.
    std::optional<LessonExercise> exercise;

    friend bool operator==(const Lesson&, const Lesson&) = default;
};

inline constexpr char LessonFormatName[] = "tallivo-lesson";
// The latest version this Tallivo reads and writes. A lesson is written with
// the earliest version that keeps all it holds (LessonVersionOf), so that a
// lesson without taxes still opens in a Tallivo that knows only version 1.
inline constexpr int LessonVersion = 2;
// The taxes on the firm came with version 2: their item and their fields.
inline constexpr int TaxesLessonVersion = 2;
int LessonVersionOf(const Lesson& lesson);
inline constexpr qsizetype LessonMaxBytes = 1024 * 1024;
// A field holds at most this many characters, so a longer text could not
// reopen as written.
inline constexpr qsizetype LessonMaxFieldLength = NumberFieldLength;

// The bytes a text takes in a lesson file between its quotes: UTF-8, with the
// escapes JSON needs (two bytes for a quote, a backslash, \b, \f, \n, \r or
// \t; six for any other control character, a lone surrogate or U+FEFF).
qsizetype LessonTextBytes(QStringView text);

// The most bytes the note may take in a file: what LessonMaxBytes leaves when
// every field holds LessonMaxFieldLength characters of six bytes each and every
// other part is at its longest. So a lesson whose note keeps to it always fits,
// whatever its fields hold.
qsizetype LessonMaxNoteBytes();

enum class LessonFault {
    TooLarge,
    Empty,
    NotJson,
    NotALesson,
    LaterVersion,
    MissingPart,
    WrongKind,
    CapacityOutOfRange,
    MarkerOutOfRange,
    ValueAxisOutOfRange,
    BadExercise,
    NotAFile,
    CannotRead,
    CannotWrite,
};

// What is wrong, as a sentence for the teacher; the part at fault by its name
// in the file ("inputs.priceOfF") where one part is; the line and column (from
// 1, in characters) of a JSON syntax error.
struct LessonFailure {
    LessonFault fault;
    QString message = {};
    QString part = {};
    int line = 0;
    int column = 0;
};

// UTF-8 JSON, indented. A lesson that ReadLesson would refuse (a field longer
// than LessonMaxFieldLength, a text that is not valid UTF-16, a capacity or
// marker out of range, a note over LessonMaxNoteBytes) is refused with the same
// failure, so that what is written always reads back as it was.
std::expected<QByteArray, LessonFailure> WriteLesson(const Lesson& lesson);

// The whole text is checked before a lesson is given; a text of nothing but
// blank space is empty. Names this version does
// not know are ignored, so that a later version's additions do not stop it.
std::expected<Lesson, LessonFailure> ReadLesson(QByteArrayView bytes);

// The same for a file; anything but a regular file (a folder, a named pipe, a
// device, a socket), and a file larger than LessonMaxBytes, is refused before
// it is read. A symbolic link is followed. Every message names the file.
std::expected<Lesson, LessonFailure> ReadLessonFile(const QString& path);

// Written through a temporary file beside the target, so that a failure
// leaves any earlier file as it was and no partial file behind. A lesson that
// WriteLesson refuses, and a target that is a folder, are refused before
// anything is written. Every message names the file.
std::expected<void, LessonFailure> WriteLessonFile(const QString& path, const Lesson& lesson);

} // namespace tallivo
