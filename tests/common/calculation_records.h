#pragma once

// Calculation records made from the starting values with a change, for the
// tests that draw or read one record without a window.

#include "model/calculation.h"
#include "starting_values.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace tallivo::testing {

using InputChange = std::function<void(CalculationInputs&)>;

inline std::shared_ptr<const Calculation> Record(const InputChange& change)
{
    CalculationInputs inputs = StartingInputs();
    change(inputs);
    auto calculation = Calculate(inputs);
    if (!calculation)
        qFatal("unexpected failure: %s", qPrintable(calculation.error().message));
    return *calculation;
}

} // namespace tallivo::testing
