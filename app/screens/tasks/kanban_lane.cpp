#include "screens/tasks/kanban_lane.h"

#include "components/app_icon.h"
#include "components/row_list_model.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/board_icons.h"
#include "screens/tasks/card_motion.h"
#include "screens/tasks/lane_changes.h"
#include "screens/tasks/task_card.h"
#include "screens/tasks/task_list_icons.h"
#include "screens/tasks/task_row_texts.h"

#include <toolkit/async/clock.h>

#include <QFontMetricsF>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>

#include <array>
#include <memory>
#include <numeric>
#include <set>
#include <unordered_map>

namespace oz {
namespace {

constexpr int kPage = 50;
constexpr int kEmptyHeight = 33 + 16 + 33;
constexpr int kEmptyLine = 16;
constexpr int kColumnCardWidth = KanbanLane::kWidth - 2 * KanbanLane::kBodyInset;

} // namespace

// A placeholder card as the lane paints it while a position has no task: white, a thin outline
// and two grey bars, without animation.
static void paintShimmerCard(QPainter &painter, const QRectF &card, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), radius::k8, radius::k8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    const QPointF at = card.topLeft() + QPointF(12, 12);
    painter.drawRoundedRect(QRectF(at, QSizeF(std::min(140.0, card.width() - 24), 12)), radius::k4, radius::k4);
    painter.drawRoundedRect(QRectF(at + QPointF(0, 22), QSizeF(80, 10)), radius::k4, radius::k4);
    painter.restore();
}

class KanbanLane::Model final : public RowListModel<int, int>
{
public:
    explicit Model(QObject *parent) : RowListModel([](const int &position) { return position; }, {}, parent) {}

    void setCount(int count)
    {
        if (int(rows().size()) == count)
            return;
        std::vector<int> positions(std::size_t(std::max(0, count)));
        std::iota(positions.begin(), positions.end(), 0);
        setRows(std::move(positions));
    }
    void repaint(int first, int last) { emit dataChanged(index(first), index(last)); }
};

class KanbanLane::Delegate final : public QStyledItemDelegate
{
public:
    Delegate(KanbanLane *lane, QWidget *viewport) : QStyledItemDelegate(lane), m_lane(lane), m_motion(new CardMotion(viewport)) {}

    mutable std::set<int> unloadedPages;

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const int position = index.row();
        return {m_lane->cardWidth(), knownHeightOf(m_lane->taskAt(position)) + rowExtras(position)};
    }

    // The room a row takes besides its card: the gap below it, and the body's inset above the first.
    [[nodiscard]] int rowExtras(int position) const { return gapAfter(position) + (position == 0 ? kBodyInset : 0); }

    [[nodiscard]] int cardHeight(int position) const { return heightOf(m_lane->taskAt(position)); }

    // The card's height at the width the cards take, its text measured once; a placeholder's for no task.
    [[nodiscard]] int heightOf(const TaskRow &task) const { return height(task, m_lane->cardWidth(), true); }

    // The card's height at `width`, measured.
    [[nodiscard]] int heightAt(int position, int width) const { return height(m_lane->taskAt(position), width, true); }

    // The least height the card at `position` takes at any width, its text not measured.
    [[nodiscard]] int shortestHeight(int position) const
    {
        const TaskRow task = m_lane->taskAt(position);
        return task ? TaskCard::shortestHeight(*task, bool(m_lane->projectOf(*task))) : kShimmerHeight;
    }

    // The height the layout gives a card: measured once the card came into view, else a guess,
    // so that a lane of thousands lays out without measuring every name.
    [[nodiscard]] int knownHeightOf(const TaskRow &task) const { return height(task, m_lane->cardWidth(), false); }

    // Whether the card's height is measured at the width the cards take.
    [[nodiscard]] bool isMeasured(const TaskRow &task) const
    {
        if (!task)
            return false;
        const int width = m_lane->cardWidth();
        const auto found = m_heights.find(task.get());
        return found != m_heights.end() && found->second.at[slotOf(width)].width == width;
    }

    // Measures the cards from `first` to `last`; whether any measured otherwise than the layout has it.
    [[nodiscard]] bool measure(int first, int last) const
    {
        bool moved = false;
        for (int position = first; position <= last; ++position) {
            const TaskRow task = m_lane->taskAt(position);
            if (!task || isMeasured(task))
                continue;
            const int guessed = knownHeightOf(task);
            moved = heightOf(task) != guessed || moved;
        }
        return moved;
    }

    [[nodiscard]] int measuredCount() const { return int(m_heights.size()); }
    // Heights measured since the lane was made, for knowing whether the layout's guesses still hold.
    [[nodiscard]] int measurements() const { return m_measurements; }

    void forget(const TaskRow &task)
    {
        if (task) {
            m_heights.erase(task.get());
            m_names.erase(task.get());
        }
    }

    // Rows are 7 apart; the last one keeps the body's inset below it, or on a page the room
    // that clears the window's edge.
    [[nodiscard]] int gapAfter(int position) const
    {
        if (position + 1 != m_lane->inputs().count)
            return kCardGap;
        return m_lane->inputs().fill ? kFillBottomInset : kBodyInset;
    }

    void forgetHeights() { m_heights.clear(); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const int position = index.row();
        const int top = option.rect.top() + (position == 0 ? kBodyInset : 0);
        // At the width it was measured at, which leaves the scroll bar its room.
        const QRectF card(option.rect.left() + kBodyInset, top, m_lane->cardWidth(), cardHeight(position));
        const TaskRow task = m_lane->taskAt(position);
        const ScreenTheme &theme = m_lane->m_theme;
        if (!task) {
            paintShimmerCard(*painter, card, theme);
            unloadedPages.insert(position / kPage * kPage);
            return;
        }
        const auto &pill = TaskCard::priorityPill().optionFor(task->priority);
        const KanbanLaneInputs &inputs = m_lane->inputs();
        const TaskCard::Motion motion = m_motion->frame(task->id(), inputs.selectedTaskId == task->id(), theme(pill.ink), theme(pill.fill));
        TaskCard::paint(*painter, card, *task, nameOf(task, int(card.width())), m_lane->projectOf(*task),
                        TaskCard::look(*task, inputs.members, tk::Clock::current().now()), motion, theme);
    }

    [[nodiscard]] int namesLaidOut() const { return m_namesLaidOut; }

