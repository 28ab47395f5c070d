#pragma once
// The strip above the wide task board with which the stages on it are chosen: a tab per stage
// group (its left part shows or hides the whole group, its arrow opens the group's drawer) and
// the "With tasks" toggle, then, under the bar, a drawer per open group with a chip per stage of
// the group (every stage of it, whether or not the user's stages list it) and "Done". It holds
// no choice of its own: it draws the board's and sends the board's intents. Drawers open when
// the stored choice arrives come fully shown; later ones open over 200 ms and close by fading
// over 130 ms, then collapse.
#include "components/screen_theme.h"
#include "screens/tasks/task_mode_body.h"

#include <QWidget>

#include <array>

namespace oz {

class BoardFilterBar final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 44;
    static constexpr int kOpenMs = 200;
    static constexpr int kCloseFadeMs = 130;

    explicit BoardFilterBar(ScreenTheme theme, QWidget *parent = nullptr);
    ~BoardFilterBar() override;

    // `settled`: the choice is the stored one, so that drawers open now are shown at once the
    // first time; afterwards they animate.
    void render(const BoardStageChoice &choice, const BoardStageActions &actions, bool settled);

private:
    class GroupTab;
    class HideEmptyToggle;
    class AnimatedDrawer;
    class DetailDrawer;
    class StageChip;

    ScreenTheme m_theme;
    BoardStageActions m_actions;
    bool m_settled = false;
    std::array<GroupTab *, 5> m_tabs{};
    HideEmptyToggle *m_toggle;
    std::array<AnimatedDrawer *, 5> m_drawers{};
    std::array<DetailDrawer *, 5> m_details{};
};

} // namespace oz
