/*
 * Builds a flat list of stage headers, tasks and placeholders from the task cache and paints it in
 * one list view. A render passes the cache through stageListRows into the model, hands the
 * selection to the delegate, then asks for the first page of counted stages whose lane is not
 * loaded. Loaded tasks show once a later render brings a cache that holds them; the set of asked
 * stages keeps the renders in between from asking again. At the end stand the factories that
 * choose the widget for the three task views.
 */
#include "screens/tasks/task_stage_list.h"

#include "screens/tasks/board_view.h"
#include "screens/tasks/task_table.h"
#include "screens/tasks/task_table_items.h"

#include "components/row_list_model.h"
#include "components/stage_table.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/enum_names.h"

#include <QFontMetrics>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace oz {
namespace {

constexpr int kStageRowHeight = 38;
constexpr int kTaskRowHeight = 40;

std::vector<TaskStatus> allStages()
{
    const auto values = enumValues<TaskStatus>();
    return {values.begin(), values.end()};
}

// A stage counted as zero is left out, unless its loaded lane still holds rows: two tasks in hand
// with a count of 0 give a header reading 0 and two task rows.
void addStage(std::vector<StageListRow> &rows, const FilteredTaskCacheState &cache, TaskStatus stage, const std::optional<QString> &projectId)
{
    const int count = stageCount(*cache.totalCounts, stage, projectId);
    const TaskLane *lane = cache.cachedTasks.find(stage);
    const bool loaded = lane && lane->isLoaded();
    if (count == 0 && !(loaded && lane->size() > 0))
        return;
    rows.push_back({.kind = StageListRow::Kind::stage, .stage = stage, .count = count, .label = stageInfo(stage).label});
    if (loaded) {
        for (std::size_t i = 0; i < lane->size(); ++i)
            rows.push_back({.kind = StageListRow::Kind::task, .stage = stage, .position = int(i), .task = lane->rows()[i]});
        return;
    }
    for (int i = 0; i < count; ++i)
        rows.push_back({.kind = StageListRow::Kind::placeholder, .stage = stage, .position = i});
}

// One identity a row: kind, stage and position.
qint64 rowKey(const StageListRow &row)
{
    // The position takes the low 32 bits, the stage starts at bit 32 and the kind at bit 40, so
    // stage values must stay within 0 to 255 for keys to remain distinct. A placeholder and the
    // task that later takes its position differ in kind: at position 5 the keys are (2 << 40) and
    // (1 << 40), each with the same stage bits and 5 added.
    return (qint64(row.kind) << 40) | (qint64(row.stage) << 32) | qint64(row.position);
}

} // namespace

std::vector<StageListRow> stageListRows(const FilteredTaskCacheState &cache, const std::optional<QString> &projectId, StageListOrder order)
{
    std::vector<StageListRow> rows;
    for (TaskStatus stage : order == StageListOrder::production ? productionOrderedStages() : allStages())
        addStage(rows, cache, stage, projectId);
    return rows;
}

class TaskStageList::Model final : public RowListModel<StageListRow, qint64>
{
public:
    // The second function gives a row's text: the task's name, the stage's label, or nothing for a
    // placeholder, whose label is never set.
    explicit Model(QObject *parent)
        : RowListModel(&rowKey, [](const StageListRow &row) { return row.task ? row.task->name : row.label; }, parent)
    {
    }
};

class TaskStageList::Delegate final : public QStyledItemDelegate
{
public:
    Delegate(ScreenTheme theme, QObject *parent) : QStyledItemDelegate(parent), m_theme(std::move(theme)) {}

