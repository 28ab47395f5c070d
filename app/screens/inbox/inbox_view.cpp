/*
 * Shows the inbox feed with its banners and an optional task detail beside it. Each new InboxState
 * from inboxNotifierProvider passes through render, which hands the items to the list model and
 * refreshes the banners, footer and selection. Scrolling, range changes and renders look at the
 * edge rows and ask the notifier for older or newer pages, guarded by a loading flag and a minimum
 * gap between starts. Mouse input arrives through an event filter on the list's viewport, which
 * drives hovering, the row chips and opening a task.
 */
#include "screens/inbox/inbox_view.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "core/models/current_user.h"
#include "core/theme/theme_tokens.h"
#include "core/wire/date_time.h"
#include "providers/inbox_provider.h"
#include "providers/task_provider.h"
#include "screens/admin_desktop/selected_task_view.h"
#include "screens/inbox/inbox_banner.h"
#include "screens/inbox/inbox_header.h"
#include "screens/inbox/inbox_item_delegate.h"
#include "screens/inbox/inbox_list_model.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCursor>
#include <QDebug>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace oz {

namespace {
QString inboxSignedInUserId()
{
    const std::optional<User> &user = CurrentUser::value();
    return user && user->hasId() ? user->id() : QString();
}
} // namespace

