#pragma once

#include "model/calculation.h"
#include "model/lesson_file.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tallivo {

// What the class reads of a calculation, apart from any widget: the readout,
// the key points in sentences and the verdict. The readout under the charts,
// the handout and the screen reader's descriptions all take them from here.

// One column of the readout: q, a series or a part of the total, by its
// place among every column the readout has (ReadoutColumnCount).
struct ReadoutEntry {
    int column = 0;
    QString name;
    // The value at the marked quantity; blank without a marker.
    QString value;
};

// q, every series, then the four parts of the total.
int ReadoutColumnCount();

// The columns the calculation filled, as the view shows them: the short run's
// averages only with their lines, the parts of the total only with their bands.
std::vector<ReadoutEntry> ReadoutEntries(const Calculation& shown, const Calculation* compared,
                                         const Lesson::View& view, std::optional<int> marker);

// The key points, one sentence each (the lowest average cost; with the profit
// shown, the highest profit and each break-even run), then the verdict's
// lines while the decision is shown.
QStringList Findings(const Calculation& shown, const Lesson::View& view, bool profitShown);

} // namespace tallivo
