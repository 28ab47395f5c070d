/*
 * Places, paints and hit-tests the rows of the board's model. relayout stores one rectangle per
 * model row in content coordinates, and painting, mouse handling and partial repaints shift these
 * by the scroll position through inViewport. Signals about rows coming, going or moving lead to
 * relayout, while changed data repaints its rows where they are. Since m_rects is indexed by model
 * row, it has to be rebuilt after any change of the rows. Two timers redraw cards over time and
 * stop when no entry needs them.
 */
#include "screens/printers/printer_board_view.h"

#include "core/theme/theme_tokens.h"
#include "screens/printers/printer_card_delegate.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

namespace oz {

// `model` must not be null, since it is connected and read here. `theme` has been moved into
// m_theme by the time the delegate is made, so the delegate is given m_theme.
PrinterBoardView::PrinterBoardView(PrinterBoardModel *model, ScreenTheme theme, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_model(model)
    , m_theme(std::move(theme))
    , m_delegate(new PrinterCardDelegate(m_theme, this))
    , m_started(tk::Clock::current().now())
    , m_ticker(new tk::Timer(this))
    , m_elapsed(new tk::Timer(this))
{
    setObjectName(QStringLiteral("printerBoard"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
    m_ticker->setSingleShot(false);
    m_ticker->setInterval(kTick);
    m_elapsed->setSingleShot(false);
    m_elapsed->setInterval(std::chrono::duration_cast<std::chrono::milliseconds>(kElapsedEvery));
    connect(m_ticker, &tk::Timer::timeout, this, &PrinterBoardView::onTick);
    connect(m_elapsed, &tk::Timer::timeout, this, [this] { redrawPrintingCards(true); });
    connect(m_model, &QAbstractItemModel::dataChanged, this, &PrinterBoardView::onEntriesChanged);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, &PrinterBoardView::relayout);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &PrinterBoardView::relayout);
    connect(m_model, &QAbstractItemModel::modelReset, this, &PrinterBoardView::relayout);
    // Places the entries the model already holds, for which no signal will come.
    relayout();
}

// The mode changes the side margins but not the viewport's width, so ensureLayout would not notice
// it and relayout is called directly.
void PrinterBoardView::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    relayout();
}

const PrinterBoardEntry *PrinterBoardView::entryAt(int row) const
{
    return m_model->rowAt(row);
}

// While inCards is set, `y` is the top of the current row of cards, whose height is added when
// that row ends. With a viewport 700 wide and margins of 24, 652 is available, giving 2 columns of
// 320 at x 24 and 356. A third card goes to column 0, 188 + 12 = 200 further down.
void PrinterBoardView::relayout()
{
    const int margin = sideMargin();
    m_layoutWidth = viewport()->width();
    const qreal available = m_layoutWidth - 2 * margin;
    const CardGrid grid = cardGridFor(available);
    m_columns = grid.columns;
    m_rects.assign(std::size_t(m_model->rowCount()), QRectF());
    qreal y = 0;
    int column = 0;
    bool inCards = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const PrinterBoardEntry &entry = *entryAt(row);
        if (entry.isHeader()) {
            // Closes the last row of cards, full or not, before the header's gap is added; without
            // it the header would lie over those cards.
            if (inCards)
                y += CardGrid::kCardHeight;
            inCards = false;
            y += kGapAboveHeader;
            m_rects[std::size_t(row)] = QRectF(margin, y, available, PrinterCardDelegate::kHeaderHeight);
            y += PrinterCardDelegate::kHeaderHeight + kGapBelowHeader;
            column = 0;
            continue;
        }
        // Wraps when a further card comes rather than when the row fills up, so a group that
        // exactly fills its rows leaves no empty row behind.
        if (inCards && column == grid.columns) {
            y += CardGrid::kCardHeight + CardGrid::kGap;
            column = 0;
        }
        inCards = true;
        m_rects[std::size_t(row)] = QRectF(margin + column * (grid.cardWidth + CardGrid::kGap), y, grid.cardWidth, CardGrid::kCardHeight);
        ++column;
    }
    if (inCards)
        y += CardGrid::kCardHeight;
    m_contentHeight = int(std::ceil(y)) + kBottomBlank;
    verticalScrollBar()->setPageStep(viewport()->height());
    // Content of 900 in a viewport of 600 scrolls from 0 to 300; content that fits gives 0 to 0. A
    // new range can show or hide the bar, which changes the viewport's width and brings relayout
    // again through resizeEvent.
    verticalScrollBar()->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
    syncTicker();
    viewport()->update();
}

