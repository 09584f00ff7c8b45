#pragma once

#include "model/fixed4.h"

#include <QString>

#include <span>
#include <vector>

namespace tallivo {

// Consecutive quantities first .. last, both on the grid.
struct QuantityRun {
    int first = 0;
    int last = 0;
    friend bool operator==(const QuantityRun&, const QuantityRun&) = default;
};

// Each run of consecutive quantities whose exact profit is 0 or more, in
// increasing order; profit is indexed by q = 0 .. capacity.
std::vector<QuantityRun> BreakEvenRuns(std::span<const Fixed4> profit);

// The label of a run: "break-even at q = a" for one quantity, "break-even
// from q = a to b", or "break-even at every quantity" when the run covers
// 0 .. capacity.
QString BreakEvenLabel(QuantityRun run, int capacity);

} // namespace tallivo
