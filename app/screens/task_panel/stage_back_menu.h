#pragma once
// The menu that opens above the action bar's move-back button: a white card headed "MOVE BACK
// TO" with one row per earlier stage, nearest first, in a column that scrolls when it is
// taller than the room above the button. It lies on the navigator's overlay over a transparent
// barrier named "stage-back", fades in and rises into place over 180 ms, and keeps its place
// above the button when the window changes size. Picking a row closes it and reports the
// stage; a tap beside it or Escape reports a dismissal, and the opener decides to close.
//
//   m_menu = openStageBackMenu(button, previousStatuses(status), [this](TaskStatus to) { moveBack(to); },
//                              [this] { if (!std::exchange(m_closed, true)) m_menu->close(); });
#include "components/menu_panel.h"
#include "components/screen_theme.h"
#include "enums/task_status.h"

#include <toolkit/navigation/modal_barrier.h>

#include <QPointer>

#include <functional>
#include <vector>

namespace oz {

class StageBackRow;

class StageBackMenu final : public MenuPanel
{
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 30;
    static constexpr int kShadowMargin = 12; // around the card, for its shadow

    StageBackMenu(std::vector<TaskStatus> statuses, std::function<void(TaskStatus)> picked, std::function<void()> dismissed,
                  ScreenTheme theme = ScreenTheme::current(), QWidget *parent = nullptr);

    // Takes the menu and its barrier off the overlay; once.
    void close();
    [[nodiscard]] bool isOpen() const { return !m_closed; }
    [[nodiscard]] const std::vector<StageBackRow *> &rows() const { return m_rows; }
    [[nodiscard]] tk::ModalBarrier *barrier() const { return m_barrier; }
    // The barrier under the menu, which closing takes away with it.
    void setBarrier(tk::ModalBarrier *barrier) { m_barrier = barrier; }
    // The card's height with every row shown.
    [[nodiscard]] int contentHeight() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void pick(TaskStatus status);

    std::function<void(TaskStatus)> m_picked;
    ScreenTheme m_theme;
    std::vector<StageBackRow *> m_rows;
    QPointer<tk::ModalBarrier> m_barrier;
    bool m_closed = false;
};

// Opens the menu of `statuses` above `button` on its navigator's overlay; the overlay owns it.
StageBackMenu *openStageBackMenu(QWidget *button, std::vector<TaskStatus> statuses, std::function<void(TaskStatus)> picked,
                                 std::function<void()> dismissed, ScreenTheme theme = ScreenTheme::current());

} // namespace oz
