/*
 * Paints one platform of the diagram from a fixed 92 by 100 layout; the kind chosen at
 * construction decides colours, badge icon, shadow and caption. The drawing goes from back to
 * front, shadow, tile, icon, badge and then texts, so the order of the steps in paintEvent()
 * matters.
 */
#include "components/unsupported_platform/platform_node.h"

#include "components/soft_shadow.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

namespace {

constexpr qreal kTile = 56;
constexpr qreal kBadge = 20;
// How far the badge sticks out past the tile's top and right edges.
constexpr qreal kBadgeOverlap = 5;
constexpr int kWidth = 92; // 18 points of room either side of the tile
constexpr int kHeight = 100;

} // namespace

PlatformNode::PlatformNode(AppIcon icon, QString label, Kind kind, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_label(std::move(label))
    , m_kind(kind)
    , m_theme(std::move(theme))
{
    setFixedSize(sizeHint());
}

QString PlatformNode::caption() const
{
    return m_kind == Kind::blocked ? QStringLiteral("Not supported") : QStringLiteral("Required");
}

QSize PlatformNode::sizeHint() const
{
    return {kWidth, kHeight};
}

void PlatformNode::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool blocked = m_kind == Kind::blocked;
    const QColor blue = m_theme(colours::kPrimary);
    const QColor red = m_theme(colours::kDanger);
    // In the 92-wide widget the tile sits at x = 18, y = 7. The badge, 5 higher, then starts at y
    // = 2, which leaves room for its outline.
    const QRectF tile((width() - kTile) / 2, kBadgeOverlap + 2, kTile, kTile);

    if (!blocked)
        paintSoftShadow(painter, tile, 16, {faded(blue, 0.18), {0, 6}, 16, -2});
    const QColor border = blocked ? m_theme(colours::kBorderStrong) : faded(blue, 0.3);
    painter.setPen(QPen(border, 1.5));
    painter.setBrush(blocked ? m_theme(colours::kSurfaceMuted) : m_theme(colours::kPrimarySoft));
    // Inset by half the 1.5 pen width, so that the outline stays within the tile.
    painter.drawRoundedRect(tile.adjusted(0.75, 0.75, -0.75, -0.75), 16, 16);
    const qreal icon = 26;
    paintAppIcon(painter, m_icon, QRectF(tile.center() - QPointF(icon / 2, icon / 2), QSizeF(icon, icon)),
                 blocked ? m_theme(colours::kInkFaint) : blue);

    const QRectF badge(tile.right() - kBadge + kBadgeOverlap, tile.top() - kBadgeOverlap, kBadge, kBadge);
    // The ring in the surface colour sets the badge off from the tile under it.
    painter.setPen(QPen(m_theme(colours::kSurface), 2));
    painter.setBrush(blocked ? red : blue);
    painter.drawEllipse(badge);
    // Four points off each side leave a 12-point icon in the 20-point badge.
    paintAppIcon(painter, blocked ? AppIcon::Cross : AppIcon::Check, badge.adjusted(4, 4, -4, -4),
                 QColor::fromRgba(colours::kOnPrimary));

    const QColor captionColour = blocked ? red : faded(blue, 0.7);
    painter.setFont(AppFonts::ui(12, 700));
    painter.setPen(blocked ? m_theme(colours::kInkMuted) : blue);
    painter.drawText(QRectF(0, tile.bottom() + 8, width(), 16), Qt::AlignCenter, m_label);
    painter.setFont(AppFonts::ui(10, 500));
    painter.setPen(captionColour);
    painter.drawText(QRectF(0, tile.bottom() + 24, width(), 14), Qt::AlignCenter, caption());
}

} // namespace oz
