/*
 * Shows one month of days in a card beside a date control. Two dates drive it: m_month, the first
 * day of the month on show, and m_marked, where the keyboard stands; showMonth keeps the second
 * inside the first and rebuilds the grid. Clicks and Enter report through onPicked, presses
 * outside through onClose, and the owner does the closing with closeCalendarPopup.
 * showCalendarPopup builds the popup and gives the overlay the rule that places it.
 */
#include "components/form_kit/calendar_popup.h"

#include "components/form_kit/calendar_dates.h"
#include "components/form_kit/colour_transition.h"
#include "components/form_kit/hover_flag.h"
#include "components/form_kit/icon_button.h"
#include "components/form_kit/kit_overlay.h"
#include "components/form_kit/month_grid.h"
#include "components/keep_toned.h"
#include "components/plain_label.h"
#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/layout/layout.h>
#include <toolkit/navigation/overlay.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

namespace oz {
namespace {

constexpr int kCellHeight = 30;
constexpr qreal kCellMargin = 1.5;
constexpr int kRowGap = 2;

// One day of the grid: selected, hovered, today or plain, in that order of precedence.
class DayCell final : public QAbstractButton
{
public:
    DayCell(int day, bool isToday, bool isSelected, const ScreenTheme &theme, QWidget *parent)
        : QAbstractButton(parent)
        , m_isToday(isToday)
        , m_isSelected(isSelected)
        , m_theme(theme)
        , m_fill(this, std::chrono::milliseconds(100))
    {
        setObjectName(QStringLiteral("day%1").arg(day));
        setText(QString::number(day));
        setCursor(Qt::PointingHandCursor);
        // A click on a day leaves the keyboard focus with the control, which passes its keys to
        // handleKey.
        setFocusPolicy(Qt::NoFocus);
        // int(1.5) is 1, so the widget is 30 + 2 = 32 high. Blank cells use the same sum, so that
        // rows stay even.
        setFixedHeight(kCellHeight + 2 * int(kCellMargin));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    [[nodiscard]] bool isToday() const { return m_isToday; }
    [[nodiscard]] bool isSelected() const { return m_isSelected; }
    void setMarked(bool marked)
    {
        m_marked = marked;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF cell = QRectF(rect()).adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
        // The mouse and the keyboard mark light a day in the same way.
        const bool lit = m_hover.isOn() || m_marked;
        // The surface colour without opacity, not Qt::transparent, which is black and could darken
        // a fade to or from a fill.
        QColor fill = faded(m_theme(colours::kSurface), 0);
        QColor ink = m_theme(colours::kInkSlate);
        int weight = 500;
        QPen border = Qt::NoPen;
        // The order settles overlaps: today shows as selected when it is, and loses its blue tint
        // while lit.
        if (m_isSelected) {
            fill = m_theme(colours::kPrimary);
            ink = QColor::fromRgba(colours::kOnPrimary);
            weight = 700;
        } else if (lit) {
            fill = m_theme(colours::kSurfaceMuted);
        } else if (m_isToday) {
            fill = m_theme(colours::kPrimarySoft);
            border = QPen(faded(m_theme(colours::kPrimary), 0.3), 1);
            ink = m_theme(colours::kPrimary);
            weight = 700;
        }
        painter.setPen(border);
        painter.setBrush(m_fill.follow(fill));
        painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        // The selected fill wins over the lit one, so the keyboard mark shows on that day as an
        // inner ring.
        if (m_marked && m_isSelected) {
            painter.setPen(QPen(m_theme(colours::kPrimarySoft), 1.5));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 4.5, 4.5);
        }
        // A day out of the picker's range reads faint and takes no click.
        painter.setPen(isEnabled() ? ink : m_theme(colours::kInkFaint));
        painter.setFont(AppFonts::ui(13, weight));
        painter.drawText(cell, Qt::AlignCenter, text());
    }

private:
    bool m_isToday;
    bool m_isSelected;
    bool m_marked = false;
    ScreenTheme m_theme;
    HoverFlag m_hover{this};
    ColourTransition m_fill;
};

RoleButton *navButton(const QString &name, FormIcon icon, const ScreenTheme &theme, QWidget *parent)
{
    return iconSquareButton<IconSquare{.side = 28, .radius = 7, .iconSide = 16, .ink = colours::kInkMuted, .litInk = colours::kInk,
                                       .litFill = colours::kSurfaceMuted}>(name, icon, theme, parent);
}

QDate firstOfMonth(const QDate &day)
{
    return QDate(day.year(), day.month(), 1);
}

} // namespace

CalendarPopup::CalendarPopup(QWidget *anchor, CalendarPopupParams params, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_anchor(anchor)
    , m_params(std::move(params))
    , m_theme(std::move(theme))
    , m_title(plainLabel(QStringLiteral("monthTitle"), {}, AppFonts::ui(14, 700), m_theme, colours::kInk))
    , m_days(new QWidget)
    , m_grid(new QGridLayout(m_days))
{
    setObjectName(QStringLiteral("calendarPopup"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *previous = navButton(QStringLiteral("previousMonth"), FormIcon::ChevronLeft, m_theme, this);
    auto *next = navButton(QStringLiteral("nextMonth"), FormIcon::ChevronRight, m_theme, this);
    connect(previous, &QAbstractButton::clicked, this, &CalendarPopup::showPreviousMonth);
    connect(next, &QAbstractButton::clicked, this, &CalendarPopup::showNextMonth);

    auto *weekdays = new QGridLayout;
    weekdays->setSpacing(0);
    const std::array<const char *, 7> names = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    for (int column = 0; column < 7; ++column) {
        QLabel *name = plainLabel(QStringLiteral("weekday%1").arg(column), QString::fromLatin1(names[column]),
                                  AppFonts::ui(11, 600), m_theme, colours::kInkFaint);
        weekdays->addWidget(name, 0, column);
        weekdays->setColumnStretch(column, 1);
    }
    // The days live in a widget of their own: cells added to a nested layout later would not
    // join the popup.
    m_days->setObjectName(QStringLiteral("days"));
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(0);
    m_grid->setVerticalSpacing(kRowGap);

    using namespace tk::layout;
    auto *panel = new QWidget(this);
    // The stretches on both sides keep the title centred between the arrows as its length changes.
    Column{Spacing{0}, Row{previous, stretch, m_title, stretch, next}, Space{12}, weekdays, Space{4}, m_days}.attachTo(panel);
    panel->layout()->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    Column{noMargin, panel}.attachTo(this);
    // The popup is larger than its card by this margin on each side, the room the shadow is
    // painted in; panelRect() takes it off again.
    layout()->setContentsMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin);
    setFixedWidth(kWidth + 2 * kShadowMargin);

    // Today comes from tk::Clock here and in rebuildGrid, so the month opened and the day tinted
    // as today follow one clock.
    const QDate start = m_params.selected ? *m_params.selected : tk::Clock::current().now().date();
    // Set before showMonth, which compares it with the new month.
    m_marked = start;
    showMonth(firstOfMonth(start));
    // Installed on the application to see presses and moves on other widgets too; Qt drops the
    // filter when the popup is destroyed.
    qApp->installEventFilter(this);
}

CalendarPopup::~CalendarPopup() = default;

QRect CalendarPopup::panelRect() const
{
    return rect().marginsRemoved(QMargins(kShadowMargin, kShadowMargin, kShadowMargin, kShadowMargin));
}

void CalendarPopup::showNextMonth()
{
    showMonth(m_month.addMonths(1));
}

void CalendarPopup::showPreviousMonth()
{
    showMonth(m_month.addMonths(-1));
}

void CalendarPopup::showMonth(QDate month)
{
    m_month = month;
    // Paging moves the mark along and shortens it to fit: from 31 January to February 2025 it
    // takes min(31, 28) = 28, and stays at 28 when March follows.
    if (firstOfMonth(m_marked) != m_month)
        m_marked = m_month.addDays(std::min(m_marked.day(), m_month.daysInMonth()) - 1);
    m_title->setText(monthTitle(m_month));
    rebuildGrid();
}

void CalendarPopup::rebuildGrid()
{
    // A layout item does not own its widget, so both are deleted. Doing it at once keeps old cells
    // out of the children that mark() walks.
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QDate today = tk::Clock::current().now().date();
    const MonthGrid grid = monthGrid(m_month);
    for (int cell = 0; cell < grid.cells(); ++cell) {
        const int day = grid.dayAt(cell);
        QWidget *widget = nullptr;
        // Zero is a place in the grid without a day of this month.
        if (day == 0) {
            widget = new QWidget(m_days);
            widget->setObjectName(QStringLiteral("blank"));
            widget->setFixedHeight(kCellHeight + 2 * int(kCellMargin));
        } else {
            const QDate date = m_month.addDays(day - 1);
            // An empty `selected` equals no date, so without a selection no cell is drawn as
            // selected.
            auto *dayCell = new DayCell(day, date == today, m_params.selected == date, m_theme, m_days);
            dayCell->setMarked(date == m_marked);
            dayCell->setEnabled(canPick(date));
            connect(dayCell, &QAbstractButton::clicked, this, [this, date] {
                if (m_params.onPicked)
                    m_params.onPicked(date);
            });
            widget = dayCell;
        }
        m_grid->addWidget(widget, cell / MonthGrid::kColumns, cell % MonthGrid::kColumns);
    }
    for (int column = 0; column < MonthGrid::kColumns; ++column)
        m_grid->setColumnStretch(column, 1);
    // The number of rows follows the month's cells, so the popup takes its new height here and
    // announces its changed hint.
    adjustSize();
    updateGeometry();
}

bool CalendarPopup::canPick(QDate day) const
{
    // Both ends are included, and a missing one leaves that side open.
    return (!m_params.firstDay || day >= *m_params.firstDay) && (!m_params.lastDay || day <= *m_params.lastDay);
}

void CalendarPopup::mark(QDate day)
{
    if (firstOfMonth(day) != m_month) {
        // Set before showMonth, which then finds the mark inside the new month and leaves it
        // alone: Right on 31 January lands on 1 February. The rebuilt cells take the mark from
        // there.
        m_marked = day;
        showMonth(firstOfMonth(day));
        return;
    }
    m_marked = day;
    // DayCell has no meta-object of its own, so findChildren would take any button for one.
    for (QObject *child : m_days->children()) {
        // Only the month on show has cells, so the day number is enough to tell them apart.
        if (auto *cell = dynamic_cast<DayCell *>(child))
            cell->setMarked(cell->text().toInt() == day.day());
    }
}

bool CalendarPopup::handleKey(int key)
{
    // The mark may move onto days that cannot be picked; only Enter checks the range.
    switch (key) {
    case Qt::Key_Left:
        mark(m_marked.addDays(-1));
        return true;
    case Qt::Key_Right:
        mark(m_marked.addDays(1));
        return true;
    case Qt::Key_Up:
        // A row holds seven days, so this stays in the same weekday column.
        mark(m_marked.addDays(-7));
        return true;
    case Qt::Key_Down:
        mark(m_marked.addDays(7));
        return true;
    case Qt::Key_PageUp:
        // addMonths shortens the day where needed: a month back from 31 March 2025 is 28 February.
        mark(m_marked.addMonths(-1));
        return true;
    case Qt::Key_PageDown:
        mark(m_marked.addMonths(1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_params.onPicked && canPick(m_marked))
            m_params.onPicked(m_marked);
        // The key counts as used even when the day cannot be picked, so the control does not act
        // on it as well.
        return true;
    default:
        return false;
    }
}

void CalendarPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, the one pixel outline falls on whole pixels.
    const QRectF panel = QRectF(panelRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Painted first, so that the card covers the part of the shadow under it.
    paintSoftShadow(painter, panel, 12, {faded(QColor::fromRgba(colours::kShadow), m_theme.dark() ? 0.4 : 0.1),
                                         QPointF(0, 6), 20, -2});
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.setBrush(m_theme(colours::kSurface));
    painter.drawRoundedRect(panel, 12, 12);
}

bool CalendarPopup::eventFilter(QObject *watched, QEvent *event)
{
    // The control or a view around it moved (a scroll, a resized panel): the overlay places the
    // popup again, beside the control where it now is.
    if (event->type() == QEvent::Move && m_anchor && watched->isWidgetType()) {
        const auto *moved = static_cast<const QWidget *>(watched);
        if (moved == m_anchor || moved->isAncestorOf(m_anchor)) {
            // sendEvent delivers before it returns, so the event can live on the stack.
            QEvent relayout(QEvent::LayoutRequest);
            QCoreApplication::sendEvent(this, &relayout);
        }
    }
    // The press still goes on to whatever lies under it: this only notices it (maybe more than
    // once, as it travels up to parents; closing twice does nothing).
    if (event->type() == QEvent::MouseButtonPress && (watched->isWidgetType() || watched->isWindowType())) {
        // The press may have gone to any widget, each with its own coordinates, so everything is
        // compared in global ones.
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        const bool inPanel = QRect(mapToGlobal(panelRect().topLeft()), panelRect().size()).contains(global);
        // A press on the control is left to the control: closing here first would make one that
        // toggles its calendar open it again.
        const bool inAnchor = m_anchor && QRect(m_anchor->mapToGlobal(QPoint(0, 0)), m_anchor->size()).contains(global);
        if (!inPanel && !inAnchor && isVisible() && m_params.onClose)
            m_params.onClose();
    }
    return QWidget::eventFilter(watched, event);
}

bool calendarOpensUpward(const QWidget *anchor)
{
    const QWidget *window = anchor->window();
    const int top = anchor->mapTo(window, QPoint(0, 0)).y();
    // A 40 high control at 500 in a window 700 high has 160 below it. Only the room below is
    // weighed, not that above.
    return window->height() - top - anchor->height() < CalendarPopup::kRoomNeededBelow;
}

CalendarPopup *showCalendarPopup(QWidget *anchor, CalendarPopupParams params, ScreenTheme theme)
{
    // Replaces whatever the caller put there. The direction is decided once, so the popup does not
    // change sides when it is placed again.
    params.openUpward = calendarOpensUpward(anchor);
    auto *popup = new CalendarPopup(anchor, std::move(params), std::move(theme));
    const bool upward = popup->opensUpward();
    tk::Overlay *overlay = kitOverlayFor(anchor);
    // The overlay keeps this rule and may run it after the control is gone, hence the guarded
    // pointer; the popup then stays where it is.
    overlay->insert(popup, [anchor = QPointer<QWidget>(anchor), upward](const QWidget &layer, const QWidget &entry) {
        if (!anchor)
            return entry.geometry();
        // Global coordinates link the two, as the control need not be a child of the layer.
        const QRect target(layer.mapFromGlobal(anchor->mapToGlobal(QPoint(0, 0))), anchor->size());
        // A fixed width bounds the hint, which the layout alone would make wider.
        const QSize size = entry.sizeHint().boundedTo(entry.maximumSize()).expandedTo(entry.minimumSize());
        const int m = CalendarPopup::kShadowMargin;
        const int card = size.width() - 2 * m;
        // Right-aligned with the control; left-aligned with it where the window's left side would
        // cut the card (a narrow control near that side), and kept inside the window.
        int cardLeft = target.right() + 1 - card;
        // QRect::right() is the last pixel inside, hence the + 1 above. A 100 wide control at 40
        // with a 280 wide card gives 140 - 280 = -140, so the card starts at 40 instead.
        if (cardLeft < 0)
            cardLeft = target.left();
        // In a window narrower than the card the upper bound would be negative, and std::clamp
        // needs it no lower than 0; the card then starts at 0.
        cardLeft = std::clamp(cardLeft, 0, std::max(0, layer.width() - card));
        const int left = cardLeft - m;
        // The shadow margin is taken out of both sums, so kGap is the distance between the control
        // and the visible card, not the popup's edge.
        const int top = upward ? target.top() - CalendarPopup::kGap + m - size.height()
                               : target.bottom() + 1 + CalendarPopup::kGap - m;
        return QRect(QPoint(left, top), size);
    });
    return popup;
}

void closeCalendarPopup(CalendarPopup *popup)
{
    // CalendarAnchor's destructor passes null when nothing is open.
    if (!popup)
        return;
    // A popup that its overlay no longer holds, or that never had one, is deleted later rather
    // than at once, as this can run from within its own click or event filter.
    if (auto *overlay = dynamic_cast<tk::Overlay *>(popup->parentWidget()); overlay && overlay->contains(popup))
        overlay->remove(popup);
    else
        popup->deleteLater();
}

} // namespace oz
