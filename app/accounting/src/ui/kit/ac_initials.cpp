/*
 * Paints a disc and a person's initials with the caller's painter, between a save and a restore,
 * so its pen, brush and font come back unchanged. One base colour from personColor gives ring,
 * fill and letters, with stronger opacities in the dark palette.
 */
#include "accounting/src/ui/kit/ac_initials.h"

#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/ac_person_rules.h"
#include "accounting/src/ui/kit/ac_text.h"

#include <QPainter>

#include <algorithm>

namespace oz::accounting {
namespace {

QColor initialsAlpha(QColor color, qreal opacity)
{
    color.setAlphaF(opacity);
    return color;
}

QColor towardsWhite(const QColor &color, qreal share)
{
    // Moves each channel the given share of its way to 1: 0.2 with a share of 0.55 becomes 0.2 +
    // 0.8 * 0.55 = 0.64. The result is opaque.
    return QColor::fromRgbF(float(color.redF() + (1 - color.redF()) * share), float(color.greenF() + (1 - color.greenF()) * share),
                            float(color.blueF() + (1 - color.blueF()) * share));
}

} // namespace

void paintAcInitials(QPainter &painter, const QRectF &bounds, const QString &name, const std::optional<Member> &member)
{
    const qreal side = std::min(bounds.width(), bounds.height());
    const QRectF disc(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);
    const QColor base = personColor(name, member);
    const bool dark = AcColors::isDark();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(initialsAlpha(base, dark ? 0.55 : 0.30), 1));
    painter.setBrush(initialsAlpha(base, dark ? 0.28 : 0.14));
    // Half a point inwards keeps the one-point ring inside the disc.
    painter.drawEllipse(disc.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setFont(acFont(0.4 * side, QFont::Bold, 0.2));
    painter.setPen(dark ? towardsWhite(base, 0.55) : base);
    painter.drawText(disc, Qt::AlignCenter, personInitials(name));
    painter.restore();
}

} // namespace oz::accounting
