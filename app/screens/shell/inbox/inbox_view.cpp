/*
 * Builds the inbox screen and joins the provider's state to the list, the row animations and the
 * task panel beside the feed. State changes arrive in render, which updates the model and the
 * chrome; mouse and wheel events are caught on the list's viewport and become hovers, clicks and
 * page requests. Scrolling, the wheel at an end and edge rows coming into view all ask for pages
 * through endShown. The delegate paints from a Look that is copied, changed and set back, so code
 * that changes it must also cause a repaint.
 */
#include "screens/shell/inbox/inbox_view.h"

#include "components/dashboard/dash_empty_state.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/theme_tokens.h"
#include "providers/inbox_provider.h"
#include "providers/session_provider.h"
#include "providers/task_provider.h"
#include "screens/shell/inbox/inbox_banner.h"
#include "screens/shell/inbox/inbox_header.h"
#include "screens/shell/inbox/inbox_item_delegate.h"
#include "screens/shell/inbox/inbox_list_model.h"
#include "screens/shell/inbox/inbox_row_motion.h"
#include "screens/task_panel/detail_panel.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QCursor>
#include <QDebug>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace oz {

InboxView::InboxView(tk::Ref ref, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_ref(std::move(ref)), m_theme(std::move(theme)), m_model(new InboxListModel(this)),
      m_delegate(new InboxItemDelegate(this)), m_motion(new InboxRowMotion(this)), m_header(new InboxHeader([this] { checkForNewItems(); })),
      m_checkBanner(new InboxBanner(InboxBanner::Kind::checking)), m_newerBanner(new InboxBanner(InboxBanner::Kind::loadingNewer)),
      m_list(new QListView), m_empty(dashEmptyState(QStringLiteral("No updates yet"), QStringLiteral("Task activity will appear here"),
                                                         dashIcons::kBell, QColor::fromRgba(colours::kPrimary))),
      m_feed(new QStackedWidget), m_detailArea(new QWidget), m_detailSlide(new QVariantAnimation(this))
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
    // Mouse and wheel events go to the viewport rather than to the list itself, so the filter has
    // to sit there.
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
    m_detailArea->setObjectName(QStringLiteral("inboxDetailArea"));
    // The fixed width doubles as the panel's open state: 0 is closed, and minimumWidth is read
    // back later as the current width.
    m_detailArea->setFixedWidth(0);
    connect(m_detailSlide, &QVariantAnimation::valueChanged, m_detailArea,
            [this](const QVariant &value) { m_detailArea->setFixedWidth(value.toInt()); });
    // This fires after opening as well, and the width tells the two apart. Stopping a slide early
    // does not fire it, so a closing that is turned round keeps its panel.
    connect(m_detailSlide, &QVariantAnimation::finished, this, [this] {
        // The panel's content leaves once the area has closed over it.
        if (m_detailArea->minimumWidth() == 0) {
            delete m_detailView;
            m_detailView = nullptr;
        }
    });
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

    m_ref.watch(currentUserProvider, this, [this](const CurrentUserState &state) {
        InboxItemDelegate::Look look = m_delegate->look();
        look.userId = state.user && state.user->hasId() ? state.user->id() : QString();
        m_delegate->setLook(look);
        m_list->viewport()->update();
    });
    connect(m_motion, &InboxRowMotion::rowChanged, this, &InboxView::applyMotion);
    // Row -1 stands for no single row and repaints the whole viewport, since several cards can be
    // easing their tints at once.
    connect(m_motion, &InboxRowMotion::tintsChanged, this, [this] { applyMotion(-1, false); });
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { onScroll(); });
    connect(m_list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { checkEdgeRows(); });
    // Listened, not watched: the banners and the footer follow an intent in the turn it is sent.
    m_ref.listen(
        inboxNotifierProvider, this, [this](const InboxState &previous, const InboxState &next) { render(previous, next); },
        {.fireImmediately = true});
    // Runs from the event loop after the constructor has returned, because openFeed starts by
    // reading the list's scroll range.
    QTimer::singleShot(0, this, [this] { tk::launch(this, openFeed()); });
}

