/*
 * Turns a key's day numbers back into dates, 20250307 into 7 March 2025.
 */
#include "accounting/src/providers/provider_keys.h"

#include "accounting/src/data/dates.h"

namespace oz::accounting {

DateSpan DayKeyRange::span() const
{
    return DateSpan(fromDayKey(start), fromDayKey(end));
}

} // namespace oz::accounting
