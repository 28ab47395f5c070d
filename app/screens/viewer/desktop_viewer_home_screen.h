#pragma once
// The member home: the desktop home of a signed-in member whose role has no workspace of its
// own. It loads the projects and then every task once, and shows the projects that still have
// open work, one card each, beside a sidebar that narrows the body to one of them, while a
// banner says that a role is yet to be assigned. It watches both lists, so every change of a
// project or a task redraws it.
#include "components/screen_theme.h"

#include <toolkit/state/ref.h>

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

namespace oz {

class MemberHomeBody;
class MemberSidebar;
class ProgressRing;

class DesktopViewerHomeScreen final : public QWidget
{
    Q_OBJECT
public:
    explicit DesktopViewerHomeScreen(tk::Ref ref, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] const std::optional<QString> &selectedProjectId() const { return m_selectedProjectId; }
    // None for all projects.
    void selectProject(std::optional<QString> projectId);
    [[nodiscard]] MemberSidebar *sidebar() const { return m_sidebar; }
    [[nodiscard]] MemberHomeBody *body() const { return m_body; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> load();
    QCoro::Task<> signOut();
    void render();

    tk::Ref m_ref;
    ScreenTheme m_theme;
    bool m_loading = true;
    std::optional<QString> m_selectedProjectId;
    MemberSidebar *m_sidebar;
    MemberHomeBody *m_body;
    ProgressRing *m_spinner;
};

} // namespace oz