std::optional<int> InboxView::selectedId() const { return m_selected ? std::optional<int>(m_selected->id()) : std::nullopt; }

void InboxView::render(const InboxState &previous, const InboxState &state)
{
    // Cards that have just been marked seen ease out of their unseen tint.
    QSet<int> unseenBefore;
    for (const InboxItem &item : previous.newItems) {
        if (!item.isSeen)
            unseenBefore.insert(item.id());
    }
    for (const InboxItem &item : state.newItems) {
        // The selection does not change here, so its present value also serves as the earlier one;
        // the unseen flag is what differs.
        if (item.isSeen && unseenBefore.contains(item.id()))
            m_motion->retint(item.id(), selectedId() == item.id(), true);
    }
    m_state = state;
    m_model->setItems(state.newItems);
    refreshChrome();
    // Needed besides the check on rangeChanged, since a new state can replace the edge rows
    // without altering the scroll range.
    QTimer::singleShot(0, this, [this] { checkEdgeRows(); });
}

void InboxView::refreshChrome()
{
    m_header->setUnseenCount(m_state.unseenCount);
    m_checkBanner->setRevealed(m_state.paging.checking);
    m_newerBanner->setRevealed(m_state.paging.loadingNewer);
    m_model->setFooter(m_state.paging.loadingOlder ? InboxFooter::loadingOlder : m_state.hasMore ? InboxFooter::nothing : InboxFooter::endOfInbox);
    // While m_initialFill is set the list stays up even without items, so the empty page does not
    // show before the first fill has finished.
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
    // The flag is not part of the provider's state, so no render follows from clearing it and the
    // chrome has to be refreshed by hand.
    m_initialFill = false;
    refreshChrome();
}

QCoro::Task<> InboxView::initializeInbox()
{
    const int extent = m_list->verticalScrollBar()->maximum();
    qInfo().noquote() << "[inbox view] max scroll extent:" << extent;
    // A list that can scroll already holds more than fits on screen, so the first fetch is made
    // just for a feed shorter than the viewport.
    if (extent != 0)
        co_return;
    const int added = co_await tk::guarded(this, m_ref.notifier(inboxNotifierProvider).fill());
    qInfo().noquote() << "[inbox view] initial fetch got" << added << "items";
}

void InboxView::endShown(InboxEnd end)
{
    tk::launch(this, pageAt(end));
}

QCoro::Task<> InboxView::pageAt(InboxEnd end)
{
    // Rows added above move the reader's rows down; the reader stays on what they were reading
    // by keeping the distance from the end of the feed.
    const int fromEnd = m_list->verticalScrollBar()->maximum() - m_list->verticalScrollBar()->value();
    // Taken before the await, like fromEnd, because the added rows change the scroll range. A
    // reader at the very top is not moved, so the newer rows appear in front of them.
    const bool atTop = m_list->verticalScrollBar()->value() <= 0;
    const std::vector<InboxItem> added = co_await tk::guarded(this, m_ref.notifier(inboxNotifierProvider).endShown(end));
    if (end == InboxEnd::newer && !added.empty() && !atTop) {
        QTimer::singleShot(0, this, [this, fromEnd] {
            QScrollBar *bar = m_list->verticalScrollBar();
            // With a maximum of 1000 and a value of 300 before the fetch, fromEnd is 700. If the
            // new rows raise the maximum to 1400, the value becomes 700 and the same rows stay in
            // view.
            bar->setValue(std::clamp(bar->maximum() - fromEnd, 0, bar->maximum()));
        });
    }
}

void InboxView::checkForNewItems()
{
    tk::launch(this, m_ref.notifier(inboxNotifierProvider).checkForNew());
}

void InboxView::onItemTap(const InboxItem &item)
{
    if (selectedId() != item.id()) {
        // Both retints come before m_selected changes, while the earlier selection can still be
        // read. Tapping the card that is already selected starts no tint.
        if (m_selected)
            m_motion->retint(m_selected->id(), true, isUnseen(m_selected->id()));
        m_motion->retint(item.id(), false, !item.isSeen);
    }
    m_selected = item;
    refreshChrome();
    showDetail();
    // Once the state reports the item as seen, render retints the card from its selected, unseen
    // look, which replaces the tint begun above.
    if (!item.isSeen)
        markRead(item);
}

