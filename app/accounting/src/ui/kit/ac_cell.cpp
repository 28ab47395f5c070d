/*
 * Builds the values that describe table cells, and measures and paints them. The factories choose
 * a kind and its content, and the modifiers return changed copies, so calls can be chained and a
 * cell can be shared without one use altering another. Painting deals with badges, persons and
 * icons first and returns; the other kinds run on through one text path, where a bar, a pill and
 * the leading and trailing icons each take their room before the text is cut to what is left.
 */
#include "accounting/src/ui/kit/ac_cell.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_initials.h"
#include "accounting/src/ui/kit/ac_text.h"
#include "accounting/src/ui/kit/amount.h"
#include "core/theme/accounting_tokens.h"

#include <toolkit/layout/painted_text_probe.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace oz::accounting {
namespace {

// Empty text loses the kind that was asked for and becomes a dash cell, so modifiers chained
// afterwards act on the dash. A text of spaces only is not empty and stays as it is.
AcCell textOf(AcCellKind kind, const QString &text)
{
    return text.isEmpty() ? AcCell::dash() : AcCell{.kind = kind, .content = text};
}

QColor colorOf(const AcCell &cell)
{
    // A tone set on the cell overrides both the kind's colour and the negative red.
    if (cell.tone)
        return AcToneColors::of(*cell.tone).color;
    switch (cell.kind) {
    case AcCellKind::muted:
    case AcCellKind::dash:
        return cell.negative ? AcColors::red700() : AcColors::slate500();
    case AcCellKind::link:
        return AcColors::blue();
    case AcCellKind::amount:
        return cell.negative ? AcColors::red() : AcColors::ink2();
    case AcCellKind::text:
    case AcCellKind::bar:
        return cell.negative ? AcColors::red700() : AcColors::ink2();
    case AcCellKind::badge:
    case AcCellKind::person:
    case AcCellKind::icon:
        break;
    }
    return AcColors::ink2();
}

QFont fontOf(const AcCell &cell, bool strong)
{
    // A muted note among the footer's totals stays small and muted.
    if (strong && cell.kind != AcCellKind::muted)
        return type::ac::total();
    // For the footer's strong type only muted cells get this far. Links start at weight 500 and
    // the other kinds at 400; semibold raises them to 600, except for the dash, which has a single
    // weight.
    switch (cell.kind) {
    case AcCellKind::muted:
        return acFont(12, cell.semibold ? 600 : 400);
    case AcCellKind::dash:
        return acFont(11.5);
    case AcCellKind::link:
        return acFont(13, cell.semibold ? 600 : 500);
    default:
        return acFont(13, cell.semibold ? 600 : 400);
    }
}

} // namespace

AcCell AcCell::text(const QString &text)
{
    return textOf(AcCellKind::text, text);
}

AcCell AcCell::muted(const QString &text)
{
    return textOf(AcCellKind::muted, text);
}

AcCell AcCell::link(const QString &text)
{
    return textOf(AcCellKind::link, text);
}

AcCell AcCell::amount(const Money &money, qint64 minor)
{
    // Zero is not negative, so only an amount below zero turns red.
    return {.kind = AcCellKind::amount, .content = amountText(money, minor, false), .negative = minor < 0};
}

AcCell AcCell::bolder() const
{
    AcCell cell = *this;
    cell.semibold = true;
    return cell;
}

// Sets the same flag as a negative amount. It shows only while the cell has no tone, and a link
// stays blue.
AcCell AcCell::warning() const
{
    AcCell cell = *this;
    cell.negative = true;
    return cell;
}

AcCell AcCell::inTone(AcTone tone) const
{
    AcCell cell = *this;
    cell.tone = tone;
    return cell;
}

// The painting recognises a leading pill by its label, so a look with an empty label adds nothing.
AcCell AcCell::ledBy(AcBadgeLook pill) const
{
    AcCell cell = *this;
    cell.pill = std::move(pill);
    return cell;
}

AcCell AcCell::ledByIcon(AcIcon icon) const
{
    AcCell cell = *this;
    cell.lead = icon;
    return cell;
}