private:
    [[nodiscard]] int height(const TaskRow &task, int width, bool measuring) const
    {
        if (!task)
            return kShimmerHeight;
        const bool hasProject = bool(m_lane->projectOf(*task));
        const auto found = m_heights.find(task.get());
        if (found != m_heights.end() && found->second.hasProject == hasProject && found->second.at[slotOf(width)].width == width)
            return found->second.at[slotOf(width)].height;
        if (!measuring)
            return TaskCard::estimatedHeight(*task, hasProject, width);
        const TaskCardLook look = TaskCard::look(*task, m_lane->inputs().members, tk::Clock::current().now());
        const int height = TaskCard::height(*task, nameOf(task, width), look, hasProject);
        Height &kept = m_heights[task.get()];
        if (kept.hasProject != hasProject || !kept.task)
            kept = {task, hasProject, {}};
        kept.at[slotOf(width)] = {width, height};
        ++m_measurements;
        return height;
    }

    // Where a height at `width` is kept: the lane's full width, or the width beside the scroll bar.
    [[nodiscard]] std::size_t slotOf(int width) const { return width == m_lane->fullCardWidth() ? 0 : 1; }

    // The task's name laid out at `width`: once, then again only at another width.
    [[nodiscard]] const TaskCardName &nameOf(const TaskRow &task, int width) const
    {
        if (const auto found = m_names.find(task.get()); found != m_names.end() && found->second.name->width() == width)
            return *found->second.name;
        // The names of the cards in view and around them are what repaints need; a lane scrolled
        // through thousands lays the ones it left out again when they come back.
        if (m_names.size() >= kNamesKept)
            m_names.clear();
        Name &kept = m_names[task.get()];
        kept = {task, std::make_unique<const TaskCardName>(*task, width)};
        ++m_namesLaidOut;
        return *kept.name;
    }

    struct Measured {
        int width = -1;
        int height = 0;
    };
    // A card's height at the lane's full width, which decides whether the cards scroll, and
    // beside the scroll bar, where they are painted when they do: each measured once.
    struct Height {
        TaskRow task; // keeps the record, and so its address, while its height is remembered
        bool hasProject = false;
        std::array<Measured, 2> at;
    };

    struct Name {
        TaskRow task; // as for heights
        std::unique_ptr<const TaskCardName> name;
    };

    static constexpr std::size_t kNamesKept = 512;

    KanbanLane *m_lane;
    CardMotion *m_motion; // the viewport's: it repaints the viewport while a change eases
    mutable std::unordered_map<const Task *, Height> m_heights;
    mutable std::unordered_map<const Task *, Name> m_names;
    mutable int m_namesLaidOut = 0;
    mutable int m_measurements = 0;
};

