/*
 * Runs one timed check at a time: start raises a flag and arms the timer, whose timeout lowers it.
 */
#include "screens/viewer/role_update_check.h"

namespace oz {

RoleUpdateCheck::RoleUpdateCheck(std::function<void()> changed, QObject *parent)
    : QObject(parent), m_changed(std::move(changed)), m_timer(this)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDuration);
    connect(&m_timer, &tk::Timer::timeout, this, [this] {
        // Lowered first, since the callback may read isRefreshing to tell an end from a start.
        m_refreshing = false;
        if (m_changed)
            m_changed();
    });
}

bool RoleUpdateCheck::start()
{
    if (m_refreshing)
        return false;
    m_refreshing = true;
    if (m_changed)
        m_changed();
    m_timer.start();
    return true;
}

} // namespace oz
