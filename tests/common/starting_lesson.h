#pragma once

// A lesson of the main window's starting fields, for the lesson tests.

#include "model/lesson_file.h"

namespace tallivo::testing {

inline Lesson StartingLesson()
{
    Lesson lesson;
    lesson.texts = {.quantityOfF = "1", .priceOfF = "500", .quantityOfX = "4", .priceOfX = "5",
                    .quantityOfY = "2", .exponentOfY = "0.2", .priceOfY = "10",
                    .quantityOfZ = "11", .exponentOfZ = "1.6", .priceOfZ = "6",
                    .constantPrice = "500", .interceptI = "600", .slopeJ = "10"};
    return lesson;
}

} // namespace tallivo::testing
