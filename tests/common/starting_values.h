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

// The costs of the firm a class tries the decision with: F 1 x 200, X 0,
// Y 100 x q^0.5 x 1, Z 1 x q^2 x 1; at capacity 30 its shutdown price is
// 40.7261 at q = 14 and its break-even price 52.3456 at q = 21. The fields in
// the panel's order, the quantity of F as it starts.
inline constexpr std::pair<Field, const char*> ClassFirmCosts[] = {
    {Field::FPrice, "200"}, {Field::XQuantity, "0"},  {Field::YQuantity, "100"}, {Field::YExponent, "0.5"},
    {Field::YPrice, "1"},   {Field::ZQuantity, "1"},  {Field::ZExponent, "2"},   {Field::ZPrice, "1"},
};

// The costs of that firm typed over the fields' texts.
inline void SetClassFirmCosts(ParameterTexts& texts)
{
    for (const auto& [field, text] : ClassFirmCosts)
        texts[field] = text;
}

// That firm with a constant price of 60 and the profit shown.
inline CalculationInputs ClassFirmInputs(int capacity)
{
    ParameterTexts texts = TextsWith({{Field::ConstantPrice, "60"}});
    SetClassFirmCosts(texts);
    return {.texts = texts,
            .constantPrice = 60.0,
            .capacity = static_cast<std::int16_t>(capacity),
            .profitMode = true};
}

} // namespace tallivo::testing
