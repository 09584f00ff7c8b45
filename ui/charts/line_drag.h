#pragma once

// Taking the price line of the middle chart with the mouse: which line the
// pointer is on, and what moving it writes in the fields, as plain functions
// of a calculation, the chart's mapping and the pointer, in pixels.

#include "model/calculation.h"
#include "ui/charts/chart_scales.h"

#include <QPointF>
#include <QString>

#include <optional>

namespace tallivo {

// A constant price moves up and down (Text5); a linear demand moves parallel
// (its intercept i, Text6) or turns about its intercept (its slope j, Text7).
enum class DraggableLine { ConstantPrice, Demand };

// The price line within `reach` pixels of `pointer`, if the calculation has one.
std::optional<DraggableLine> LineAt(const Calculation& calculation, const PlotMapping& mapping, QPointF pointer,
                                    double reach);

// mantissa (1, 2 or 5) times ten to the exponent.
struct DecimalStep {
    int mantissa = 1;
    int exponent = 0;
    double value() const;
    friend bool operator==(const DecimalStep&, const DecimalStep&) = default;
};

// The 1-2-5 step nearest to `worth` by ratio, and no finer than 10^finest.
DecimalStep StepNear(double worth, int finest);

// `value` rounded to a whole number of steps, in plain digits with the
// decimals the step has ("512.5" for a step of 0.5, "-20" for 10); none when
// the number of steps is beyond what a double counts exactly.
std::optional<QString> RoundedText(double value, DecimalStep step);

// A line taken with the mouse. The mapping is kept from the press, so that
// a pixel is worth the same all through the drag; the chart holds its value
// axis as it was then, so that the line stays under the pointer.
struct LineDrag {
    DraggableLine line = DraggableLine::ConstantPrice;
    PlotMapping mapping;
    // Where the pointer was while the line had the values below.
    QPointF anchor;
    double price = 0;
    double intercept = 0;
    double slope = 0;
    // A demand turns about its intercept rather than moving parallel.
    bool turning = false;
};

LineDrag TakeLine(const Calculation& calculation, const PlotMapping& mapping, DraggableLine line, QPointF at);

// What the drag writes with the pointer at `to`: the field, its text and the
// number it holds. The line keeps its place under the pointer, rounded to a
// step close to what one pixel is worth: the price and i follow the pointer
// (the price stops at 0); j turns the line through the pointer, which must
// stand a few pixels right of the intercept for that.
struct DraggedValue {
    Field field = Field::ConstantPrice;
    QString text;
    double value = 0;
    friend bool operator==(const DraggedValue&, const DraggedValue&) = default;
};

std::optional<DraggedValue> DragLine(const LineDrag& drag, QPointF to);

// The price that one step of a drag of the constant price moves on `mapping`.
double DragStep(const PlotMapping& mapping);

// The same drag carried on from `at` (where the last move left it) with
// `turning`, so that holding or releasing Shift midway starts from the line
// as it then stands.
LineDrag Reanchored(const LineDrag& drag, QPointF at, bool turning);

} // namespace tallivo
