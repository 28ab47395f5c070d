#include "toolkit/async/allocator_tuning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

#if defined(__GLIBC__)
// Bytes that freed small blocks hold unmerged in the allocator's fast bins.
std::size_t fastBinBytes()
{
    return mallinfo2().fsmblks;
}

// More 48-byte blocks than the thread's cache of freed blocks keeps, so that most of them go
// back to the allocator's bins.
void freeSmallBlocks()
{
    std::vector<void *> blocks(400);
    for (void *&block : blocks)
        block = std::malloc(48);
    for (void *block : blocks)
        std::free(block);
}

TEST(TuneAllocator, FreedSmallBlocksMergeAtOnce)
{
    freeSmallBlocks();
    if (fastBinBytes() == 0)
        GTEST_SKIP() << "this allocator keeps no fast bins";
    tk::tuneAllocator();
    EXPECT_EQ(fastBinBytes(), 0u); // the setting merges what the bins held
    freeSmallBlocks();
    EXPECT_EQ(fastBinBytes(), 0u);
}
#endif

} // namespace
