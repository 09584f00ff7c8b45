// Times the cost model against a bare loop that makes the same two pow calls
// per row, so the figure shows what the exact arithmetic and checks cost.

#include "bench_timing.h"
#include "model/calculation_inputs.h"
#include "starting_values.h"

#include <cmath>
#include <cstdio>
#include <vector>

using namespace tallivo;

namespace {

CostParameters StartingParameters(std::int16_t capacity)
{
    CalculationInputs inputs = testing::StartingInputs();
    inputs.capacity = capacity;
    inputs.profitMode = inputs.linear = inputs.showMR = true;
    return *ReadCostParameters(inputs);
}

// Keeps the optimiser from dropping work whose result is otherwise unused.
volatile double sink;

double BareLoop(const CostParameters& p, std::vector<double>& y, std::vector<double>& z)
{
    const double ze = p.Ze.toDouble();
    for (int q = 0; q <= p.Q; ++q) {
        y[q] = p.Yc * std::pow(q, p.Ye);
        z[q] = p.Zc * std::pow(q, ze);
    }
    return y[p.Q] + z[p.Q];
}

int RepeatsFor(int capacity)
{
    return capacity <= 20 ? 20000 : capacity <= 1000 ? 2000 : 200;
}

} // namespace

int main()
{
    double modelAtLargest = 0;
    double bareAtLargest = 0;
    for (const std::int16_t capacity : {std::int16_t(20), std::int16_t(1000), std::int16_t(32767)}) {
        const CostParameters parameters = StartingParameters(capacity);
        const int repeats = RepeatsFor(capacity);
        std::vector<double> y(capacity + 1), z(capacity + 1);
        const auto [model, bare] = bench::AlternatingMedianMicroseconds(
            repeats,
            [&] {
                const auto tables = BuildCostTables(parameters);
                sink = tables->costgrid.cell(capacity, 1).value_or(0);
            },
            [&] { sink = BareLoop(parameters, y, z); });
        std::printf("model at Q=%d: %.2f us\n", int(capacity), model);
        std::printf("bare loop at Q=%d: %.2f us\n", int(capacity), bare);
        modelAtLargest = model;
        bareAtLargest = bare;
    }
    std::printf("ratio model/bare at Q=32767: %.2f\n", modelAtLargest / bareAtLargest);
    return 0;
}
