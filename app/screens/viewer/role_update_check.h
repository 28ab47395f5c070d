#pragma once
// The waiting screen's "Check for role update": a check runs 1400 ms on the toolkit clock and
// a second request while it runs is ignored. Nothing is loaded: the screen only rebuilds,
// which asks for the organization again.
#include <toolkit/async/timer.h>

#include <QObject>

#include <chrono>
#include <functional>

namespace oz {

class RoleUpdateCheck final : public QObject
{
public:
    static constexpr std::chrono::milliseconds kDuration{1400};

    // `changed` runs when a check starts and when it ends.
    explicit RoleUpdateCheck(std::function<void()> changed, QObject *parent = nullptr);

    // False when a check was already running.
    bool start();
    [[nodiscard]] bool isRefreshing() const { return m_refreshing; }

private:
    std::function<void()> m_changed;
    tk::Timer m_timer;
    bool m_refreshing = false;
};

} // namespace oz
