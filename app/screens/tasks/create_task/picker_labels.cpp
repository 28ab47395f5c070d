/*
 * Paints the labels from the left edge of the room they are given: a mark first where there is
 * one, then text through drawLine, which cuts it at the room's right edge. Positions are worked
 * out from the room on each call, so one function serves a box and a menu entry alike. drawLine
 * leaves its font and pen set on the painter, while paintDot restores what it found.
 */
#include "screens/tasks/create_task/picker_labels.h"

#include "components/app_icon.h"
#include "core/theme/record_colors.h"
#include "core/theme/theme_tokens.h"
#include "screens/tasks/create_task/icon_box.h"

#include <QPainter>

namespace oz {
namespace {

constexpr int kDot = 8;
constexpr int kChip = 22;
constexpr int kFolder = 16;

// Draws `text` from `left` on the line centred in `room`; returns where it ended.
qreal drawLine(QPainter &painter, const QRectF &room, qreal left, const QString &text, const QFont &font, const QColor &ink)
{
    painter.setFont(font);
    painter.setPen(ink);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, room.right() - left);
    painter.drawText(QRectF(left, room.top(), room.right() - left, room.height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
    // Measures the text as cut, not as given, so whatever follows sits right after the visible
    // end.
    return left + metrics.horizontalAdvance(shown);
}

} // namespace

void paintDot(QPainter &painter, const QPointF &centre, const QColor &colour)
{
    // Saved because the brush, the pen and antialiasing would otherwise carry over into what the
    // caller paints next.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, kDot / 2.0, kDot / 2.0);
    painter.restore();
}

void paintProjectLabel(QPainter &painter, const QRectF &room, const ProjectRow &project, bool bold, const ScreenTheme &theme)
{
    if (!project) {
        paintLineDrawing(painter, createTaskIcons::kFolder, QRectF(room.left(), room.center().y() - kFolder / 2.0, kFolder, kFolder),
                         theme(colours::kInkFaint));
        drawLine(painter, room, room.left() + kFolder + space::k8, QStringLiteral("Select a project"), type::field(),
                 theme(colours::kInkFaint));
        return;
    }
    paintDot(painter, QPointF(room.left() + kDot / 2.0, room.center().y()), theme.tone(toQColor(project->color)));
    drawLine(painter, room, room.left() + kDot + space::k10, project->name, AppFonts::ui(13, bold ? 700 : 500), theme(colours::kInk));
}

void paintPriorityLabel(QPainter &painter, const QRectF &room, const PriMeta &meta, bool withHint, const ScreenTheme &theme)
{
    meta.paintChip(painter, QRectF(room.left(), room.center().y() - kChip / 2.0, kChip, kChip), theme);
    const qreal left = room.left() + kChip + space::k10;
    if (!withHint) {
        drawLine(painter, room, left, meta.label, type::field(), theme(colours::kInk));
        return;
    }
    // The two lines share the room's halves, with 2 points kept free at the top and bottom: in a
    // room 36 high the label takes 2 to 18 and the hint 18 to 34. Both start at the same left
    // edge, beside the chip.
    const QRectF top(room.left(), room.top() + 2, room.width(), room.height() / 2 - 2);
    const QRectF bottom(room.left(), room.center().y(), room.width(), room.height() / 2 - 2);
    drawLine(painter, top, left, meta.label, AppFonts::ui(13, 600), theme(colours::kInk));
    drawLine(painter, bottom, left, meta.hint, AppFonts::ui(11, 400), theme(colours::kInkMuted));
}

void paintProductLabel(QPainter &painter, const QRectF &room, const QuoteProduct *product, const ScreenTheme &theme)
{
    if (!product) {
        drawLine(painter, room, room.left(), QStringLiteral("Not quoted"), type::field(), theme(colours::kInkFaint));
        return;
    }
    const QFont categoryFont = AppFonts::ui(11, 400);
    // The category's width and its gap are set aside before the name is drawn, so a long name is
    // cut and the category stays readable. Without a category the name has the whole room.
    const qreal categoryRoom = product->category ? QFontMetricsF(categoryFont).horizontalAdvance(*product->category) + space::k8 : 0;
    QRectF nameRoom = room;
    // In a room narrower than the category the name's width stops at zero instead of turning
    // negative.
    nameRoom.setRight(std::max(room.left(), room.right() - categoryRoom));
    const qreal end = drawLine(painter, nameRoom, room.left(), product->name, type::field(), theme(colours::kInk));
    // Follows the end of the drawn name rather than the right edge, so after a short name the
    // category stands close to it.
    if (product->category)
        drawLine(painter, room, end + space::k8, *product->category, categoryFont, theme(colours::kInkFaint));
}

} // namespace oz
