#pragma once

#include "model/calculation_inputs.h"
#include "model/key_points.h"
#include "model/short_run.h"

#include <QString>

#include <expected>
#include <memory>

namespace tallivo {

// The tables of a calculation: the model's three grids, and beside them the
// short run's averages, so that the charts draw them as they draw the rest.
struct CalculationTables : CostTables {
    // 1: average variable cost, 2: average fixed cost, rows 0 .. Q+1 like the
    // other grids and blank at 0 and Q+1; no series without the short run.
    CostGrid shortrungrid;
    // While a tax is not 0: 1: the total cost without the taxes, 2: the tax
    // paid, T + t x q, both exact, rows as the other grids; no series otherwise.
    CostGrid taxgrid;
};

// One calculation, whole and immutable: what it was made from, its tables,
// the points worth marking and the cost of each input. The main window, the
// chart stack and the charts share it; a comparison keeps the earlier one.
struct Calculation {
    CalculationInputs inputs;
    CostParameters parameters;
    CalculationTables tables;
    KeyPoints keyPoints;
    // The total split by input (see CostByInput); the cost of X may be
    // blank from a quantity on.
    std::expected<CostGrid, CostFailure> costByInput;
    // The firm's short-run decision: FC, VC, AVC, AFC, the shutdown and
    // break-even points and, with the profit analysis, the best quantity. A
    // variable cost beyond the range fails it where the tables did not.
    std::expected<ShortRun, ShortRunFailure> shortRun;
    // The decision in words (ShortRunVerdict), or the failure's sentence.
    QString verdict;
    // While a tax is not 0: the same firm without the taxes, which the charts
    // draw beside it and the verdict compares it with; none otherwise.
    std::shared_ptr<const Calculation> untaxed;

    int capacity() const { return parameters.Q; }
    // A constant price is a double; a price on the linear demand is exact.
    bool priceIsConstant() const { return inputs.profitMode && !inputs.linear; }
};

// From what the window holds to the record: the one way the program calculates.
std::expected<std::shared_ptr<const Calculation>, CostFailure> Calculate(const CalculationInputs& inputs);

} // namespace tallivo
