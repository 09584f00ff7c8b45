/*
 * Finds in one pass the stretches of quantities whose profit is not negative, and words each for
 * display.
 */
#include "model/break_even.h"

#include "model/number_text.h"

#include <QCoreApplication>

namespace tallivo {

std::vector<QuantityRun> BreakEvenRuns(std::span<const Fixed4> profit)
{
    std::vector<QuantityRun> runs;
    bool inRun = false;
    for (std::size_t i = 0; i < profit.size(); ++i) {
        const int q = static_cast<int>(i);
        // Profits of -1, 0, 2, -3, 5 give the runs 1 to 2 and 4 to 4.
        const bool covered = profit[i] >= Fixed4();
        // inRun is true only after a push, so back() has a run to extend.
        if (covered && inRun)
            runs.back().last = q;
        else if (covered)
            runs.push_back({q, q});
        inRun = covered;
    }
    return runs;
}

QString BreakEvenLabel(QuantityRun run, int capacity)
{
    // Tested before the single quantity, so a run of 0 to 0 at capacity 0 reads as every quantity.
    if (run.first == 0 && run.last == capacity)
        return QCoreApplication::translate("BreakEven", "break-even at every quantity");
    if (run.first == run.last)
        return QCoreApplication::translate("BreakEven", "break-even at q = %1").arg(GroupedInteger(run.first));
    return QCoreApplication::translate("BreakEven", "break-even from q = %1 to %2")
        .arg(GroupedInteger(run.first), GroupedInteger(run.last));
}

} // namespace tallivo
