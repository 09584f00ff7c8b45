#pragma once

// The main window's fields as they stand when it opens, for the tests and the
// benchmarks: F 1 x 500; X 4 x 5; Y 2 x 10 with exponent 0.2; Z 11 x 6 with
// exponent 1.6; i = 600, j = 10; a constant price of 500; capacity 20.

#include "model/calculation_inputs.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tallivo::testing {

inline ParameterTexts StartingTexts()
{
    return StartingInputTexts<std::string>();
}

// The starting texts with some fields typed over.
inline ParameterTexts TextsWith(std::initializer_list<std::pair<Field, std::string>> typed)
{
    ParameterTexts texts = StartingTexts();
    for (const auto& [field, text] : typed)
        texts[field] = text;
    return texts;
}

inline CalculationInputs StartingInputs()
{
    return {.texts = StartingTexts(), .constantPrice = 500.0, .capacity = 20};
}

} // namespace tallivo::testing
