#pragma once
// An inclusive range of whole calendar days: report periods, tax periods, fiscal years. Only
// the days count; a time of day given to the constructor is dropped. Spans key provider
// families, hence the hash.
#include <QDate>
#include <QDateTime>
#include <QHashFunctions>

#include <cstddef>
#include <functional>

namespace oz::accounting {

class DateSpan final
{
public:
    DateSpan(QDate start, QDate end) : m_start(start), m_end(end) {}
    DateSpan(const QDateTime &start, const QDateTime &end) : DateSpan(start.date(), end.date()) {}

    [[nodiscard]] QDate start() const { return m_start; }
    [[nodiscard]] QDate end() const { return m_end; }
    [[nodiscard]] int startKey() const;
    [[nodiscard]] int endKey() const;

    friend bool operator==(const DateSpan &, const DateSpan &) = default;

private:
    QDate m_start;
    QDate m_end;
};

[[nodiscard]] size_t qHash(const DateSpan &span, size_t seed = 0) noexcept;

} // namespace oz::accounting

template <>
struct std::hash<oz::accounting::DateSpan> {
    size_t operator()(const oz::accounting::DateSpan &span) const noexcept { return oz::accounting::qHash(span); }
};
