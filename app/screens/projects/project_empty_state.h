#pragma once
// The invitation a task board shows when it has no task: an illustration that floats with
// three pulsing particles, "No tasks yet" (or "No tasks in" and the project's name), a line of
// text, "Create First Task" and a hint of the "N" key. It binds no key itself: the host decides
// what the button and the key do. The content enters once when first shown and scrolls when
// the space is too low; its motion runs on the toolkit clock only while it is shown.
#include "components/screen_theme.h"
#include "screens/projects/empty_board_motion.h"

#include <toolkit/async/timer.h>

#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QLabel;

namespace oz {

class RoleButton;

class ProjectEmptyState final : public QWidget
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFrame{16};

    ProjectEmptyState(std::optional<QString> projectName, std::function<void()> onCreate, ScreenTheme theme = ScreenTheme::current(),
                      QWidget *parent = nullptr);

    [[nodiscard]] QLabel *titleLabel() const { return m_title; }
    [[nodiscard]] QLabel *textLabel() const { return m_text; }
    [[nodiscard]] RoleButton *createButton() const { return m_create; }
    [[nodiscard]] bool isAnimating() const { return m_ticker.isActive(); }
    // The motion since the first showing; none before it.
    [[nodiscard]] const std::optional<EmptyBoardMotion> &motion() const { return m_motion; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onFrame();

    ScreenTheme m_theme;
    QWidget *m_illustration;
    QLabel *m_title;
    QLabel *m_text;
    RoleButton *m_create;
    QWidget *m_column;
    QGraphicsOpacityEffect *m_fade;
    std::optional<EmptyBoardMotion> m_motion;
    tk::Timer m_ticker;
};

} // namespace oz
