/*
 * Draws the small parts shared by rows and stats. The bar and the avatar save and restore the
 * painter, so callers keep their pen, brush and font; drawAdminLine() relies on the font and pen
 * the caller has set just before.
 */
#include "screens/shell/overview/admin/admin_row_paint.h"

#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace oz {

namespace {
constexpr qreal kAdminAvatar = 24;
} // namespace

void paintAdminBar(QPainter &painter, const QRectF &track, qreal fraction, const QColor &colour, const ScreenTheme &theme)
{
    const qreal share = std::clamp(fraction, 0.0, 1.0);
    const qreal radius = track.height() / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme(colours::kSurfaceMuted));
    painter.drawRoundedRect(track, radius, radius);
    if (share > 0) {
        // The fill is never narrower than the bar is high, so its ends stay round: 2 % of a 64 by
        // 6 bar would be 1.28 points and is drawn as 6. A share of 0 draws no fill at all.
        painter.setBrush(colour);
        painter.drawRoundedRect(QRectF(track.left(), track.top(), std::max(track.height(), track.width() * share), track.height()), radius, radius);
    }
    painter.restore();
}

QString adminAvatarLetter(const QString &name)
{
    const QString trimmed = name.trimmed();
    // A name made only of spaces counts as empty and gives "?", while "  anna" gives "A".
    return trimmed.isEmpty() ? QStringLiteral("?") : trimmed.left(1).toUpper();
}

void paintAdminAvatar(QPainter &painter, const QPointF &centre, const QString &name, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(centre.x() - kAdminAvatar / 2, centre.y() - kAdminAvatar / 2, kAdminAvatar, kAdminAvatar);
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded(colour, 0.15));
    painter.drawEllipse(circle);
    painter.setPen(colour);
    painter.setFont(AppFonts::ui(11, 700));
    painter.drawText(circle, Qt::AlignCenter, adminAvatarLetter(name));
    painter.restore();
}

void drawAdminLine(QPainter &painter, const QRectF &box, const QString &text, Qt::Alignment alignment)
{
    // Callers subtract gaps and may arrive at a width of zero or less; such a line is left out.
    if (box.width() <= 0)
        return;
    // The width is cut down to whole points, so 60.8 elides at 60 and the text stays inside its
    // box.
    painter.drawText(box, alignment, QFontMetrics(painter.font()).elidedText(text, Qt::ElideRight, int(box.width())));
}

} // namespace oz
