#pragma once
// The round action button of the administrator's and the production dashboards, with its fan
// of shortcuts (new project, schedule printing, add a printer), each shown only to roles that
// hold its permission: the dashboard hands over the user it watched. It owns the helper, so a tap on its background can close the
// fan; the button drives the helper's animation.
#include "components/screen_theme.h"
#include "core/models/user.h"
#include "enums/user_permission.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QWidget>

#include <vector>

class QVariantAnimation;

namespace oz {

class RoleButton;

struct DashboardShortcut {
    QString label;
    QRgb colour;
    UserPermission permission;
    QString route;
};

// The three shortcuts, top to bottom.
[[nodiscard]] const std::vector<DashboardShortcut> &dashboardShortcuts();
// Those the user's role allows.
[[nodiscard]] std::vector<DashboardShortcut> allowedDashboardShortcuts(const User &user);

class DashboardActionsFabHelper final : public QObject
{
public:
    static constexpr int kAnimationMs = 250;
    static constexpr qreal kOpenTurns = 0.375;

    using QObject::QObject;

    // Creates the animation once; later calls do nothing.
    void initialize(QObject *owner);
    // Both throw std::logic_error("AnimationController not initialized") before initialize.
    [[nodiscard]] QVariantAnimation &fabCtrl() const;
    // The main button's turn, in turns, at the animation's current value.
    [[nodiscard]] qreal fabRotation() const;
    void dispose();

    [[nodiscard]] bool isOpen() const { return m_open; }
    // Sets the flag and runs the animation toward it.
    void setOpen(bool open);
    // What the dashboard does on a tap on its background.
    void closeFromBackground();

private:
    bool m_open = false;
    QVariantAnimation *m_fabCtrl = nullptr;
};

class DashboardActionsFab final : public QWidget
{
public:
    // The rows are those `user`'s role allows.
    DashboardActionsFab(DashboardActionsFabHelper *helper, const User &user, ScreenTheme theme = ScreenTheme::current(),
                        QWidget *parent = nullptr);
    ~DashboardActionsFab() override;

    // Labels of the shortcut rows laid out (allowed by the role).
    [[nodiscard]] QStringList shortcutLabels() const;
    void toggle();
    // A tap on a shortcut row: acts only while open.
    void choose(const DashboardShortcut &shortcut);

private:
    QCoro::Task<> openShortcut(QString route);
    void follow(qreal value);

    DashboardActionsFabHelper *m_helper;
    ScreenTheme m_theme;
    std::vector<std::pair<DashboardShortcut, QWidget *>> m_rows;
    RoleButton *m_main;
};

} // namespace oz
