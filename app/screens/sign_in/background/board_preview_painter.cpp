/*
 * Draws a fixed sample board from the constants in demo_content, in the board's own points with
 * the origin at its top-left corner. The entry point lays down the card surface with its shadow,
 * clips to the inside, tints the body, then draws the header and the lanes, which draw their
 * cards. Header, lanes, lane headings and cards are each tested against the repaint region first,
 * so a small repaint skips the text layout of the rest.
 */
#include "screens/sign_in/background/board_preview_painter.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"
#include "screens/sign_in/background/card_canvas.h"
#include "screens/sign_in/background/demo_content.h"

#include <QPainterPath>

namespace oz {

namespace {

using namespace card_canvas;

constexpr qreal kHeaderHeight = 40;
constexpr qreal kBodyPadding = 10;
constexpr qreal kLaneGap = 8;
constexpr qreal kLaneHeaderHeight = 30;
constexpr qreal kCardHeight = 64;
constexpr qreal kCardGap = 6;

void paintSampleCard(QPainter &painter, const QRectF &rect, const demo::SampleTask &task, const ScreenTheme &theme)
{
    // The index is not checked, so a sample task's priority must stay within kPriorities, 0 to 2.
    const demo::Priority &priority = demo::kPriorities[size_t(task.priority)];
    const bool normal = task.priority == 0;
    painter.save();
    QPainterPath outline;
    // The clip gives the square-cornered fill and edge strip the card's rounded corners. It
    // replaces the board's own clip until the restore, and the border is then stroked over the
    // strip.
    outline.addRoundedRect(rect, 8, 8);
    painter.setClipPath(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurface));
    painter.drawRect(rect);
    painter.setBrush(normal ? theme(colours::kBorder) : theme(priority.colour));
    painter.drawRect(QRectF(rect.left(), rect.top(), 3, rect.height()));
    painter.restore();
    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    // The 3-point strip plus 8 of padding makes 11; the width also gives up 8 on the right, hence
    // 19.
    const qreal left = rect.left() + 11;
    const qreal width = rect.width() - 19;
    text(painter, QRectF(left, rect.top() + 7, width, 15), task.title, font(10.5, 600), theme(colours::kInk));
    dot(painter, QPointF(left + 2.5, rect.top() + 30), 5, QColor::fromRgba(task.dot));
    text(painter, QRectF(left + 9, rect.top() + 23, width - 9, 14), task.label, font(9.5), theme(colours::kInkMuted));
    const QColor fill = normal ? theme(colours::kSurfaceMuted) : faded(theme(priority.colour), 0.12);
    labelPill(painter, left, rect.top() + 48, priority.label, font(9, 600), theme(priority.colour), fill, false);
}

void paintLane(QPainter &painter, const QRectF &rect, const demo::Lane &lane, int position, const ScreenTheme &theme,
               const QRegion &region)
{
    painter.setPen(QPen(faded(theme(colours::kBorder), 0.7), 1));
    painter.setBrush(theme(colours::kSurface));
    painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

    if (reaches(painter, region, QRectF(rect.topLeft(), QSizeF(rect.width(), kLaneHeaderHeight + 4)))) {
        // A demo figure rather than the number of cards drawn: with two tasks per lane, the lanes
        // show 4, 3 and 2.
        const QString count = QString::number(int(lane.tasks.size()) + 2 - position);
        const QFont countFont = font(9.5, 600);
        const qreal headerMid = rect.top() + kLaneHeaderHeight / 2 + 2;
        dot(painter, QPointF(rect.left() + 13, headerMid), 6, theme(lane.stage));
        // Drawn before the name because its left edge, which depends on the count's width, limits
        // the name's box to end 4 points short of it.
        const QRectF countPill = labelPill(painter, rect.right() - 8, headerMid, count, countFont, theme(colours::kInkMuted),
                                           theme(colours::kSurfaceMuted), true);
        text(painter, QRectF(rect.left() + 21, headerMid - 8, countPill.left() - rect.left() - 25, 16), lane.name,
             font(10.5, 600), theme(colours::kInkSoft));
    }

    qreal top = rect.top() + kLaneHeaderHeight + 4;
    for (const demo::SampleTask &task : lane.tasks) {
        const QRectF card(rect.left() + 6, top, rect.width() - 12, kCardHeight);
        if (reaches(painter, region, card))
            paintSampleCard(painter, card, task, theme);
        // Advances for skipped cards too, so a partial repaint puts the rest where a full one
        // would. Cards start 34 and 104 points down and the second ends at 168, within the lane's
        // 176; a third would not fit.
        top += kCardHeight + kCardGap;
    }
}

void paintHeader(QPainter &painter, const ScreenTheme &theme)
{
    const qreal mid = kHeaderHeight / 2;
    const QFont crumb = font(11.5);
    qreal x = 16;
    // Each crumb starts 6 points after the drawn width of the one before.
    x += text(painter, QRectF(x, 0, 120, kHeaderHeight), QStringLiteral("Workspace"), crumb, theme(colours::kInkFaint)) + 6;
    x += text(painter, QRectF(x, 0, 20, kHeaderHeight), QStringLiteral("/"), crumb, theme(colours::kBorderStrong)) + 6;
    text(painter, QRectF(x, 0, 120, kHeaderHeight), QStringLiteral("Tasks"), font(12, 700), theme(colours::kInk));

    const QFont pillFont = font(10.5, 600);
    const QString label = QStringLiteral("Board");
    // The 34 points are 25 before the label, for the icon and its margins, and 9 after it.
    const qreal pillWidth = textWidth(label, pillFont) + 34;
    const QRectF board(BoardPreviewPainter::kWidth - 14 - pillWidth, mid - 11, pillWidth, 22);
    pill(painter, board, faded(theme(colours::kPrimary), 0.1));
    paintAppIcon(painter, AppIcon::Kanban, QRectF(board.left() + 9, mid - 6, 12, 12), theme(colours::kPrimary));
    text(painter, board.adjusted(25, 0, 0, 0), label, pillFont, theme(colours::kPrimary));

    painter.setPen(QPen(theme(colours::kBorder), 1));
    painter.drawLine(QPointF(0, kHeaderHeight - 0.5), QPointF(BoardPreviewPainter::kWidth, kHeaderHeight - 0.5));
}

} // namespace