void InboxView::markRead(const InboxItem &item)
{
    if (item.isSeen)
        return;
    tk::launch(this, m_ref.notifier(inboxNotifierProvider).markActivitySeen(item.id()));
}

void InboxView::showDetail()
{
    // A null task, whether from a missing selection or from the lookup, closes the panel.
    const TaskRow task = m_selected ? m_ref.read(taskByIdProviderSimple(m_selected->activity.taskId)) : nullptr;
    if (!task) {
        slideDetailTo(0);
        return;
    }
    // One panel for the inbox: each newly selected task is shown in it, without the stage bar.
    if (m_detailView) {
        // Also reached while the panel is sliding shut, as it is deleted when the area arrives at
        // width 0 and not before.
        m_detailView->setTask(task);
    } else {
        m_detailView = new DetailPanel(m_ref, task, {.onClose = [this] { closeDetail(); }, .showActionBar = false}, m_theme);
        m_detailArea->layout()->addWidget(m_detailView);
    }
    slideDetailTo(kDetailWidth);
}

void InboxView::slideDetailTo(int width)
{
    // A slide that is turned round midway starts from the width it had reached, so the panel does
    // not jump.
    const int from = m_detailSlide->state() == QAbstractAnimation::Running ? m_detailSlide->currentValue().toInt() : m_detailArea->minimumWidth();
    // A slide already heading for this width is left to finish; starting it again would stretch
    // its time.
    if (m_detailSlide->state() == QAbstractAnimation::Running && m_detailSlide->endValue().toInt() == width)
        return;
    m_detailSlide->stop();
    if (from == width)
        return;
    // The slide keeps one speed: with half of kDetailWidth to go it takes half of kDetailSlideMs.
    // The lower bound covers a short distance whose integer division gives 0.
    m_detailSlide->setDuration(qMax(1, kDetailSlideMs * std::abs(width - from) / kDetailWidth));
    m_detailSlide->setStartValue(from);
    m_detailSlide->setEndValue(width);
    m_detailSlide->start();
}

bool InboxView::isUnseen(int id) const
{
    const auto found = std::find_if(m_state.newItems.begin(), m_state.newItems.end(), [id](const InboxItem &item) { return item.id() == id; });
    // An activity that has left the held items counts as seen.
    return found != m_state.newItems.end() && !found->isSeen;
}

void InboxView::closeDetail()
{
    if (m_selected)
        m_motion->retint(m_selected->id(), true, isUnseen(m_selected->id()));
    // Cleared before showDetail, which reads the selection: with none it slides the panel shut.
    // The retint above needs the id and so has to come earlier still.
    m_selected.reset();
    showDetail();
    refreshChrome();
}

void InboxView::onScroll()
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    // Asks for older rows kNearEnd before the bottom, so that they can arrive before the reader
    // gets there. While the state says it is loading, further scroll steps ask for nothing here.
    if (bar->value() >= bar->maximum() - kNearEnd && !m_state.isLoading)
        endShown(InboxEnd::older);
    checkEdgeRows();
}

void InboxView::wheeledAt(int delta)
{
    // A list already at its end sends no scroll change: the wheel turned towards a shown end
    // asks for the page beyond it, as often as the holder's paging lets it.
    const QScrollBar *bar = m_list->verticalScrollBar();
    // A negative delta turns towards the older rows, a positive one towards the newer. In a feed
    // that fits the viewport, minimum and maximum are both 0, so either direction asks for a page.
    if (delta < 0 && bar->value() >= bar->maximum())
        endShown(InboxEnd::older);
    else if (delta > 0 && bar->value() <= bar->minimum())
        endShown(InboxEnd::newer);
}

qreal InboxView::visibleShare(int row) const
{
    const QRect rect = m_list->visualRect(m_model->index(row));
    // An index without a visible rectangle has no height, and dividing by it below would be
    // undefined.
    if (rect.height() <= 0)
        return 0;
    // A row 124 high with 31 of it inside the viewport gives 0.25.
    return qreal(rect.intersected(m_list->viewport()->rect()).height()) / rect.height();
}

