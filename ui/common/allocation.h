#pragma once

namespace tallivo {

// The grids of a large calculation are big blocks that live for one or two
// clicks (two while comparing), and the next calculation asks for blocks of
// the same sizes. Mapped afresh for each one and given back when freed, as
// glibc does above its threshold, every page of them faults in again at the
// next click: at Q = 32,767 the whole record took 2.9 ms instead of 1.6, and
// a click 10.5 ms instead of 8.6 (medians of three runs each, side by side).
// Kept in the heap for reuse, they cost 5.6 MiB more after twenty clicks
// with the comparison and the cost of each input on (66.5 MiB against 60.9),
// and no more after that.
void KeepLargeBlocksForReuse();

} // namespace tallivo
