#pragma once

#include "model/practice_code.h"
#include "model/practice_exercise.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <expected>
#include <optional>
#include <vector>

namespace tallivo {

// The exercise a lesson carries: a code, or questions chosen by the teacher
// about the lesson's own firm (its fields, capacity and price model).
struct LessonExercise {
    std::optional<PracticeCode> code;
    std::vector<QuestionPlan> questions;
    friend bool operator==(const LessonExercise&, const LessonExercise&) = default;
};

// A lesson's own list keeps to this many questions, each text to this many
// characters: an exercise stays a few kilobytes beside the note.
inline constexpr qsizetype LessonExerciseMaxQuestions = 40;
inline constexpr qsizetype LessonExerciseMaxTextLength = 24;

// The "exercise" part of a lesson file: {"code": "2ABCD7"}, or
// {"questions": [{"kind": "valueAt", "measure": "averageCost", "quantity": 10}, ...]}
// with "price", "changed" (a field's name in the lesson file) and
// "changedTo" where a kind uses them, and "tax" (as typed) for the kinds about
// a tax. A lesson without it has no exercise.
QJsonObject LessonExerciseJson(const LessonExercise& exercise);

// What is wrong with the part, as a sentence, and the part by its path
// ("exercise.questions[2].kind").
struct LessonExerciseFault {
    QString message;
    QString part;
};
std::expected<LessonExercise, LessonExerciseFault> ReadLessonExercise(const QJsonValue& value);

} // namespace tallivo
