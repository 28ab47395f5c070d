#pragma once
// Whole seconds since the Unix epoch as local date-times, equal in every respect to
// QDateTime::fromSecsSinceEpoch(seconds, Qt::LocalTime) but without asking the C library for
// each one. Qt 6.4 makes every local date-time through localtime and mktime, after a tzset
// that stats /etc/localtime when TZ is unset: about a microsecond a value, most of the cost of
// reading a row. Between two transitions of the system zone every moment shares one offset
// and one daylight flag, so a span's moments differ only in their time. One per read: a
// change of the system zone while it lives is not seen.
#include <QDateTime>
#include <QTimeZone>

#include <cstddef>
#include <vector>

namespace oz {

class LocalTimeSpans final
{
public:
    [[nodiscard]] QDateTime at(qint64 seconds);

private:
    // The moments [from, until) of one offset. Direct when Qt's own values at both ends and at
    // the moment that found the span have the layout `compose` writes; otherwise every moment
    // of the span is left to Qt.
    struct Span {
        qint64 from;
        qint64 until;
        qint64 offsetSeconds = 0;
        quint64 flags = 0;
        bool direct = false;
    };

    // The zone's span around a moment, at most some months either way.
    [[nodiscard]] Span spanAround(qint64 seconds) const;
    // The span with its offset and flags from Qt's value at `seconds`, and whether they hold.
    [[nodiscard]] Span verified(Span span, qint64 seconds) const;
    [[nodiscard]] static QDateTime compose(const Span &span, qint64 seconds);

    QTimeZone m_zone = QTimeZone::systemTimeZone();
    // Sorted by start; rows read in order of a time column stay in the last one found.
    std::vector<Span> m_spans;
    std::size_t m_last = 0;
};

} // namespace oz