// Lets const getters give right answers when the viewport has a new width that has not been laid
// out yet. m_layoutWidth starts at -1, which no real width equals.
void PrinterBoardView::ensureLayout() const
{
    if (viewport()->width() != m_layoutWidth)
        const_cast<PrinterBoardView *>(this)->relayout();
}

QRectF PrinterBoardView::inViewport(const QRectF &content) const
{
    return content.translated(0, -verticalScrollBar()->value());
}

QRect PrinterBoardView::entryRect(const QString &key) const
{
    ensureLayout();
    const std::optional<int> row = m_model->rowOf(key);
    // The size test covers a model row that relayout has not placed yet; it gets an empty
    // rectangle, as an unknown key does.
    return row && std::size_t(*row) < m_rects.size() ? inViewport(m_rects[std::size_t(*row)]).toAlignedRect() : QRect();
}

QRect PrinterBoardView::menuButtonRect(const QString &key) const
{
    const QRect card = entryRect(key);
    return card.isNull() ? QRect() : PrinterCardGeometry(card).menuButton.toAlignedRect();
}

// Margins and the gaps between entries belong to no row and give nullopt. The rectangles do not
// overlap, so the first hit is the answer.
std::optional<int> PrinterBoardView::rowAt(const QPoint &point) const
{
    ensureLayout();
    for (std::size_t row = 0; row < m_rects.size(); ++row) {
        if (inViewport(m_rects[row]).contains(point))
            return int(row);
    }
    return std::nullopt;
}

// All cards have one height, so new data moves nothing and a repaint is enough. A change may have
// started or ended a job or a status change, so the timers are checked afterwards.
void PrinterBoardView::onEntriesChanged(const QModelIndex &first, const QModelIndex &last)
{
    for (int row = first.row(); row <= last.row() && std::size_t(row) < m_rects.size(); ++row) {
        const PrinterBoardEntry *entry = entryAt(row);
        if (entry && !entry->isHeader())
            ++m_cardRepaints;
        // The margin of 8 takes in shadow drawn outside the card; paintEvent widens the rectangles
        // by the same 8 when it picks rows.
        viewport()->update(inViewport(m_rects[std::size_t(row)]).toAlignedRect().adjusted(-8, -8, 8, 8));
    }
    syncTicker();
}

// The ticker serves both jobs and status changes in flight, the elapsed timer jobs alone: an idle
// printer with a status change in flight runs the first and not the second. All rows count, in
// view or not, so scrolling needs no call here.
void PrinterBoardView::syncTicker()
{
    bool animated = false;
    bool printing = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const PrinterBoardEntry &entry = *entryAt(row);
        printing = printing || (!entry.isHeader() && entry.printer.isBusy());
        animated = animated || (!entry.isHeader() && (entry.printer.isBusy() || entry.busy));
    }
    if (animated && !m_ticker->isActive())
        m_ticker->start();
    else if (!animated)
        m_ticker->stop();
    if (printing && !m_elapsed->isActive())
        m_elapsed->start();
    else if (!printing)
        m_elapsed->stop();
}

void PrinterBoardView::onTick()
{
    redrawPrintingCards(false);
}

// Ticks pass false and refresh just the small moving parts, since redrawing whole cards about 30
// times a second would be wasteful. The 30 s timer passes true because the elapsed text needs the
// card drawn anew. Cards scrolled out of view are skipped, the test being made in content
// coordinates.
void PrinterBoardView::redrawPrintingCards(bool wholeCards)
{
    const QRectF shown(0, verticalScrollBar()->value(), viewport()->width(), viewport()->height());
    for (std::size_t row = 0; row < m_rects.size(); ++row) {
        const PrinterBoardEntry &entry = *entryAt(int(row));
        if (entry.isHeader() || !m_rects[row].intersects(shown) || !(entry.printer.isBusy() || entry.busy))
            continue;
        const PrinterCardGeometry geometry(inViewport(m_rects[row]));
        if (wholeCards) {
            viewport()->update(geometry.card.toAlignedRect());
            continue;
        }
        if (entry.busy)
            viewport()->update(geometry.menuButton.toAlignedRect());
        if (entry.printer.isBusy()) {
            // The dot at the summary's top left and the bar along its bottom.
            const QRectF &summary = geometry.summary;
            viewport()->update(QRectF(summary.left(), summary.top(), 24, 24).toAlignedRect());
            viewport()->update(QRectF(summary.left(), summary.bottom() - 14, summary.width(), 14).toAlignedRect());
        }
    }
}

