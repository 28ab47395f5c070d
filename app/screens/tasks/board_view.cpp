#include "screens/tasks/board_view.h"

#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"
#include "screens/tasks/board_empty_panel.h"
#include "screens/tasks/board_filter_bar.h"
#include "screens/tasks/board_stage_sheet.h"
#include "screens/tasks/kanban_lane.h"
#include "screens/tasks/mobile_board.h"
#include "screens/tasks/task_table_items.h"

#include <toolkit/navigation/navigator.h>

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include <algorithm>

namespace oz {
namespace {

TaskLane::Ptr laneOf(const FilteredTaskCacheState &cache, TaskStatus stage)
{
    for (const TaskLanes::Entry &entry : cache.cachedTasks.entries())
        if (entry.stage == stage)
            return entry.lane;
    return {};
}

} // namespace

// The lanes side by side on the board's pale ground, each under its soft shadow; the room it is
// given is the most a lane may grow to.
class BoardView::Row final : public QWidget
{
public:
    explicit Row(BoardView *board) : m_board(board)
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(kRowInset, kRowInset, kRowInset - kLaneGap, kRowInset);
        row->setSpacing(kLaneGap);
        row->setAlignment(Qt::AlignLeft);
        // As high as the board's room, whatever height the lanes took in a taller window: they fit
        // themselves to it, and would otherwise hold the row at their height, cut below.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QWidget::resizeEvent(event);
        for (KanbanLane *lane : m_board->m_lanes)
            lane->setAvailableHeight(height() - 2 * kRowInset);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const ScreenTheme &theme = m_board->m_theme;
        painter.fillRect(rect(), theme(0xFFF8FAFC));
        const SoftShadow shadow{faded(theme(0xFF0F172A), theme.dark() ? 0.3 : 0.06), QPointF(0, 1), 6, 0};
        for (KanbanLane *lane : m_board->m_lanes)
            if (lane->isVisibleTo(this))
                paintSoftShadow(painter, QRectF(lane->geometry()), radius::k12, shadow);
    }

private:
    BoardView *m_board;
};

BoardView::BoardView(ScreenTheme theme, QWidget *parent)
    : TaskModeBody(parent), m_theme(std::move(theme)), m_lanesRow(new Row(this)), m_row(new QScrollArea), m_scrollBack(new QVariantAnimation(this)),
      m_bar(new BoardFilterBar(m_theme)), m_panel(new BoardEmptyPanel(m_theme)), m_body(new QStackedLayout)
{
    setObjectName(QStringLiteral("taskBoard"));
    for (const DesignStageInfo &stage : stagesFor(true, m_theme)) {
        auto *lane = new KanbanLane(m_theme);
        lane->setObjectName(QStringLiteral("kanbanLane_") + nameText(stage.status));
        lane->hide();
        static_cast<QHBoxLayout *>(m_lanesRow->layout())->addWidget(lane, 0, Qt::AlignTop);
        m_lanes.push_back(lane);
        m_laneOf.emplace(stage.status, lane);
    }
    static_cast<QHBoxLayout *>(m_lanesRow->layout())->addStretch(1);
    m_row->setObjectName(QStringLiteral("boardLaneRow"));
    m_row->setWidget(m_lanesRow);
    m_row->setWidgetResizable(true);
    m_row->setFrameShape(QFrame::NoFrame);
    m_row->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollBack->setDuration(kScrollBackMs);
    m_scrollBack->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scrollBack, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { m_row->horizontalScrollBar()->setValue(value.toInt()); });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_bar);
    m_body->addWidget(m_row);
    m_body->addWidget(m_panel);
    column->addLayout(m_body, 1);
}

BoardView::~BoardView() = default;

bool BoardView::initialLoading() const
{
    return !m_followed || (m_followed->isLoadingCounts && m_followed->counts->empty());
}

KanbanLane *BoardView::lane(TaskStatus status) const
{
    const auto found = m_laneOf.find(status);
    return found == m_laneOf.end() ? nullptr : found->second;
}

