#pragma once
// Process set-up for the C library's allocator; call once at the start, before any thread.
namespace tk {

// glibc keeps freed blocks of up to 128 bytes unmerged in "fast bins" and merges them all at
// the next large allocation or free. Freeing a decoded reply's records, some 130,000 small
// blocks, then ends with a pass over every block's header again, long out of the cache, that
// cost more than the freeing itself. With the fast bins off, each block merges with its
// neighbours as it is freed, while its header is still in the cache. The setting is the
// process's, so the workers that decode replies and the GUI thread that frees them share it.
// Nothing in a sanitizer build, whose allocator is its own.
void tuneAllocator();

} // namespace tk