    // Written by render. The rows do not carry the selection, so the model cannot tell when it
    // changes.
    std::optional<int> selectedTaskId;

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const StageListRow *row = Model::rowAt(index);
        if (!row)
            return {0, 0};
        // Only the height matters: the view has a single column and stretches its rows to its own
        // width.
        switch (row->kind) {
        case StageListRow::Kind::stage:
            return {0, kStageRowHeight};
        default:
            return {0, kTaskRowHeight};
        }
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const StageListRow *row = Model::rowAt(index);
        if (!row)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect box = option.rect;
        const QRect text = box.adjusted(space::k20, 0, -space::k20, 0);
        switch (row->kind) {
        case StageListRow::Kind::stage: {
            const DesignStageInfo info = stageInfo(row->stage, m_theme);
            painter->fillRect(box, m_theme(colours::kSurfaceMuted));
            painter->setPen(Qt::NoPen);
            painter->setBrush(info.color);
            painter->drawEllipse(QRectF(text.left(), box.center().y() - 4, 8, 8));
            painter->setPen(m_theme(colours::kInk));
            painter->setFont(AppFonts::ui(13, 700));
            painter->drawText(text.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              row->label + QStringLiteral("  ") + QString::number(row->count));
            break;
        }
        case StageListRow::Kind::task: {
            const Task &task = *row->task;
            // Selection wins over hover. An empty selectedTaskId equals no task's id, so nothing
            // is marked then.
            if (selectedTaskId == task.id())
                painter->fillRect(box, m_theme(colours::kPrimarySoft));
            else if (option.state & QStyle::State_MouseOver)
                painter->fillRect(box, faded(m_theme(colours::kSurfaceMuted), 0.6));
            QFont font = AppFonts::ui(13, 500);
            font.setStrikeOut(task.billingStatus == BillingStatus::cancelled);
            painter->setFont(font);
            painter->setPen(m_theme(task.status() == TaskStatus::completed ? colours::kSuccess : colours::kInk));
            // The name starts 16 right of the inset, in line with the stage labels, so the width
            // it is elided to must lose the same 16.
            painter->drawText(text.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                              QFontMetrics(font).elidedText(task.name, Qt::ElideRight, text.width() - 16));
            break;
        }
        case StageListRow::Kind::placeholder:
            painter->setPen(Qt::NoPen);
            painter->setBrush(m_theme(colours::kSurfaceMuted));
            painter->drawRoundedRect(QRectF(text.left() + 16, box.center().y() - 6, std::min(240, text.width() - 16), 12), 6, 6);
            break;
        }
        // QRect::bottom() is the row's last pixel line, so the border stays inside the row and the
        // next one does not paint over it.
        painter->fillRect(QRect(box.left(), box.bottom(), box.width(), 1), m_theme(colours::kBorder));
        painter->restore();
    }

private:
    ScreenTheme m_theme;
};

TaskStageList::TaskStageList(StageListOrder order, ScreenTheme theme, QWidget *parent)
    : TaskModeBody(parent), m_order(order), m_theme(std::move(theme)), m_model(new Model(this)), m_delegate(new Delegate(m_theme, this)),
      m_view(new QListView)
{
    setObjectName(QStringLiteral("taskTable"));
    m_view->setObjectName(QStringLiteral("taskStageListView"));
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setFrameShape(QFrame::NoFrame);
    // The view's own surface shows through, in either look.
    m_view->setStyleSheet(QStringLiteral("QListView{background:transparent;}"));
    m_view->setMouseTracking(true);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Stage rows are 38 high and the others 40, so the view has to ask for the height row by row.
    m_view->setUniformItemSizes(false);
    connect(m_view, &QListView::clicked, this, [this](const QModelIndex &index) {
        // Stage and placeholder rows hold no task, so a click on them does nothing.
        const StageListRow *row = Model::rowAt(index);
        if (row && row->task && m_inputs.onTaskSelected)
            m_inputs.onTaskSelected(row->task->id(), row->task->projectId);
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_view);
}

TaskStageList::~TaskStageList() = default;

const std::vector<StageListRow> &TaskStageList::rows() const
{
    return m_model->rows();
}

void TaskStageList::render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache)
{
    // Lanes asked for belong to the old filter; under a new one the same stages must be asked for
    // again.
    if (!(inputs.filter == m_inputs.filter))
        m_asked.clear();
    m_inputs = inputs;
    m_delegate->selectedTaskId = inputs.selectedTaskId;
    const StageListOrder order = inputs.productionMode ? StageListOrder::production : StageListOrder::list;
    m_model->setRows(stageListRows(cache, inputs.projectId, order));
    // A change of selection alone leaves the rows equal, so the repaint is requested here rather
    // than left to the model.
    m_view->viewport()->update();
    // A counted stage whose lane is not here yet: its first page, once.
    for (TaskStatus stage : enumValues<TaskStatus>()) {
        const TaskLane *lane = cache.cachedTasks.find(stage);
        if (lane && lane->isLoaded()) {
            // Forgotten once loaded, so a lane that later drops out of the cache is asked for
            // again.
            m_asked.erase(stage);
            continue;
        }
        if (stageCount(*cache.totalCounts, stage, inputs.projectId) > 0 && !m_asked.contains(stage) && inputs.loadPage) {
            // Marked before the call: if loadPage leads straight back into render, the stage is
            // already in the set and is not asked for twice.
            m_asked.insert(stage);
            inputs.loadPage(0, stage);
        }
    }
}

TaskModeBodies TaskModeBodies::stageLists()
{
    return {.table = [](const ScreenTheme &theme) -> TaskModeBody * { return new TaskTable(theme); },
            .phoneList = [](const ScreenTheme &theme) -> TaskModeBody * { return new TaskStageList(StageListOrder::list, theme); },
            .board = [](const ScreenTheme &theme) -> TaskModeBody * { return new BoardView(theme); }};
}

} // namespace oz
