/*
 * Applies the process-wide settings in one call: allocator first, then time zone.
 */
#include "toolkit/async/process_setup.h"

#include "toolkit/async/allocator_tuning.h"
#include "toolkit/async/local_time_zone.h"

namespace tk {

void setUpProcess()
{
    tuneAllocator();
    pinLocalTimeZone();
}

} // namespace tk
