#pragma once

#include "model/calculation_inputs.h"

#include <expected>
#include <vector>

namespace tallivo {

// The total cost of every quantity split by input, as the cost table itself
// forms it: ((F + X) + Z) + Y, where F + X is rounded to four decimals when Z
// is added and Y is rounded when it is added. So the parts are F rounded; X as
// the rounded F + X less the rounded F; Y rounded; Z as rounded. At every
// quantity they add up exactly to the total cost. Series 1 to 4 hold F, X, Y
// and Z, all exact; rows 0 .. Q hold the quantities and row Q+1 is blank, as
// in the cost table. F + X may fit where X alone does not: from the first
// such quantity on, X is blank and the other parts go on (the bands and the
// readout name it). The split fails only where the total does.
std::expected<CostGrid, CostFailure> CostByInput(const CostParameters& parameters);

// The same from what the window holds, as Calculate reads it.
std::expected<CostGrid, CostFailure> CostByInput(const CalculationInputs& inputs);

// The tables and the cost of each input, made in one pass over the
// quantities, with the tables' exact series for q = 0 .. Q side by side, as
// the key points and the short run read them (the grids hold a row's series
// together).
struct TablesAndParts {
    CostParameters parameters;
    CostTables tables;
    std::expected<CostGrid, CostFailure> parts;
    std::vector<Fixed4> totalCost;
    std::vector<Fixed4> profit;      // with the profit analysis
    std::vector<Fixed4> linearPrice; // with the profit analysis under linear demand
};
std::expected<TablesAndParts, CostFailure> CalculateTablesAndParts(const CalculationInputs& inputs);

} // namespace tallivo