InboxView::InboxView(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_model(new InboxListModel(this)),
      m_delegate(new InboxItemDelegate(this)), m_header(new InboxHeader([this] { checkForNewItems(); })),
      m_checkBanner(new InboxBanner(InboxBanner::Kind::checking)), m_newerBanner(new InboxBanner(InboxBanner::Kind::loadingNewer)),
      m_list(new QListView), m_empty(new DashEmptyState(QStringLiteral("No updates yet"), QStringLiteral("Task activity will appear here"),
                                                         dashIcons::kBell, QColor::fromRgba(colours::kPrimary))),
      m_feed(new QStackedWidget), m_detailArea(new QWidget)
{
    setObjectName(QStringLiteral("inboxView"));
    m_list->setObjectName(QStringLiteral("inboxList"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setMouseTracking(true);
    m_list->setSpacing(0);
    // A scroll area receives mouse events on its viewport, so the filter has to sit there and not
    // on the list itself.
    m_list->viewport()->installEventFilter(this);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    m_list->verticalScrollBar()->setSingleStep(24);
    QPalette page = m_list->palette();
    page.setColor(QPalette::Base, QColor::fromRgba(colours::kPage));
    page.setColor(QPalette::Window, QColor::fromRgba(colours::kPage));
    m_list->setPalette(page);
    setAutoFillBackground(true);
    setPalette(page);

    m_feed->addWidget(m_list);
    m_feed->addWidget(m_empty);
    m_checkBanner->hide();
    m_newerBanner->hide();
    m_detailArea->setObjectName(QStringLiteral("inboxDetailArea"));
    // Zero width keeps the area in the layout but out of sight until showDetail gives it
    // kDetailWidth.
    m_detailArea->setFixedWidth(0);
    auto *detailLayout = new QVBoxLayout(m_detailArea);
    detailLayout->setContentsMargins(0, 0, 0, 0);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_header);
    column->addWidget(m_checkBanner);
    column->addWidget(m_newerBanner);
    column->addWidget(m_feed, 1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addLayout(column, 1);
    row->addWidget(m_detailArea);

    m_delegate->setLook({.userId = inboxSignedInUserId()});
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScroll(); });
    // Added or resized rows can change the range without moving the scroll value, so valueChanged
    // alone would miss edge rows that come into view.
    connect(m_list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { checkEdgeRows(); });
    m_ref.watch(inboxNotifierProvider, this, [this](const InboxState &state) { render(state); });
    QTimer::singleShot(0, this, [this] { tk::launch(this, openFeed()); });
}

bool InboxView::showsEmptyState() const { return m_feed->currentWidget() == m_empty; }

std::optional<int> InboxView::selectedId() const { return m_selected ? std::optional<int>(m_selected->id()) : std::nullopt; }

void InboxView::render(const InboxState &state)
{
    m_state = state;
    m_model->setItems(state.newItems);
    refreshChrome();
    // Waits one event-loop turn so the list can lay out the new rows before their rectangles are
    // measured.
    QTimer::singleShot(0, this, [this] { checkEdgeRows(); });
}

// Brings everything around the rows in line with the flags and m_state. Code that changes a
// loading flag or the selection must call this afterwards, as nothing observes those fields.
void InboxView::refreshChrome()
{
    m_header->setUnseenCount(m_state.unseenCount);
    m_checkBanner->setVisible(m_checking);
    m_newerBanner->setVisible(m_loadingNewer);
    // A running request wins over the other footers; the end of the inbox shows only when nothing
    // is loading and the state reports no more rows.
    m_model->setFooter(m_loadingOlder ? InboxFooter::loadingOlder : m_state.hasMore ? InboxFooter::nothing : InboxFooter::endOfInbox);
    // During the first fill the list stays up even without rows, so the empty message does not
    // flash before the first fetch has answered.
    m_feed->setCurrentWidget(!m_state.newItems.empty() || m_initialFill ? static_cast<QWidget *>(m_list) : m_empty);
    InboxItemDelegate::Look look = m_delegate->look();
    if (look.selectedId != selectedId()) {
        look.selectedId = selectedId();
        m_delegate->setLook(look);
        m_list->viewport()->update();
    }
}

QCoro::Task<> InboxView::openFeed()
{
    co_await initializeInbox();
    m_initialFill = false;
    refreshChrome();
}

QCoro::Task<> InboxView::initializeInbox()
{
    const int extent = m_list->verticalScrollBar()->maximum();
    qInfo().noquote() << "[inbox view] max scroll extent:" << extent;
    // A non-zero maximum means the rows already overflow the viewport, so the feed needs no
    // filling.
    if (extent != 0)
        co_return;
    InboxNotifier &inbox = m_ref.notifier(inboxNotifierProvider);
    const InboxState &held = inbox.state();
    // A holder that never loaded has no markers to reload from: its first page is the recent
    // one. One fill is enough: reloading the recent page again would bring the same rows back
    // for ever when they do not fill the feed, and older rows come with the last row's paging.
    const bool neverLoaded = held.newItems.empty() && !held.lastInboxMessageId && !held.firstInboxMessageId;
    int added = 0;
    if (neverLoaded)
        added = co_await tk::guarded(this, inbox.getRecent());
    else
        added = co_await tk::guarded(this, inbox.getInboxItems());
    qInfo().noquote() << "[inbox view] initial fetch got" << added << "items";
}

// Measures from the start of the last request, not its end. Without an earlier start it is false,
// so the first request goes through.
bool InboxView::startedRecently(const std::optional<DateTime> &start)
{
    return start && (DateTime::now() - *start) < std::chrono::milliseconds(kPagingGapMs);
}

void InboxView::loadOlder(const InboxItem &item)
{
    // The flag stops overlapping requests; the time gap also stops a quick answer from setting off
    // the next request at once.
    if (m_loadingOlder || startedRecently(m_lastOlderStart))
        return;
    m_lastOlderStart = DateTime::now();
    // Set before refreshChrome, because the footer change there may alter the scroll range and
    // lead back into this method through checkEdgeRows.
    m_loadingOlder = true;
    refreshChrome();
    // Passes the id by value: item can refer into m_state.newItems, which render replaces while
    // the request is running.
    tk::launch(this, runOlder(item.id()));
}

QCoro::Task<> InboxView::runOlder(int id)
{
    // The clean-up also runs when the awaited call throws, at which point the view may be gone;
    // the QPointer then turns it into a no-op.
    QPointer<InboxView> self(this);
    auto clear = [self] {
        if (self) {
            self->m_loadingOlder = false;
            self->refreshChrome();
        }
    };
    try {
        co_await tk::guarded(this, m_ref.notifier(inboxNotifierProvider).getInboxBefore(id));
    } catch (...) {
        clear();
        throw;
    }
    clear();
}

void InboxView::loadNewer(const InboxItem &item)
{
    if (m_loadingNewer || startedRecently(m_lastNewerStart))
        return;
    m_lastNewerStart = DateTime::now();
    m_loadingNewer = true;
    refreshChrome();
    tk::launch(this, runNewer(item.id()));
}

QCoro::Task<> InboxView::runNewer(int id)
{
    QPointer<InboxView> self(this);
    auto clear = [self] {
        if (self) {
            self->m_loadingNewer = false;
            self->refreshChrome();
        }
    };
    // Rows added above move the reader's rows down; the reader stays on what they were reading
    // by keeping the distance from the end of the feed.
    const int fromEnd = m_list->verticalScrollBar()->maximum() - m_list->verticalScrollBar()->value();
    // Taken before the request, as is fromEnd. A reader at the very top is left there and sees the
    // new rows arrive.
    const bool atTop = m_list->verticalScrollBar()->value() <= 0;
    std::vector<InboxItem> added;
    try {
        added = co_await tk::guarded(this, m_ref.notifier(inboxNotifierProvider).getInboxAfter(id));
    } catch (...) {
        clear();
        throw;
    }
    clear();
    if (!added.empty() && !atTop) {
        // Runs a turn later, when the range can include the added rows. With a maximum of 1000 and
        // a value of 200, fromEnd is 800; if the maximum grows to 1600, the value becomes 800 and
        // the same rows stay in view.
        QTimer::singleShot(0, this, [this, fromEnd] {
            QScrollBar *bar = m_list->verticalScrollBar();
            bar->setValue(std::clamp(bar->maximum() - fromEnd, 0, bar->maximum()));
        });
    }
}

void InboxView::checkForNewItems()
{
    if (m_checking)
        return;
    m_checking = true;
    refreshChrome();
    tk::launch(this, runCheck());
}

QCoro::Task<> InboxView::runCheck()
{
    (void)co_await tk::guarded(this, m_ref.notifier(inboxNotifierProvider).getRecent());
    m_checking = false;
    refreshChrome();
}

void InboxView::onItemTap(const InboxItem &item)
{
    // Stores a copy, so the selection stays valid when the items are replaced. Its isSeen is
    // therefore the value at the time of the tap.
    m_selected = item;
    refreshChrome();
    showDetail();
    if (!item.isSeen)
        markRead(item);
}

void InboxView::markRead(const InboxItem &item)
{
    if (item.isSeen)
        return;
    tk::launch(this, m_ref.notifier(inboxNotifierProvider).markActivitySeen(item.id()));
}

// Rebuilds the detail from m_selected on each call. The old view is deleted first, so at most one
// exists, and the area collapses when nothing is selected or the task provider has no such task.
void InboxView::showDetail()
{
    delete m_detailView;
    m_detailView = nullptr;
    const TaskRow task = m_selected ? m_ref.read(taskByIdProviderSimple(m_selected->activity.taskId)) : nullptr;
    if (!task) {
        m_detailArea->setFixedWidth(0);
        return;
    }
    m_detailView = new SelectedTaskView(task->id(), m_theme);
    m_detailView->setTask(task);
    m_detailArea->layout()->addWidget(m_detailView);
    m_detailArea->setFixedWidth(kDetailWidth);
}

void InboxView::closeDetail()
{
    // Must come before showDetail, which takes the collapsing path only once the selection is
    // empty.
    m_selected.reset();
    showDetail();
    refreshChrome();
}

void InboxView::onScroll()
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    // Starts paging kNearEnd pixels before the bottom, so older rows can arrive before the reader
    // gets there.
    if (bar->value() >= bar->maximum() - kNearEnd && !m_state.isLoading && m_state.hasMore && !m_loadingOlder && !m_state.newItems.empty())
        loadOlder(m_state.newItems.back());
    checkEdgeRows();
}

