/*
 * Paints a month of days and turns pointer positions back into dates. Both directions share one
 * geometry: firstShownDay() dates the top left cell, dayRect() goes from a date to its cell and
 * dayAt() from a point to its date, so a layout change has to reach both. Painting asks the choice
 * for each day's marks, while the mouse handlers hand the day found to the hooks and leave the
 * choice alone. Nothing here calls update(), so a repaint after the choice changes has to be asked
 * for from outside.
 */
#include "accounting/src/ui/kit/ac_month_grid.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "components/form_kit/calendar_dates.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace oz::accounting {
namespace {

constexpr int kMonthGridSquare = 28;
constexpr qreal kMonthGridSquareRadius = 8;
constexpr int kMonthGridBandInset = 3;
constexpr int kMonthGridWidth = 288;
constexpr std::array<const char *, 7> kMonthGridWeekdays{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};

QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(color.alphaF() * opacity);
    return color;
}

} // namespace

// The choice is kept as a bare pointer and must outlive the grid. The hooks are called without a
// check for empty ones, so all three must be set.
AcMonthGrid::AcMonthGrid(const AcRangeChoice *choice, AcMonthGridHooks hooks, QWidget *parent)
    : QWidget(parent), m_choice(choice), m_hooks(std::move(hooks)),
      m_previous(acCompactIconButton(AcIcon::chevronLeft, QStringLiteral("Previous month"),
                                        [this] { m_hooks.onMonthStep(-1); }, this)),
      m_next(acCompactIconButton(AcIcon::chevronRight, QStringLiteral("Next month"), [this] { m_hooks.onMonthStep(1); }, this))
{
    setObjectName(QStringLiteral("acMonthGrid"));
    m_previous->setObjectName(QStringLiteral("acMonthPrevious"));
    m_next->setObjectName(QStringLiteral("acMonthNext"));
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AcMonthGrid::sizeHint() const
{
    return {kMonthGridWidth, kHeaderHeight + kWeekdayHeight + kWeeks * kDayHeight};
}

QDate AcMonthGrid::firstShownDay() const
{
    const QDate first = m_choice->month();
    // Qt numbers Monday 1 and Sunday 7: a month starting on a Wednesday steps back by 1 - 3 = -2
    // days, one starting on a Monday by none. This counts on month() being the first of its month.
    return first.addDays(1 - first.dayOfWeek());
}

qreal AcMonthGrid::cellWidth() const
{
    return width() / 7.0;
}

QRect AcMonthGrid::dayRect(QDate day) const
{
    const qint64 index = firstShownDay().daysTo(day);
    if (index < 0 || index >= 7 * kWeeks)
        return {};
    const int column = int(index % 7);
    const int row = int(index / 7);
    // Both edges are rounded from the exact column position, so neighbouring cells share an edge
    // with no gap or overlap. At a width of 288 a column is 41.14 wide: column 2 runs from 82 to
    // 123 and column 3 from 123 to 165, one pixel wider.
    const int left = qRound(column * cellWidth());
    const int right = qRound((column + 1) * cellWidth());
    return QRect(left, kHeaderHeight + kWeekdayHeight + row * kDayHeight, right - left, kDayHeight);
}

std::optional<QDate> AcMonthGrid::dayAt(QPoint point) const
{
    const int top = kHeaderHeight + kWeekdayHeight;
    if (point.y() < top || point.y() >= top + kWeeks * kDayHeight || point.x() < 0 || point.x() >= width())
        return std::nullopt;
    const int row = (point.y() - top) / kDayHeight;
    // The cap keeps a rounding error at the right edge from yielding an eighth column. At a width
    // of 288, the point (200, 100) gives row (100 - 56) / 34 = 1 and column 4, the day 11 after
    // the first shown.
    const int column = std::min(6, int(point.x() / cellWidth()));
    return firstShownDay().addDays(row * 7 + column);
}

QString AcMonthGrid::title() const
{
    return monthTitle(m_choice->month());
}

void AcMonthGrid::resizeEvent(QResizeEvent *)
{
    // The buttons are in no layout, so they are placed by hand at each resize.
    const int buttonTop = (kHeaderHeight - m_previous->height()) / 2;
    m_previous->move(0, buttonTop);
    m_next->move(width() - m_next->width(), buttonTop);
}

void AcMonthGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(acFont(13.5, QFont::DemiBold));
    painter.setPen(AcColors::ink());
    painter.drawText(QRect(0, 0, width(), kHeaderHeight), Qt::AlignCenter, title());

    painter.setFont(acFont(11, QFont::DemiBold));
    painter.setPen(AcColors::slate500());
    for (int column = 0; column < 7; ++column) {
        const QRectF cell(column * cellWidth(), kHeaderHeight, cellWidth(), kWeekdayHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::fromLatin1(kMonthGridWeekdays.at(size_t(column))));
    }
    // Read once, so that a midnight passing during the paint cannot put two todays in one picture.
    const QDate now = today();
    for (int index = 0; index < 7 * kWeeks; ++index)
        paintDay(painter, firstShownDay().addDays(index), now);
}

