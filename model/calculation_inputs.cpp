/*
 * Turns the typed texts and flags of a calculation into the numeric record that the cost model
 * computes with. ReadFields reads the fields the flags put to use and stops at the first one it
 * cannot read; ParametersFrom then forms the products and the four-decimal values. LargerOfProduct
 * reads the fields again after a failure, to choose which field of a product to point at. No state
 * is kept between calls.
 */
#include "model/calculation_inputs.h"

#include "model/cost_failure_text.h"
#include "model/number_reading.h"

#include <cmath>

namespace tallivo {

using namespace cost_failure_text;

FieldNumber ReadFieldNumber(std::string_view text)
{
    const auto value = ReadLeadingNumber(text);
    if (!value)
        return std::unexpected(UnreadableNumber{std::string(text)});
    return *value;
}

namespace {

// Quotes what was typed, but not a whole page of digits, and never half a character.
QString Quoted(const std::string& text)
{
    constexpr std::size_t longest = 24;
    if (text.size() <= longest)
        return QString::fromStdString(text);
    std::size_t cut = longest;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to that
    // character's first byte: with a two-byte character at bytes 23 and 24, the cut becomes 23.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return QString::fromStdString(text.substr(0, cut)) + QStringLiteral("...");
}

std::unexpected<CostFailure> Unreadable(const UnreadableNumber& number, Field field)
{
    // Both arguments go in by one call: in chained calls a typed '%2' would itself be replaced by
    // the field's name.
    return std::unexpected(CostFailure{
        Tr(QT_TRANSLATE_NOOP("CostFailure", "The number '%1' typed for %2 is too large to compute"))
            .arg(Quoted(number.text), Tr(InputOf(field).messageName)),
        field});
}

// The numbers read from the fields, by field.
struct FieldValues {
    // A field that is not read stays 0, so ParametersFrom can convert it like the others.
    double of[FieldCount] = {};
    double operator[](Field field) const { return of[static_cast<std::size_t>(field)]; }
};

std::expected<FieldValues, CostFailure> ReadFields(const CalculationInputs& inputs)
{
    const bool constantPrice = inputs.profitMode && !inputs.linear;
    // Marginal revenue needs the demand curve even without the profit analysis. Build tests the
    // same two conditions, so they must change together, or it would compute with a field left at
    // 0.
    const bool linearDemand = inputs.linear && (inputs.profitMode || inputs.showMR);
    FieldValues values;
    for (const InputRow& row : Inputs) {
        const bool used = row.use == FieldUse::Always || (row.use == FieldUse::ConstantPrice && constantPrice)
            || (row.use == FieldUse::LinearDemand && linearDemand) || (row.use == FieldUse::Taxes && inputs.taxes);
        if (!used)
            continue;
        // The constant price is the shared value read from its field.
        const FieldNumber number =
            row.field == Field::ConstantPrice ? inputs.constantPrice : ReadFieldNumber(inputs.texts[row.field]);
        if (!number)
            return Unreadable(number.error(), row.field);
        values.of[static_cast<std::size_t>(row.field)] = *number;
    }
    return values;
}

std::expected<CostParameters, CostFailure> ParametersFrom(const FieldValues& v, const CalculationInputs& inputs)
{
    const auto ze = Fixed4::fromDouble(v[Field::ZExponent]);
    if (!ze)
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The exponent of Z is too large to compute"), Field::ZExponent);
    const auto j = Fixed4::fromDouble(v[Field::Slope]);
    if (!j)
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The slope j is too large to compute"), Field::Slope);
    const auto lumpSum = Fixed4::fromDouble(v[Field::LumpSumTax]);
    if (!lumpSum)
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The lump-sum tax is too large to compute"), Field::LumpSumTax);
    const auto perUnit = Fixed4::fromDouble(v[Field::PerUnitTax]);
    if (!perUnit)
        return Fail(QT_TRANSLATE_NOOP("CostFailure", "The per-unit tax is too large to compute"), Field::PerUnitTax);
    CostParameters parameters;
    // A product may overflow to infinity, as 1E200 times 1E200 does; it is passed on, and Build
    // refuses it with a sentence for that cost.
    parameters.F = v[Field::FQuantity] * v[Field::FPrice];
    parameters.Xc = v[Field::XQuantity] * v[Field::XPrice];
    parameters.Yc = v[Field::YQuantity] * v[Field::YPrice];
    parameters.Ye = v[Field::YExponent];
    parameters.Zc = v[Field::ZQuantity] * v[Field::ZPrice];
    parameters.Ze = *ze;
    parameters.I = v[Field::Intercept];
    parameters.J = *j;
    parameters.P = v[Field::ConstantPrice];
    parameters.T = *lumpSum;
    parameters.t = *perUnit;
    parameters.Q = inputs.capacity;
    parameters.profitMode = inputs.profitMode;
    parameters.linear = inputs.linear;
    parameters.showMR = inputs.showMR;
    return parameters;
}

} // namespace

std::expected<CostParameters, CostFailure> ReadCostParameters(const CalculationInputs& inputs)
{
    const auto values = ReadFields(inputs);
    if (!values)
        return std::unexpected(values.error());
    return ParametersFrom(*values, inputs);
}

Field LargerOfProduct(const CalculationInputs& inputs, Field quantity)
{
    const auto values = ReadFields(inputs);
    if (!values)
        return quantity;
    const Field price = InputOf(quantity).price.value_or(quantity);
    // Signs do not matter, and a tie goes to the quantity. A field without a price was paired with
    // itself above, so it comes back unchanged.
    return std::fabs((*values)[price]) > std::fabs((*values)[quantity]) ? price : quantity;
}

} // namespace tallivo
