#pragma once

#include <vector>

namespace tallivo {

// The widths of the readout's columns when items of `widths` are laid out in
// reading order, as many a band as fit within `room` with `spacing` between
// columns, each column as wide as its widest item. The rest reflows into as
// many further bands as it needs; one column when even one is too wide.
std::vector<int> ReadoutColumns(const std::vector<int>& widths, int room, int spacing);

} // namespace tallivo
