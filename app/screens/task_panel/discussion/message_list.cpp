/*
 * Keeps one MessageRow per message id in a scroll area and measures the reader's place from the
 * newest end. render() takes the messages and load states, picks the skeleton, empty or scrolling
 * face, has syncRows() match the rows to the messages and starts the arrival animation. Scroll,
 * resize and render changes end in scheduleEndsCheck(), whose checkEnds() works out how much of
 * each row shows and calls page() from the first and last row. m_fromNewest ties these together:
 * the scroll bar handlers store and apply it, and checkEnds() computes from it.
 */
#include "screens/task_panel/discussion/message_list.h"

#include "components/slim_scroll_area.h"
#include "screens/task_panel/discussion/empty_message_list.h"
#include "screens/task_panel/discussion/message_loading_indicator.h"
#include "screens/task_panel/discussion/message_row.h"
#include "screens/task_panel/discussion/skeleton_message_list.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

#include <QEvent>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace oz {

// Members are initialised in the order the header declares them, so m_theme must stay ahead of the
// widgets built from it, and m_content ahead of the layout installed on it.
MessageList::MessageList(Paging paging, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_paging(std::move(paging))
    , m_theme(std::move(theme))
    , m_faces(new QStackedWidget)
    , m_skeleton(new SkeletonMessageList(m_theme))
    , m_empty(new EmptyMessageList(m_theme))
    , m_scroll(new QScrollArea)
    , m_content(new QWidget)
    , m_column(new QVBoxLayout(m_content))
    , m_olderBand(new MessageLoadingIndicator(QStringLiteral("Loading older messages"), LoadingEdge::top, m_theme))
    , m_newerBand(new MessageLoadingIndicator(QStringLiteral("Loading newer messages"), LoadingEdge::bottom, m_theme))
    , m_arrival(new QVariantAnimation(this))
    , m_scrolling(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("messageList"));
    m_content->setObjectName(QStringLiteral("messageRows"));
    m_content->setAutoFillBackground(false);
    m_column->setContentsMargins(0, kEdgeSpace, 0, kEdgeSpace);
    m_column->setSpacing(0);
    // Few messages sit at the bottom, by the compose bar, as the newest end always does.
    m_column->addStretch(1);
    m_scroll->setObjectName(QStringLiteral("messageScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(m_content);
    m_scroll->viewport()->setAutoFillBackground(false);
    keepSlimScrollBar(m_scroll, m_theme);
    // The bands are children of the viewport, not of m_content, so they stay at the edges while
    // the rows scroll under them.
    m_olderBand->setParent(m_scroll->viewport());
    m_newerBand->setParent(m_scroll->viewport());
    m_olderBand->hide();
    m_newerBand->hide();
    m_scroll->viewport()->installEventFilter(this);

    m_faces->addWidget(m_skeleton);
    m_faces->addWidget(m_empty);
    m_faces->addWidget(m_scroll);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_faces);

    // The reader's place is kept from the newest end: rows added above, or a taller list,
    // leave the rows on screen where they are.
    QScrollBar *bar = m_scroll->verticalScrollBar();
    // With 300 stored and a maximum growing from 1000 to 1480, the value moves from 700 to 1180.
    // m_anchoring stops the valueChanged handler from storing a distance cut by a short range:
    // with 300 stored and a maximum of 200 the value becomes 0, but 300 is still there when the
    // range grows again.
    connect(bar, &QScrollBar::rangeChanged, this, [this, bar](int, int maximum) {
        m_anchoring = true;
        bar->setValue(std::max(0, maximum - m_fromNewest));
        m_anchoring = false;
        scheduleEndsCheck();
    });
    connect(bar, &QScrollBar::valueChanged, this, [this, bar](int value) {
        if (!m_anchoring)
            m_fromNewest = bar->maximum() - value;
        scheduleEndsCheck();
    });

    m_arrival->setStartValue(0.0);
    m_arrival->setEndValue(1.0);
    m_arrival->setDuration(kArrivalMs);
    m_arrival->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_arrival, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        for (int id : m_arrived)
            if (const auto found = m_rowsById.find(id); found != m_rowsById.end())
                found->second->setArrival(value.toReal());
    });
    // The ids stay in m_arrived for another 100 ms. If a new arrival started in that time, the
    // animation is running again and m_arrived holds its rows, so they must not be cleared.
    connect(m_arrival, &QVariantAnimation::finished, this, [this] {
        QTimer::singleShot(kArrivalClearMs, this, [this] {
            if (m_arrival->state() != QAbstractAnimation::Running)
                m_arrived.clear();
        });
    });
    m_scrolling->setDuration(kScrollMs);
    m_scrolling->setEasingCurve(QEasingCurve::OutCubic);
    // m_anchoring is false here, so each step also updates m_fromNewest; otherwise the next range
    // change would throw the reader back to the old place.
    connect(m_scrolling, &QVariantAnimation::valueChanged, this, [bar](const QVariant &value) { bar->setValue(value.toInt()); });
}

