/*
 * Gives the wall-clock time, runs delayed calls on one single-shot QTimer each, and holds the
 * pointer that decides which clock Clock::current() returns. A timer stays in the map under its id
 * until it fires or is cancelled, whichever comes first. An installed clock is not owned here, so
 * it must be uninstalled before it is destroyed.
 */
#include "toolkit/async/clock.h"

#include <QObject>
#include <QTimer>

#include <unordered_map>

namespace tk {

namespace {

class SystemClock final : public Clock
{
public:
    [[nodiscard]] QDateTime now() const override { return QDateTime::currentDateTime(); }

    TimerId schedule(std::chrono::milliseconds delay, std::function<void()> callback) override
    {
        const TimerId id = ++m_lastId;
        auto *timer = new QTimer(&m_owner);
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, callback = std::move(callback)] {
            // Forgetting the timer first means that a callback which cancels its own id finds
            // nothing and does no harm.
            cancel(id);
            callback();
        });
        m_timers.emplace(id, timer);
        timer->start(delay);
        return id;
    }

    void cancel(TimerId id) override
    {
        if (const auto it = m_timers.find(id); it != m_timers.end()) {
            // Deletion is deferred because cancel() also runs inside this timer's own timeout
            // handler, whose closure still holds the callback about to be called.
            it->second->deleteLater();
            it->second->stop();
            m_timers.erase(it);
        }
    }

private:
    QObject m_owner;
    std::unordered_map<TimerId, QTimer *> m_timers;
    TimerId m_lastId = 0;
};

SystemClock &systemClock()
{
    static SystemClock clock;
    return clock;
}

Clock *&installedClock()
{
    static Clock *clock = nullptr;
    return clock;
}

} // namespace

Clock &Clock::current()
{
    Clock *installed = installedClock();
    return installed ? *installed : systemClock();
}

void Clock::setCurrent(Clock *clock)
{
    installedClock() = clock;
}

} // namespace tk
