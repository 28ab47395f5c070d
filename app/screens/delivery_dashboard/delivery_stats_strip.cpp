/*
 * Keeps three tiles of label, icon, colours and an optional count, and paints them side by side in
 * equal widths. `setCounts` is the one writer after construction; painting, `value` and `accent`
 * read the same tiles, so what a caller asks for matches what is drawn. Tiles are addressed by
 * position, left to right, and colours are stored as raw values that pass through the theme at
 * reading.
 */
#include "screens/delivery_dashboard/delivery_stats_strip.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/theme_tokens.h"
#include "screens/delivery_dashboard/delivery_icons.h"

#include <QPainter>

namespace oz {

namespace {

constexpr int kStatsGap = 10;

} // namespace

DeliveryStatsStrip::DeliveryStatsStrip(ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_theme(std::move(theme))
    , m_tiles{{{QStringLiteral("In Queue"), dashIcons::kInbox, 0xFF2563EB, 0xFFEFF6FF},
               {QStringLiteral("Urgent"), deliveryIcons::kHighPriority, 0xFF94A3B8, 0xFFF1F5F9},
               {QStringLiteral("Delivered"), dashIcons::kCheckCircle, 0xFF10B981, 0xFFECFDF5}}}
{
    setObjectName(QStringLiteral("deliveryStatsStrip"));
    setFixedHeight(kHeight);
}

void DeliveryStatsStrip::setCounts(int queue, int urgent, int done, bool pending)
{
    // An empty optional keeps "not known yet" apart from a real zero, which shows as "0".
    const auto known = [pending](int count) { return pending ? std::nullopt : std::optional<int>(count); };
    m_tiles[0].count = known(queue);
    m_tiles[1].count = known(urgent);
    // Accent and ground switch together, so the icon and its box stay in one colour family.
    m_tiles[1].accent = urgent > 0 ? 0xFFEF4444 : 0xFF94A3B8;
    m_tiles[1].ground = urgent > 0 ? 0xFFFEE2E2 : 0xFFF1F5F9;
    m_tiles[2].count = known(done);
    update();
}

// `at` throws for an index outside 0 to 2 instead of reading past the tiles.
QString DeliveryStatsStrip::value(int tile) const
{
    const std::optional<int> count = m_tiles.at(tile).count;
    return count ? QString::number(*count) : QStringLiteral("–");
}

QColor DeliveryStatsStrip::accent(int tile) const
{
    return m_theme(m_tiles.at(tile).accent);
}

void DeliveryStatsStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two gaps part three tiles: a strip 350 wide gives (350 - 20) / 3 = 110 each, with boxes
    // starting at 0.5, 120.5 and 240.5. The local `width` hides the method, hence `this->width()`.
    const qreal width = (this->width() - 2.0 * kStatsGap) / 3;
    for (int index = 0; index < 3; ++index) {
        const Tile &tile = m_tiles[index];
        const QRectF box(index * (width + kStatsGap) + 0.5, 0.5, width - 1, height() - 1);
        painter.setPen(QPen(m_theme(colours::kBorder), 1));
        painter.setBrush(m_theme(colours::kSurface));
        painter.drawRoundedRect(box, 12, 12);
        const QColor accent = m_theme(tile.accent);
        // A 30-point square, centred on the tile's height; the inset of 7 on each side below
        // leaves 16 by 16 for the drawing.
        const QRectF icon(box.left() + 10, box.center().y() - 15, 30, 30);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_theme(tile.ground));
        painter.drawRoundedRect(icon, 8, 8);
        paintLineDrawing(painter, tile.icon, icon.adjusted(7, 7, -7, -7), accent);
        // Starts 8 after the icon box and ends 4 before the tile's edge. In a 110-wide tile that
        // is 48.5 to 105.5, so a label longer than 57 is elided. The value takes the first 24
        // points of height and the label the next 18.
        const QRectF text(icon.right() + 8, box.top() + 10, box.right() - icon.right() - 12, box.height() - 20);
        painter.setPen(accent);
        painter.setFont(AppFonts::ui(18, 800));
        painter.drawText(QRectF(text.left(), text.top(), text.width(), 24), Qt::AlignLeft | Qt::AlignVCenter, value(index));
        painter.setPen(m_theme(colours::kInkMuted));
        painter.setFont(type::caption());
        painter.drawText(QRectF(text.left(), text.top() + 24, text.width(), 18), Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(type::caption()).elidedText(tile.label, Qt::ElideRight, text.width()));
    }
}

} // namespace oz
