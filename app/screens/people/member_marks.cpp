/*
 * Measures and paints the role badge, the initials avatar and the "YOU" tag with a painter the
 * caller owns. The badge and the tag each have a size function that their paint function also
 * uses, so the room a caller reserves matches what is drawn. Measuring and drawing share one font
 * helper per mark, which has to stay so for the widths to agree. Each paint function saves and
 * restores the painter, leaving the caller's pen, brush and font as they were.
 */
#include "screens/people/member_marks.h"

#include "core/theme/app_fonts.h"
#include "screens/people/member_roles.h"
#include "screens/people/people_format.h"
#include "screens/people/people_tokens.h"

#include <QFontMetricsF>
#include <QPainter>

namespace oz::people {
namespace {

constexpr qreal kBadgeHeight = 22;
constexpr qreal kBadgePadding = 8;
constexpr qreal kBadgeDot = 6;
constexpr qreal kBadgeDotGap = 5;
// The initials grow with the disc: a side of 28 asks for a font size of 10.64.
constexpr qreal kAvatarTextShare = 0.38;
constexpr qreal kTagPaddingX = 5;
constexpr qreal kTagHeight = 16;

QFont badgeFont()
{
    return AppFonts::ui(11, 700);
}

QFont youTagFont()
{
    QFont font = AppFonts::ui(9, 800);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    return font;
}

// Centres vertically only; horizontally the result starts at the left edge. The width is cut to
// the bounds, the height is not: 80 x 22 in bounds 50 wide and 44 high gives 50 x 22, placed 11
// below the top.
QRectF centredIn(const QRectF &bounds, QSizeF size)
{
    size.setWidth(std::min(size.width(), bounds.width()));
    return {QPointF(bounds.left(), bounds.center().y() - size.height() / 2), size};
}

} // namespace

QSizeF roleBadgeSize(const QString &role)
{
    const qreal label = QFontMetricsF(badgeFont()).horizontalAdvance(roleLabel(role));
    // The fixed parts add up to 8 + 6 + 5 + 8 = 27, so a label 40 wide makes a badge of 67.
    return {kBadgePadding + kBadgeDot + kBadgeDotGap + label + kBadgePadding, kBadgeHeight};
}

void paintRoleBadge(QPainter &painter, const QRectF &bounds, const QString &role, const ScreenTheme &theme)
{
    const T t(theme);
    const QRectF pill = centredIn(bounds, roleBadgeSize(role));
    const QColor colour = t.toned(roleColor(role));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.toned(roleBg(role)));
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setBrush(colour);
    const QRectF dot(pill.left() + kBadgePadding, pill.center().y() - kBadgeDot / 2, kBadgeDot, kBadgeDot);
    painter.drawEllipse(dot);
    // What is left of the pill after the same 27: a pill cut to 50 leaves 23 for the label, which
    // is then shortened with an ellipsis.
    const QRectF text(dot.right() + kBadgeDotGap, pill.top(), pill.right() - kBadgePadding - dot.right() - kBadgeDotGap,
                      pill.height());
    painter.setFont(badgeFont());
    painter.setPen(colour);
    const QString label = QFontMetricsF(badgeFont()).elidedText(roleLabel(role), Qt::ElideRight, text.width());
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, label);
    painter.restore();
}

void paintMemberAvatar(QPainter &painter, const QRectF &bounds, const Member &member, const ScreenTheme &theme)
{
    // The shorter side sets the diameter, so bounds that are not square still give a circle,
    // centred in them.
    const qreal side = std::min(bounds.width(), bounds.height());
    const QRectF disc(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    const QColor colour = T(theme).toned(roleColor(member.role));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawEllipse(disc);
    painter.setFont(AppFonts::ui(side * kAvatarTextShare, 700));
    painter.setPen(colour);
    painter.drawText(disc, Qt::AlignCenter, initials(member.name));
    painter.restore();
}

QSizeF youTagSize()
{
    return {QFontMetricsF(youTagFont()).horizontalAdvance(QStringLiteral("YOU")) + 2 * kTagPaddingX, kTagHeight};
}

void paintYouTag(QPainter &painter, const QRectF &bounds, const ScreenTheme &theme)
{
    const T t(theme);
    // The inset comes after placing, so the outline falls within the reserved size: a path 15 high
    // plus half a pixel of pen on each side makes 16.
    const QRectF tag = centredIn(bounds, youTagSize()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(faded(t.blue(), 0.25), 1));
    painter.setBrush(t.blue50());
    painter.drawRoundedRect(tag, 4, 4);
    painter.setFont(youTagFont());
    painter.setPen(t.blue());
    painter.drawText(tag, Qt::AlignCenter, QStringLiteral("YOU"));
    painter.restore();
}

} // namespace oz::people
