/*
 * Stacks the four input costs at one quantity into bands, finds the value range those bands need
 * over all quantities, and words the notice about parts with no value. Sums are kept as whole
 * counts of ten-thousandths and turned into a double only when an edge is stored. The range is
 * built from the same bands that are drawn, so the axis and the picture agree.
 */
#include "ui/charts/part_bands.h"

#include "ui/charts/overlays.h"

#include "model/number_text.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace tallivo {

namespace {

constexpr int PartCount = 4;

// A single division per edge, so rounding does not build up from band to band.
double ToDouble(__int128 count)
{
    return static_cast<double>(count) / 10000.0;
}

} // namespace

std::optional<PartBands> PartBandsAt(const Calculation& calculation, int q)
{
    if (!calculation.costByInput || q < 0 || q > calculation.capacity())
        return std::nullopt;
    const CostGrid& parts = *calculation.costByInput;
    // The total is the anchor for the parts above a gap, so a quantity without one gets no bands
    // at all.
    const auto total = calculation.tables.costgrid.exact(q, 1);
    if (!total)
        return std::nullopt;
    std::array<std::optional<Fixed4>, PartCount> values;
    for (int part = 1; part <= PartCount; ++part)
        values[part - 1] = parts.exact(q, part);
    // 128 bits hold any sum of four counts.
    PartBands bands;
    __int128 sum = 0;
    int part = 0;
    for (; part < PartCount && values[part]; ++part) {
        sum += values[part]->count();
        bands.edges[part + 1] = ToDouble(sum);
        bands.shown[part] = true;
    }
    if (part == PartCount)
        return bands;
    // Now from the top down. With F = 10, X missing, Y = 5, Z = 20 and a total of 100, the edges
    // become 0, 10, 75, 80, 100, and the gap from 10 to 75 is what X must cost.
    sum = total->count();
    bands.edges[PartCount] = ToDouble(sum);
    for (int above = PartCount - 1; above > part && values[above]; --above) {
        sum -= values[above]->count();
        bands.edges[above] = ToDouble(sum);
        bands.shown[above] = true;
    }
    return bands;
}

std::optional<std::pair<double, double>> PartBandsRange(const Calculation& calculation)
{
    if (!calculation.costByInput)
        return std::nullopt;
    // Starting at 0 keeps the base line of the stack inside the range, whatever the edges are.
    std::pair<double, double> range{0, 0};
    for (int q = 0; q <= calculation.capacity(); ++q)
        if (const auto bands = PartBandsAt(calculation, q)) {
            const auto [low, high] = std::minmax_element(bands->edges.begin(), bands->edges.end());
            range = {std::min(range.first, *low), std::max(range.second, *high)};
        }
    return range;
}

QString MissingPartsText(const Calculation& calculation)
{
    if (!calculation.costByInput)
        return calculation.costByInput.error().message;
    const CostGrid& parts = *calculation.costByInput;
    QStringList missing;
    // A part whose last row is 41 with a capacity of 60 is reported from q = 42. One that reaches
    // the capacity gives a start beyond it and is not mentioned, and an empty column counts from
    // 0.
    for (int part = 1; part <= PartCount; ++part) {
        // A part's cells run from q = 0; where the run ends early, the part left the range.
        const int from = parts.firstRow(part) > parts.lastRow(part) ? 0 : parts.lastRow(part) + 1;
        if (from <= calculation.capacity())
            missing << QCoreApplication::translate(
                           "ChartStack", "%1 is beyond the four-decimal numbers from q = %2: its band and value "
                                         "are left out there.")
                           .arg(PartName(part), GroupedInteger(from));
    }
    return missing.join(QLatin1Char(' '));
}

} // namespace tallivo