class KanbanLane::View final : public QListView
{
public:
    explicit View(KanbanLane *lane) : QListView(lane), m_lane(lane)
    {
        setFrameShape(QFrame::NoFrame);
        // Transparent without a style sheet: its scroll bar keeps the plain style, which paints it far faster.
        setAttribute(Qt::WA_NoSystemBackground);
        setSelectionMode(QAbstractItemView::NoSelection);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The lane says whether its cards scroll (KanbanLane::fitBody), and so how wide they are.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setCursor(Qt::PointingHandCursor);
        viewport()->setAutoFillBackground(false);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++m_lane->m_paints;
        // A scroll or a resize brings cards into view that were laid out by their guessed height.
        m_lane->settleRowsInView();
        QListView::paintEvent(event);
        // After the frame: the positions drawn without their task ask for their pages.
        QTimer::singleShot(0, m_lane, [lane = m_lane] { lane->askForPagesInView(); });
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QListView::mouseReleaseEvent(event);
        if (event->button() != Qt::LeftButton)
            return;
        const TaskRow task = m_lane->taskAt(indexAt(event->position().toPoint()).row());
        // Through a copy: the selection renders the board again, which replaces the lane's inputs.
        if (const auto select = m_lane->inputs().onTaskSelected; task && select)
            select(task->id(), task->projectId);
    }

private:
    KanbanLane *m_lane;
};

KanbanLane::KanbanLane(ScreenTheme theme, bool fill, QWidget *parent) : QWidget(parent), m_theme(std::move(theme)), m_model(new Model(this))
{
    setObjectName(QStringLiteral("kanbanLane"));
    m_inputs.fill = fill;
    applyFill(fill);
    m_view = new View(this);
    m_view->setObjectName(QStringLiteral("laneCards"));
    m_delegate = new Delegate(this, m_view->viewport());
    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->hide();
}

KanbanLane::~KanbanLane() = default;

QString KanbanLane::countText() const
{
    return m_inputs.loading ? kCellDash : QString::number(m_inputs.count);
}

TaskRow KanbanLane::taskAt(int position) const
{
    if (position < 0 || !m_lane || std::size_t(position) >= m_lane->size())
        return {};
    return m_lane->at(std::size_t(position));
}

ProjectRow KanbanLane::projectOf(const Task &task) const
{
    return m_inputs.projects.find(task.projectId);
}

int KanbanLane::measuredCards() const
{
    return m_delegate->measuredCount();
}

int KanbanLane::namesLaidOut() const
{
    return m_delegate->namesLaidOut();
}

int KanbanLane::cardWidth() const
{
    return fullCardWidth() - (m_scrolls ? scrollBarRoom() : 0);
}

int KanbanLane::fullCardWidth() const
{
    return m_inputs.fill ? std::max(0, width() - 2 * kBodyInset) : kColumnCardWidth;
}

int KanbanLane::scrollBarRoom() const
{
    const QScrollBar *bar = m_view->verticalScrollBar();
    // A style whose scroll bars float over the content leaves the cards their width.
    return bar->style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, bar) ? 0 : bar->sizeHint().width();
}

void KanbanLane::applyFill(bool fill)
{
    if (fill) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedWidth(kWidth);
    }
}

