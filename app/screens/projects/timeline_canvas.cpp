/*
 * Paints the timeline's rows, blocks and links, and turns mouse events into calls on a board it
 * refers to but does not own, so the board must outlive it. Points are resolved by hitTest against
 * the board's current rows and hover. A press stores its hit; moves then drag the block or the
 * link from that stored hit, and the release ends the link or adds a block. Hover runs beside
 * this: followPointer marks a block at once, while leaveHovered unmarks it after a delay. Call
 * rowsChanged whenever the number of rows changes.
 */
#include "screens/projects/timeline_canvas.h"

#include "core/theme/theme_tokens.h"

#include <toolkit/async/clock.h>
#include <toolkit/async/timer.h>

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace oz {
namespace {

using namespace timeline;

constexpr double kCanvasNamePadding = 16;
constexpr double kBlockRadius = 6;
constexpr double kBlockTintOpacity = 0.12;
constexpr double kNodeDotSide = 6;
constexpr double kNodeStubLength = 8;
constexpr int kToolTipLift = 40;
constexpr qsizetype kBarPictureLimit = 512; // puts the tip above the block rather than under the pointer

// Nodes and the add button have no grip; the empty result is what sends mouseMoveEvent on to its
// link branch.
std::optional<SegmentGrip> gripOf(HitPart part)
{
    switch (part) {
    case HitPart::leftHandle:
        return SegmentGrip::leftHandle;
    case HitPart::middle:
        return SegmentGrip::middle;
    case HitPart::rightHandle:
        return SegmentGrip::rightHandle;
    default:
        return std::nullopt;
    }
}

bool isNode(HitPart part)
{
    return part == HitPart::startNode || part == HitPart::endNode;
}

} // namespace

TimelineCanvas::TimelineCanvas(TimelineBoard &board, ScreenTheme theme, QWidget *parent)
    : QWidget(parent), m_board(board), m_theme(std::move(theme))
{
    setObjectName(QStringLiteral("timelineRows"));
    // Without tracking, moves arrive only while a button is held, and neither hover nor cursor
    // would follow a free pointer.
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // paints its whole area: nothing beneath is painted first
    setFixedWidth(kChartWidth);
    rowsChanged();
}

void TimelineCanvas::rowsChanged()
{
    // The height comes from the row count alone, so an edit inside a row needs just a repaint. No
    // rows give a height of zero.
    setFixedHeight(int(kRowHeight * double(m_board.rows().size())));
    update();
}

QString TimelineCanvas::toolTipAt(QPointF point) const
{
    const std::optional<TimelineHit> hit = hitTest(m_board.rows(), m_board.hovered(), point);
    // The add button and the nodes also carry a row and a block, so they are turned away by part
    // before the block's text is looked up.
    if (!hit || hit->part == HitPart::addButton || isNode(hit->part))
        return {};
    return segmentToolTip(m_board.rows()[std::size_t(hit->row)].segments[std::size_t(hit->segment)]);
}

void TimelineCanvas::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    painter.fillRect(exposed, m_theme(colours::kSurface));
    const int rowCount = int(m_board.rows().size());
    // Only rows touching the exposed area are painted. If rows were 50 high, an area from 120 to
    // 260 would take rows 2 to 5. Without rows the last index is -1 and the loop does not run.
    const int first = std::max(0, int(exposed.top() / kRowHeight));
    const int last = std::min(rowCount - 1, int(exposed.bottom() / kRowHeight));
    for (int rowIndex = first; rowIndex <= last; ++rowIndex)
        paintRow(painter, rowIndex);
    // Links come after the rows so that they lie over the blocks, and they are given every row
    // because one may cross the exposed area between blocks outside it.
    GanttLinkPainter(m_board.rows(), m_board.links(), m_board.linkDrag(), m_theme).paint(painter, exposed);
}

