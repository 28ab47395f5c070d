#pragma once
// One column of the task board: the tasks of one stage in the order of the cache's lane. Its
// header shows the stage (a lock before "Client Approved") and its count ("–" while the board's
// counts first load); its body two placeholder cards while loading, "No tasks" for a count of 0,
// else a list view of exactly count positions over a model of those positions, each painted as
// the TaskCard of the task the cache holds there or as a placeholder card, which asks for its
// page once the frame is drawn, if still in view. A new cache state repaints only the positions
// whose task changed. A click on a card reports its task; nothing is dragged.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "core/models/member.h"
#include "core/models/project_row.h"
#include "states/project_index.h"
#include "states/task_lane.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QListView;

namespace oz {

struct KanbanLaneInputs {
    DesignStageInfo stage;
    int count = 0;
    bool loading = false;
    // The lane fills its page of the phone board instead of standing 260 points wide in a row.
    bool fill = false;
    ProjectIndex projects;
    std::optional<int> selectedTaskId;
    std::vector<Member> members;
    std::function<void(int taskId, const QString &projectId)> onTaskSelected;
    std::function<void(int position, TaskStatus stage)> loadPage;
};

class KanbanLane final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kHeaderHeight = 40;
    static constexpr int kShimmerHeight = 72;
    static constexpr int kCardGap = 7;
    static constexpr int kBodyInset = 10;
    // Below the last card of a lane that fills its page, so that it clears the window's edge.
    static constexpr int kFillBottomInset = 34;

    // `fill`: made for a page of the phone board, which its inputs say as well.
    explicit KanbanLane(ScreenTheme theme, bool fill = false, QWidget *parent = nullptr);
    ~KanbanLane() override;

    // `lane` is the cache's lane of the stage, or null while it has none.
    void render(const KanbanLaneInputs &inputs, TaskLane::Ptr lane);
    // The most the board lets the lane grow to; beyond it the cards scroll.
    void setAvailableHeight(int height);

    [[nodiscard]] const KanbanLaneInputs &inputs() const { return m_inputs; }
    [[nodiscard]] QString countText() const;
    [[nodiscard]] bool showsLock() const { return m_inputs.stage.status == TaskStatus::clientApproved; }
    [[nodiscard]] bool showsPlaceholders() const { return m_inputs.loading; }
    [[nodiscard]] bool showsEmpty() const { return !m_inputs.loading && m_inputs.count == 0; }
    // The task painted at a position, or a null row for a placeholder.
    [[nodiscard]] TaskRow taskAt(int position) const;
    // The project a card names: the task's own among the projects, else none.
    [[nodiscard]] ProjectRow projectOf(const Task &task) const;
    // How wide its cards are: the column's, or the page's less the insets, and less the scroll
    // bar's room when they scroll.
    [[nodiscard]] int cardWidth() const;
    // Frames painted of the lane and its cards, for the benches and tests.
    [[nodiscard]] int paintCount() const { return m_paints; }
    // Cards whose text was measured for their height: those that came into view, and around them.
    [[nodiscard]] int measuredCards() const;
    // Names laid out since the lane was made: a card's once for its task at a width, none by a repaint.
    [[nodiscard]] int namesLaidOut() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class Model;
    class Delegate;
    class View;

    // Decides whether the cards scroll and, for a column, its height: they scroll when at their
    // full width they overflow the room, a rule the width the scroll bar then leaves them cannot
    // feed back into (beside it they are narrower, so no shorter). A card is measured and painted
    // at the one width that follows.
    void fitBody();
    [[nodiscard]] bool overflows(int room) const;
    void setScrolls(bool scrolls);
    // The cards' width with no scroll bar beside them.
    [[nodiscard]] int fullCardWidth() const;
    [[nodiscard]] int scrollBarRoom() const;
    // Measures the cards in view that the layout placed by a guessed height, and lays the lane
    // out again when one measured otherwise.
    void settleRowsInView();
    void applyFill(bool fill);
    void askForPagesInView();

    ScreenTheme m_theme;
    KanbanLaneInputs m_inputs;
    TaskLane::Ptr m_lane;
    int m_available = 0;
    bool m_scrolls = false;
    int m_paints = 0;
    Model *m_model;
    Delegate *m_delegate;
    View *m_view;
};

} // namespace oz