void PrinterBoardView::paintEvent(QPaintEvent *event)
{
    ensureLayout();
    QPainter painter(viewport());
    painter.fillRect(event->rect(), m_theme(colours::kPage));
    const QDateTime now = tk::Clock::current().now();
    // The delegate reads these values while painting, so they are set before the first row. One
    // animation time for the whole pass keeps all cards in step.
    m_delegate->setFrame({.animationMs = m_started.msecsTo(now),
                          .now = DateTime::now(),
                          .hoveredKey = m_hoverKey,
                          .menuHovered = m_hoverMenu});
    QStyleOptionViewItem option;
    option.initFrom(viewport());
    for (std::size_t row = 0; row < m_rects.size(); ++row) {
        const QRectF rect = inViewport(m_rects[row]);
        if (!rect.adjusted(-8, -8, 8, 8).intersects(event->rect()))
            continue;
        // The option holds whole pixels, so a card of width 325.33 is painted slightly off the
        // exact rectangle used for hit tests, by less than a pixel.
        option.rect = rect.toRect();
        m_delegate->paint(&painter, option, m_model->index(int(row)));
    }
}

// The page step and scroll range depend on the height too, so this lays out even when the width is
// unchanged.
void PrinterBoardView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    relayout();
}

// The stored rectangles do not depend on the scroll position, so scrolling needs a repaint but no
// new layout.
void PrinterBoardView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void PrinterBoardView::setHover(const QString &key, bool onMenu)
{
    if (key == m_hoverKey && onMenu == m_hoverMenu)
        return;
    // Repaints the card being left as well as the one entered, so the old key is used before it is
    // overwritten below. The extra 4 at the bottom matches the raised shadow, which is shifted 4
    // down.
    for (const QString &changed : {m_hoverKey, key}) {
        const QRect rect = entryRect(changed);
        if (!rect.isNull())
            viewport()->update(rect.adjusted(-8, -8, 8, 12));
    }
    m_hoverKey = key;
    m_hoverMenu = onMenu;
    viewport()->setCursor(key.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void PrinterBoardView::mouseMoveEvent(QMouseEvent *event)
{
    const std::optional<int> row = rowAt(event->position().toPoint());
    const PrinterBoardEntry *entry = row ? entryAt(*row) : nullptr;
    if (!entry || entry->isHeader()) {
        setHover({}, false);
        return;
    }
    const PrinterCardGeometry geometry(inViewport(m_rects[std::size_t(*row)]));
    setHover(entry->key(), geometry.menuButton.contains(event->position()));
}

void PrinterBoardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const std::optional<int> row = rowAt(event->position().toPoint());
    const PrinterBoardEntry *entry = row ? entryAt(*row) : nullptr;
    if (!entry || entry->isHeader())
        return;
    const PrinterCardGeometry geometry(inViewport(m_rects[std::size_t(*row)]));
    // The button lies inside the card, so it is tested first. The return also covers a busy entry:
    // a click on its spinner opens neither the menu nor the card.
    if (geometry.menuButton.contains(event->position())) {
        if (!entry->busy)
            emit menuRequested(entry->printer.id, geometry.menuButton.toAlignedRect());
        return;
    }
    emit cardClicked(entry->printer.id);
}

bool PrinterBoardView::viewportEvent(QEvent *event)
{
    // Leaving the viewport brings no mouse move, so without this the last card would stay raised.
    if (event->type() == QEvent::Leave)
        setHover({}, false);
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const std::optional<int> row = rowAt(help->pos());
        const PrinterBoardEntry *entry = row ? entryAt(*row) : nullptr;
        QString tip;
        if (entry && !entry->isHeader()) {
            const PrinterCardGeometry geometry(inViewport(m_rects[std::size_t(*row)]));
            if (geometry.menuButton.contains(help->pos()) && !entry->busy)
                tip = QStringLiteral("Actions");
            else if (geometry.jobs.contains(help->pos()))
                tip = QStringLiteral("Jobs completed");
            else if (geometry.runTime.contains(help->pos()))
                tip = QStringLiteral("Total run time");
        }
        // An empty tip hides one still showing from another spot. Returning true ends the event
        // here, so the base class does not handle it as well.
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace oz