void BoardView::render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache)
{
    m_inputs = inputs;
    Followed followed{.counts = cache.totalCounts,
                      .isLoadingCounts = cache.isLoadingCounts,
                      .error = cache.error,
                      .isAdmin = inputs.board.isAdmin,
                      .choice = inputs.board.choice,
                      .projectId = inputs.projectId,
                      .filter = inputs.filter,
                      .canClearFilters = bool(inputs.board.onClearFilters),
                      .canCreateTask = bool(inputs.onCreateTask),
                      .choiceRead = inputs.board.choiceRead,
                      .narrow = inputs.narrow};
    if (inputs.projectId)
        if (const ProjectRow project = inputs.projects.find(*inputs.projectId))
            followed.projectName = project->name;
    if (followed != m_followed) {
        m_followed = followed;
        renderBoard(followed);
    }
    renderLanes(cache);
    if (m_sheet)
        m_sheet->render(inputs.board.choice);
}

void BoardView::renderBoard(const Followed &followed)
{
    ++m_boardRenders;
    const std::vector<DesignStageInfo> stages = stagesFor(followed.isAdmin, m_theme);
    m_counts.clear();
    m_total = 0;
    for (const DesignStageInfo &stage : stages) {
        const int count = stageCount(*followed.counts, stage.status, followed.projectId);
        m_counts.emplace(stage.status, count);
        m_total += count;
    }
    m_visible.clear();
    for (const DesignStageInfo &stage : stages) {
        if (followed.choice.isHidden(stage.status))
            continue;
        if (followed.choice.hideEmpty && !initialLoading() && m_counts[stage.status] == 0)
            continue;
        m_visible.push_back(stage);
    }
    // Only the lanes that come or go: the others keep their frames.
    for (const auto &[status, each] : m_laneOf) {
        const bool shown = std::any_of(m_visible.begin(), m_visible.end(), [status](const DesignStageInfo &stage) { return stage.status == status; });
        if (each->isHidden() == shown)
            each->setVisible(shown);
    }
    m_bar->render(followed.choice, m_inputs.board.actions, followed.choiceRead);
    const bool everyStageHidden =
        std::all_of(stages.begin(), stages.end(), [&followed](const DesignStageInfo &stage) { return followed.choice.isHidden(stage.status); });
    m_empty = boardEmptyState({.error = initialLoading() ? std::nullopt : followed.error,
                               .initialLoading = initialLoading(),
                               .counts = &m_counts,
                               .visibleStages = &m_visible,
                               .everyStageHidden = everyStageHidden,
                               .projectName = followed.projectName,
                               .filterLabels = boardFilterLabels(followed.filter, stages),
                               .canClearFilters = followed.canClearFilters,
                               .canCreateTask = followed.canCreateTask});
    if (m_empty)
        m_panel->render(*m_empty, [this](BoardEmptyAction::Kind kind) { runEmptyAction(kind); });
    if (followed.narrow) {
        renderMobile(followed);
    } else {
        releaseMobile();
        m_body->setCurrentWidget(m_empty ? static_cast<QWidget *>(m_panel) : m_row);
    }
    m_bar->setVisible(!followed.narrow);
    if (m_total > m_peakTotal) {
        m_peakTotal = m_total;
        // After the frame, so that the row has its lanes' widths.
        QTimer::singleShot(0, this, [this] { scrollToStart(); });
    }
}

