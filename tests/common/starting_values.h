#pragma once

// The main window's fields as they stand when it opens, for the tests and the
// benchmarks: F 1 x 500; X 4 x 5; Y 2 x 10 with exponent 0.2; Z 11 x 6 with
// exponent 1.6; i = 600, j = 10; a constant price of 500; capacity 20.

#include "model/cost_tables.h"

namespace tallivo::testing {

inline ParameterTexts StartingTexts()
{
    return {.fQuantity = "1", .fPrice = "500",
            .xQuantity = "4", .xPrice = "5",
            .yQuantity = "2", .yExponent = "0.2", .yPrice = "10",
            .zQuantity = "11", .zExponent = "1.6", .zPrice = "6",
            .intercept = "600", .slope = "10"};
}

inline CalculationInputs StartingInputs()
{
    return {.texts = StartingTexts(), .constantPrice = 500.0, .capacity = 20};
}

} // namespace tallivo::testing
