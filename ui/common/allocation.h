#pragma once

namespace tallivo {

// The grids of a large calculation and every grabbed frame are big blocks
// that live for one click. With glibc's sliding threshold they end up in the
// heap and stay there after they are freed; a fixed threshold maps each one
// on its own and gives it back to the system when it is freed.
void ReturnLargeBlocksToTheSystem();

} // namespace tallivo