void BoardView::renderMobile(const Followed &followed)
{
    MobileBoardInputs inputs{.stages = m_visible,
                             .counts = m_counts,
                             .loading = initialLoading(),
                             .startingStage = m_mobileStage,
                             // Remembered for the next phone board, without rendering this one.
                             .onStageChanged = [this](TaskStatus stage) { m_mobileStage = stage; },
                             .filtersActive = followed.choice.filtersActive(),
                             .onOpenStages = [this] { showStageSheet(); },
                             .emptyState = m_empty ? m_panel : nullptr,
                             .laneBuilder = [this](const DesignStageInfo &stage) -> QWidget * {
                                 auto *lane = new KanbanLane(m_theme, true);
                                 lane->setObjectName(QStringLiteral("mobileLane_") + nameText(stage.status));
                                 // A page made as it comes into view shows the tasks last rendered.
                                 renderLane(lane, stage, true);
                                 return lane;
                             }};
    // The panel moves under the phone board while it shows there.
    if (m_empty && m_body->indexOf(m_panel) >= 0)
        m_body->removeWidget(m_panel);
    if (m_mobile) {
        m_mobile->render(std::move(inputs));
    } else {
        m_mobile = new MobileBoard(std::move(inputs), m_theme);
        m_body->addWidget(m_mobile);
    }
    m_body->setCurrentWidget(m_mobile);
}

void BoardView::releaseMobile()
{
    if (!m_mobile)
        return;
    // The empty panel stays the board's.
    (void)m_mobile->takeEmptyState();
    if (m_body->indexOf(m_panel) < 0)
        m_body->addWidget(m_panel);
    m_body->removeWidget(m_mobile);
    delete std::exchange(m_mobile, nullptr);
}

KanbanLane *BoardView::shownLane(TaskStatus status) const
{
    if (m_mobile)
        return static_cast<KanbanLane *>(m_mobile->page(status));
    return lane(status);
}

void BoardView::renderLanes(const FilteredTaskCacheState &cache)
{
    for (const DesignStageInfo &stage : m_visible) {
        // Kept for a phone page not made yet, which renders from it when it comes into view.
        m_laneTasks[stage.status] = laneOf(cache, stage.status);
        if (KanbanLane *shown = shownLane(stage.status))
            renderLane(shown, stage, m_mobile != nullptr);
    }
}

void BoardView::renderLane(KanbanLane *lane, const DesignStageInfo &stage, bool fillsPage)
{
    const auto tasks = m_laneTasks.find(stage.status);
    KanbanLaneInputs inputs{.stage = stage,
                            .count = m_counts[stage.status],
                            .loading = initialLoading(),
                            .fill = fillsPage,
                            .projects = m_inputs.projects,
                            .selectedTaskId = m_inputs.selectedTaskId,
                            .members = m_inputs.board.members,
                            .onTaskSelected = m_inputs.onTaskSelected,
                            .loadPage = m_inputs.loadPage};
    lane->render(inputs, tasks == m_laneTasks.end() ? TaskLane::Ptr{} : tasks->second);
}

void BoardView::scrollToStart()
{
    ++m_scrollsToStart;
    if (!isVisible())
        return;
    m_scrollBack->stop();
    m_scrollBack->setStartValue(m_row->horizontalScrollBar()->value());
    m_scrollBack->setEndValue(0);
    m_scrollBack->start();
}

void BoardView::runEmptyAction(BoardEmptyAction::Kind kind)
{
    // Through copies: each action renders the board again, which replaces its inputs.
    std::function<void()> run;
    switch (kind) {
    case BoardEmptyAction::Kind::retry:
        run = m_inputs.board.retryCounts;
        break;
    case BoardEmptyAction::Kind::clearFilters:
        run = m_inputs.board.onClearFilters;
        break;
    case BoardEmptyAction::Kind::addTask:
        run = m_inputs.onCreateTask;
        break;
    case BoardEmptyAction::Kind::showAllStages:
        run = m_inputs.board.actions.showAllStages;
        break;
    }
    if (run)
        run();
}

void BoardView::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), m_theme(0xFFF8FAFC));
}

void BoardView::showStageSheet()
{
    tk::Navigator *navigator = tk::Navigator::of(this);
    if (!navigator)
        return;
    m_sheet = new BoardStageSheet(stagesFor(m_followed && m_followed->isAdmin, m_theme), m_counts, m_inputs.board.actions, navigator->height(), m_theme);
    m_sheet->render(m_inputs.board.choice);
    (void)navigator->showBottomSheet(m_sheet, {.name = QStringLiteral("boardStageSheet")});
}

} // namespace oz
