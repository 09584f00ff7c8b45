#pragma once

namespace tallivo {

// The grids of a large calculation are big blocks that live for one or two
// clicks (two while comparing), and the next calculation asks for blocks of
// the same sizes. Mapped afresh for each one and given back when freed, as
// glibc does above its threshold, every page of them faults in again at the
// next click: at Q = 32,767 the whole record took 2.5 ms instead of 1.5, and
// a click 12.0 ms instead of 10.0. Kept in the heap for reuse, they cost
// 5 MiB more after twenty clicks with the comparison and the cost of each
// input on (65.5 MiB against 60.3) and no more after that.
void KeepLargeBlocksForReuse();

} // namespace tallivo
