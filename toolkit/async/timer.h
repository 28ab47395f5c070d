#pragma once
// A QTimer-like timer on a tk::Clock (the current clock when it is made), so that tests drive
// it with a FakeClock: single-shot or repeating, and restartable (debounce).
// A timer may outlive a test's FakeClock: once its pending timeout went with the clock, it is
// inactive for good, and stopping, restarting or destroying it leaves the gone clock alone.
#include "toolkit/async/clock.h"
#include "toolkit/async/scheduled_call.h"

#include <QObject>

#include <chrono>

namespace tk {

class Timer final : public QObject
{
    Q_OBJECT

public:
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    void setSingleShot(bool singleShot) { m_singleShot = singleShot; }
    void setInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    [[nodiscard]] std::chrono::milliseconds interval() const { return m_interval; }

    // (Re)starts from now.
    void start();
    void start(std::chrono::milliseconds interval);
    void stop();
    [[nodiscard]] bool isActive() const { return m_active && !m_call.isClockGone(); }

signals:
    void timeout();

private:
    void arm();

    Clock &m_clock;
    std::chrono::milliseconds m_interval{0};
    bool m_singleShot = true;
    bool m_active = false;
    ScheduledCall m_call;
};

} // namespace tk
