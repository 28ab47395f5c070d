#include "toolkit/async/allocator_tuning.h"

#include <cstdlib> // defines __GLIBC__ where the C library is glibc

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#define TK_TUNE_GLIBC_MALLOC 1
#endif

namespace tk {

void tuneAllocator()
{
#ifdef TK_TUNE_GLIBC_MALLOC
    (void)mallopt(M_MXFAST, 0);
#endif
}

} // namespace tk