void KanbanLane::render(const KanbanLaneInputs &inputs, TaskLane::Ptr lane)
{
    if (inputs.fill != m_inputs.fill)
        applyFill(inputs.fill);
    const bool looks = inputs.stage != m_inputs.stage || inputs.loading != m_inputs.loading || inputs.count != m_inputs.count;
    const bool cards = inputs.projects != m_inputs.projects || inputs.members != m_inputs.members || inputs.selectedTaskId != m_inputs.selectedTaskId;
    // Cards take other heights with other projects (a project line) or members (an avatar).
    const bool otherProjects = inputs.projects != m_inputs.projects || inputs.members != m_inputs.members;
    const TaskLane::Ptr before = std::exchange(m_lane, std::move(lane));
    m_inputs = inputs;
    if (otherProjects)
        m_delegate->forgetHeights();
    m_model->setCount(inputs.loading ? 0 : inputs.count);
    m_view->setVisible(!inputs.loading && inputs.count > 0);
    bool resized = false;
    forEachChangedRun(before.get(), m_lane.get(), int(m_model->rows().size()), [&](int first, int last) {
        m_model->repaint(first, last);
        // A task changed in place mostly keeps its card's height: then nothing moves. A card
        // that was measured is in view, or was: its new task is measured at once.
        for (int position = first; position <= last; ++position) {
            const TaskRow was = before && std::size_t(position) < before->size() ? before->at(std::size_t(position)) : TaskRow();
            const TaskRow now = taskAt(position);
            const int height = m_delegate->isMeasured(was) ? m_delegate->heightOf(now) : m_delegate->knownHeightOf(now);
            resized = resized || m_delegate->knownHeightOf(was) != height;
            if (was != now)
                m_delegate->forget(was);
        }
    });
    if (resized || looks || otherProjects) {
        // Loaded cards take their own heights.
        m_view->doItemsLayout();
        fitBody();
        settleRowsInView();
    }
    if (looks)
        update();
    else if (cards)
        m_view->viewport()->update();
}

void KanbanLane::setAvailableHeight(int height)
{
    if (height == m_available)
        return;
    m_available = height;
    fitBody();
}

void KanbanLane::fitBody()
{
    // A page's lane takes its page's height; a column grows with its cards up to the board's room.
    const int room = std::max(0, (m_inputs.fill ? height() : m_available) - kHeaderHeight - 1);
    const bool cards = !m_inputs.loading && m_inputs.count > 0;
    const int measured = m_delegate->measurements();
    setScrolls(cards && overflows(room));
    // Cards that fit were measured at the width they are painted at: the layout takes their heights.
    if (!m_scrolls && m_delegate->measurements() != measured)
        m_view->doItemsLayout();
    if (m_inputs.fill)
        return;
    int body = room;
    if (m_inputs.loading) {
        body = kBodyInset + kShimmerHeight + kCardGap + kShimmerHeight + kBodyInset;
    } else if (m_inputs.count == 0) {
        body = kEmptyHeight;
    } else if (!m_scrolls) {
        // Every card measured, as they were at this width to know they fit.
        body = 0;
        for (int position = 0; position < m_inputs.count; ++position)
            body += m_delegate->cardHeight(position) + m_delegate->rowExtras(position);
    }
    setFixedHeight(kHeaderHeight + 1 + body);
    m_view->setGeometry(0, kHeaderHeight + 1, width(), body);
}

bool KanbanLane::overflows(int room) const
{
    // A lane whose cards at their shortest overflow needs no text measured; this stops summing
    // once the room is full, however long the lane.
    int shortest = 0;
    for (int position = 0; position < m_inputs.count && shortest <= room; ++position)
        shortest += m_delegate->shortestHeight(position) + m_delegate->rowExtras(position);
    if (shortest > room)
        return true;
    int body = 0;
    for (int position = 0; position < m_inputs.count && body <= room; ++position)
        body += m_delegate->heightAt(position, fullCardWidth()) + m_delegate->rowExtras(position);
    return body > room;
}

void KanbanLane::setScrolls(bool scrolls)
{
    if (scrolls == m_scrolls)
        return;
    m_scrolls = scrolls;
    m_view->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // The cards take the other width, and the heights measured at it.
    m_view->doItemsLayout();
}

void KanbanLane::settleRowsInView()
{
    const QRect visible = m_view->viewport()->rect();
    if (m_inputs.loading || m_inputs.count == 0 || visible.isEmpty())
        return;
    // Laying out again costs the lane's length; so that a long lane does it once every many
    // screens, the cards around the view are measured with it, more the longer the lane.
    const int around = m_inputs.count / 64;
    // A few rounds at most: a card measured shorter than its guess brings the next into view.
    for (int round = 0; round < 4; ++round) {
        const int top = std::max(0, m_view->indexAt(visible.topLeft()).row());
        int bottom = m_view->indexAt(visible.bottomLeft()).row();
        if (bottom < 0)
            bottom = m_inputs.count - 1; // the last card is in view, with room below it
        if (!m_delegate->measure(top, bottom))
            return;
        (void)m_delegate->measure(std::max(0, top - around), top - 1);
        (void)m_delegate->measure(bottom + 1, std::min(m_inputs.count - 1, bottom + around));
        m_view->doItemsLayout();
    }
}

