#pragma once

#include "model/cost_tables.h"
#include "model/key_points.h"

#include <expected>
#include <memory>

namespace tallivo {

// One calculation, whole and immutable: what it was made from, its tables,
// the points worth marking and the cost of each input. The main window, the
// chart stack and the charts share it; a comparison keeps the earlier one.
struct Calculation {
    CalculationInputs inputs;
    CostParameters parameters;
    CostTables tables;
    KeyPoints keyPoints;
    // The total split by input (see CostByInput); the cost of X may be
    // blank from a quantity on.
    std::expected<CostGrid, CostFailure> costByInput;

    int capacity() const { return parameters.Q; }
    // A constant price is a double; a price on the linear demand is exact.
    bool priceIsConstant() const { return inputs.profitMode && !inputs.linear; }
};

// From what the window holds to the record: the one way the program calculates.
std::expected<std::shared_ptr<const Calculation>, CostFailure> Calculate(const CalculationInputs& inputs);

} // namespace tallivo
