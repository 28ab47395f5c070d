#pragma once
// One stage of the move-back menu: its place on the path in light figures, a dot in
// the stage's colour, the menu's name for it and an undo mark that fades in while the row is
// under the pointer. A click, or Enter while focused, picks it.
#include "components/form_kit/colour_transition.h"
#include "components/menu_entry.h"
#include "components/screen_theme.h"
#include "enums/task_status.h"

namespace oz {

class StageBackRow final : public MenuEntry
{
    Q_OBJECT
public:
    static constexpr int kHeight = 36;

    StageBackRow(TaskStatus status, bool isLast, std::function<void()> picked, ScreenTheme theme = ScreenTheme::current(),
                 QWidget *parent = nullptr);

    [[nodiscard]] TaskStatus status() const { return m_status; }
    [[nodiscard]] QString label() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TaskStatus m_status;
    bool m_isLast;
    ScreenTheme m_theme;
    ColourTransition m_undo;
};

} // namespace oz
