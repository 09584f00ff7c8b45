/*
 * Runs vzeroupper from a function compiled for AVX, behind a processor test made once, because
 * processors without AVX cannot execute that instruction.
 */
#include "ui/document/vector_state.h"

namespace tallivo {

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))

namespace {

__attribute__((target("avx"))) void ZeroUpper()
{
    __builtin_ia32_vzeroupper();
}

} // namespace

void ReleaseUpperVectorHalves()
{
    static const bool hasAvx = __builtin_cpu_supports("avx");
    if (hasAvx)
        ZeroUpper();
}

#else

void ReleaseUpperVectorHalves()
{
}

#endif

} // namespace tallivo
