#pragma once

#include "model/fixed4.h"

#include <QString>

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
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
    // Row-major, series by series; NaN for a blank.
    const double* values() const { return m_cells.data(); }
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

// The panel's numeric fields, by what they hold.
enum class Field {
    FQuantity, FPrice,
    XQuantity, XPrice,
    YQuantity, YExponent, YPrice,
    ZQuantity, ZExponent, ZPrice,
    ConstantPrice, Intercept, Slope,
};

// A sentence for the student, what could not be formed and where, and the
// field at fault when one field is the cause.
struct CostFailure {
    QString message;
    std::optional<Field> field;
};

// Rows 0 .. Q hold the quantities; row Q+1 is left blank in every grid.
std::expected<CostTables, CostFailure> BuildCostTables(const CostParameters& parameters);

// A field's number, or the text that could not be read as one ('1E400').
struct UnreadableNumber {
    std::string text;
};
using FieldNumber = std::expected<double, UnreadableNumber>;
FieldNumber ReadFieldNumber(std::string_view text);

// The texts of the parameter fields, as typed.
struct ParameterTexts {
    std::string fQuantity, fPrice;
    std::string xQuantity, xPrice;
    std::string yQuantity, yExponent, yPrice;
    std::string zQuantity, zExponent, zPrice;
    std::string intercept, slope;
};

// Everything a calculation reads from the main window.
struct CalculationInputs {
    ParameterTexts texts;
    FieldNumber constantPrice = 0.0;
    std::int16_t capacity = 20;
    bool profitMode = false;
    bool linear = false;
    bool showMR = false;
};

// The record of one calculation. A field that this calculation does not use
// (the constant price under linear demand, i and j under a constant price)
// is not read, so its text cannot stop the calculation.
std::expected<CostParameters, CostFailure> ReadCostParameters(const CalculationInputs& inputs);

// From what the window holds to the tables: the one way the program calculates.
std::expected<CostTables, CostFailure> Calculate(const CalculationInputs& inputs);

} // namespace tallivo
