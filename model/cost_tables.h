#pragma once

#include "model/cost_grid.h"
#include "model/fixed4.h"
#include "model/inputs.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <optional>

namespace tallivo {

// What the calculation needs, read from the fields' numbers for every run.
struct CostParameters {
    double F = 0.0;          // fixed cost: quantity of F times its price
    double Xc = 0.0;         // cost of X per unit of output
    double Yc = 0.0;         // coefficient times price of Y
    double Ye = 0.0;         // exponent of q for Y
    double Zc = 0.0;         // coefficient times price of Z
    Fixed4 Ze;               // exponent of q for Z, to four decimals
    double I = 0.0;          // intercept of the linear demand P = I - Jq
    Fixed4 J;                // slope of the linear demand, to four decimals
    double P = 0.0;          // constant selling price
    Fixed4 T;                // lump-sum tax, to four decimals: a fixed cost, paid at q = 0 too
    Fixed4 t;                // per-unit tax, to four decimals; negative for a subsidy
    std::int16_t Q = 20;     // largest quantity, at least 1
    bool profitMode = false; // compute demand and profit
    bool linear = false;     // linear demand rather than a constant price
    bool showMR = false;     // compute marginal revenue

    bool taxed() const { return T != Fixed4() || t != Fixed4(); }
};

struct CostTables {
    CostGrid costgrid;   // 1: total cost
    CostGrid unitgrid;   // 1: average, 2: marginal cost, 3: demand price, 4: marginal revenue
    CostGrid profitgrid; // 1: profit
};

// A sentence for the student, what could not be formed and where, and the
// field at fault when one field is the cause.
struct CostFailure {
    QString message;
    std::optional<Field> field;
};

// Rows 0 .. Q hold the quantities; row Q+1 is left blank in every grid.
std::expected<CostTables, CostFailure> BuildCostTables(const CostParameters& parameters);

} // namespace tallivo