void BoardPreviewPainter::paint(QPainter &painter, const ScreenTheme &theme, const QRegion &region)
{
    const QRectF bounds(0, 0, kWidth, kHeight);
    painter.save();
    // Must come before the clip, which would cut off the shadow, and before the region test, since
    // the shadow falls outside the bounds.
    surface(painter, bounds, theme, 16);
    // A repaint of the shadow alone leaves the board itself out.
    if (!reaches(painter, region, bounds)) {
        painter.restore();
        return;
    }
    // One point in, with the radius reduced from 16 to 15 to match, so the body tint leaves the
    // border uncovered.
    QPainterPath outline;
    outline.addRoundedRect(bounds.adjusted(1, 1, -1, -1), 15, 15);
    painter.setClipPath(outline);
    painter.fillRect(QRectF(0, kHeaderHeight, kWidth, kHeight - kHeaderHeight), theme.pick(0xFFF7F9FB, 0xFF0B1120));
    if (reaches(painter, region, QRectF(0, 0, kWidth, kHeaderHeight)))
        paintHeader(painter, theme);

    // Assumes three lanes with two gaps: (470 - 20 - 16) / 3 is about 144.7 points each. Another
    // number of lanes in the demo content needs this changed too.
    const qreal laneWidth = (kWidth - 2 * kBodyPadding - 2 * kLaneGap) / 3;
    const qreal laneHeight = kHeight - kHeaderHeight - 2 * kBodyPadding;
    for (int i = 0; i < int(demo::kLanes.size()); ++i) {
        const QRectF lane(kBodyPadding + i * (laneWidth + kLaneGap), kHeaderHeight + kBodyPadding, laneWidth, laneHeight);
        if (reaches(painter, region, lane))
            paintLane(painter, lane, demo::kLanes[size_t(i)], i, theme, region);
    }
    painter.restore();
}

} // namespace oz
