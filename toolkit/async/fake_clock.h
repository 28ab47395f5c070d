#pragma once
// A clock for tests: time stands still until advance() moves it, running every delayed call that
// falls due, in time order, at its due time. It installs itself as Clock::current() for its
// lifetime and puts the previous clock back afterwards.
//
//   tk::FakeClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
//   tk::Timer toastTimer;                  // made while the fake clock is current
//   toastTimer.start(std::chrono::seconds(3));
//   clock.advance(std::chrono::seconds(3)); // the toast's timeout fires here
#include "toolkit/async/clock.h"

#include <map>
#include <utility>

namespace tk {

class FakeClock final : public Clock
{
public:
    explicit FakeClock(QDateTime start);
    ~FakeClock() override;
    FakeClock(const FakeClock &) = delete;
    FakeClock &operator=(const FakeClock &) = delete;

    [[nodiscard]] QDateTime now() const override { return m_now; }
    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> callback) override;
    void cancel(TimerId id) override;

    void advance(std::chrono::milliseconds by);
    [[nodiscard]] std::size_t pendingCount() const { return m_pending.size(); }

private:
    QDateTime m_now;
    Clock *m_previous;
    TimerId m_lastId = 0;
    // Ordered by due time, then by scheduling order.
    std::map<std::pair<qint64, TimerId>, std::function<void()>> m_pending;
};

} // namespace tk
