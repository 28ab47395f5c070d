#pragma once
// The shell's right-hand panel: the task creation panel, or the selected task, or nothing. Its
// width moves between 0 and 535 points over 220 ms; its content is always laid out 535 points
// wide and clipped meanwhile. The selected task's view is built the first time it is shown and
// kept: a change of the selected task shows the other task in the same view. The creation
// panel is made afresh each time it opens and goes when it closes, as a form that has created
// its task keeps its saving look until it is removed.
#include "components/screen_theme.h"
#include "screens/shell/selected_task_view.h"

#include <QWidget>

#include <functional>
#include <optional>

class QVariantAnimation;

namespace oz {

class TaskSidePanel final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kOpenWidth = 535;
    static constexpr int kSlideMs = 220;

    struct Inputs {
        bool createPanelShown = false;
        std::optional<QString> createProjectId; // the project the creation panel preselects
        std::optional<int> taskId;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };

    // Makes the creation form for the project it preselects.
    using BuildCreatePanel = std::function<QWidget *(std::optional<QString> projectId)>;

    // `buildPanel` makes the selected task's detail panel (SelectedTaskView).
    TaskSidePanel(SelectedTaskView::BuildPanel buildPanel, BuildCreatePanel buildCreatePanel,
                  ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const Inputs &inputs);
    [[nodiscard]] const Inputs &inputs() const { return m_inputs; }
    [[nodiscard]] bool isOpen() const { return m_inputs.createPanelShown || m_inputs.taskId.has_value(); }
    // The selected task's view while it is shown, else null.
    [[nodiscard]] SelectedTaskView *taskView() const;
    [[nodiscard]] int renders() const { return m_renders; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Shows `face` (none: nothing) and hides the other.
    void showFace(QWidget *face);
    void place(QWidget *face);

    SelectedTaskView::BuildPanel m_buildPanel;
    BuildCreatePanel m_buildCreatePanel;
    ScreenTheme m_theme;
    Inputs m_inputs;
    int m_renders = 0;
    QWidget *m_creation = nullptr;
    SelectedTaskView *m_taskView = nullptr;
    QWidget *m_shown = nullptr;
    QVariantAnimation *m_slide;
};

} // namespace oz
