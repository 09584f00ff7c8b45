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
// The words and the numbers follow one rule: the best quantity and its exact
// profit in the table the student sees decide what is said. A tie means the
// firm is indifferent between the quantities; the lower one is named best.
// Under a constant price: a profit at the best quantity is a price above the
// break-even price; no profit nor loss there is a firm that just covers its
// costs; a loss at a quantity from 1 on is a price between the two prices,
// where the firm keeps producing; the best at q = 0 is a firm that shuts
// down (with no fixed cost, at neither profit nor loss), or, when a quantity loses exactly the fixed cost too, a price at the
// shutdown price, where the firm is indifferent. The table's revenue P x q is
// rounded to four decimals, so a price within 0.00005 / q of a threshold can
// earn that threshold's profit: the verdict then says the price, in its own
// digits, is within the table's rounding of the threshold, rather than equal
// to it (see CompareWithAverage for the exact comparison).
//
// Under a linear demand the price at the best quantity is compared, exactly,
// with the average cost and the average variable cost there.
//
// `run` is AnalyseShortRun(inputs).
QString ShortRunVerdict(const ShortRunInputs& inputs, const ShortRun& run);

// What the taxes did, in one sentence: the break-even price, the shutdown
// price and, with the profit analysis, the best quantity, each from its value
// without the taxes to its value with them, or staying where it is exactly
// the same; then the tax paid at the best quantity, T + t x q. `taxed` and
// `untaxed` are the same firm's short run with and without the taxes.
QString TaxesVerdict(const ShortRun& taxed, const ShortRun& untaxed, Fixed4 lumpSum, Fixed4 perUnit);

} // namespace tallivo
