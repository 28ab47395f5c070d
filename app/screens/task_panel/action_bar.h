#pragma once
// The bar at the foot of the task panel through which the task moves between stages: a note,
// the move-back button and the button that moves the task on, or the wrap-up of a print whose
// billing was cancelled, as `actionBarContent` decides. It reports taps through its actions;
// the panel does the moves. Rendered in place: its buttons are made once.
#include "components/screen_theme.h"
#include "screens/task_panel/action_bar_content.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace oz {

class RoleButton;
class StatusNote;

class ActionBar final : public QWidget
{
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> advance;
        std::function<void()> moveBack;
        std::function<void()> stopPrinting;
        std::function<void()> printingComplete;
    };

    explicit ActionBar(Actions actions, ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    void render(const ActionBarFacts &facts);
    [[nodiscard]] const ActionBarContent &content() const { return m_content; }

    [[nodiscard]] StatusNote *note() const { return m_note; }
    [[nodiscard]] QWidget *wrapUpTitle() const { return m_wrapUpTitle; }
    // The move-back button, which the move-back menu opens above.
    [[nodiscard]] RoleButton *moveBackButton() const { return m_moveBack; }
    [[nodiscard]] RoleButton *stopPrintingButton() const { return m_stopPrinting; }
    [[nodiscard]] RoleButton *primaryButton() const { return m_primary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTheme m_theme;
    QWidget *m_wrapUpTitle;
    StatusNote *m_note;
    RoleButton *m_moveBack;
    RoleButton *m_stopPrinting;
    RoleButton *m_primary;
    ActionBarContent m_content;
    bool m_rendered = false;
};

} // namespace oz
