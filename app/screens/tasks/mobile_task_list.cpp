/*
 * Shows tasks as one scrolling list of stage headers, cards and placeholders, or a message when
 * there are none. `render` builds the rows from the counts and hands the task cache to the model;
 * the delegate measures and paints from that model, and the view turns taps into folds and
 * selections. Painting also drives loading: a row without its task notes its page in the
 * delegate's `unloadedPages`, and `askForPagesInView` collects these after the frame. When the
 * model reports changed rows, `followHeights` checks that they still fit. The view writes
 * `pressedRow`, the delegate reads it.
 */
#include "screens/tasks/mobile_task_list.h"

#include "components/plain_label.h"
#include "components/slim_scroll_area.h"
#include "components/tinted_tile.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/mobile_task_card.h"
#include "screens/tasks/position_pages.h"
#include "screens/tasks/section_chevrons.h"
#include "screens/tasks/task_list_icons.h"
#include "screens/tasks/task_table_model.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <unordered_map>

namespace oz {
namespace {

constexpr int kListEmptyTile = 56;
constexpr qreal kListChevron = 18;

} // namespace

// Paints the headers, the cards and the placeholders; remembers the pages of the positions it
// painted without their task, and each card's height at the list's width.
class MobileTaskList::Delegate final : public QStyledItemDelegate
{
public:
    Delegate(MobileTaskList *list) : QStyledItemDelegate(list), m_list(list) {}

    // Mutable because `paint` is const and yet fills it; `askForPagesInView` empties it.
    mutable PositionPages unloadedPages;
    // The row under a held left button, or -1.
    int pressedRow = -1;