// Returns the fraction of the row's height inside the viewport: a row 80 high with 20 showing
// gives 0.25. A row without height gives 0, which also avoids a division by zero.
qreal InboxView::visibleShare(int row) const
{
    const QRect rect = m_list->visualRect(m_model->index(row));
    if (rect.height() <= 0)
        return 0;
    return qreal(rect.intersected(m_list->viewport()->rect()).height()) / rect.height();
}

// Asks for another page when the first or last item is at least a tenth visible and its share has
// changed since the last call. The comparison keeps repeated calls on an unmoved list from asking
// again.
void InboxView::checkEdgeRows()
{
    if (m_state.newItems.empty() || !m_list->isVisible()) {
        // No real share equals -1, so the next check with visible rows treats both edges as
        // changed.
        m_firstShare = m_lastShare = -1;
        return;
    }
    const qreal first = visibleShare(0);
    // The footer follows the items, so the row before it is the last item.
    const qreal last = visibleShare(m_model->footerRow() - 1);
    if (first >= 0.1 && first != m_firstShare && !m_loadingNewer)
        loadNewer(m_state.newItems.front());
    if (last >= 0.1 && last != m_lastShare && !m_loadingOlder && m_state.hasMore)
        loadOlder(m_state.newItems.back());
    m_firstShare = first;
    m_lastShare = last;
}

