#include "core/app_database/local_time_spans.h"

#include <algorithm>
#include <cstring>

namespace oz {
namespace {

// Spans are kept short enough that a zone whose transitions Qt does not list is checked again
// twice a year or so.
constexpr qint64 kLongestReach = 200 * 24 * 3600;
// About ±3000 years: beyond it moments are rare enough to go to Qt one by one.
constexpr qint64 kFarthest = qint64(100'000'000'000);

// A local date-time of Qt 6.4 fits the value itself: the milliseconds of its local wall time
// above eight bits of flags (data in place, validity, daylight or standard time), the lowest
// bit set. Checked on values Qt made before it is relied on.
static_assert(sizeof(QDateTime) == sizeof(quint64));
constexpr quint64 kInPlace = 1;
constexpr int kFlagBits = 8;

quint64 bitsOf(const QDateTime &value)
{
    quint64 bits = 0;
    std::memcpy(&bits, static_cast<const void *>(&value), sizeof bits);
    return bits;
}

QDateTime byQt(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime);
}

quint64 composedBits(qint64 offsetSeconds, quint64 flags, qint64 seconds)
{
    return (quint64((seconds + offsetSeconds) * 1000) << kFlagBits) | flags;
}

} // namespace

QDateTime LocalTimeSpans::at(qint64 seconds)
{
    if (seconds <= -kFarthest || seconds >= kFarthest)
        return byQt(seconds);
    const auto holds = [seconds](const Span &span) { return span.from <= seconds && seconds < span.until; };
    if (m_last >= m_spans.size() || !holds(m_spans[m_last])) {
        const auto after = std::upper_bound(m_spans.begin(), m_spans.end(), seconds,
                                            [](qint64 moment, const Span &span) { return moment < span.from; });
        if (after != m_spans.begin() && holds(*std::prev(after))) {
            m_last = std::size_t(std::prev(after) - m_spans.begin());
        } else {
            Span found = spanAround(seconds);
            // Neighbours found from other moments may reach further than the zone's data
            // alone says; the new span stops where they start so that one moment has one span.
            if (after != m_spans.begin())
                found.from = std::max(found.from, std::prev(after)->until);
            if (after != m_spans.end())
                found.until = std::min(found.until, after->from);
            const auto inserted = m_spans.insert(after, verified(found, seconds));
            m_last = std::size_t(inserted - m_spans.begin());
        }
    }
    const Span &span = m_spans[m_last];
    return span.direct ? compose(span, seconds) : byQt(seconds);
}

LocalTimeSpans::Span LocalTimeSpans::spanAround(qint64 seconds) const
{
    Span span{.from = seconds - kLongestReach, .until = seconds + kLongestReach + 1};
    if (m_zone.isValid() && m_zone.hasTransitions()) {
        const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
        const QTimeZone::OffsetData next = m_zone.nextTransition(moment);
        if (next.atUtc.isValid())
            span.until = std::min(span.until, next.atUtc.toSecsSinceEpoch());
        const QTimeZone::OffsetData previous = m_zone.previousTransition(moment.addSecs(1));
        if (previous.atUtc.isValid())
            span.from = std::max(span.from, previous.atUtc.toSecsSinceEpoch());
    }
    return span;
}

LocalTimeSpans::Span LocalTimeSpans::verified(Span span, qint64 seconds) const
{
    const QDateTime seed = byQt(seconds);
    const quint64 seedBits = bitsOf(seed);
    span.offsetSeconds = seed.offsetFromUtc();
    span.flags = seedBits & ((quint64(1) << kFlagBits) - 1);
    const auto matches = [&span](qint64 moment) {
        return bitsOf(byQt(moment)) == composedBits(span.offsetSeconds, span.flags, moment);
    };
    span.direct = m_zone.isValid() && (seedBits & kInPlace) != 0 && matches(seconds) && matches(span.from) &&
                  matches(span.until - 1);
    return span;
}

QDateTime LocalTimeSpans::compose(const Span &span, qint64 seconds)
{
    const quint64 bits = composedBits(span.offsetSeconds, span.flags, seconds);
    QDateTime value;
    std::memcpy(static_cast<void *>(&value), &bits, sizeof bits);
    return value;
}

} // namespace oz
