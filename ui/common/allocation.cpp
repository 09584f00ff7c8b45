#include "ui/common/allocation.h"

#include <cstdlib> // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tallivo {

void KeepLargeBlocksForReuse()
{
#if defined(__GLIBC__)
    // glibc's largest threshold for mapping a block on its own; fixed, so that
    // freeing one does not move it. The heap's free top is given back only
    // beyond what several large records take.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace tallivo
