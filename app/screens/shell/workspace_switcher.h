#pragma once
// The centre of the admin shell: the current view's screen. A change of view cross-fades the
// screens over 250 ms, the incoming one sliding in from 1 % of its width to the right; a change
// of what the shown screen is handed (the task list's project or task) reaches that screen
// without building it again. The task list and the projects, which follow live holders and are
// the costliest to build, are built once and kept hidden while another view shows: they go on
// following their holders meanwhile and are handed the inputs of now when shown again. The other
// screens load afresh on each visit and are built anew. The task list reports the tasks opened
// and asked for through the shell's actions.
#include "components/screen_theme.h"
#include "core/models/project_row.h"
#include "screens/shell/admin_view.h"
#include "screens/tasks/task_list_view.h"

#include <toolkit/state/ref.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QVariantAnimation;

namespace oz {

class CrossFadeCurtain;

class WorkspaceSwitcher final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 250;

    struct Inputs {
        AdminView view = AdminView::overview;
        bool loading = true; // the overview shows its placeholder meanwhile
        // What the task list, the projects view and the planning chart are handed.
        std::vector<ProjectRow> projects;
        std::optional<QString> selectedProjectId;
        std::optional<int> selectedTaskId;
        bool panelOpen = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    // What the screens ask of the shell.
    struct Actions {
        std::function<void(const QString &projectId)> openProject; // shows the project's tasks
        std::function<void(const QString &projectId)> togglePin;
        std::function<void(int taskId, const QString &projectId)> selectTask;
        std::function<void()> createTask;
        std::function<void()> openReports; // the materials' "Reports": the reports view, the task panel closed
    };

    // The screens are built with `ref`, the session's container.
    explicit WorkspaceSwitcher(tk::Ref ref, Actions actions = {}, ScreenTheme theme = ScreenTheme::current(),
                               QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    [[nodiscard]] QWidget *currentScreen() const { return m_current; }
    // Inputs that reached the shown screen, and screens built.
    [[nodiscard]] int renders() const { return m_renders; }
    [[nodiscard]] int screensBuilt() const { return m_built; }

    // The screen each view shows (its placeholder while its subsystem is being built).
    [[nodiscard]] static QString screenTitle(AdminView view);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Whether the inputs ask for another screen than the one shown.
    [[nodiscard]] bool needsNewScreen(const Inputs &inputs) const;
    // Whether a view's screen is kept once built.
    [[nodiscard]] static bool isKept(AdminView view);
    // The view's kept screen, else one built now (and kept if its view's are).
    [[nodiscard]] QWidget *screenFor(const Inputs &inputs);
    [[nodiscard]] QWidget *buildScreen(const Inputs &inputs) const;
    // Hides a kept screen left, drops any other.
    void leave(QWidget *screen);
    // The record of the selected project among the projects handed, or none.
    [[nodiscard]] static ProjectRow selectedProject(const Inputs &inputs);
    // Hands the shown screen what changed in its inputs.
    void handOver(const Inputs &inputs) const;
    // What the task list is handed of the inputs.
    [[nodiscard]] TaskListView::Inputs taskListInputs(const Inputs &inputs) const;
    // Shows `incoming`, handed the inputs, under a curtain fading from the shown page to it.
    void crossFadeTo(QWidget *incoming, const Inputs &inputs);
    // Drops the page left and the curtain.
    void endFade();
    // A frame of the fade: the incoming page's picture at the first frame past the start, then
    // the pages and the curtain in place.
    void showFadeFrame(qreal progress);
    void placeFrames(qreal progress);

    tk::Ref m_ref;
    Actions m_actions;
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    int m_built = 0;
    QPointer<QWidget> m_current;
    std::map<AdminView, QPointer<QWidget>> m_kept;
    QPointer<QWidget> m_leaving;
    QPointer<CrossFadeCurtain> m_curtain;
    QVariantAnimation *m_fade;
};

} // namespace oz
