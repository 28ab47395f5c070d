#pragma once
// What the program sets for its whole process at its start, before QApplication, while it is the
// only thread. The benchmarks that time the program's own code start with it too, so that their
// figures are the program's: the allocator's settings change what freeing a long reply costs.
namespace tk {

// The allocator's tuning (allocator_tuning.h) and the pinned local time zone (local_time_zone.h).
void setUpProcess();

} // namespace tk
