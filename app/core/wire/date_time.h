#pragma once
// A moment as the production wire carries it: microsecond precision and a kind, local or UTC,
// that survives a round trip (QDateTime stops at milliseconds and loses the distinction in text).
// Equality compares the instant and the kind; use isBefore/isAfter to order moments.
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class QDate;
class QDateTime;

namespace oz {

class DateTime final
{
public:
    enum class Kind : quint8 { Local, Utc };

    // Calendar fields as read on a clock of the value's kind.
    struct Fields {
        int year = 1970;
        int month = 1;
        int day = 1;
        int hour = 0;
        int minute = 0;
        int second = 0;
        int millisecond = 0;
        int microsecond = 0;
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    DateTime() = default; // the epoch, UTC

    // "Now" as tk::Clock::current() tells it, so that a test's tk::FakeClock fixes it.
    [[nodiscard]] static DateTime now();    // local
    [[nodiscard]] static DateTime nowUtc();

    [[nodiscard]] static DateTime fromMicrosecondsSinceEpoch(qint64 microseconds, Kind kind);
    [[nodiscard]] static DateTime local(const Fields &fields);
    [[nodiscard]] static DateTime utc(const Fields &fields);
    [[nodiscard]] static DateTime fromQDateTime(const QDateTime &dateTime);

    // Reads "2024-03-05", "2024-03-05 14:30", "2024-03-05T14:30:00.123456Z", "...+02:00" and the
    // like: a value with a zone is a UTC instant, one without is local time. Nothing on failure.
    [[nodiscard]] static std::optional<DateTime> parse(std::string_view text);
    [[nodiscard]] static std::optional<DateTime> parse(const QString &text);
    [[nodiscard]] static std::optional<DateTime> parse(const char *text) { return parse(std::string_view(text)); }

    // "2024-03-05T14:30:00.000" (local) or "...Z" (UTC); three more digits when the
    // microseconds are not zero.
    [[nodiscard]] std::string toIso8601() const;
    [[nodiscard]] QString toIso8601String() const;

    [[nodiscard]] qint64 microsecondsSinceEpoch() const { return m_microseconds; }
    [[nodiscard]] qint64 millisecondsSinceEpoch() const;
    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isUtc() const { return m_kind == Kind::Utc; }
    [[nodiscard]] Fields fields() const;
    [[nodiscard]] QDate date() const;
    [[nodiscard]] QDateTime toQDateTime() const; // to the millisecond

    [[nodiscard]] DateTime toUtc() const { return {m_microseconds, Kind::Utc}; }
    [[nodiscard]] DateTime toLocal() const { return {m_microseconds, Kind::Local}; }
    [[nodiscard]] DateTime operator+(std::chrono::microseconds offset) const;
    [[nodiscard]] DateTime operator-(std::chrono::microseconds offset) const;
    [[nodiscard]] std::chrono::microseconds operator-(const DateTime &earlier) const;
    [[nodiscard]] bool isBefore(const DateTime &other) const { return m_microseconds < other.m_microseconds; }
    [[nodiscard]] bool isAfter(const DateTime &other) const { return m_microseconds > other.m_microseconds; }

    friend bool operator==(const DateTime &, const DateTime &) = default;

private:
    DateTime(qint64 microseconds, Kind kind) : m_microseconds(microseconds), m_kind(kind) {}

    qint64 m_microseconds = 0;
    Kind m_kind = Kind::Utc;
};

} // namespace oz