    [[nodiscard]] int heightOf(const TaskTableItem &item) const
    {
        if (item.kind != TaskTableItem::Kind::position)
            return kHeaderHeight;
        const TaskRow task = m_list->m_model->taskAt(item);
        // A placeholder is not remembered, as it has no record to be found by; its row is measured
        // anew once the task is there.
        if (!task)
            return MobileTaskCard::oneLineHeight();
        const int width = m_list->view()->viewport()->width();
        // Heights hold for one width only, so the first question at a new width drops them all.
        if (width != m_width) {
            m_heights.clear();
            m_width = width;
        }
        const auto found = m_heights.find(task.get());
        if (found != m_heights.end())
            return found->second.second;
        const int height = MobileTaskCard::height(*task, width);
        // The key is the record's address: a task that comes as a new record is measured afresh,
        // while one changed in place would keep its old height. Entries stay until the width
        // changes.
        m_heights.emplace(task.get(), std::pair{task, height});
        return height;
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const TaskTableItem *item = m_list->m_model->rowAt(index.row());
        // Only the height matters: the width of 0 asks for no sideways room, and the list
        // stretches its single column to the viewport.
        return {0, item ? heightOf(*item) : 0};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const TaskTableItem *item = m_list->m_model->rowAt(index.row());
        if (!item)
            return;
        const QRectF row(option.rect);
        if (item->kind == TaskTableItem::Kind::header) {
            paintHeader(*painter, row, *item);
            return;
        }
        const TaskRow task = m_list->m_model->taskAt(*item);
        if (!task) {
            MobileTaskCard::paintShimmer(*painter, row, m_list->m_theme);
            // The integer division rounds down to the page's first position: with pages of 50,
            // index 120 gives 2 * 50 = 100. Rows of the same page thus note the same start.
            unloadedPages.emplace(item->stage, item->index / kTaskPage * kTaskPage);
            return;
        }
        MobileTaskCard::paint(*painter, row, *task, m_list->projectOf(*task), m_list->m_inputs.selectedTaskId == task->id(),
                              index.row() == pressedRow, m_list->m_theme);
    }

private:
    void paintHeader(QPainter &painter, const QRectF &row, const TaskTableItem &item) const
    {
        const ScreenTheme &theme = m_list->m_theme;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(row, theme(0xFFF1F5F9));
        const QPointF centre(row.left() + MobileTaskCard::kInsetX + kListChevron / 2, row.center().y() + 0.5);
        // The angle comes from `m_chevrons`, which is given the row's state as well as its stage,
        // so that a header can be drawn in the middle of a turn.
        SectionChevrons::paint(painter, centre, kListChevron, m_list->m_chevrons->angle(item.stage, item.expanded), theme(0xFF64748B));
        const QFont title = AppFonts::ui(13, 700);
        const QString text = TaskStatusExt::displayName(item.stage);
        const qreal left = row.left() + MobileTaskCard::kInsetX + kListChevron + 8;
        const qreal textWidth = QFontMetricsF(title).horizontalAdvance(text);
        painter.setFont(title);
        painter.setPen(theme(0xFF1E293B));
        painter.drawText(QRectF(left, row.top(), textWidth + 1, row.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
        const QFont countFont = AppFonts::ui(11, 700);
        const QString count = QString::number(item.count);
        // The count has 7 on either side, and a corner radius of half the height gives the pill
        // round ends.
        const QRectF pill(left + textWidth + 8, row.center().y() - 9, QFontMetricsF(countFont).horizontalAdvance(count) + 14, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(theme(0xFFE2E8F0));
        painter.drawRoundedRect(pill, 9, 9);
        painter.setFont(countFont);
        painter.setPen(theme(0xFF475569));
        painter.drawText(pill, Qt::AlignCenter, count);
        painter.restore();
    }

    MobileTaskList *m_list;
    mutable int m_width = -1;
    // Keeps each record, and so its address, while its height is remembered.
    mutable std::unordered_map<const Task *, std::pair<TaskRow, int>> m_heights;
};

// Taps on headers and cards, the chip's tooltip, room below the last card, the rows laid out
// again at a new width, and the pages asked for once a frame is drawn.
class MobileTaskList::View final : public QListView
{
public:
    explicit View(MobileTaskList *list) : m_list(list)
    {
        setFrameShape(QFrame::NoFrame);
        seeThroughScrollArea(this);
        setSelectionMode(QAbstractItemView::NoSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setUniformItemSizes(false);
        viewport()->setCursor(Qt::PointingHandCursor);
    }

protected:
    void updateGeometries() override
    {
        // The base sets the scroll range anew, so the inset below is added once and does not pile
        // up over repeated calls. A maximum of 0 is left alone: a list that fits does not start to
        // scroll.
        QListView::updateGeometries();
        // The last card clears the window's lower edge.
        if (verticalScrollBar()->maximum() > 0)
            verticalScrollBar()->setMaximum(verticalScrollBar()->maximum() + kBottomInset);
    }
    void resizeEvent(QResizeEvent *event) override
    {
        QListView::resizeEvent(event);
        // A card's height follows its name's lines at the list's width: rows laid out at another
        // width (the list is first filled before it is shown at its own) are laid out again.
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }
    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip && showChipTooltip(*static_cast<QHelpEvent *>(event)))
            return true;
        return QListView::viewportEvent(event);
    }
    void paintEvent(QPaintEvent *event) override
    {
        QListView::paintEvent(event);
        // Asking for pages can render the list again, which must not happen inside a paint, so it
        // waits for the event loop. With `m_list` as context the call is dropped if the list is
        // destroyed first.
        QTimer::singleShot(0, m_list, [list = m_list] { list->askForPagesInView(); });
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        QListView::mousePressEvent(event);
        if (event->button() == Qt::LeftButton)
            setPressed(indexAt(event->position().toPoint()).row());
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListView::mouseReleaseEvent(event);
        // Read before `setPressed` clears it. The highlight goes on the release of any button, but
        // only the left one goes on to act.
        const int pressed = m_list->m_delegate->pressedRow;
        setPressed(-1);
        if (event->button() != Qt::LeftButton)
            return;
        const int row = indexAt(event->position().toPoint()).row();
        const TaskTableItem *item = m_list->m_model->rowAt(row);
        // A tap is a press and a release on the same row; sliding to another row before letting go
        // does nothing.
        if (!item || row != pressed)
            return;
        if (item->kind == TaskTableItem::Kind::header) {
            // Folding gives the model new rows, so `item` must not be used after this call.
            m_list->toggleSection(item->stage);
            return;
        }
        // Through a copy: the selection renders the list again, which replaces its inputs.
        const TaskRow task = m_list->m_model->taskAt(*item);
        // A placeholder has no task yet, so a tap on it selects nothing.
        if (const auto select = m_list->m_inputs.onTaskSelected; task && select)
            select(task->id(), task->projectId);
    }

private:
    bool showChipTooltip(const QHelpEvent &help)
    {
        const QModelIndex index = indexAt(help.pos());
        const TaskTableItem *item = m_list->m_model->rowAt(index.row());
        const TaskRow task = item ? m_list->m_model->taskAt(*item) : TaskRow();
        if (!task || task->billingStatus != BillingStatus::cancelled)
            return false;
        // The layout is worked out again in the row's place on screen, with the same inputs as
        // painting. Both the rectangle and the pointer are in viewport coordinates, so they
        // compare directly.
        const QRectF chip = MobileTaskCard::layout(*task, m_list->projectOf(*task), QRectF(visualRect(index))).cancelledChip;
        if (!chip.contains(help.pos()))
            return false;
        // Given the chip's rectangle, the tooltip goes away when the pointer leaves the chip, even
        // if it is still on the card.
        QToolTip::showText(help.globalPos(), kCancelledChipTooltip, viewport(), chip.toAlignedRect());
        return true;
    }

    void setPressed(int row)
    {
        // The old row and the new one are both repainted: going from row 3 to -1 repaints row 3
        // alone, without its highlight.
        const int was = std::exchange(m_list->m_delegate->pressedRow, row);
        if (was >= 0)
            update(model()->index(was, 0));
        if (row >= 0)
            update(model()->index(row, 0));
    }

    MobileTaskList *m_list;
};

MobileTaskList::MobileTaskList(ScreenTheme theme, QWidget *parent)
    : TaskModeBody(parent), m_theme(std::move(theme)), m_cache(FilteredTaskCacheState::initial()), m_model(new TaskTableModel(this)),
      m_delegate(new Delegate(this)), m_view(new View(this)), m_empty(new QWidget), m_stack(new QStackedLayout)
{
    setObjectName(QStringLiteral("mobileTaskList"));
    m_view->setObjectName(QStringLiteral("mobileTaskListView"));
    m_chevrons = new SectionChevrons(
        kChevronTurnMs,
        [this](TaskStatus stage) {
            // The row is looked up by key at each call, since folding a section above shifts the
            // header. A stage without a header row is skipped.
            if (const auto row = m_model->rowOf(taskTableItemKey({.kind = TaskTableItem::Kind::header, .stage = stage})))
                m_view->update(m_model->index(*row));
        },
        this);
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    // A placeholder turning into a card, or a name that grew, can need another height, which a
    // repaint alone would not give.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &first, const QModelIndex &last) { followHeights(first.row(), last.row()); });

    m_empty->setObjectName(QStringLiteral("mobileTaskListEmpty"));
    auto *empty = new QVBoxLayout(m_empty);
    empty->setSpacing(space::k8);
    // Equal stretches here and at the end keep the message in the middle of the height.
    empty->addStretch(1);
    auto *tile = new TintedTile({.fill = colours::kSurfaceMuted, .radius = radius::k14, .icon = taskListIcons::kClipboard,
                                 .iconColour = 0xFF94A3B8, .iconSide = kListEmptyTile - 2 * space::k14},
                                m_theme);
    tile->setFixedSize(kListEmptyTile, kListEmptyTile);
    empty->addWidget(tile, 0, Qt::AlignHCenter);
    empty->addSpacing(space::k4);
    empty->addWidget(plainLabel(QStringLiteral("mobileTaskListEmptyTitle"), QStringLiteral("No tasks yet"), AppFonts::ui(15, 700), m_theme,
                                colours::kInk),
                     0, Qt::AlignHCenter);
    empty->addWidget(plainLabel(QStringLiteral("mobileTaskListEmptySubtitle"), QStringLiteral("Tasks you create will appear here"),
                                AppFonts::ui(13, 400), m_theme, colours::kInkMuted),
                     0, Qt::AlignHCenter);
    empty->addStretch(1);

    m_stack->addWidget(m_view);
    m_stack->addWidget(m_empty);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The view, the empty page and the stack were made without a parent; adding the stack to this
    // widget's layout gives them one.
    column->addLayout(m_stack);
}

MobileTaskList::~MobileTaskList() = default;

QListView *MobileTaskList::view() const
{
    return m_view;
}

ProjectRow MobileTaskList::projectOf(const Task &task) const
{
    return m_inputs.projects.find(task.projectId);
}

void MobileTaskList::render(const TaskBodyInputs &inputs, const FilteredTaskCacheState &cache)
{
    // The rows come from the counts alone: a task's change repaints its card and no more.
    const bool sameItems = cache.totalCounts == m_cache.totalCounts && inputs.projectId == m_inputs.projectId;
    // Both comparisons have to be made before the new inputs and cache are stored, or they would
    // compare the new values with themselves.
    const bool repaint = inputs.selectedTaskId != m_inputs.selectedTaskId || inputs.projects != m_inputs.projects;
    m_inputs = inputs;
    m_cache = cache;
    // With the same rows the model only takes the new cache, and the sections are not built again.
    if (sameItems)
        m_model->setCache(m_cache);
    else
        renderItems();
    if (repaint)
        m_view->viewport()->update();
}

void MobileTaskList::toggleSection(TaskStatus stage)
{
    // `erase` returns 0 for a stage that was not folded, which is then folded: a first tap inserts
    // the stage, a second removes it.
    if (!m_collapsed.erase(stage))
        m_collapsed.insert(stage);
    renderItems();
    // The set already holds the new state here, so the chevron turns towards it.
    m_chevrons->turn(stage, !m_collapsed.contains(stage));
}

void MobileTaskList::renderItems()
{
    // Every section opens by default here, so the stages folded are the ones toggled.
    TaskTableItems built = taskTableItems(*m_cache.totalCounts, m_inputs.projectId, false, m_collapsed);
    // A total of 0 brings up the empty page instead of the list.
    m_stack->setCurrentWidget(built.total == 0 ? m_empty : static_cast<QWidget *>(m_view));
    m_model->render(std::move(built.items), m_cache);
    m_view->viewport()->update();
}

void MobileTaskList::followHeights(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        const TaskTableItem *item = m_model->rowAt(row);
        // Compares the height a row needs with the one it was laid out at. If a placeholder of 63
        // became a card of 80, the rows below must move, so the whole list is laid out; that
        // covers the remaining rows too, and the loop ends.
        if (item && m_delegate->heightOf(*item) != m_view->visualRect(m_model->index(row)).height()) {
            m_view->doItemsLayout();
            return;
        }
    }
}

void MobileTaskList::askForPagesInView()
{
    PositionPages pages;
    // The swap leaves the delegate an empty set for the next frame. It comes before the visibility
    // check, so pages noted by a list since hidden are dropped and not asked for later.
    pages.swap(m_delegate->unloadedPages);
    // Through a copy: a page already stored answers at once, and that renders the list again.
    const auto loadPage = m_inputs.loadPage;
    // The `oz::` is needed, because inside the class the plain name means this method.
    if (isVisible())
        oz::askForPagesInView(*m_view, *m_model, pages, loadPage);
}

} // namespace oz