void AcMonthGrid::paintDay(QPainter &painter, QDate day, QDate now) const
{
    const QRect cell = dayRect(day);
    const AcDayMarks marks = m_choice->marksOf(day, now);
    const QColor band = withOpacity(AcColors::blue100(), 0.7);
    // The inset of 3 above and below leaves 34 - 6 = 28, the height of the day's square, so band
    // and square line up. The band is painted first and the square covers it.
    const QRect strip = cell.adjusted(0, kMonthGridBandInset, 0, -kMonthGridBandInset);
    switch (marks.band) {
    case AcDayMarks::Band::full:
        painter.fillRect(strip, band);
        break;
    case AcDayMarks::Band::rightHalf:
        // Half a band begins at the middle of the cell, under the square, and runs to the edge
        // where the next day's band takes over.
        painter.fillRect(strip.adjusted(strip.width() / 2, 0, 0, 0), band);
        break;
    case AcDayMarks::Band::leftHalf:
        painter.fillRect(strip.adjusted(0, 0, -strip.width() / 2, 0), band);
        break;
    case AcDayMarks::Band::none:
        break;
    }
    // QRect's centre is a whole pixel: for a cell 41 wide starting at 0 it is 20, and the added
    // half gives the true middle, 20.5.
    const QRectF square(cell.center().x() - kMonthGridSquare / 2.0 + 0.5, cell.center().y() - kMonthGridSquare / 2.0 + 0.5,
                        kMonthGridSquare, kMonthGridSquare);
    const bool shownMonth = day.month() == m_choice->month().month() && day.year() == m_choice->month().year();
    QColor number;
    if (marks.selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::blue());
        painter.drawRoundedRect(square, kMonthGridSquareRadius, kMonthGridSquareRadius);
        number = Qt::white;
    } else {
        if (marks.todayRing) {
            painter.setPen(QPen(withOpacity(AcColors::blue(), 0.5), 1));
            painter.setBrush(Qt::NoBrush);
            // A pen of width 1 straddles its path, so half a pixel of inset keeps the ring within
            // the square.
            painter.drawRoundedRect(square.adjusted(0.5, 0.5, -0.5, -0.5), kMonthGridSquareRadius, kMonthGridSquareRadius);
        }
        // A neighbouring month's day stays pale even inside the range; the band alone shows that
        // it belongs.
        number = !shownMonth ? withOpacity(AcColors::slate400(), 0.6) : marks.inRange ? AcColors::blue() : AcColors::ink2();
    }
    painter.setFont(acFont(12.5, marks.selected ? QFont::Bold : QFont::Normal));
    painter.setPen(number);
    painter.drawText(square, Qt::AlignCenter, QString::number(day.day()));
}

void AcMonthGrid::mouseMoveEvent(QMouseEvent *event)
{
    reportHover(dayAt(event->position().toPoint()));
}

void AcMonthGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const std::optional<QDate> day = dayAt(event->position().toPoint()))
        m_hooks.onTap(*day);
}

void AcMonthGrid::leaveEvent(QEvent *)
{
    reportHover(std::nullopt);
}

void AcMonthGrid::reportHover(std::optional<QDate> day)
{
    // Moves within one cell end here, so the hook hears of a change of day, not of every pixel.
    if (day == m_hovered)
        return;
    m_hovered = day;
    m_hooks.onHover(day);
}

} // namespace oz::accounting