void MessageList::render(const std::vector<Message> &newestFirst, const std::optional<QString> &signedInUserId, const DiscussionLoads &loads)
{
    // Compared before m_messages is overwritten, since the old list is what tells which messages
    // are new.
    std::set<int> arrived = oz::arrivedMessages(m_messages, newestFirst);
    m_messages = newestFirst;
    if (loads != m_loads) {
        m_loads = loads;
        showBands();
    }
    QWidget *face = loads.recent.isPending() ? static_cast<QWidget *>(m_skeleton)
                    : newestFirst.empty()     ? static_cast<QWidget *>(m_empty)
                                              : m_scroll;
    m_faces->setCurrentWidget(face);
    // Rows are synced whichever face shows, and before startArrival(), which looks up a row for
    // each arrived id.
    syncRows(signedInUserId);
    if (!arrived.empty())
        startArrival(std::move(arrived));
    scheduleEndsCheck();
}

// Reuses rows by message id. Each row still wanted is moved out of m_rowsById, so what remains
// there afterwards belongs to messages that left. With rows 3, 2, 1 and messages 4, 3, 2, rows 3
// and 2 are kept, 4 is created and 1 is deleted.
void MessageList::syncRows(const std::optional<QString> &signedInUserId)
{
    std::map<int, MessageRow *> kept;
    std::vector<MessageRow *> rows;
    for (std::size_t index = 0; index < m_messages.size(); ++index) {
        const Message &message = m_messages[index];
        MessageRow *row = nullptr;
        if (const auto found = m_rowsById.find(message.id); found != m_rowsById.end()) {
            row = found->second;
            m_rowsById.erase(found);
        } else {
            row = new MessageRow(m_theme, m_content);
        }
        row->render({.message = message,
                     .authorLabel = messageAuthorLabel(message, signedInUserId),
                     .time = messageClock(message.date),
                     .grouped = isSameAuthorAsPrevious(m_messages, index),
                     .newest = index == 0});
        kept.emplace(message.id, row);
        rows.push_back(row);
    }
    for (const auto &[id, gone] : m_rowsById) {
        // Without its old fraction, a message that returns later counts as newly seen and can page
        // again.
        m_visibleFractions.erase(id);
        delete gone;
    }
    m_rowsById = std::move(kept);
    m_rows = std::move(rows);
    // Oldest at the top, under the stretch that keeps a short list at the bottom.
    for (MessageRow *row : m_rows)
        m_column->removeWidget(row);
    // addWidget() appends, so all rows are taken out and added again from the back of the
    // newest-first vector. The stretch is not removed and stays the first item.
    for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
        m_column->addWidget(*row);
}

// One animation drives all arriving rows. A row of the previous arrival that is not in the new set
// would stop half faded, so it is put in place at once; if 5 is halfway when 6 arrives, 5 jumps to
// 1 and 6 starts at 0.
void MessageList::startArrival(std::set<int> arrived)
{
    for (int id : m_arrived)
        if (!arrived.contains(id))
            if (const auto found = m_rowsById.find(id); found != m_rowsById.end())
                found->second->setArrival(1);
    m_arrived = std::move(arrived);
    for (int id : m_arrived)
        m_rowsById.at(id)->setArrival(0);
    m_arrival->stop();
    m_arrival->start();
}

// A repeated call starts again from the current position. Once the end is reached m_fromNewest is
// 0, so rows added later at the bottom are followed.
void MessageList::scrollToNewest()
{
    QScrollBar *bar = m_scroll->verticalScrollBar();
    m_scrolling->stop();
    m_scrolling->setStartValue(bar->value());
    m_scrolling->setEndValue(bar->maximum());
    m_scrolling->start();
}

// isVisible() is also false while a parent is hidden, so a list in a hidden sheet shows no rows.
bool MessageList::showsRows() const
{
    return isVisible() && m_faces->currentWidget() == m_scroll;
}

bool MessageList::overflows() const
{
    return m_scroll->verticalScrollBar()->maximum() > 0;
}

