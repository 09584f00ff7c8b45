#pragma once

// The cost of each input as bands stacked under the total, and what is said
// of a part that cannot be shown, as plain functions of a calculation.

#include "model/calculation.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>

namespace tallivo {

// The bands at one quantity: band k (1 to 4: F, X, Y, Z) runs from
// edges[k - 1] to edges[k], and is drawn where `shown[k - 1]`. Edges are
// exact sums rounded once to a double. Where a part has no value, the parts
// below it stack up from 0 and those above it hang down from the total, so
// that every other band keeps its place and the missing part is a gap.
struct PartBands {
    std::array<double, 5> edges{};
    std::array<bool, 4> shown{};
};

// None without a split or outside 0 .. capacity.
std::optional<PartBands> PartBandsAt(const Calculation& calculation, int q);

// The lowest and the highest edge over every quantity, for the value axis;
// none without a split.
std::optional<std::pair<double, double>> PartBandsRange(const Calculation& calculation);

// One line that names each part the bands and the readout leave out, and
// from which quantity, or why there is no split at all; empty when every
// part is shown.
QString MissingPartsText(const Calculation& calculation);

} // namespace tallivo
