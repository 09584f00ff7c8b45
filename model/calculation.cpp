#include "model/calculation.h"

#include "model/cost_by_input.h"
#include "model/short_run_verdict.h"

namespace tallivo {

namespace {

// A series' exact values at q = 0 .. capacity.
std::vector<Fixed4> ExactSeries(const CostGrid& grid, int series, int capacity)
{
    std::vector<Fixed4> values;
    values.reserve(std::size_t(capacity) + 1);
    for (int q = 0; q <= capacity; ++q)
        values.push_back(*grid.exact(q, series));
    return values;
}

// The short run of the tables, its verdict and its averages as a grid.
void AddShortRun(Calculation& calculation)
{
    const CostTables& tables = calculation.tables;
    const int capacity = calculation.capacity();
    const std::vector<Fixed4> totalCost = ExactSeries(tables.costgrid, 1, capacity);
    std::vector<Fixed4> profit, linearPrice;
    ShortRunInputs inputs{totalCost, std::nullopt};
    if (calculation.inputs.profitMode) {
        profit = ExactSeries(tables.profitgrid, 1, capacity);
        if (calculation.inputs.linear) {
            linearPrice = ExactSeries(tables.unitgrid, 3, capacity);
            inputs.profitAnalysis = ProfitAnalysis{profit, LinearPrice{linearPrice}};
        } else {
            inputs.profitAnalysis = ProfitAnalysis{profit, ConstantPrice{calculation.parameters.P}};
        }
    }
    calculation.shortRun = AnalyseShortRun(inputs);
    if (!calculation.shortRun) {
        calculation.verdict = calculation.shortRun.error().message;
        return;
    }
    calculation.verdict = ShortRunVerdict(inputs, *calculation.shortRun);
    const ShortRunCosts& costs = calculation.shortRun->costs;
    CostGrid averages(tables.costgrid.rowCount(), 2);
    for (int q = 1; q <= capacity; ++q) {
        averages.set(q, 1, *costs.averageVariableCost[std::size_t(q)]);
        averages.set(q, 2, *costs.averageFixedCost[std::size_t(q)]);
    }
    calculation.tables.shortrungrid = std::move(averages);
}

} // namespace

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
        .tables = {std::move(made->tables), {}},
        .keyPoints = {},
        .costByInput = std::move(made->parts),
        .shortRun = std::unexpected(ShortRunFailure{}),
        .verdict = {},
    });
    calculation->keyPoints = FindKeyPoints(calculation->tables);
    AddShortRun(*calculation);
    return std::shared_ptr<const Calculation>(std::move(calculation));
}

} // namespace tallivo
