/*
 * Finds the price line under the pointer and turns pointer movement into a rounded value for the
 * field that sets the line. LineAt picks the line, and TakeLine records its price, intercept and
 * slope with the pointer's place. DragLine works each new value out from that record and the
 * current pointer, not from the previous move, so rounding does not build up. Reanchored makes a
 * new record when the kind of movement changes midway.
 */
#include "ui/charts/line_drag.h"

#include "ui/charts/series.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace tallivo {

namespace {

// Four decimals are what the model keeps of j and what the charts show of any value.
constexpr int FinestExponent = -4;

// Closer to the intercept than this, a pixel turns the line too far to follow.
constexpr double MinimumTurnPixels = 8;

double DistanceToSegment(QPointF point, QPointF a, QPointF b)
{
    const QPointF along = b - a;
    const double length2 = QPointF::dotProduct(along, along);
    // Clamping t keeps the nearest point between the ends, and two ends that coincide give t = 0
    // instead of a division by zero.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(point - a, along) / length2, 0.0, 1.0) : 0.0;
    return QLineF(point, a + t * along).length();
}

// What one pixel row is worth in value.
double PixelWorth(const PlotMapping& mapping)
{
    return std::fabs(mapping.value(0) - mapping.value(1));
}

} // namespace

std::optional<DraggableLine> LineAt(const Calculation& calculation, const PlotMapping& mapping, QPointF pointer,
                                    double reach)
{
    if (!calculation.inputs.profitMode)
        return std::nullopt;
    const int last = calculation.capacity();
    const auto first = ValueAt(calculation.tables, Series::Price, 0);
    const auto end = ValueAt(calculation.tables, Series::Price, last);
    // The line is drawn inside the plot only.
    if (!first || !end || !mapping.area().adjusted(-reach, -reach, reach, reach).contains(pointer))
        return std::nullopt;
    const QPointF a(mapping.x(0), mapping.y(*first));
    const QPointF b(mapping.x(last), mapping.y(*end));
    if (DistanceToSegment(pointer, a, b) > reach)
        return std::nullopt;
    return calculation.priceIsConstant() ? DraggableLine::ConstantPrice : DraggableLine::Demand;
}

double DecimalStep::value() const
{
    return exponent >= 0 ? mantissa * std::pow(10.0, exponent) : mantissa / std::pow(10.0, -exponent);
}

DecimalStep StepNear(double worth, int finest)
{
    // Written as a negation so that NaN also takes the finest step.
    if (!(worth > 0) || !std::isfinite(worth))
        return {1, finest};
    const int power = int(std::floor(std::log10(worth)));
    // Around the power, so that a logarithm a hair off either way still finds the nearest.
    const std::array<DecimalStep, 5> candidates{
        {{5, power - 1}, {1, power}, {2, power}, {5, power}, {1, power + 1}}};
    DecimalStep best = candidates[0];
    double bestDistance = std::numeric_limits<double>::infinity();
    for (const DecimalStep& candidate : candidates) {
        // Distance is by ratio: for a worth of 0.32, 0.5 is 1.56 times away and 0.2 is 1.6 times,
        // so 0.5 wins although 0.2 is nearer by difference.
        const double distance = std::fabs(std::log(candidate.value() / worth));
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best.exponent < finest ? DecimalStep{1, finest} : best;
}

std::optional<QString> RoundedText(double value, DecimalStep step)
{
    const double steps = value / step.value();
    // Beyond 2^53 / 10 steps, the digits of the product below are no longer exact.
    if (!std::isfinite(steps) || std::fabs(steps) > 9.0e14)
        return std::nullopt;
    // The digits are kept as an integer: 512.3 at a step of 0.5 is 1024.6 steps, rounded to 1025,
    // times 5 is 5125, and the point goes in one place from the right, giving 512.5.
    const std::int64_t digits = std::llround(steps) * step.mantissa;
    const bool negative = digits < 0;
    QString text = QString::number(negative ? -digits : digits);
    if (step.exponent >= 0) {
        if (digits != 0)
            text += QString(step.exponent, QLatin1Char('0'));
    } else {
        const int decimals = -step.exponent;
        text = text.rightJustified(decimals + 1, QLatin1Char('0'));
        text.insert(text.size() - decimals, QLatin1Char('.'));
    }
    return negative ? QLatin1Char('-') + text : text;
}

LineDrag TakeLine(const Calculation& calculation, const PlotMapping& mapping, DraggableLine line, QPointF at)
{
    return {.line = line,
            .mapping = mapping,
            .anchor = at,
            .price = calculation.parameters.P,
            .intercept = calculation.parameters.I,
            .slope = calculation.parameters.J.toDouble(),
            .turning = false};
}

std::optional<DraggedValue> DragLine(const LineDrag& drag, QPointF to)
{
    const PlotMapping& map = drag.mapping;
    const double worth = PixelWorth(map);
    const double rise = map.value(to.y()) - map.value(drag.anchor.y());
    Field field = Field::ConstantPrice;
    double value = 0;
    DecimalStep step = StepNear(worth, FinestExponent);
    if (drag.line == DraggableLine::ConstantPrice) {
        value = std::max(0.0, drag.price + rise);
    } else if (!drag.turning) {
        // Parallel: the line keeps passing through the point where it was taken.
        field = Field::Intercept;
        // With price = i - j * q, moving 3 to the right and 4 up at j = 2 raises i by 4 + 2 * 3 =
        // 10.
        value = drag.intercept + rise + drag.slope * (map.quantity(to.x()) - map.quantity(drag.anchor.x()));
    } else {
        field = Field::Slope;
        const double q = map.quantity(to.x());
        // This also keeps q above zero for the two divisions by it below.
        if (to.x() - map.x(0) < MinimumTurnPixels)
            return std::nullopt;
        // The pointer's height over the line where it was taken stays the same.
        const double above = map.value(drag.anchor.y()) - (drag.intercept - drag.slope * map.quantity(drag.anchor.x()));
        // Solves price = i - j * q for j: with i = 100 and the line taken exactly on it, a pointer
        // at q = 20 and value 60 gives j = 2.
        value = (drag.intercept - (map.value(to.y()) - above)) / q;
        // At quantity q a pixel of height changes j by worth / q, so the step gets finer to the
        // right.
        step = StepNear(worth / q, FinestExponent);
    }
    const auto text = RoundedText(value, step);
    if (!text)
        return std::nullopt;
    // The number is read back from the text, so the two cannot differ by rounding.
    return DraggedValue{field, *text, text->toDouble()};
}

double DragStep(const PlotMapping& mapping)
{
    return StepNear(PixelWorth(mapping), FinestExponent).value();
}

LineDrag Reanchored(const LineDrag& drag, QPointF at, bool turning)
{
    LineDrag next = drag;
    // Where DragLine gives nothing, the old values stay and only the anchor and the mode change.
    if (const auto moved = DragLine(drag, at)) {
        switch (moved->field) {
        case Field::Intercept: next.intercept = moved->value; break;
        case Field::Slope: next.slope = moved->value; break;
        default: next.price = moved->value; break;
        }
    }
    next.anchor = at;
    next.turning = turning;
    return next;
}

} // namespace tallivo
