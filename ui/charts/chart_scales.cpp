#include "ui/charts/chart_scales.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// The step for a range: steps of 1, 2, 2.5 and 5 times a power of ten around
// a sixth of it, keeping the one whose tick count is in 5..7, or else
// nearest to it. Ties: a step of 2.5 only where no 1, 2 or 5 step gives five
// to seven ticks (0 to 131,153 needs one: steps of 20,000 give eight ticks
// and 50,000 four, 25,000 gives seven); of two steps in 5..7, the one with
// more ticks, the finer axis; of two outside, the one with fewer.
struct Choice {
    Fit fit;
    int decimals;
};

Choice ChooseStep(double lowest, double highest, bool within = false)
{
    const double range = highest - lowest;
    const int magnitude = static_cast<int>(std::floor(std::log10(range / 6)));
    struct Candidate {
        Fit fit;
        long long distance;
        bool quarter; // a step of 2.5 times a power of ten
        int power;
    };
    std::optional<Candidate> best;
    const auto better = [](const Candidate& a, const Candidate& b) {
        const bool aInRange = a.distance == 0;
        const bool bInRange = b.distance == 0;
        if (aInRange != bInRange)
            return aInRange;
        if (aInRange) {
            if (a.quarter != b.quarter)
                return !a.quarter;
            return a.fit.count() > b.fit.count();
        }
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.fit.count() < b.fit.count();
    };
    for (int power = magnitude - 1; power <= magnitude + 1; ++power) {
        for (const double factor : {1.0, 2.0, 2.5, 5.0}) {
            const double step = factor * std::pow(10.0, power);
            Fit fit = FitWithStep(lowest, highest, step);
            // Counted by the ticks within the range, where the ends stay as they are.
            if (within)
                fit = {step, static_cast<long long>(std::ceil(lowest / step)), static_cast<long long>(std::floor(highest / step))};
            const long long distance = fit.count() < 5 ? 5 - fit.count() : fit.count() > 7 ? fit.count() - 7 : 0;
            const Candidate candidate{fit, distance, factor == 2.5, power};
            if (!best || better(candidate, *best))
                best = candidate;
        }
    }
    // A step of 2.5 x 10^p needs one decimal more than one of 2 x 10^p.
    return {best->fit, std::clamp(-best->power + (best->quarter ? 1 : 0), 0, 12)};
}

ValueScale ScaleOf(const Choice& choice)
{
    ValueScale scale;
    scale.step = choice.fit.step;
    scale.low = static_cast<double>(choice.fit.first) * choice.fit.step;
    scale.high = static_cast<double>(choice.fit.last) * choice.fit.step;
    scale.decimals = choice.decimals;
    for (long long k = choice.fit.first; k <= choice.fit.last; ++k)
        scale.ticks.push_back(static_cast<double>(k) * choice.fit.step);
    return scale;
}

ValueScale FitFrom(double lowest, double highest)
{
    return ScaleOf(ChooseStep(lowest, highest));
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
    return FitFrom(lowest, highest);
}

ValueScale FitValueRange(double lowest, double highest)
{
    if (!(lowest <= highest) || !std::isfinite(lowest) || !std::isfinite(highest))
        return FitValueScale(lowest, highest);
    if (lowest == highest) {
        // One value, in the middle of a range a fifth of its size either way.
        const double half = lowest == 0 ? 1 : std::fabs(lowest) / 5;
        lowest -= half;
        highest += half;
    }
    const double reach = (highest - lowest) / 4;
    if (lowest > 0 && lowest <= reach)
        lowest = 0;
    if (highest < 0 && -highest <= reach)
        highest = 0;
    return FitFrom(lowest, highest);
}

ValueScale ValueScaleWithin(double low, double high)
{
    ValueScale scale = ScaleOf(ChooseStep(low, high, true));
    scale.low = low;
    scale.high = high;
    return scale;
}

std::pair<double, double> ZoomedRange(double low, double high, double value, double factor)
{
    return {value - (value - low) * factor, value + (high - value) * factor};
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

PlotMapping::PlotMapping(const QRectF& area, double quantityLow, double quantityHigh, double valueLow, double valueHigh,
                         const QMarginsF& inset)
    : m_area(area)
    , m_inner(area.marginsRemoved(inset))
    , m_quantityLow(quantityLow)
    , m_quantityHigh(quantityHigh)
    , m_valueLow(valueLow)
    , m_xScale(std::max(m_inner.width(), 1.0) / std::max(quantityHigh - quantityLow, 1e-300))
    , m_yScale(std::max(m_inner.height(), 1.0) / std::max(valueHigh - valueLow, 1e-300))
{
}

int PlotMapping::quantityAt(double x) const
{
    const double quantity = std::round(m_quantityLow + (x - m_inner.left()) / m_xScale);
    return static_cast<int>(std::clamp(quantity, m_quantityLow, m_quantityHigh));
}

} // namespace tallivo
