#pragma once
// The head of the task panel: the task's name as an inline title the user edits in place
// (a commit goes to the callback), and the line with the stage pill, the "Cancelled" badge of a
// task whose billing is cancelled and, right-aligned and cut with an ellipsis, the next-step
// hint; under them the milestone track, which takes taps only while no stage change is in
// flight and the billing is not cancelled, and reports the milestone chosen. It renders a task
// in place: the name field is only set when the task's name changed, so text being typed is
// not thrown away by an unrelated change.
#include "components/screen_theme.h"
#include "core/models/task.h"
#include "screens/task_panel/panel_rules.h"

#include <QWidget>

#include <functional>

namespace oz {

class GhostTextField;
class MilestoneTrack;
class PanelBadge;
class StagePill;

class PanelHeader final : public QWidget
{
    Q_OBJECT
public:
    PanelHeader(std::function<void(const QString &)> onNameCommitted, std::function<void(TaskStatus)> onStageChosen,
                ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // `busy`: a stage change the panel started is in flight.
    void render(const Task &task, bool busy);
    // Puts the field back to the stored name.
    void restoreName(const QString &name);
    // A name is typed that is neither the task's nor one already handed to the callback: it
    // would be lost with the panel.
    [[nodiscard]] bool hasTypedName() const;

    [[nodiscard]] GhostTextField *nameField() const { return m_name; }
    [[nodiscard]] StagePill *stagePill() const { return m_stage; }
    [[nodiscard]] MilestoneTrack *milestoneTrack() const { return m_track; }
    [[nodiscard]] const HeaderHint &hint() const { return m_hint; }

private:
    ScreenTheme m_theme;
    GhostTextField *m_name;
    StagePill *m_stage;
    PanelBadge *m_cancelled;
    HeaderHint m_hint;
    QWidget *m_hintView;
    MilestoneTrack *m_track;
    std::optional<QString> m_shownName;
    std::optional<QString> m_committedName;
};

} // namespace oz