void InboxView::checkEdgeRows()
{
    if (m_state.newItems.empty() || !m_list->isVisible()) {
        // -1 is no possible share, so the next check that finds rows sees both ends as changed and
        // can ask again.
        m_firstShare = m_lastShare = -1;
        return;
    }
    const qreal first = visibleShare(0);
    // footerRow equals the number of items, so the row before it is the last activity and not the
    // footer.
    const qreal last = visibleShare(m_model->footerRow() - 1);
    // An end is reported when at least a tenth of its row shows and that share differs from the
    // last check. A row resting at 1.0 is therefore reported once, however often this runs.
    if (first >= 0.1 && first != m_firstShare)
        endShown(InboxEnd::newer);
    if (last >= 0.1 && last != m_lastShare)
        endShown(InboxEnd::older);
    m_firstShare = first;
    m_lastShare = last;
}

void InboxView::hoverAt(const QPoint &point)
{
    const QModelIndex index = rowAt(point);
    const InboxItem *item = m_model->itemAt(index.row());
    // The footer has no item, so a pointer over it counts as being over no row, and the open row
    // closes.
    m_motion->hover(item ? index.row() : -1);
    if (!item)
        return;
    // This has to follow hover, which clears the chip when the row changes. The layout takes the
    // openness the delegate paints with, so chips are tested where they are drawn.
    const InboxRowLayout layout = InboxRowLayout::of(QRectF(m_list->visualRect(index)), *item, m_delegate->openFor(index.row()));
    m_motion->hoverChip(layout.chipAt(point));
}

void InboxView::applyMotion(int row, bool resized)
{
    InboxItemDelegate::Look look = m_delegate->look();
    // Just the motion is replaced; the user and the selection in the copied look stay as they are.
    look.motion = m_motion->frame();
    m_delegate->setLook(look);
    // Besides the -1 of a tint change, this catches a row still animating after the feed has
    // shrunk below it, for which there is no activity to lay out.
    if (row < 0 || row >= m_model->footerRow()) {
        m_list->viewport()->update();
        return;
    }
    // A row whose quick actions open or close changes height; the list lays the rows out again.
    if (resized)
        emit m_delegate->sizeHintChanged(m_model->index(row));
    else
        m_list->viewport()->update(m_list->visualRect(m_model->index(row)));
}

QModelIndex InboxView::rowAt(const QPoint &point) const
{
    // The open row's new height may not have reached the list's hit-testing yet; its visual
    // rectangle already has it.
    const QModelIndex hovered = m_model->index(m_motion->hoveredRow());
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
    // Copied because itemAt points into the model's rows, and a state change that follows from the
    // click may replace them.
    const InboxItem hit = *item;
    const InboxRowLayout layout = InboxRowLayout::of(QRectF(m_list->visualRect(index)), hit, m_delegate->openFor(index.row()));
    const std::optional<InboxChip> chip = layout.chipAt(point);
    // Marking as read returns before onItemTap, so it leaves the selection and the panel alone.
    if (chip == InboxChip::markRead) {
        markRead(hit);
        return;
    }
    if (chip == InboxChip::reply)
        return; // replying from the inbox has no action yet
    // The view task chip has no branch of its own: it and a click outside the chips both select
    // the card.
    onItemTap(hit);
}

bool InboxView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            hoverAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::Leave:
            // A popup or a click can send a leave while the pointer is still over the feed.
            if (!m_list->viewport()->rect().contains(m_list->viewport()->mapFromGlobal(QCursor::pos())))
                m_motion->hover(-1);
            break;
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton)
                clickAt(mouse->position().toPoint());
            // Consumed for every button, like the press below, so the list does no click handling
            // of its own.
            return true;
        }
        case QEvent::Wheel:
            // Not consumed, so the list still scrolls. The filter runs before that scroll: the
            // wheel step that reaches an end asks for nothing here, and the next one does.
            wheeledAt(static_cast<QWheelEvent *>(event)->angleDelta().y());
            break;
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
