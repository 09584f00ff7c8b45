#include "model/calculation.h"

#include "model/cost_by_input.h"
#include "model/short_run_verdict.h"

namespace tallivo {

namespace {

// The short run of the tables' exact series, its verdict and its averages as a grid.
void AddShortRun(Calculation& calculation, const TablesAndParts& made)
{
    ShortRunInputs inputs{made.totalCost, std::nullopt};
    if (calculation.inputs.profitMode) {
        if (calculation.inputs.linear)
            inputs.profitAnalysis = ProfitAnalysis{made.profit, LinearPrice{made.linearPrice}};
        else
            inputs.profitAnalysis = ProfitAnalysis{made.profit, ConstantPrice{calculation.parameters.P}};
    }
    calculation.shortRun = AnalyseShortRun(inputs);
    if (!calculation.shortRun) {
        calculation.verdict = calculation.shortRun.error().message;
        return;
    }
    calculation.verdict = ShortRunVerdict(inputs, *calculation.shortRun);
    const ShortRunCosts& costs = calculation.shortRun->costs;
    const int capacity = calculation.capacity();
    CostGrid averages(calculation.tables.costgrid.rowCount(), 2);
    for (int q = 1; q <= capacity; ++q) {
        averages.set(q, 1, *costs.averageVariableCost[std::size_t(q)]);
        averages.set(q, 2, *costs.averageFixedCost[std::size_t(q)]);
    }
    calculation.tables.shortrungrid = std::move(averages);
}

// The total without the taxes and the tax paid, the difference of the two
// totals: T + t x q exactly, and within the range wherever both totals are.
CostGrid TaxGrid(const CostGrid& taxed, const CostGrid& untaxed)
{
    CostGrid grid(taxed.rowCount(), 2, 0b11);
    for (int q = 0; q < taxed.rowCount(); ++q) {
        const auto with = taxed.exact(q, 1);
        const auto without = untaxed.exact(q, 1);
        if (!with || !without)
            continue;
        grid.set(q, 1, *without);
        if (const auto paid = subtract(*with, *without))
            grid.set(q, 2, *paid);
    }
    return grid;
}

} // namespace

std::expected<std::shared_ptr<const Calculation>, CostFailure> Calculate(const CalculationInputs& inputs)
{
    // The split and the exact series are made in the same pass as the
    // tables, at a small part of their cost, so the split is always there
    // when the student asks for it.
    auto made = CalculateTablesAndParts(inputs);
    if (!made)
        return std::unexpected(std::move(made.error()));
    auto calculation = std::make_shared<Calculation>(Calculation{
        .inputs = inputs,
        .parameters = made->parameters,
        .tables = {std::move(made->tables), {}, {}},
        .keyPoints = {},
        .costByInput = std::move(made->parts),
        .shortRun = std::unexpected(ShortRunFailure{}),
        .verdict = {},
        .untaxed = {},
    });
    AddShortRun(*calculation, *made);
    // The short run's break-even point is the lowest average cost: found once for both.
    calculation->keyPoints = calculation->shortRun
        ? FindKeyPoints(calculation->shortRun->breakEven, made->profit)
        : FindKeyPoints(made->totalCost, made->profit);
    if (calculation->parameters.taxed()) {
        CalculationInputs untaxed = inputs;
        untaxed.taxes = false;
        if (auto without = Calculate(untaxed)) {
            calculation->untaxed = std::move(*without);
            calculation->tables.taxgrid = TaxGrid(calculation->tables.costgrid, calculation->untaxed->tables.costgrid);
            // The verdict says what the taxes did, where both short runs stand.
            if (calculation->shortRun && calculation->untaxed->shortRun)
                calculation->verdict += QLatin1Char('\n')
                                      + TaxesVerdict(*calculation->shortRun, *calculation->untaxed->shortRun,
                                                     calculation->parameters.T, calculation->parameters.t);
        }
    }
    return std::shared_ptr<const Calculation>(std::move(calculation));
}

} // namespace tallivo
