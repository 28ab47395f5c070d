/*
 * Puts a bar of stage pills and a stages button above a stacked body that shows either a pager of
 * stage pages or an empty-state widget. The index in m_paging.current ties them together: the
 * strip highlights that pill, the pager opens on it, and the strip scrolls to it. A tap on a pill
 * just asks the pager to animate; the index moves when the pager calls back into onPage, or when
 * new inputs go through pagingAfter in render. Both construction and render settle the paging
 * first, then the page row, then the strip and the empty state, since each step reads what the
 * earlier ones left.
 */
#include "screens/tasks/mobile_board.h"

#include "components/haptics.h"
#include "components/slim_scroll_area.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/stage_pager.h"
#include "screens/tasks/board_stage_pill.h"
#include "screens/tasks/stages_button.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTimer>
#include <QVariantAnimation>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace oz {
namespace {

constexpr int kStripInsetX = 12;
constexpr int kStripInsetY = 10;
constexpr int kStripPillGap = 6;
constexpr int kBarDividerHeight = 22;

} // namespace

MobileBoard::MobileBoard(MobileBoardInputs inputs, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_inputs(std::move(inputs)), m_theme(std::move(theme)), m_strip(new QScrollArea), m_pillRow(new QWidget),
      m_reveal(new QVariantAnimation(this)), m_stagesButton(new StagesButton(m_theme)), m_body(new QStackedLayout)
{
    setObjectName(QStringLiteral("mobileBoard"));
    m_paging = openingPaging(m_inputs.stages, m_inputs.counts, m_inputs.loading, m_inputs.startingStage);

    auto *pills = new QHBoxLayout(m_pillRow);
    pills->setContentsMargins(kStripInsetX, kStripInsetY, kStripInsetX, kStripInsetY);
    pills->setSpacing(kStripPillGap);
    // Keeps the pills packed to the left when they are narrower than the strip, and is the one
    // item renderStrip leaves in the row.
    pills->addStretch(1);
    m_strip->setObjectName(QStringLiteral("stagePillStrip"));
    m_strip->setWidget(m_pillRow);
    // The bar's own colour shows through.
    seeThroughScrollArea(m_strip);
    m_strip->setWidgetResizable(true);
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_strip->viewport()->installEventFilter(this);
    m_reveal->setDuration(kRevealMs);
    m_reveal->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_reveal, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { m_strip->horizontalScrollBar()->setValue(value.toInt()); });
    connect(m_stagesButton, &QAbstractButton::clicked, this, [this] {
        // Through a copy: the sheet's choices render the board again.
        if (const auto open = m_inputs.onOpenStages)
            open();
    });

    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("mobileBoardBar"));
    bar->setFixedHeight(kBarHeight);
    auto *row = new QHBoxLayout(bar);
    // The bottom pixel stays free of children, so the border line that paintEvent draws there is
    // not covered.
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);
    row->addWidget(m_strip, 1);
    auto *divider = new QWidget;
    divider->setObjectName(QStringLiteral("mobileBoardDivider"));
    divider->setFixedSize(1, kBarDividerHeight);
    row->addWidget(divider, 0, Qt::AlignVCenter);
    row->addWidget(m_stagesButton);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(bar);
    column->addLayout(m_body, 1);

    buildPageRow();
    renderStrip();
    renderEmptyState();
    m_stagesButton->setFiltersActive(m_inputs.filtersActive);
    // Put off to the event loop, as the strip is not yet visible here and revealChip would return
    // at once.
    QTimer::singleShot(0, this, [this] { revealChip(m_paging.current); });
}

MobileBoard::~MobileBoard() = default;

void MobileBoard::render(MobileBoardInputs inputs)
{
    // Taken out before the assignment below replaces the list, because pagingAfter compares the
    // old stages with the new.
    const std::vector<DesignStageInfo> previous = std::move(m_inputs.stages);
    m_inputs = std::move(inputs);
    const PagingMove move = pagingAfter(m_paging, previous, m_inputs.stages, m_inputs.counts, m_inputs.loading);
    m_paging = move.paging;
    // A fresh row is built already standing on m_paging.current, so a jump is needed just when the
    // old pager is kept. With the index stored beforehand, a callback for that same page ends
    // early in onPage, with no haptic and no onStageChanged.
    if (move.freshRow)
        buildPageRow();
    else if (move.moved)
        m_pager->jumpTo(m_paging.current);
    renderStrip();
    renderEmptyState();
    m_stagesButton->setFiltersActive(m_inputs.filtersActive);
    if (move.moved)
        QTimer::singleShot(0, this, [this, target = m_paging.current] { revealChip(target); });
}