void TimelineCanvas::paintRow(QPainter &painter, int rowIndex) const
{
    const ProjectTask &row = m_board.rows()[std::size_t(rowIndex)];
    const double top = kRowHeight * rowIndex;
    painter.setPen(QPen(m_theme(colours::kSurfaceMuted), 1));
    // Closing the last day takes one line more than there are days, hence the <=.
    for (int day = 0; day <= kDayCount; ++day) {
        const double x = kNameColumnWidth + kDayWidth * day + 0.5;
        painter.drawLine(QPointF(x, top), QPointF(x, top + kRowHeight));
    }
    painter.setPen(QPen(m_theme(colours::kBorder), 1));
    painter.drawLine(QPointF(0, top + kRowHeight - 0.5), QPointF(kChartWidth, top + kRowHeight - 0.5));
    painter.setFont(type::heading());
    painter.setPen(m_theme(colours::kInk));
    const QRectF nameBox(kCanvasNamePadding, top, kNameColumnWidth - 2 * kCanvasNamePadding, kRowHeight);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignVCenter, painter.fontMetrics().elidedText(row.name, Qt::ElideRight, int(nameBox.width())));
    for (const PipelineSegment &segment : row.segments)
        paintSegment(painter, segment, rowIndex);
    // Painted after the row's blocks so that none covers it. back() needs a row with at least one
    // block, and showsAddButton is the sole guard for that.
    if (showsAddButton(row, m_board.hovered()))
        paintAddButton(painter, row.segments.back(), rowIndex);
}

QPixmap TimelineCanvas::barPicture(TaskStatus status, int width, qreal pixelRatio) const
{
    const QColor colour = m_theme(statusColour(status));
    // Whatever changes the picture must be in the key. The themed colour is there, not just the
    // status, so a change of theme finds no old picture.
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(int(status)).arg(width).arg(colour.rgba()).arg(pixelRatio);
    if (const auto held = m_barPictures.constFind(key); held != m_barPictures.cend())
        return *held;
    // A width of 100 at a ratio of 2 allocates 200 pixels across; once the ratio is set on the
    // picture, the drawing below still works in 100 points.
    QPixmap picture(QSize(width, int(kBlockHeight)) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a point in from each edge, the outline one point wide falls wholly inside the picture.
    const QRectF bar = QRectF(0, 0, width, kBlockHeight).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(faded(colour, kBlockTintOpacity));
    painter.drawRoundedRect(bar, kBlockRadius, kBlockRadius);
    // The handles' grips: a short rule inside each edge.
    painter.setPen(QPen(faded(colour, 0.5), 1.5, Qt::SolidLine, Qt::RoundCap));
    const double middle = bar.center().y();
    for (const double x : {bar.left() + kHandleWidth / 2, bar.right() - kHandleWidth / 2})
        painter.drawLine(QPointF(x, middle - 5), QPointF(x, middle + 5));
    painter.setPen(colour);
    painter.setFont(type::badge());
    const QRectF labelBox = bar.adjusted(kHandleWidth + 2, 0, -kHandleWidth - 2, 0);
    painter.drawText(labelBox, Qt::AlignCenter, painter.fontMetrics().elidedText(statusLabel(status), Qt::ElideRight, int(labelBox.width())));
    // The painter lets go of the picture before it is copied into the cache; copying a pixmap
    // still being painted makes a deep copy.
    painter.end();
    // Tested before the insert, so the cache can reach 513 pictures; the next new one empties it
    // and starts over.
    if (m_barPictures.size() > kBarPictureLimit)
        m_barPictures.clear();
    m_barPictures.insert(key, picture);
    return picture;
}

void TimelineCanvas::paintSegment(QPainter &painter, const PipelineSegment &segment, int rowIndex) const
{
    const SegmentBox box = segmentBox(segment, rowIndex);
    const QColor colour = m_theme(statusColour(segment.status));
    // Blocks are drawn from pictures kept per stage, width and look: a frame of a drag redraws
    // every block in view, and antialiased shapes cost far more than copies.
    const QPoint barAt(qRound(box.bar.left()), qRound(box.bar.top()));
    painter.drawPixmap(barAt, barPicture(segment.status, qRound(box.bar.width()), painter.device()->devicePixelRatioF()));
    // The nodes: a dot on the outer side and a stub towards the block. The end node is drawn at
    // the bar's edge, which a block shorter than its least width pushes right of the node's
    // centre that links use.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double middle = box.bar.center().y();
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(box.bar.left() - kNodeStubLength, middle), QPointF(box.bar.left(), middle));
    painter.drawLine(QPointF(box.bar.right(), middle), QPointF(box.bar.right() + kNodeStubLength, middle));
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Places the dot's outer edge exactly kNodeWidth from the bar: its centre lies 3 short of
    // that, and its radius is 3.
    const double dotInset = kNodeWidth - kNodeDotSide / 2;
    painter.drawEllipse(QPointF(box.bar.left() - dotInset, middle), kNodeDotSide / 2, kNodeDotSide / 2);
    painter.drawEllipse(QPointF(box.bar.right() + dotInset, middle), kNodeDotSide / 2, kNodeDotSide / 2);
    painter.restore();
}