AcCell AcCell::followedByIcon(AcIcon icon, const QString &tip) const
{
    AcCell cell = *this;
    cell.trail = icon;
    cell.tip = tip;
    return cell;
}

AcCell AcCell::badge(AcBadgeLook look)
{
    return {.kind = AcCellKind::badge, .pill = std::move(look)};
}

AcCell AcCell::person(const QString &name)
{
    return {.kind = AcCellKind::person, .content = name};
}

AcCell AcCell::iconButton(AcIcon icon, const QString &tip)
{
    return {.kind = AcCellKind::icon, .icon = icon, .tip = tip};
}

AcCell AcCell::dash()
{
    return {.kind = AcCellKind::dash, .content = QStringLiteral("–")};
}

AcCell AcCell::shareBar(qreal share, const QColor &color, const QString &text, qreal textWidth)
{
    // Clamping keeps the fill inside its track: a share of 1.2 is stored as 1 and one of -0.1 as
    // 0.
    return {.kind = AcCellKind::bar, .content = text, .bar = {.share = std::clamp(share, 0.0, 1.0), .color = color, .textWidth = textWidth}};
}

int acCellWidth(const AcCell &cell, bool strong)
{
    if (cell.kind == AcCellKind::badge)
        return acBadgeSize(cell.pill.label).width();
    // These two repeat the sizes used in paintAcCell and have to change along with them. A text 50
    // wide with a lead icon and a pill 40 wide needs 50 + 23 + 46 = 119.
    constexpr int leadRoom = 15 + 8; // the lead icon and its gap, as painted
    constexpr int pillGap = 6;
    int width = acTextWidth(fontOf(cell, strong), cell.content);
    if (cell.lead)
        width += leadRoom;
    if (!cell.pill.label.isEmpty())
        width += acBadgeSize(cell.pill.label).width() + pillGap;
    return width;
}

QRectF acPersonDisc(const QRectF &bounds, bool numeric)
{
    // In bounds 100 wide and 40 high the disc's top is at 8, and its left is at 0, or at 76 in a
    // numeric column.
    constexpr qreal side = 24;
    const qreal left = numeric ? bounds.right() - side : bounds.left();
    return {left, bounds.center().y() - side / 2.0, side, side};
}

