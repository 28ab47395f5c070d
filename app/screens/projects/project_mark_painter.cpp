/*
 * Paints the small marks of the projects lists: progress bars, pills, due chips, status labels,
 * section labels and the ground behind icon buttons. Texts and colour tokens arrive ready in the
 * look values, and the theme turns the tokens into colours at painting time. For pills and chips
 * the caller first asks pillBox or dueChipBox for the rectangle, then passes it to the matching
 * paint function. The functions that change the painter save and restore it, so the caller's pen,
 * brush and font survive.
 */
#include "screens/projects/project_mark_painter.h"

#include "components/app_icon.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"
#include "screens/projects/project_icons.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace oz {
namespace {

constexpr qreal kBarHeight = 5;
constexpr qreal kPillHeight = 22;
constexpr qreal kPillPadding = 8;
constexpr qreal kChipIconSide = 12;
constexpr qreal kStatusDot = 7;

// Measuring and painting take their font from the same helper; a different font in one of them
// would make texts overflow or sit loosely in their boxes.
QFont progressFont() { return AppFonts::ui(11.5, 600); }
QFont pillFont() { return AppFonts::ui(11, 700); }
QFont chipFont() { return AppFonts::ui(11.5, 600); }
QFont statusFont() { return AppFonts::ui(12.5, 500); }

} // namespace

void paintProgress(QPainter &painter, const QRectF &box, const ProgressLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(progressFont());
    const QFontMetricsF metrics(painter.font());
    // Room for three digits each side, so the bars of a column line up.
    const qreal textWidth = std::max(metrics.horizontalAdvance(look.text), metrics.horizontalAdvance(QStringLiteral("000/000")));
    // The bar takes what the text and gap leave: a box 200 wide with a text of 50 and a gap of 10
    // leaves 140. In a box too narrow for both it shrinks to nothing rather than going negative.
    const QRectF bar(box.left(), box.center().y() - kBarHeight / 2, std::max(0.0, box.width() - textWidth - space::k10), kBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(bar, kBarHeight / 2, kBarHeight / 2);
    // At zero no fill is drawn. Above zero the fill is that share of the track, 105 of 140 at
    // 0.75, and the cap at 1 keeps it from running past the end.
    if (look.ratio > 0) {
        painter.setBrush(theme(look.colour));
        painter.drawRoundedRect(QRectF(bar.topLeft(), QSizeF(bar.width() * std::min(1.0, look.ratio), kBarHeight)), kBarHeight / 2,
                                kBarHeight / 2);
    }
    painter.setPen(theme(colours::kInkMuted));
    painter.drawText(QRectF(bar.right() + space::k10, box.top(), textWidth, box.height()), Qt::AlignVCenter | Qt::AlignLeft, look.text);
    painter.restore();
}

// Centres the pill vertically on the given point: a label 30 wide at y = 50 gives a box 46 wide
// from y = 39 to 61.
QRectF pillBox(const QPointF &leftMiddle, const PillLook &look)
{
    const qreal width = QFontMetricsF(pillFont()).horizontalAdvance(look.label) + 2 * kPillPadding;
    return {leftMiddle.x(), leftMiddle.y() - kPillHeight / 2, width, kPillHeight};
}

void paintPill(QPainter &painter, const QRectF &box, const PillLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = theme(look.colour);
    painter.setPen(Qt::NoPen);
    // The token goes through the theme before it is faded, so text and fill come from the same
    // themed colour.
    painter.setBrush(faded(colour, 0.12));
    painter.drawRoundedRect(box, radius::k6, radius::k6);
    painter.setFont(pillFont());
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, look.label);
    painter.restore();
}

QRectF dueChipBox(const QPointF &leftMiddle, const DueChipLook &look)
{
    // The order is padding, icon, gap, text, padding, and paintDueChip places its parts by the
    // same steps. With a gap of 4 and a text 40 wide, that is 8 + 12 + 4 + 40 + 8 = 72.
    const qreal width = kPillPadding + kChipIconSide + space::k4 + QFontMetricsF(chipFont()).horizontalAdvance(look.text) + kPillPadding;
    return {leftMiddle.x(), leftMiddle.y() - kPillHeight / 2, width, kPillHeight};
}

void paintDueChip(QPainter &painter, const QRectF &box, const DueChipLook &look, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = theme(look.overdue ? colours::kDanger : colours::kInkMuted);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(look.overdue ? colours::kDangerSoft : colours::kSurfaceMuted));
    painter.drawRoundedRect(box, radius::k6, radius::k6);
    const QRectF icon(box.left() + kPillPadding, box.center().y() - kChipIconSide / 2, kChipIconSide, kChipIconSide);
    // Overdue changes the icon as well as the colours, so the state does not rest on colour alone.
    paintLineDrawing(painter, look.overdue ? projectIcons::kClock : projectIcons::kCalendar, icon, ink);
    painter.setFont(chipFont());
    painter.setPen(ink);
    painter.drawText(QRectF(icon.right() + space::k4, box.top(), box.right() - icon.right(), box.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     look.text);
    painter.restore();
}

