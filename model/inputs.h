#pragma once

#include "model/number_stepping.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace tallivo {

// The panel's numeric fields, by what they hold, in the order of the table below.
enum class Field {
    FQuantity, FPrice,
    XQuantity, XPrice,
    YQuantity, YExponent, YPrice,
    ZQuantity, ZExponent, ZPrice,
    ConstantPrice, Intercept, Slope,
    LumpSumTax, PerUnitTax,
};
inline constexpr std::size_t FieldCount = std::size_t(Field::PerUnitTax) + 1;

// When a calculation reads a field: always, only under the price model that
// uses it, or only while the taxes are on, so that a field not in use cannot
// stop it.
enum class FieldUse { Always, ConstantPrice, LinearDemand, Taxes };

// One input of the firm or of its selling price: everything the program
// knows of a field besides its place in the formulas.
struct InputRow {
    Field field;
    // Its name in a lesson file; never translated.
    const char* lessonName;
    // The object name of its field in the main window.
    const char* objectName;
    // What a screen reader calls it: its row and its column (context "Inputs").
    const char* spokenName;
    // What a message calls it (context "CostFailure").
    const char* messageName;
    // Whether a step down stops at 0.
    StepStop stop;
    const char* startingText;
    int designWidthTwips;
    // The longest value a lesson usually gives it: its field is wide enough
    // to show it whole, at any font size.
    const char* longestUsualText;
    FieldUse use;
    // For a quantity, the price it is multiplied by: a product too large to
    // compute names the larger of the two.
    std::optional<Field> price;
    // The first lesson version that keeps it: an earlier lesson opens with
    // its starting text, and a lesson that needs it says this version.
    int firstLessonVersion = 1;
};

