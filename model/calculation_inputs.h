#pragma once

#include "model/cost_tables.h"
#include "model/inputs.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

namespace tallivo {

// A field's number, or the text that could not be read as one ('1E400').
struct UnreadableNumber {
    std::string text;
};
using FieldNumber = std::expected<double, UnreadableNumber>;
FieldNumber ReadFieldNumber(std::string_view text);

// Everything a calculation reads from the lesson: the fields' texts, the
// constant price as read from its field (`constprice`), the capacity and the
// flags.
struct CalculationInputs {
    ParameterTexts texts;
    FieldNumber constantPrice = 0.0;
    std::int16_t capacity = 20;
    bool profitMode = false;
    bool linear = false;
    bool showMR = false;
    // The taxes on the firm (their item in the Issues menu): read only while on.
    bool taxes = false;
};

// The record of one calculation. A field that this calculation does not use
// (the constant price under linear demand, i and j under a constant price,
// the taxes while they are off) is not read, so its text cannot stop the
// calculation.
std::expected<CostParameters, CostFailure> ReadCostParameters(const CalculationInputs& inputs);

// A product of a quantity and its price too large to compute: the larger of
// the two fields is the one to look at.
Field LargerOfProduct(const CalculationInputs& inputs, Field quantity);

// From what the window holds to the tables alone (Calculate, in
// model/calculation.h, makes the whole record of a calculation).
std::expected<CostTables, CostFailure> CalculateTables(const CalculationInputs& inputs);

} // namespace tallivo