void paintAcCell(QPainter &painter, const QRectF &bounds, const AcCell &cell, bool numeric, bool strong,
                 const std::optional<Member> &member)
{
    // A pill wider than the cell is narrowed to it, and paintAcBadge then cuts the label.
    if (cell.kind == AcCellKind::badge) {
        const QSizeF size = acBadgeSize(cell.pill.label);
        const qreal width = std::min(bounds.width(), size.width());
        const qreal left = numeric ? bounds.right() - width : bounds.left();
        paintAcBadge(painter, QRectF(left, bounds.center().y() - size.height() / 2.0, width, size.height()), cell.pill);
        return;
    }
    // Has to come before the initials are painted, since a blank name has none. The call repeats
    // only once, because a dash is not a person cell.
    if (cell.kind == AcCellKind::person && cell.content.trimmed().isEmpty()) {
        paintAcCell(painter, bounds, AcCell::dash(), numeric, strong); // no one to show, as the avatar shows no one
        return;
    }
    if (cell.kind == AcCellKind::person) {
        paintAcInitials(painter, acPersonDisc(bounds, numeric), cell.content.trimmed(), member);
        return;
    }
    if (cell.kind == AcCellKind::icon) {
        constexpr qreal side = 16;
        paintAcIcon(painter, cell.icon, QRectF(bounds.center().x() - side / 2.0, bounds.center().y() - side / 2.0, side, side),
                    AcColors::slate500());
        return;
    }
    QRectF textBounds = bounds;
    if (cell.kind == AcCellKind::bar) {
        constexpr qreal height = 6;
        constexpr qreal gap = 8;
        // The figure's room is set aside first and the track gets the rest: in a cell 200 wide
        // with 48 for the text, the track is 200 - 48 - 8 = 144, and a share of 0.25 fills 36 of
        // it. A cell too narrow for both gets a track of zero width, not a negative one.
        const qreal trackWidth = std::max(0.0, bounds.width() - cell.bar.textWidth - gap);
        const QRectF track(bounds.left(), bounds.center().y() - height / 2.0, trackWidth, height);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(AcColors::slate100());
        painter.drawRoundedRect(track, height / 2.0, height / 2.0);
        // A zero share leaves the bare track.
        if (cell.bar.share > 0) {
            painter.setBrush(cell.bar.color);
            painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(track.width() * cell.bar.share, height)), height / 2.0, height / 2.0);
        }
        painter.restore();
        textBounds = QRectF(track.right() + gap, bounds.top(), bounds.right() - track.right() - gap, bounds.height());
        // Treating the cell as numeric right-aligns the figure and also switches off the lead and
        // trail icons below.
        numeric = true;
    }
    const QFont font = fontOf(cell, strong);
    if (!cell.pill.label.isEmpty()) {
        constexpr qreal gap = 6;
        const QSizeF size = acBadgeSize(cell.pill.label);
        // The text has first claim on the width and the pill takes what remains. In 120 of room
        // with a text 70 wide, a pill that wants 60 gets 120 - 70 - 6 = 44; when nothing remains
        // the pill is not painted.
        const qreal textWidth = std::min(QFontMetricsF(font).horizontalAdvance(cell.content), bounds.width());
        const qreal width = std::min(size.width(), std::max<qreal>(0, bounds.width() - textWidth - gap));
        // In a numeric column the pill is placed back from the right-aligned text, so it sits just
        // before the figure and the text's bounds need no change.
        const qreal left = numeric ? bounds.right() - textWidth - gap - width : bounds.left();
        if (width > 0)
            paintAcBadge(painter, QRectF(left, bounds.center().y() - size.height() / 2.0, width, size.height()), cell.pill);
        if (!numeric)
            textBounds.setLeft(left + width + gap);
    }
    // Drawn after the pill, at the left edge the pill has already moved. Numeric cells skip it, as
    // their text does not start at the left.
    if (cell.lead && !numeric) {
        constexpr qreal side = 15;
        constexpr qreal gap = 8;
        paintAcIcon(painter, *cell.lead, QRectF(textBounds.left(), textBounds.center().y() - side / 2.0, side, side), AcColors::slate500());
        // Stops at the right edge, so a very narrow cell ends with an empty text room and not a
        // negative width.
        textBounds.setLeft(std::min(textBounds.right(), textBounds.left() + side + gap));
    }
    // A trailing icon keeps its room: the text gives way with an ellipsis, the icon stays after it.
    constexpr qreal trailSide = 13;
    constexpr qreal trailGap = 6;
    // Works out the text's room before it is cut: in 100 of width a trailing icon leaves 100 - 13
    // - 6 = 81.
    const bool trailed = cell.trail && !numeric;
    const qreal textRoom = trailed ? std::max<qreal>(0, textBounds.width() - trailSide - trailGap) : textBounds.width();
    const QString shown = acElided(font, cell.content, textRoom);
    painter.setFont(font);
    painter.setPen(colorOf(cell));
    const QRectF textRect(textBounds.left(), textBounds.top(), textRoom, textBounds.height());
    painter.drawText(textRect, Qt::AlignVCenter | (numeric ? Qt::AlignRight : Qt::AlignLeft), shown);
    tk::PaintedTextProbe::report(painter, textRect, cell.content, shown, tk::PaintedTextProbe::Cut::asked);
    if (trailed) {
        // Measured from the shown text, not the full one, so the icon follows the ellipsis. A
        // shown text 50 wide puts the icon at 56; one that fills its 81 puts it at 87, ending at
        // the cell's edge of 100.
        const qreal left = textBounds.left() + std::min(QFontMetricsF(font).horizontalAdvance(shown), textRoom) + trailGap;
        paintAcIcon(painter, *cell.trail, QRectF(left, textBounds.center().y() - trailSide / 2.0, trailSide, trailSide),
                    AcColors::slate500());
    }
}

} // namespace oz::accounting