void KanbanLane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_view->setGeometry(0, kHeaderHeight + 1, width(), height() - kHeaderHeight - 1);
    if (!m_inputs.fill)
        return;
    // A page's cards may scroll at its new height; at its new width they wrap their names anew
    // (laid out already when they took to scrolling or stopped).
    const bool scrolled = m_scrolls;
    fitBody();
    if (m_scrolls == scrolled && event->size().width() != event->oldSize().width())
        m_view->doItemsLayout();
}

void KanbanLane::paintEvent(QPaintEvent *)
{
    ++m_paints;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(QRectF(rect()), radius::k12, radius::k12);
    painter.fillRect(QRectF(0, kHeaderHeight, width(), 1), m_theme(0xFFF1F5F9));

    // The header: dot, lock for the approved stage, label, count pill.
    const qreal middle = kHeaderHeight / 2.0;
    qreal x = 14;
    painter.setBrush(stageInfo(m_inputs.stage.status, m_theme).color);
    painter.drawEllipse(QRectF(x, middle - 3, 6, 6));
    x += 6 + 8;
    if (showsLock()) {
        paintLineDrawing(painter, taskListIcons::kLock, QRectF(x, middle - 6, 12, 12), m_theme(0xFF94A3B8));
        x += 12 + 4;
    }
    const QFont countFont = AppFonts::ui(11, 700);
    const QString count = countText();
    const qreal pillWidth = std::max<qreal>(24, QFontMetricsF(countFont).horizontalAdvance(count) + 14);
    const QRectF pill(width() - 12 - pillWidth, middle - 10, pillWidth, 20);
    const QFont label = AppFonts::ui(11.5, 600);
    painter.setFont(label);
    painter.setPen(m_theme(0xFF1E293B));
    const qreal labelRoom = pill.left() - 8 - x;
    painter.drawText(QRectF(x, 0, labelRoom, kHeaderHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetricsF(label).elidedText(m_inputs.stage.label, Qt::ElideRight, labelRoom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(0xFFF1F5F9));
    painter.drawRoundedRect(pill, 10, 10);
    painter.setFont(countFont);
    painter.setPen(m_theme(0xFF64748B));
    painter.drawText(pill, Qt::AlignCenter, count);

    const qreal bodyTop = kHeaderHeight + 1;
    if (m_inputs.loading) {
        paintShimmerCard(painter, QRectF(kBodyInset, bodyTop + kBodyInset, cardWidth(), kShimmerHeight), m_theme);
        paintShimmerCard(painter, QRectF(kBodyInset, bodyTop + kBodyInset + kShimmerHeight + kCardGap, cardWidth(), kShimmerHeight), m_theme);
    } else if (m_inputs.count == 0) {
        const QFont font = AppFonts::ui(11.5, 400);
        const QString text = QStringLiteral("No tasks");
        const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text);
        const qreal left = (width() - (14 + 6 + textWidth)) / 2;
        // Centred on a page, 33 points down in a column.
        const qreal y = m_inputs.fill ? bodyTop + (height() - bodyTop - kEmptyLine) / 2 : bodyTop + 33;
        const QColor ink = m_theme(0xFFCBD5E1);
        paintLineDrawing(painter, boardIcons::kInbox, QRectF(left, y + 1, 14, 14), ink);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(left + 20, y, textWidth + 1, kEmptyLine), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
}

void KanbanLane::askForPagesInView()
{
    std::set<int> pages;
    pages.swap(m_delegate->unloadedPages);
    // Through a copy: a page already stored answers at once, and that renders the board again.
    const auto loadPage = m_inputs.loadPage;
    if (!loadPage || m_inputs.loading || !isVisible())
        return;
    const QRect visible = m_view->viewport()->rect();
    const int top = m_view->indexAt(visible.topLeft()).row();
    int bottom = m_view->indexAt(visible.bottomLeft()).row();
    if (bottom < 0)
        bottom = m_inputs.count - 1;
    const TaskStatus stage = m_inputs.stage.status;
    for (int first : pages)
        if (first <= bottom && first + kPage - 1 >= top)
            loadPage(first, stage);
}

} // namespace oz
