// The model's entry point from what the window holds: thirteen texts (the
// twelve fields and the constant price, parted by the byte 0x1F, which no
// field can hold) and the settings, split from the input.

#include "model/calculation.h"
#include "table_invariants.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tallivo;
    if (size < 3)
        return 0;
    // Settings first: three flags, and a capacity that is small but for one
    // input in 64, so that the fuzzer spends its time on the texts.
    const std::uint8_t flags = data[0];
    const std::uint16_t raw = std::uint16_t(data[1] | (data[2] << 8));
    const int capacity = (flags & 0xF8) == 0xF8 && (raw & 0x8000) ? 1 + raw % 32767 : 1 + raw % 64;
    std::vector<std::string> texts(13);
    std::size_t field = 0;
    for (std::size_t i = 3; i < size; ++i) {
        if (data[i] == 0x1F) {
            field = (field + 1) % texts.size();
            continue;
        }
        texts[field] += char(data[i]);
    }

    // The seeds give the twelve texts of the formulas, then the constant price.
    ParameterTexts parameterTexts;
    for (int i = 0; i < 10; ++i)
        parameterTexts[Field(i)] = texts[std::size_t(i)];
    parameterTexts[Field::Intercept] = texts[10];
    parameterTexts[Field::Slope] = texts[11];
    parameterTexts[Field::ConstantPrice] = texts[12];
    const CalculationInputs inputs{
        .texts = parameterTexts,
        .constantPrice = ReadFieldNumber(texts[12]),
        .capacity = std::int16_t(capacity),
        .profitMode = (flags & 1) != 0,
        .linear = (flags & 2) != 0,
        .showMR = (flags & 4) != 0,
    };
    const auto calculation = Calculate(inputs);
    if (!calculation) {
        fuzz::CheckFailure(calculation.error());
        return 0;
    }
    const CostTables& tables = (*calculation)->tables;
    fuzz::CheckTables(tables, capacity, inputs.linear && inputs.showMR, inputs.linear);
    // The short run, where it could be formed: VC is TC - FC, the shutdown
    // and break-even points are the lowest averages, exactly, and the grid
    // the charts draw holds the averages; a failure says why.
    const Calculation& record = **calculation;
    fuzz::Check(!record.verdict.isEmpty(), "a short run without a verdict");
    if (record.shortRun) {
        const ShortRun& run = *record.shortRun;
        const std::int64_t fixedCost = tables.costgrid.exact(0, 1)->count();
        fuzz::Check(run.costs.fixedCost.count() == fixedCost, "a fixed cost that is not the total at 0");
        for (int q = 1; q <= capacity; ++q) {
            const __int128 total = tables.costgrid.exact(q, 1)->count();
            const __int128 variable = run.costs.variableCost[std::size_t(q)].count();
            fuzz::Check(variable == total - fixedCost, "a variable cost that is not TC - FC", q);
            fuzz::Check(variable * run.shutdown.q >= __int128(run.shutdown.total.count()) * q,
                        "an average variable cost below the shutdown price", q);
            fuzz::Check(total * run.breakEven.q >= __int128(run.breakEven.total.count()) * q,
                        "an average cost below the break-even price", q);
            fuzz::Check(record.tables.shortrungrid.cell(q, 1) == run.costs.averageVariableCost[std::size_t(q)]
                            && record.tables.shortrungrid.cell(q, 2) == run.costs.averageFixedCost[std::size_t(q)],
                        "averages on the chart that are not the short run's", q);
        }
        fuzz::Check(record.keyPoints.lowestAverageCost->q == run.breakEven.q,
                    "a lowest average cost that is not the break-even point");
    }
    // Where the split could be made, its parts add up to the total at every quantity.
    const auto& parts = (*calculation)->costByInput;
    if (!parts) {
        fuzz::CheckFailure(parts.error());
        return 0;
    }
    for (int q = 0; q <= capacity; ++q) {
        __int128 sum = 0;
        for (int part : {1, 3, 4})
            sum += parts->exact(q, part)->count();
        const __int128 total = tables.costgrid.exact(q, 1)->count();
        // The cost of X is blank exactly where it leaves the range of counts.
        if (const auto x = parts->exact(q, 2))
            fuzz::Check(sum + x->count() == total, "parts that do not add up to the total", q);
        else
            fuzz::Check(total - sum > std::numeric_limits<std::int64_t>::max()
                            || total - sum < std::numeric_limits<std::int64_t>::min(),
                        "a cost of X left out that fits", q);
    }
    return 0;
}
