#include "model/calculation.h"

#include "model/cost_by_input.h"

namespace tallivo {

std::expected<std::shared_ptr<const Calculation>, CostFailure> Calculate(const CalculationInputs& inputs)
{
    // The split is made in the same pass as the tables, at a small part of
    // their cost, so it is always there when the student asks for it.
    auto made = CalculateTablesAndParts(inputs);
    if (!made)
        return std::unexpected(std::move(made.error()));
    auto calculation = std::make_shared<Calculation>(Calculation{
        .inputs = inputs,
        .parameters = made->parameters,
        .tables = std::move(made->tables),
        .keyPoints = {},
        .costByInput = std::move(made->parts),
    });
    calculation->keyPoints = FindKeyPoints(calculation->tables);
    return std::shared_ptr<const Calculation>(std::move(calculation));
}

} // namespace tallivo
