/*
 * Builds one segment for each entry of kMilestones and updates them from the task's status. Each
 * render asks the rules in milestones.h for a segment's state, fill and whether it takes taps, and
 * a tap comes back out through `chosen`.
 */
#include "screens/task_panel/milestone_track.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_panel/milestone_segment.h"
#include "screens/task_panel/milestones.h"

#include <QHBoxLayout>

namespace oz {

MilestoneTrack::MilestoneTrack(std::function<void(TaskStatus)> chosen, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("milestoneTrack"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(space::k4);
    for (std::size_t i = 0; i < kMilestones.size(); ++i) {
        const TaskStatus target = kMilestones[i].status;
        // `target` is captured by value, since each segment needs its own status after the loop
        // has moved on.
        m_segments[i] = new MilestoneSegment(kMilestones[i], [chosen, target] {
            if (chosen)
                chosen(target);
        }, m_theme);
        row->addWidget(m_segments[i], 1);
    }
}

void MilestoneTrack::render(TaskStatus status, bool interactive)
{
    const double fill = milestoneProgress(status);
    for (int i = 0; i < int(m_segments.size()); ++i)
        m_segments[std::size_t(i)]->render(
            {.state = segStateOf(i, status), .fill = fill, .status = status, .tappable = takesTap(i, status, interactive)});
}

} // namespace oz
