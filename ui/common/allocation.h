#pragma once

namespace tallivo {

// The grids of a large calculation are big blocks that live for one or two
// clicks (two while comparing). With glibc's sliding threshold they end up in
// the heap and stay there after they are freed; a fixed threshold maps each
// one on its own and gives it back to the system when it is freed. After
// twenty calculations at Q = 32,767 with the comparison and the cost of each
// input on, memory is 1.36 times what it was before with it, 1.46 without.
void ReturnLargeBlocksToTheSystem();

} // namespace tallivo
