#pragma once

namespace tallivo {

// Qt's AVX2 fills (QImage::fill, the painting of every chart) leave the upper
// halves of the vector registers marked in use, and every SSE instruction
// after them waits on those halves: the cost model, and libm's pow, ran eight
// times slower in the window than alone. Marking them unused again before a
// calculation gives the model its own speed; elsewhere this does nothing.
void ReleaseUpperVectorHalves();

} // namespace tallivo
