#pragma once
// The waiting page's animations as functions of time on the toolkit clock, so that a fake
// clock drives them: the entrance (900 ms, once, from the page's opening), the pulse (1400 ms
// forward and 1400 ms back, without end), the spin of the check button (one turn per 900 ms
// while a check runs, back at its start after) and the placeholders' swing between their two
// greys (750 ms one way and 450 ms back, on an ease-in-out sine).
#include <QDateTime>

#include <chrono>
#include <optional>

namespace oz {

class WaitingMotion
{
public:
    static constexpr std::chrono::milliseconds kEntry{900};
    static constexpr std::chrono::milliseconds kPulse{1400};
    static constexpr std::chrono::milliseconds kSpin{900};
    static constexpr std::chrono::milliseconds kPlaceholderOut{750};
    static constexpr std::chrono::milliseconds kPlaceholderBack{450};

    explicit WaitingMotion(QDateTime openedAt) : m_openedAt(std::move(openedAt)) {}

    void startSpin(const QDateTime &at) { m_spinStartedAt = at; }
    void stopSpin() { m_spinStartedAt.reset(); }
    [[nodiscard]] bool isSpinning() const { return m_spinStartedAt.has_value(); }

    // 0 to 1, then 1.
    [[nodiscard]] double entry(const QDateTime &now) const;
    // 0 to 1 and back.
    [[nodiscard]] double pulse(const QDateTime &now) const;
    // The share of a turn, 0 when no check runs.
    [[nodiscard]] double spin(const QDateTime &now) const;
    // 0 at the first grey, 1 at the second.
    [[nodiscard]] double placeholder(const QDateTime &now) const;

private:
    [[nodiscard]] qint64 sinceOpened(const QDateTime &now) const { return std::max<qint64>(0, m_openedAt.msecsTo(now)); }

    QDateTime m_openedAt;
    std::optional<QDateTime> m_spinStartedAt;
};

} // namespace oz
