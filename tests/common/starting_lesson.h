#pragma once

// A lesson of the main window's starting fields, for the lesson tests.

#include "model/lesson_file.h"
#include "starting_values.h"

namespace tallivo::testing {

inline Lesson StartingLesson()
{
    Lesson lesson;
    lesson.texts = StartingInputTexts<QString>();
    return lesson;
}

// The class's firm (ClassFirmCosts: F costs 200, Y is 100 q^0.5, Z is q^2)
// at a capacity, with a constant price of 60 and the demand P = 100 - 0.5q
// typed in, neither shown until the profit analysis is turned on.
inline Lesson ClassFirmLesson(int capacity)
{
    Lesson lesson = StartingLesson();
    for (const auto& [field, text] : ClassFirmCosts)
        lesson.texts[field] = QString::fromLatin1(text);
    lesson.texts[Field::ConstantPrice] = QStringLiteral("60");
    lesson.texts[Field::Intercept] = QStringLiteral("100");
    lesson.texts[Field::Slope] = QStringLiteral("0.5");
    lesson.capacity = std::int16_t(capacity);
    return lesson;
}

} // namespace tallivo::testing
