#pragma once
// The task list's board: one lane per stage of the user's stages list (every stage for an
// administrator, the first seven otherwise), in that order, less the stages the stored choice
// hides and, once the counts are in, those without tasks when only stages with tasks show. The
// lanes stand in a row that scrolls sideways and goes back to its first lane when the board's
// total rises past every earlier total. The board itself follows only the counts, their loading
// flag and the error of its cache; each lane follows its own stage's tasks. Tapping a card asks
// the host to open the task; a task's stage never changes here. The stage sheet (the choice of
// stages on a narrow window) opens from `showStageSheet`. Above the lanes the filter bar chooses
// the stages; when the lanes have nothing to show, a panel says why in their place.
#include "components/screen_theme.h"
#include "components/stage_table.h"
#include "screens/tasks/board_empty_state.h"
#include "screens/tasks/task_mode_body.h"

#include <QPointer>

#include <map>

class QScrollArea;
class QStackedLayout;
class QVariantAnimation;

namespace oz {

class BoardEmptyPanel;
class BoardFilterBar;
class BoardStageSheet;
class KanbanLane;
class MobileBoard;

class BoardView final : public TaskModeBody
{
    Q_OBJECT
public:
    static constexpr int kRowInset = 20;
    static constexpr int kLaneGap = 10;
    static constexpr int kScrollBackMs = 350;

    explicit BoardView(ScreenTheme theme, QWidget *parent = nullptr);
    ~BoardView() override;

    void render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache) override;

    // The counts of each stage of the user's list: of the project, or of every project.
    [[nodiscard]] const std::map<TaskStatus, int> &counts() const { return m_counts; }
    [[nodiscard]] int total() const { return m_total; }
    // The counts are loading and none are held yet: the cache's own loading flag, over the counts
    // it holds, as last followed.
    [[nodiscard]] bool initialLoading() const;
    [[nodiscard]] const std::vector<DesignStageInfo> &visibleStages() const { return m_visible; }
    [[nodiscard]] KanbanLane *lane(TaskStatus status) const;
    [[nodiscard]] QScrollArea *laneRow() const { return m_row; }
    // How often a new peak total sent the row back to its first lane (it moves only on screen).
    [[nodiscard]] int scrollsToStart() const { return m_scrollsToStart; }
    // Renders that changed the board itself (counts, loading, error, choice, user), for tests.
    [[nodiscard]] int boardRenders() const { return m_boardRenders; }

    [[nodiscard]] BoardFilterBar *filterBar() const { return m_bar; }
    // The phone layout's board, while the window is 700 points wide or less.
    [[nodiscard]] MobileBoard *mobileBoard() const { return m_mobile; }
    // The stage the phone board was last left on.
    [[nodiscard]] std::optional<TaskStatus> mobileStage() const { return m_mobileStage; }
    // The lane of a stage as shown now: a page of the phone board when narrow, else a column.
    [[nodiscard]] KanbanLane *shownLane(TaskStatus status) const;
    [[nodiscard]] BoardEmptyPanel *emptyPanel() const { return m_panel; }
    // The panel shown in place of the lanes, or none.
    [[nodiscard]] const std::optional<BoardEmptyState> &emptyState() const { return m_empty; }

    // Opens the stage sheet with the counts of now.
    void showStageSheet();

private:
    class Row;

    // What the board follows of its inputs and cache.
    struct Followed {
        FilteredTaskCacheState::Counts counts;
        bool isLoadingCounts = false;
        std::optional<QString> error;
        bool isAdmin = false;
        BoardStageChoice choice;
        std::optional<QString> projectId;
        std::optional<QString> projectName;
        TaskFilter filter;
        bool canClearFilters = false;
        bool canCreateTask = false;
        bool choiceRead = false;
        bool narrow = false;
        friend bool operator==(const Followed &, const Followed &) = default;
    };

    void renderBoard(const Followed &followed);
    // The phone board over the visible stages, made when the window first narrows, released when it widens.
    void renderMobile(const Followed &followed);
    void releaseMobile();
    void renderLanes(const FilteredTaskCacheState &cache);
    // One lane from the tasks last rendered; a phone page's lane fills its page.
    void renderLane(KanbanLane *lane, const DesignStageInfo &stage, bool fillsPage);
    void scrollToStart();
    void runEmptyAction(BoardEmptyAction::Kind kind);

protected:
    void paintEvent(QPaintEvent *event) override;

private:

    ScreenTheme m_theme;
    TaskBodyInputs m_inputs;
    std::optional<Followed> m_followed;
    std::map<TaskStatus, int> m_counts;
    std::map<TaskStatus, TaskLane::Ptr> m_laneTasks;
    int m_total = 0;
    int m_peakTotal = 0;
    std::vector<DesignStageInfo> m_visible;
    std::vector<KanbanLane *> m_lanes; // one per stage of the whole list, in its order
    std::map<TaskStatus, KanbanLane *> m_laneOf;
    Row *m_lanesRow;
    QScrollArea *m_row;
    QVariantAnimation *m_scrollBack;
    BoardFilterBar *m_bar;
    BoardEmptyPanel *m_panel;
    QStackedLayout *m_body;
    std::optional<BoardEmptyState> m_empty;
    int m_scrollsToStart = 0;
    int m_boardRenders = 0;
    QPointer<BoardStageSheet> m_sheet;
    MobileBoard *m_mobile = nullptr;
    std::optional<TaskStatus> m_mobileStage;
};

} // namespace oz
