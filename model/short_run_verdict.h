#pragma once

#include "model/short_run.h"

#include <QString>

namespace tallivo {

// What the short-run decision says in words, one line per "\n": with the
// profit analysis, the best quantity with its profit or loss and why, then
// the shutdown and break-even prices, each with the quantity where it is
// reached (one line for both when there is no fixed cost). Numbers are
// written as the readout writes them: grouped, with four decimals.
//
// Under a constant price the price is compared with the two prices exactly
// (see CompareWithAverage): above the break-even price the firm makes a
// profit; at it, it just covers its costs; between the two it makes a loss
// smaller than its fixed cost and keeps producing; at the shutdown price
// producing loses the fixed cost as shutting down does; below it the firm
// shuts down. The best quantity and its profit are the grid's, whose revenue
// is rounded to four decimals: within 0.00005 / q of a price, the profit
// shown may be rounded to that price's profit (0, or minus the fixed cost).
//
// Under a linear demand the price at the best quantity is compared, exactly,
// with the average cost and the average variable cost there.
//
// `run` is AnalyseShortRun(inputs).
QString ShortRunVerdict(const ShortRunInputs& inputs, const ShortRun& run);

} // namespace tallivo
