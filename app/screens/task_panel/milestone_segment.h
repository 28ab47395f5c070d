#pragma once
// One milestone of the header's track: a rounded bar with the milestone's label under it,
// solid blue when done, filled up to its fraction in the track colour when current, light grey
// when still ahead. A segment that takes taps grows under the pointer, shows the click cursor
// and, after 300 ms, the tooltip "Move to " and its label.
#include "components/screen_theme.h"
#include "screens/task_panel/milestones.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace oz {

class DelayedToolTip;

class MilestoneSegment final : public QWidget
{
    Q_OBJECT
public:
    struct Look {
        SegState state = SegState::upcoming;
        double fill = 0;
        TaskStatus status = TaskStatus::pending; // the task's, whose colour the current segment takes
        bool tappable = false;

        friend bool operator==(const Look &, const Look &) = default;
    };

    MilestoneSegment(const Milestone &milestone, std::function<void()> tapped, ScreenTheme theme = ScreenTheme::current(),
                     QWidget *parent = nullptr);

    void render(const Look &look);
    [[nodiscard]] const Look &look() const { return m_look; }
    [[nodiscard]] QString label() const { return QString::fromLatin1(m_milestone.label); }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    // The colour of the current segment's fill, read when painting so a change of look shows.
    [[nodiscard]] QColor trackColour() const;
    [[nodiscard]] DelayedToolTip *delayedToolTip() const { return m_tip; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);
    // How far the hover look has come, 0 to 1.
    [[nodiscard]] qreal hoverProgress() const;

    Milestone m_milestone;
    std::function<void()> m_tapped;
    ScreenTheme m_theme;
    Look m_look;
    DelayedToolTip *m_tip;
    QVariantAnimation *m_hoverMotion;
    bool m_hovered = false;
};

} // namespace oz