inline constexpr std::array<InputRow, FieldCount> Inputs{{
    {Field::FQuantity, "quantityOfF", "Text1_0", QT_TRANSLATE_NOOP("Inputs", "Fixed amount, quantity"),
     QT_TRANSLATE_NOOP("CostFailure", "the quantity of F"), StepStop::AtZero, "1", 675, "999.9999", FieldUse::Always, Field::FPrice},
    {Field::FPrice, "priceOfF", "Text1_1", QT_TRANSLATE_NOOP("Inputs", "Fixed amount, price"),
     QT_TRANSLATE_NOOP("CostFailure", "the price of F"), StepStop::AtZero, "500", 675, "999.9999", FieldUse::Always, {}},
    {Field::XQuantity, "quantityOfX", "Text2_0", QT_TRANSLATE_NOOP("Inputs", "Proportional amount, quantity"),
     QT_TRANSLATE_NOOP("CostFailure", "the quantity of X"), StepStop::AtZero, "4", 675, "999.9999", FieldUse::Always, Field::XPrice},
    {Field::XPrice, "priceOfX", "Text2_1", QT_TRANSLATE_NOOP("Inputs", "Proportional amount, price"),
     QT_TRANSLATE_NOOP("CostFailure", "the price of X"), StepStop::AtZero, "5", 675, "999.9999", FieldUse::Always, {}},
    {Field::YQuantity, "quantityOfY", "Text2_2", QT_TRANSLATE_NOOP("Inputs", "Less than proportional amount, quantity"),
     QT_TRANSLATE_NOOP("CostFailure", "the quantity of Y"), StepStop::AtZero, "2", 675, "999.9999", FieldUse::Always, Field::YPrice},
    {Field::YExponent, "exponentOfY", "Text3", QT_TRANSLATE_NOOP("Inputs", "Less than proportional amount, exponent"),
     QT_TRANSLATE_NOOP("CostFailure", "the exponent of Y"), StepStop::None, "0.2", 555, "0.9999", FieldUse::Always, {}},
    {Field::YPrice, "priceOfY", "Text2_3", QT_TRANSLATE_NOOP("Inputs", "Less than proportional amount, price"),
     QT_TRANSLATE_NOOP("CostFailure", "the price of Y"), StepStop::AtZero, "10", 675, "999.9999", FieldUse::Always, {}},
    {Field::ZQuantity, "quantityOfZ", "Text2_4", QT_TRANSLATE_NOOP("Inputs", "More than proportional amount, quantity"),
     QT_TRANSLATE_NOOP("CostFailure", "the quantity of Z"), StepStop::AtZero, "11", 675, "999.9999", FieldUse::Always, Field::ZPrice},
    {Field::ZExponent, "exponentOfZ", "Text4", QT_TRANSLATE_NOOP("Inputs", "More than proportional amount, exponent"),
     QT_TRANSLATE_NOOP("CostFailure", "the exponent of Z"), StepStop::None, "1.6", 555, "1.9999", FieldUse::Always, {}},
    {Field::ZPrice, "priceOfZ", "Text2_5", QT_TRANSLATE_NOOP("Inputs", "More than proportional amount, price"),
     QT_TRANSLATE_NOOP("CostFailure", "the price of Z"), StepStop::AtZero, "6", 675, "999.9999", FieldUse::Always, {}},
    {Field::ConstantPrice, "constantPrice", "Text5", QT_TRANSLATE_NOOP("Inputs", "Selling price, constant"),
     QT_TRANSLATE_NOOP("CostFailure", "the constant price"), StepStop::AtZero, "500", 615, "999.9999", FieldUse::ConstantPrice, {}},
    {Field::Intercept, "interceptI", "Text6", QT_TRANSLATE_NOOP("Inputs", "Selling price, linear, intercept i"),
     QT_TRANSLATE_NOOP("CostFailure", "i"), StepStop::None, "600", 615, "999.9999", FieldUse::LinearDemand, {}},
    {Field::Slope, "slopeJ", "Text7", QT_TRANSLATE_NOOP("Inputs", "Selling price, linear, slope j"),
     QT_TRANSLATE_NOOP("CostFailure", "j"), StepStop::None, "10", 615, "99.9999", FieldUse::LinearDemand, {}},
    {Field::LumpSumTax, "lumpSumTax", "Text8", QT_TRANSLATE_NOOP("Inputs", "Taxes, lump-sum tax"),
     QT_TRANSLATE_NOOP("CostFailure", "the lump-sum tax"), StepStop::AtZero, "0", 675, "999.9999", FieldUse::Taxes, {}, 2},
    // Negative for a subsidy.
    {Field::PerUnitTax, "perUnitTax", "Text9", QT_TRANSLATE_NOOP("Inputs", "Taxes, per-unit tax"),
     QT_TRANSLATE_NOOP("CostFailure", "the per-unit tax"), StepStop::None, "0", 675, "999.9999", FieldUse::Taxes, {}, 2},
}};

constexpr bool InputsInFieldOrder()
{
    for (std::size_t i = 0; i < Inputs.size(); ++i)
        if (static_cast<std::size_t>(Inputs[i].field) != i)
            return false;
    return true;
}
static_assert(InputsInFieldOrder(), "one row per field, in the order of Field");

constexpr const InputRow& InputOf(Field field)
{
    return Inputs[static_cast<std::size_t>(field)];
}

// One text per field, by field: what the panel holds, what a calculation
// reads and what a lesson keeps share this shape.
template <typename Text>
struct InputTexts {
    std::array<Text, FieldCount> of{};

    Text& operator[](Field field) { return of[static_cast<std::size_t>(field)]; }
    const Text& operator[](Field field) const { return of[static_cast<std::size_t>(field)]; }
    friend bool operator==(const InputTexts&, const InputTexts&) = default;
};

// The starting text of every field, as the window opens.
template <typename Text>
InputTexts<Text> StartingInputTexts()
{
    InputTexts<Text> texts;
    for (const InputRow& row : Inputs) {
        if constexpr (requires { Text::fromLatin1(row.startingText); })
            texts[row.field] = Text::fromLatin1(row.startingText);
        else
            texts[row.field] = Text(row.startingText);
    }
    return texts;
}

// The texts of the fields, as typed.
using ParameterTexts = InputTexts<std::string>;

} // namespace tallivo
