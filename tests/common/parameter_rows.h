#pragma once

// Parameter records that exercise the rounding of the cost model: each a
// change to the starting values, named for the data tables of the tests.

#include "model/cost_tables.h"

#include <functional>
#include <vector>

namespace tallivo::testing {

struct ParameterRow {
    const char* name;
    std::function<void(CostParameters&)> change;
};

inline std::vector<ParameterRow> ParameterRows()
{
    return {
        {"starting values", [](CostParameters&) {}},
        {"Y exponent 0: Y at q = 0 is its coefficient", [](CostParameters& p) { p.Ye = 0; }},
        {"Z exponent 0", [](CostParameters& p) { p.Ze = Fixed4(); }},
        // F + X rounds where F and X alone would round apart.
        {"halves that round together",
         [](CostParameters& p) {
             p.F = 0.00005;
             p.Xc = 0.00005;
             p.Q = 50;
         }},
        {"awkward decimals, Q=1000",
         [](CostParameters& p) {
             p.F = 1234.56789;
             p.Xc = 3.33333;
             p.Yc = 7.77777;
             p.Ye = 0.37;
             p.Zc = 0.0123;
             p.Ze = Fixed4::fromCount(17777);
             p.Q = 1000;
         }},
        {"negative prices",
         [](CostParameters& p) {
             p.F = -250.12345;
             p.Xc = -7.77777;
             p.Zc = -1.5;
         }},
        {"negative prices, Q=1",
         [](CostParameters& p) {
             p.Xc = -7.77777;
             p.Zc = -1.5;
             p.Q = 1;
         }},
    };
}

} // namespace tallivo::testing
