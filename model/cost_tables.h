#pragma once

#include "model/fixed4.h"

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

namespace tallivo {

// What the calculation needs, read afresh from the main window for every run.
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
    std::int16_t Q = 20;     // largest quantity, at least 1
    bool profitMode = false; // compute demand and profit
    bool linear = false;     // linear demand rather than a constant price
    bool showMR = false;     // compute marginal revenue
};

// A table of rows 0 .. rowCount()-1 and series 1 .. seriesCount(); a cell is
// a number or blank.
class CostGrid {
public:
    CostGrid() = default;
    CostGrid(int rowCount, int seriesCount);

    int rowCount() const { return m_rowCount; }
    int seriesCount() const { return m_seriesCount; }
    std::optional<double> cell(int row, int series) const;
    void set(int row, int series, double value)
    {
        m_cells[static_cast<std::size_t>(row) * m_seriesCount + (series - 1)] = value;
    }

private:
    int m_rowCount = 0;
    int m_seriesCount = 0;
    // Row-major; a blank is a NaN, which no computed cell can be.
    std::vector<double> m_cells;
};

struct CostTables {
    CostGrid costgrid;   // 1: total cost
    CostGrid unitgrid;   // 1: average, 2: marginal cost, 3: demand price, 4: marginal revenue
    CostGrid profitgrid; // 1: profit
};

// A sentence for the student: what could not be formed, and where.
struct CostFailure {
    std::string message;
};

// Rows 0 .. Q hold the quantities; row Q+1 is left blank in every grid.
std::expected<CostTables, CostFailure> BuildCostTables(const CostParameters& parameters);

// The texts of the parameter fields, as typed.
struct ParameterTexts {
    std::string fQuantity, fPrice;
    std::string xQuantity, xPrice;
    std::string yQuantity, yExponent, yPrice;
    std::string zQuantity, zExponent, zPrice;
    std::string intercept, slope;
};

// Reads the numeric fields of CostParameters from the texts; P, Q and the
// flags keep their defaults for the caller to set.
std::expected<CostParameters, CostFailure> ReadCostParameters(const ParameterTexts& texts);

} // namespace tallivo
