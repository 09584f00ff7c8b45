#pragma once

// A lesson of the main window's starting fields, for the lesson tests.

#include "model/lesson_file.h"

namespace tallivo::testing {

inline Lesson StartingLesson()
{
    Lesson lesson;
    lesson.texts = StartingInputTexts<QString>();
    return lesson;
}

} // namespace tallivo::testing