void MobileBoard::buildPageRow()
{
    ++m_pageRows;
    // Cleared before the pager exists, because the builder below writes each page it makes into
    // this map.
    m_pages.clear();
    // Holds its own copy of the stages, so an index keeps its meaning for this row even after
    // m_inputs has moved on to another list.
    auto build = [this, stages = m_inputs.stages](int index) {
        const DesignStageInfo &stage = stages[std::size_t(index)];
        QWidget *page = m_inputs.laneBuilder ? m_inputs.laneBuilder(stage) : new QWidget;
        m_pages[stage.status] = page;
        return page;
    };
    // Until renderEmptyState runs, the stacked layout has not been told to show the new pager, so
    // a call to it has to follow.
    auto *pager = new StagePager(int(m_inputs.stages.size()), std::move(build), m_paging.current, [this](int page) { onPage(page); }, m_theme);
    m_body->addWidget(pager);
    if (StagePager *old = std::exchange(m_pager, pager)) {
        // The old row goes after this frame: its pages may be in the middle of their own events.
        m_body->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
}

void MobileBoard::renderStrip()
{
    auto *row = static_cast<QHBoxLayout *>(m_pillRow->layout());
    // The row holds exactly this list's pills, in order, before its stretch.
    while (row->count() > 1)
        delete row->takeAt(0);
    // Pills are kept by status across renders; one whose stage has left the list is hidden and
    // used again if the stage returns.
    for (auto &[status, pill] : m_pills) {
        const bool listed = std::any_of(m_inputs.stages.begin(), m_inputs.stages.end(),
                                        [status = status](const DesignStageInfo &stage) { return stage.status == status; });
        if (!listed)
            pill->hide();
    }
    for (std::size_t i = 0; i < m_inputs.stages.size(); ++i) {
        const DesignStageInfo &stage = m_inputs.stages[i];
        BoardStagePill *&pill = m_pills[stage.status];
        if (!pill) {
            pill = new BoardStagePill(m_theme, m_pillRow);
            // Captures the status rather than the index, since the same pill may stand elsewhere,
            // or nowhere, in a later list; the position is looked up at the click.
            connect(pill, &QAbstractButton::clicked, this, [this, status = stage.status] {
                const auto found = std::find_if(m_inputs.stages.begin(), m_inputs.stages.end(),
                                                [status](const DesignStageInfo &each) { return each.status == status; });
                if (found != m_inputs.stages.end())
                    m_pager->animateTo(int(found - m_inputs.stages.begin()), kPillTapMs);
            });
        }
        // No count while loading; afterwards a stage missing from the counts shows 0.
        const std::optional<int> count =
            m_inputs.loading ? std::nullopt : std::optional<int>(m_inputs.counts.contains(stage.status) ? m_inputs.counts.at(stage.status) : 0);
        pill->render(stage, count, int(i) == m_paging.current);
        row->insertWidget(int(i), pill);
        if (pill->isHidden())
            pill->show();
    }
}

void MobileBoard::renderEmptyState()
{
    if (m_inputs.emptyState != m_emptyState) {
        // Leaves the layout but is not deleted here.
        if (m_emptyState)
            m_body->removeWidget(m_emptyState);
        m_emptyState = m_inputs.emptyState;
        if (m_emptyState)
            m_body->addWidget(m_emptyState);
    }
    m_body->setCurrentWidget(m_emptyState ? m_emptyState : static_cast<QWidget *>(m_pager));
}

// Hands the empty state to the caller, or null when there is none. Both pointers to it are
// cleared, so renderEmptyState won't add it again from the old inputs; it remains the board's
// child until it is given another parent.
QWidget *MobileBoard::takeEmptyState()
{
    QWidget *taken = std::exchange(m_emptyState, nullptr);
    m_inputs.emptyState = nullptr;
    if (taken)
        m_body->removeWidget(taken);
    m_body->setCurrentWidget(m_pager);
    return taken;
}

QWidget *MobileBoard::page(TaskStatus status) const
{
    const auto found = m_pages.find(status);
    return found == m_pages.end() ? nullptr : found->second;
}

void MobileBoard::onPage(int page)
{
    // A repeat of the current page is dropped, so the haptic and the callback come once per
    // change.
    if (page == m_paging.current || page < 0 || page >= int(m_inputs.stages.size()))
        return;
    m_paging.current = page;
    renderStrip();
    Haptics::selectionClick();
    // Called through a copy, since the callback may render the board again and replace m_inputs.
    // The list may then be shorter, which the range check in revealChip covers.
    if (const auto told = m_inputs.onStageChanged)
        told(m_inputs.stages[std::size_t(page)].status);
    revealChip(page);
}

void MobileBoard::revealChip(int page)
{
    if (page < 0 || page >= int(m_inputs.stages.size()))
        return;
    // Relies on renderStrip having made a pill for each listed stage; at() would throw otherwise.
    BoardStagePill *pill = m_pills.at(m_inputs.stages[std::size_t(page)].status);
    if (!pill->isVisibleTo(m_strip) || !m_strip->isVisible())
        return;
    // Applies any pending layout first, so that the pill's geometry below is current.
    m_pillRow->layout()->activate();
    QScrollBar *bar = m_strip->horizontalScrollBar();
    // Centres the pill as far as the scroll range allows: in a 300 wide viewport a pill centred at
    // 400 gives 250, while one at 100 gives -50 and so 0.
    const int centred = std::clamp(pill->geometry().center().x() - m_strip->viewport()->width() / 2, 0, bar->maximum());
    m_reveal->stop();
    // Starts from where the strip stands, so a reveal that interrupts another goes on without a
    // leap.
    m_reveal->setStartValue(bar->value());
    m_reveal->setEndValue(centred);
    m_reveal->start();
}

bool MobileBoard::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel turns the strip sideways, as it has no other way to go.
    if (watched == m_strip->viewport() && event->type() == QEvent::Wheel) {
        const auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->angleDelta();
        QScrollBar *bar = m_strip->horizontalScrollBar();
        // The axis with the larger turn wins, at half its angle: a usual notch of 120 moves the
        // strip by 60. The bar clamps the result to its range.
        bar->setValue(bar->value() - (std::abs(delta.x()) > std::abs(delta.y()) ? delta.x() : delta.y()) / 2);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MobileBoard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), kBarHeight), m_theme(colours::kSurface));
    painter.fillRect(QRect(0, kBarHeight - 1, width(), 1), m_theme(colours::kBorder));
    // The divider is a plain widget that merely holds its place in the row; its colour is painted
    // here, at its position mapped into the board.
    if (auto *divider = findChild<QWidget *>(QStringLiteral("mobileBoardDivider")))
        painter.fillRect(QRect(divider->mapTo(this, QPoint(0, 0)), divider->size()), m_theme(colours::kBorder));
}

} // namespace oz
