#pragma once
// The window's menu bar, with its "Go" menu: the screens the signed-in role may open that no
// page leads to, each with its key, as the route reachability table lists them for the role and
// the window's width. An entry opens a workspace view of the shell, or pushes its route (with
// the shell's selected project, for a project's pages: offered while one is selected). The bar
// keeps no session: the root view hands it the user's role and the width, and runs its choices.
#include "core/app_routes/route_reachability.h"

#include <QList>
#include <QMenuBar>

#include <functional>
#include <optional>

class QMenu;

namespace oz {

class GoMenuBar final : public QMenuBar
{
    Q_OBJECT
public:
    // What the bar asks of the window.
    struct Actions {
        std::function<void(const routes::Reach &row)> showView;
        std::function<void(const routes::Reach &row, const std::any &argument)> push;
        // The project selected in the shell, if the shell is shown and has one.
        std::function<std::optional<QString>()> selectedProject;
    };

    explicit GoMenuBar(Actions actions, QWidget *parent = nullptr);
    ~GoMenuBar() override;

    // Nothing: nobody is signed in, and the bar is hidden.
    void setRole(std::optional<QString> role);
    void setNarrow(bool narrow);

    [[nodiscard]] QMenu *goMenu() const { return m_go; }

private:
    void rebuild();
    void enableProjectEntries(bool enabled);
    [[nodiscard]] std::optional<QString> selectedProject() const;
    void choose(const routes::Reach &row);

    Actions m_actions;
    std::optional<QString> m_role;
    bool m_narrow = false;
    QMenu *m_go;
    // The entries that push a page of the selected project.
    QList<QAction *> m_projectEntries;
};

} // namespace oz