void paintNoValue(QPainter &painter, const QRectF &box, const ScreenTheme &theme, bool alignRight)
{
    painter.save();
    painter.setFont(statusFont());
    painter.setPen(theme(colours::kInkFaint));
    painter.drawText(box, Qt::AlignVCenter | (alignRight ? Qt::AlignRight : Qt::AlignLeft), QStringLiteral("–"));
    painter.restore();
}

void paintStatusLabel(QPainter &painter, const QRectF &box, const StatusLook &look, const ScreenTheme &theme, bool alignRight)
{
    // A missing status is drawn as a plain dash without a dot, and returns before the painter is
    // touched.
    if (look.none) {
        paintNoValue(painter, box, theme, alignRight);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(statusFont());
    const QFontMetricsF metrics(painter.font());
    const qreal textRoom = std::max(0.0, box.width() - kStatusDot - space::k6);
    const QString text = metrics.elidedText(look.text, Qt::ElideRight, textRoom);
    // Measured from the text after it is cut, so a right-aligned label ends at the box's right
    // edge. In a box 100 wide with a gap of 6, the room is 87; a text 40 wide uses 53, and the dot
    // starts at 47.
    const qreal used = kStatusDot + space::k6 + metrics.horizontalAdvance(text);
    const qreal left = alignRight ? box.right() - used : box.left();
    const QColor colour = theme(look.colour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(left, box.center().y() - kStatusDot / 2, kStatusDot, kStatusDot));
    painter.setPen(colour);
    // The text is aligned left even when the label sits on the right, because left already holds
    // the shift. Aligning it right here would pull it away from its dot.
    painter.drawText(QRectF(left + kStatusDot + space::k6, box.top(), textRoom, box.height()), Qt::AlignVCenter | Qt::AlignLeft, text);
    painter.restore();
}

// Lays out icon, label and count pill from left to right, each placed from the measured end of the
// one before. Both widths are measured with the painter's current font, so each font must be set
// before its measurement.
void paintSectionLabel(QPainter &painter, const QRectF &box, bool pinnedSection, int count, const ScreenTheme &theme)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF icon(box.left(), box.center().y() - 7, 14, 14);
    const QColor muted = theme(colours::kInkMuted);
    if (pinnedSection)
        projectIcons::paintPin(painter, icon, theme(colours::kPrimary), true);
    else
        paintLineDrawing(painter, projectIcons::kFolder, icon, muted);
    const QString label = pinnedSection ? QStringLiteral("Pinned") : QStringLiteral("All projects");
    painter.setFont(AppFonts::ui(12.5, 700));
    painter.setPen(theme(colours::kInkSoft));
    const qreal labelLeft = icon.right() + space::k8;
    const qreal labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(label);
    // The extra unit keeps rounding in the measured width from clipping the last letter.
    painter.drawText(QRectF(labelLeft, box.top(), labelWidth + 1, box.height()), Qt::AlignVCenter | Qt::AlignLeft, label);
    const QString number = QString::number(count);
    painter.setFont(AppFonts::ui(11, 700));
    // At least 20 wide, so short numbers get pills of equal size: a digit 7 wide would need 19 and
    // gets 20, while a number 25 wide gets 37. The corner radius of 9 is half the height of 18,
    // which makes the ends round.
    const qreal pillWidth = std::max<qreal>(20, QFontMetricsF(painter.font()).horizontalAdvance(number) + 12);
    const QRectF pill(labelLeft + labelWidth + space::k8, box.center().y() - 9, pillWidth, 18);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(pill, 9, 9);
    painter.setPen(muted);
    painter.drawText(pill, Qt::AlignCenter, number);
    painter.restore();
}

// Fills the whole box, so it has to be painted before the icon that goes on top. Without hover it
// draws nothing.
void paintIconActionGround(QPainter &painter, const QRectF &box, const IconActionLook &look, const ScreenTheme &theme)
{
    if (!look.hovered)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(box, radius::k6, radius::k6);
    painter.restore();
}

QColor iconActionInk(const IconActionLook &look, const ScreenTheme &theme)
{
    // Active wins over hovered, so an active button keeps its colour under the pointer and just
    // its ground changes.
    return theme(look.active ? colours::kPrimary : look.hovered ? colours::kInk : colours::kInkMuted);
}

} // namespace oz