// Opens the row under the pointer and closes the previous one; -1 means no row.
void InboxView::setHoveredRow(int row)
{
    InboxItemDelegate::Look look = m_delegate->look();
    if (look.hoveredRow == row)
        return;
    const int before = look.hoveredRow;
    look.hoveredRow = row;
    look.actionsOpen = row >= 0 ? 1.0 : 0.0;
    // The new look must be in place before the size signals, since the list asks the delegate for
    // heights in answer to them.
    m_delegate->setLook(look);
    // The opened or closed row changes height.
    for (int changed : {before, row}) {
        // The bounds check matters for the previous row too, which may no longer exist if the
        // items have changed since it was hovered.
        if (changed >= 0 && changed < m_model->footerRow())
            emit m_delegate->sizeHintChanged(m_model->index(changed));
    }
}

QModelIndex InboxView::rowAt(const QPoint &point) const
{
    // The open row's new height may not have reached the list's hit-testing yet; its visual
    // rectangle already has it.
    const QModelIndex hovered = m_model->index(m_delegate->look().hoveredRow);
    if (hovered.isValid() && m_list->visualRect(hovered).contains(point))
        return hovered;
    return m_list->indexAt(point);
}

void InboxView::clickAt(const QPoint &point)
{
    const QModelIndex index = rowAt(point);
    const InboxItem *item = m_model->itemAt(index.row());
    if (!item)
        return;
    // Copied because opening the item or marking it read may change the model that the pointer
    // leads into.
    const InboxItem hit = *item;
    // Rebuilds the chip positions from the row's current rectangle and openness, so the hit test
    // follows a row that is open or closed.
    const InboxRowLayout layout = InboxRowLayout::of(QRectF(m_list->visualRect(index)), hit, m_delegate->openFor(index.row()));
    const std::optional<InboxChip> chip = layout.chipAt(point);
    if (chip == InboxChip::markRead) {
        markRead(hit);
        return;
    }
    if (chip == InboxChip::reply)
        return; // replying from the inbox has no action yet
    onItemTap(hit);
}

bool InboxView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove: {
            const QModelIndex index = rowAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            // The footer and the space below the rows have no item, so they clear the hover.
            setHoveredRow(m_model->itemAt(index.row()) ? index.row() : -1);
            break;
        }
        case QEvent::Leave:
            // A popup or a click can send a leave while the pointer is still over the feed.
            if (!m_list->viewport()->rect().contains(m_list->viewport()->mapFromGlobal(QCursor::pos())))
                setHoveredRow(-1);
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                clickAt(mouse->position().toPoint());
            // Releases of every button stop here, but only the left one acts as a click.
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // The feed has no current item: a press must not move or scroll the list.
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace oz
