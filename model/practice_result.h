#pragma once

#include "model/lesson_file.h"
#include "model/practice_check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <expected>
#include <vector>

namespace tallivo {

// A student's result: the code, and the answers given per question, per
// try. The score written beside them is only what the student's program
// said; the teacher's program grades the answers again from the code.
struct PracticeResult {
    PracticeCode code;
    std::vector<QuestionRecord> records; // one per question, in order
    Score writtenScore;
    friend bool operator==(const PracticeResult&, const PracticeResult&) = default;
};

inline constexpr char PracticeResultFormatName[] = "tallivo-practice-result";
inline constexpr int PracticeResultVersion = 1;
inline constexpr qsizetype PracticeResultMaxBytes = 256 * 1024;

// The result of an exercise of a code, with its score as graded now.
PracticeResult ResultOf(const Exercise& exercise, std::vector<QuestionRecord> records);

// UTF-8 JSON: {"format", "version", "code", "generatorVersion", "score":
// {"firstTries", "secondTries", "questions"}, "questions": [{"solutionAsked",
// "tries": [{"typed": "12.5"} | {"marker": 12} | {"price": 41.2, "axisLow",
// "axisHigh", "step"} | {"option": 1}]}]}.
QByteArray WritePracticeResult(const PracticeResult& result);

// What is wrong with a result file, as a sentence that names the part (and
// the file, for the file functions).
struct PracticeResultFailure {
    QString message;
    QString part = {};
};
std::expected<PracticeResult, PracticeResultFailure> ReadPracticeResult(QByteArrayView bytes);

// Whether the bytes are a JSON object whose "format" names a practice
// result, whatever else is wrong with them: how Open tells a result from a
// lesson, by what the file holds rather than by its name.
bool HasPracticeResultFormat(QByteArrayView bytes);
std::expected<PracticeResult, PracticeResultFailure> ReadPracticeResultFile(const QString& path);
std::expected<void, PracticeResultFailure> WritePracticeResultFile(const QString& path, const PracticeResult& result);

// The answers graded again from the code alone: the score they earn, and
// whether the score written in the file differs from it (an edited score).
struct Regrade {
    Score score;
    bool scoreEdited = false;
};
std::expected<Regrade, PracticeFailure> RegradeResult(const PracticeResult& result);

// The firm of a lesson (its texts, capacity and price model), and its
// exercise: the code's, or its own questions about that firm.
PracticeFirm FirmOfLesson(const Lesson& lesson);
std::expected<Exercise, PracticeFailure> ExerciseOfLesson(const Lesson& lesson, const LessonExercise& exercise);

} // namespace tallivo
