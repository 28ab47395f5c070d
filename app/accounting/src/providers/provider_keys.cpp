#include "accounting/src/providers/provider_keys.h"

#include "accounting/src/domain/dates.h"

namespace oz::accounting {

DateSpan DayKeyRange::span() const
{
    return DateSpan(fromDayKey(start), fromDayKey(end));
}

} // namespace oz::accounting