void TimelineCanvas::paintAddButton(QPainter &painter, const PipelineSegment &segment, int rowIndex) const
{
    const QRectF button = addButtonRect(segment, rowIndex);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_theme(colours::kPrimary));
    painter.drawEllipse(button);
    // The plus takes its colour directly rather than through the theme, so it is the same in every
    // theme.
    painter.setPen(QPen(QColor::fromRgba(colours::kOnPrimary), 2, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = button.center();
    painter.drawLine(centre - QPointF(5, 0), centre + QPointF(5, 0));
    painter.drawLine(centre - QPointF(0, 5), centre + QPointF(0, 5));
    painter.restore();
}

void TimelineCanvas::mousePressEvent(QMouseEvent *event)
{
    // The second test refuses a left press made while another button is already down.
    if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton)
        return;
    const std::optional<TimelineHit> hit = hitTest(m_board.rows(), m_board.hovered(), event->position());
    if (!hit)
        return;
    // The global position does not change when the canvas itself moves under the pointer, so
    // scrolling adds nothing to a drag.
    m_press = Press{*hit, event->globalPosition().x()};
    if (isNode(hit->part)) {
        const QString &segmentId = m_board.rows()[std::size_t(hit->row)].segments[std::size_t(hit->segment)].id;
        m_board.startLink(segmentId, hit->part == HitPart::startNode, event->position());
        update();
    }
}

void TimelineCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (m_press && event->buttons() == Qt::LeftButton) {
        const double globalX = event->globalPosition().x();
        // Each move counts from the one before, not from the press. If a day were 40 wide, moves
        // of 10 and 30 would pass 0.25 and then 0.75 days. The position advances even when the
        // board refuses the move, so refused distance is not added to the next.
        const double days = (globalX - m_press->lastGlobalX) / kDayWidth;
        m_press->lastGlobalX = globalX;
        if (const std::optional<SegmentGrip> grip = gripOf(m_press->hit.part)) {
            if (m_board.drag(m_press->hit.row, m_press->hit.segment, *grip, days))
                update();
        } else if (m_board.linkDrag()) {
            m_board.moveLink(event->position());
            update();
        }
    } else if (m_press) {
        m_press->lastGlobalX = event->globalPosition().x(); // a move with other buttons held counts for nothing
    }
    followPointer(event->position());
    // During a press the cursor stays that of the part grabbed, even when the pointer runs off it.
    if (!m_press)
        showCursorFor(hitTest(m_board.rows(), m_board.hovered(), event->position()));
}

void TimelineCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_press)
        return;
    const Press press = *std::exchange(m_press, std::nullopt);
    if (m_board.linkDrag()) {
        m_board.endLink();
        update();
    } else if (press.hit.part == HitPart::addButton) {
        const std::optional<TimelineHit> hit = hitTest(m_board.rows(), m_board.hovered(), event->position());
        // Adding works like a click: the release must hit the same button that was pressed, and
        // sliding off it cancels.
        if (hit == press.hit) {
            m_board.addSegmentAfter(press.hit.row, press.hit.segment, tk::Clock::current().now().toMSecsSinceEpoch());
            update();
        }
    }
    // The link or block just added may have changed what lies under a pointer that has not moved,
    // so hover and cursor are worked out again.
    followPointer(event->position());
    showCursorFor(hitTest(m_board.rows(), m_board.hovered(), event->position()));
}

void TimelineCanvas::leaveEvent(QEvent *event)
{
    leaveHovered();
    QWidget::leaveEvent(event);
}

bool TimelineCanvas::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QString text = toolTipAt(help->pos());
    const std::optional<TimelineHit> hit = hitTest(m_board.rows(), m_board.hovered(), help->pos());
    if (text.isEmpty() || !hit) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QRectF bar = segmentBox(m_board.rows()[std::size_t(hit->row)].segments[std::size_t(hit->segment)], hit->row).bar;
    // The tip follows the pointer across but hangs from the bar's top: a bar at 60 puts it at 20,
    // wherever in the block the pointer is.
    const QPoint above = mapToGlobal(QPoint(help->pos().x(), int(bar.top()) - kToolTipLift));
    // Passing the bar's rectangle makes Qt hide the tip once the pointer leaves it.
    QToolTip::showText(above, text, this, bar.toAlignedRect());
    return true;
}

std::optional<TimelineCanvas::HoverKey> TimelineCanvas::hoverKeyAt(QPointF point) const
{
    const std::optional<TimelineHit> hit = hitTest(m_board.rows(), m_board.hovered(), point);
    if (!hit)
        return std::nullopt;
    const ProjectTask &row = m_board.rows()[std::size_t(hit->row)];
    // Ids rather than indices, since a block inserted during the clear delay shifts the indices
    // after it. The add button yields the block it would add after.
    return HoverKey{row.id, row.segments[std::size_t(hit->segment)].id};
}

void TimelineCanvas::followPointer(QPointF point)
{
    const std::optional<HoverKey> now = hoverKeyAt(point);
    if (now == m_underPointer)
        return;
    // The old block's clear is scheduled before the new key is stored, because leaveHovered
    // empties m_underPointer.
    leaveHovered();
    if (now) {
        m_underPointer = now;
        m_board.hover(now->rowId, now->segmentId);
        update();
    }
}

void TimelineCanvas::leaveHovered()
{
    if (!m_underPointer)
        return;
    const HoverKey left = *std::exchange(m_underPointer, std::nullopt);
    // Each block left waits on its own: a later leave does not put off an earlier one's clear,
    // and a block the pointer came back to stays hovered.
    auto *wait = new tk::Timer(this);
    connect(wait, &tk::Timer::timeout, this, [this, wait, left] {
        wait->deleteLater();
        // Going from A to B in one row replaces A on the board at once, so A's clear finds B and
        // does nothing. Returning to A in time fails the first test. In both cases nothing is
        // repainted.
        if (m_underPointer != left && m_board.clearHoverIf(left.rowId, left.segmentId))
            update();
    });
    wait->start(kHoverClearDelay);
}

void TimelineCanvas::showCursorFor(const std::optional<TimelineHit> &hit)
{
    if (!hit) {
        // Hands the cursor back to the parent widget's instead of forcing an arrow.
        unsetCursor();
        return;
    }
    switch (hit->part) {
    case HitPart::leftHandle:
    case HitPart::rightHandle:
        setCursor(Qt::SizeHorCursor);
        break;
    case HitPart::middle:
        setCursor(Qt::SizeAllCursor);
        break;
    case HitPart::startNode:
    case HitPart::endNode:
        setCursor(Qt::DragLinkCursor);
        break;
    case HitPart::addButton:
        setCursor(Qt::PointingHandCursor);
        break;
    }
}

} // namespace oz
