#include "ui/charts/chart_scales.h"

#include <algorithm>
#include <cmath>

namespace tallivo {

namespace {

struct Fit {
    double step;
    long long first; // low = first * step
    long long last;  // high = last * step
    long long count() const { return last - first + 1; }
};

Fit FitWithStep(double lowest, double highest, double step)
{
    return {step, static_cast<long long>(std::floor(lowest / step)), static_cast<long long>(std::ceil(highest / step))};
}

} // namespace

ValueScale FitValueScale(double lowest, double highest)
{
    if (!(lowest <= highest)) {
        lowest = 0;
        highest = 1;
    }
    lowest = std::min(lowest, 0.0);
    highest = std::max(highest, 0.0);
    if (lowest == highest)
        highest = 1;

    // Try the 1-2-5 steps around a sixth of the range, and keep the one whose
    // tick count is in 5..7, or else nearest to it, the fewer ticks on a tie.
    const double range = highest - lowest;
    const int magnitude = static_cast<int>(std::floor(std::log10(range / 6)));
    Fit best{0, 0, 0};
    long long bestDistance = 0;
    for (int power = magnitude - 1; power <= magnitude + 1; ++power) {
        for (const double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * std::pow(10.0, power);
            const Fit fit = FitWithStep(lowest, highest, step);
            const long long distance = fit.count() < 5 ? 5 - fit.count() : fit.count() > 7 ? fit.count() - 7 : 0;
            if (best.step == 0 || distance < bestDistance
                || (distance == bestDistance && distance > 0 && fit.count() < best.count())) {
                best = fit;
                bestDistance = distance;
            }
        }
    }

    ValueScale scale;
    scale.step = best.step;
    scale.low = static_cast<double>(best.first) * best.step;
    scale.high = static_cast<double>(best.last) * best.step;
    scale.decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(best.step) - 1e-9)), 0, 12);
    for (long long k = best.first; k <= best.last; ++k)
        scale.ticks.push_back(static_cast<double>(k) * best.step);
    return scale;
}

std::vector<int> QuantityTicks(int last, double pixelsPerQuantity, double labelWidth)
{
    std::vector<int> ticks;
    if (last < 0)
        return ticks;
    const double minimumStep = labelWidth * 1.5 / std::max(pixelsPerQuantity, 1e-9);
    long long step = 1;
    for (long long magnitude = 1; step < minimumStep && magnitude < 1'000'000; magnitude *= 10) {
        for (const long long factor : {1, 2, 5}) {
            step = factor * magnitude;
            if (step >= minimumStep)
                break;
        }
    }
    for (long long q = 0; q <= last; q += step)
        ticks.push_back(static_cast<int>(q));
    return ticks;
}

PlotMapping::PlotMapping(const QRectF& area, double quantityLow, double quantityHigh, double valueLow, double valueHigh)
    : m_area(area)
    , m_quantityLow(quantityLow)
    , m_quantityHigh(quantityHigh)
    , m_valueLow(valueLow)
    , m_xScale(area.width() / std::max(quantityHigh - quantityLow, 1e-300))
    , m_yScale(area.height() / std::max(valueHigh - valueLow, 1e-300))
{
}

int PlotMapping::quantityAt(double x) const
{
    const double quantity = std::round(m_quantityLow + (x - m_area.left()) / m_xScale);
    return static_cast<int>(std::clamp(quantity, m_quantityLow, m_quantityHigh));
}

std::vector<int> IsolatedRows(const double* values, int count, int stride)
{
    std::vector<int> rows;
    const auto present = [&](int row) { return row >= 0 && row < count && !std::isnan(values[row * stride]); };
    for (int row = 0; row < count; ++row)
        if (present(row) && !present(row - 1) && !present(row + 1))
            rows.push_back(row);
    return rows;
}

} // namespace tallivo
