/*
 * Builds a button for each new user as a child of the host and moves it back to the bottom right
 * corner whenever the host resizes.
 */
#include "components/dashboard_fab/dashboard_fab_mount.h"

#include "components/dashboard_fab/dashboard_actions_fab.h"

#include <QEvent>

namespace oz {

DashboardFabMount::DashboardFabMount(QWidget *host, DashboardActionsFabHelper *helper, ScreenTheme theme)
    : m_host(host)
    , m_helper(helper)
    , m_theme(std::move(theme))
{
    m_host->installEventFilter(this);
}

DashboardFabMount::~DashboardFabMount()
{
    delete m_fab;
}

void DashboardFabMount::setUser(const std::optional<User> &user)
{
    if (m_user == user && m_fab)
        return;
    m_user = user;
    // Deleted before its successor is built: both use the same helper, and the old button's
    // destructor would otherwise dispose of the animation the new one had just connected to.
    delete m_fab;
    if (!m_user)
        return;
    m_fab = new DashboardActionsFab(m_helper, *m_user, m_theme, m_host);
    m_fab->show();
    place();
}

bool DashboardFabMount::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}

void DashboardFabMount::place()
{
    if (!m_fab)
        return;
    const QSize size = m_fab->sizeHint();
    m_fab->setGeometry(m_host->width() - size.width(), m_host->height() - size.height(), size.width(), size.height());
    m_fab->raise();
}

} // namespace oz
