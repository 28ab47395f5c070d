#pragma once
// The header's track of the six milestones, built from the task's status: equal segments 4
// points apart, done, current (filled to how far the task is into it) or still ahead. While
// the track is interactive, a tap on a milestone ahead reports that milestone's status.
#include "components/screen_theme.h"
#include "enums/task_status.h"

#include <QWidget>

#include <array>
#include <functional>

namespace oz {

class MilestoneSegment;

class MilestoneTrack final : public QWidget
{
    Q_OBJECT
public:
    MilestoneTrack(std::function<void(TaskStatus)> chosen, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(TaskStatus status, bool interactive);
    [[nodiscard]] MilestoneSegment *segment(int index) const { return m_segments.at(std::size_t(index)); }

private:
    ScreenTheme m_theme;
    std::array<MilestoneSegment *, 6> m_segments{};
};

} // namespace oz
