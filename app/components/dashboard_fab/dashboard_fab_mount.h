#pragma once
// Keeps a dashboard's action button over its host at the bottom right: made for the signed-in
// user the host watched, made again when that user changes, none without one. Destroy it before
// the helper it was given: the button drives the helper's animation.
#include "components/screen_theme.h"
#include "core/models/user.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QWidget;

namespace oz {

class DashboardActionsFabHelper;

class DashboardFabMount final : public QObject
{
public:
    DashboardFabMount(QWidget *host, DashboardActionsFabHelper *helper, ScreenTheme theme);
    ~DashboardFabMount() override;

    void setUser(const std::optional<User> &user);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QWidget *m_host;
    DashboardActionsFabHelper *m_helper;
    ScreenTheme m_theme;
    std::optional<User> m_user;
    QPointer<QWidget> m_fab;
};

} // namespace oz
