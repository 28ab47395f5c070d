/*
 * Turns a span's two ends into integer day keys, and hashes both days so that equal spans hash
 * alike.
 */
#include "accounting/src/data/date_span.h"

#include "accounting/src/data/dates.h"

namespace oz::accounting {

int DateSpan::startKey() const
{
    return dayKey(m_start);
}

int DateSpan::endKey() const
{
    return dayKey(m_end);
}

size_t qHash(const DateSpan &span, size_t seed) noexcept
{
    return qHashMulti(seed, span.start(), span.end());
}

} // namespace oz::accounting
