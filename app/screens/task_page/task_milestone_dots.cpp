/*
 * Draws the milestones as a row of dots joined by lines, with a short name under each, and reports
 * taps on them. The current index splits the row into done, current and ahead, which decides the
 * colours and icons. Painting and hit testing both start from dotRect(), so the mouse targets
 * follow the drawing at any width.
 */
#include "screens/task_page/task_milestone_dots.h"

#include "core/theme/theme_tokens.h"
#include "screens/task_page/task_page_icons.h"
#include "screens/task_page/task_page_rules.h"

#include <QMouseEvent>
#include <QPainter>

namespace oz {
namespace {

constexpr QRgb kMilestoneDone = 0xFF2563EB;
constexpr QRgb kMilestoneAhead = 0xFFE2E8F0;
constexpr QRgb kMilestoneAheadInk = 0xFF94A3B8;
constexpr int kMilestoneNameGap = 6;
constexpr int kMilestoneNameHeight = 16;

} // namespace

TaskMilestoneDots::TaskMilestoneDots(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("milestoneTrack"));
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change on hover.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TaskMilestoneDots::render(int current, Taps taps)
{
    // Taken without clamping: -1 draws every milestone as ahead, and a value equal to their number
    // draws them all as done.
    m_current = current;
    m_taps = taps;
    // Drops a hand cursor left from the previous tap rule; the next mouse move picks the cursor
    // again.
    unsetCursor();
    update();
}

QSize TaskMilestoneDots::sizeHint() const
{
    return {400, kDot + kMilestoneNameGap + kMilestoneNameHeight};
}

QRect TaskMilestoneDots::dotRect(int index) const
{
    // Each dot centred in its fifth of the width.
    const qreal slot = width() / qreal(kTaskPageMilestones.size());
    // With five milestones in a width of 400 a slot is 80, so the centres fall at 40, 120, 200,
    // 280 and 360.
    const int centre = int(slot * (index + 0.5));
    return {centre - kDot / 2, 0, kDot, kDot};
}

int TaskMilestoneDots::dotAt(const QPoint &point) const
{
    for (int index = 0; index < int(kTaskPageMilestones.size()); ++index) {
        // The target reaches 6 beyond the dot at the sides and top, and 22 below it (gap 6 plus
        // name 16), so the name can be tapped too. Where targets overlap, the lower index wins.
        if (dotRect(index).adjusted(-6, -6, 6, kMilestoneNameGap + kMilestoneNameHeight).contains(point))
            return index;
    }
    return -1;
}

void TaskMilestoneDots::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int count = int(kTaskPageMilestones.size());
    for (int index = 0; index + 1 < count; ++index) {
        const QRect from = dotRect(index);
        const QRect to = dotRect(index + 1);
        // A line takes its colour from the dot on its left: with current at 2, the lines from 0 to
        // 1 and from 1 to 2 are done, and the one leaving 2 is ahead.
        painter.setPen(QPen(m_theme(index < m_current ? kMilestoneDone : kMilestoneAhead), 2));
        painter.drawLine(QPointF(from.right() + 6, from.center().y() + 0.5), QPointF(to.left() - 6, to.center().y() + 0.5));
    }
    for (int index = 0; index < count; ++index) {
        const TaskStageLook look = taskStageLook(kTaskPageMilestones.at(std::size_t(index)));
        // The inset of 1 leaves room for the outer half of the current dot's 2-wide outline, and
        // gives all three states the same shape.
        const QRectF dot = QRectF(dotRect(index)).adjusted(1, 1, -1, -1);
        const QRectF glyph = dot.adjusted(8, 8, -8, -8);
        QColor ink;
        QFont font = type::label();
        if (index < m_current) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(kMilestoneDone));
            painter.drawEllipse(dot);
            paintTaskPageIcon(painter, TaskPageIcon::Check, glyph, QColor(Qt::white));
            ink = m_theme(kMilestoneDone);
        } else if (index == m_current) {
            painter.setPen(QPen(m_theme(look.tone), 2));
            painter.setBrush(m_theme(look.ground));
            painter.drawEllipse(dot);
            paintTaskPageIcon(painter, look.icon, glyph, m_theme(look.tone));
            ink = m_theme(look.tone);
            font.setBold(true);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_theme(colours::kSurfaceMuted));
            painter.drawEllipse(dot);
            paintTaskPageIcon(painter, look.icon, glyph, m_theme(kMilestoneAheadInk));
            ink = m_theme(kMilestoneAheadInk);
        }
        painter.setFont(font);
        painter.setPen(ink);
        const QRect dotBox = dotRect(index);
        // The name box is 80 wide, the same as a slot at the hinted width of 400 with five
        // milestones.
        painter.drawText(QRect(dotBox.center().x() - 40, kDot + kMilestoneNameGap, 80, kMilestoneNameHeight), Qt::AlignCenter,
                         look.shortName);
    }
}

void TaskMilestoneDots::mouseMoveEvent(QMouseEvent *event)
{
    const int index = dotAt(event->position().toPoint());
    setCursor(index >= 0 && takesTap(index) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void TaskMilestoneDots::mouseReleaseEvent(QMouseEvent *event)
{
    const int index = dotAt(event->position().toPoint());
    // The point of release picks the milestone, and the signal carries its value from the list
    // instead of its index.
    if (event->button() == Qt::LeftButton && index >= 0 && takesTap(index))
        emit tapped(kTaskPageMilestones.at(std::size_t(index)));
    QWidget::mouseReleaseEvent(event);
}

} // namespace oz