// Read from the bar, so it can be less than m_fromNewest while the range is too short for the
// stored distance.
int MessageList::offsetFromNewest() const
{
    const QScrollBar *bar = m_scroll->verticalScrollBar();
    return bar->maximum() - bar->value();
}

bool MessageList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        placeBands();
        scheduleEndsCheck();
    }
    return QWidget::eventFilter(watched, event);
}

// No layout manages the bands, so the viewport's resize event has to place them. In a viewport 400
// high the lower band starts at 352. Raising them keeps them above the rows, which share the same
// viewport.
void MessageList::placeBands()
{
    const QSize viewport = m_scroll->viewport()->size();
    m_olderBand->setGeometry(0, 0, viewport.width(), MessageLoadingIndicator::kHeight);
    m_newerBand->setGeometry(0, viewport.height() - MessageLoadingIndicator::kHeight, viewport.width(), MessageLoadingIndicator::kHeight);
    m_olderBand->raise();
    m_newerBand->raise();
}

void MessageList::showBands()
{
    const bool newer = m_loads.newer.isLoading();
    const bool older = m_loads.older.isLoading();
    // The edge's space grows so that the band hides no row.
    m_column->setContentsMargins(0, older ? kLoadingEdgeSpace : kEdgeSpace, 0, newer ? kLoadingEdgeSpace : kEdgeSpace);
    // Placed before being shown, so the slide-in starts at the right edge and width.
    placeBands();
    m_newerBand->setVisible(newer);
    m_olderBand->setVisible(older);
}

// Merges the requests of one pass through the event loop into a single check that runs once
// control returns there. The flag is cleared before checkEnds(), so a change made during the check
// can queue another.
void MessageList::scheduleEndsCheck()
{
    if (std::exchange(m_endsCheckQueued, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_endsCheckQueued = false;
        checkEnds();
    });
}

void MessageList::checkEnds()
{
    // Where each row stands is worked out from the newest end, as the list keeps it, rather than
    // read from widgets whose layout may not have settled yet: a row just made is not on screen.
    const QWidget *viewport = m_scroll->viewport();
    const bool onScreen = showsRows();
    const int bottomSpace = m_loads.newer.isLoading() ? kLoadingEdgeSpace : kEdgeSpace;
    // Bottom of the newest row in viewport coordinates. In a viewport 400 high with 12 below the
    // rows and the reader 100 up, it is 488. A newest row of 40 spans 448 to 488 and shows
    // nothing; the next, 60 high, spans 388 to 448 and shows 12, a fraction of 0.2.
    int rowBottom = viewport->height() - bottomSpace + m_fromNewest;
    for (std::size_t index = 0; index < m_rows.size(); ++index) {
        MessageRow *row = m_rows[index];
        const int rowHeight = row->heightForWidth(viewport->width());
        const int rowTop = rowBottom - rowHeight;
        const int shown = std::max(0, std::min(rowBottom, viewport->height()) - std::max(rowTop, 0));
        rowBottom = rowTop;
        const qreal fraction = onScreen && rowHeight > 0 ? qreal(shown) / rowHeight : 0.0;
        // A row seen for the first time gets 0 here, so it counts as changed as soon as part of it
        // shows. A row that stands still does not page again, while hiding the list resets its
        // rows to 0, so showing it again does.
        qreal &last = m_visibleFractions[row->facts().message.id];
        const bool changed = fraction != last;
        last = fraction;
        if (!changed || fraction <= 0)
            continue;
        // A list of one message pages both ways from its only row.
        if (index == 0)
            tk::launch(this, page(row->facts().message, End::newer));
        if (index + 1 == m_rows.size())
            tk::launch(this, page(row->facts().message, End::older));
    }
}

QCoro::Task<> MessageList::page(Message message, End end)
{
    // The holder sends nothing at an end where a page is out already.
    if (end == End::newer ? m_loads.newer.isLoading() : m_loads.older.isLoading())
        co_return;
    // Without boundsOf, or without bounds for the task, nothing is fetched. loadNewer and
    // loadOlder are called unchecked, so they must be set wherever boundsOf can return bounds.
    const std::optional<DiscussionBounds> bounds = m_paging.boundsOf ? m_paging.boundsOf(message.taskId) : std::nullopt;
    if (!bounds || !(end == End::newer ? hasNewerThan(*bounds, message.id) : hasOlderThan(*bounds, message.id)))
        co_return;
    auto loading = tk::guarded(this, (end == End::newer ? m_paging.loadNewer : m_paging.loadOlder)(message.id, message.taskId));
    co_await loading;
}

} // namespace oz
