/*
 * Paints a one-line progress strip by hand: a still three-quarter ring, an up arrow for the
 * newer-activity kind, and the text. The kind, fixed at construction, sets the height, the text
 * and whether the strip fills the widget or is an inset rounded box.
 */
#include "screens/inbox/inbox_banner.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

InboxBanner::InboxBanner(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind)
{
    setObjectName(kind == Kind::checking ? QStringLiteral("inboxCheckingBanner") : QStringLiteral("inboxNewerBanner"));
    setFixedHeight(kind == Kind::checking ? 36 : 44);
}

QString InboxBanner::text() const
{
    return m_kind == Kind::checking ? QStringLiteral("Checking for new activity…") : QStringLiteral("Loading newer activity…");
}

void InboxBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor soft = QColor::fromRgba(colours::kPrimarySoft);
    const QColor blue = QColor::fromRgba(colours::kPrimary);
    QRectF strip(rect());
    if (m_kind == Kind::checking) {
        painter.fillRect(strip, soft);
    } else {
        strip = QRectF(16, 6, width() - 32, 32);
        painter.setPen(Qt::NoPen);
        painter.setBrush(soft);
        painter.drawRoundedRect(strip, 8, 8);
    }
    painter.setFont(AppFonts::ui(12, 500));
    const qreal textWidth = QFontMetrics(painter.font()).horizontalAdvance(text());
    const qreal extra = m_kind == Kind::loadingNewer ? 18 : 0;
    // Centres ring, arrow and text as one group. With a text 150 wide, the loadingNewer group is
    // 20 + 18 + 150 = 188, so it starts 94 left of the centre.
    qreal x = strip.center().x() - (20 + extra + textWidth) / 2;
    painter.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, hence the factor 16 for a 270 degree arc.
    painter.drawArc(QRectF(x, strip.center().y() - 6, 12, 12), 0, 270 * 16);
    x += 20;
    if (m_kind == Kind::loadingNewer) {
        paintLineDrawing(painter, dashIcons::kArrowUp, QRectF(x, strip.center().y() - 6, 12, 12), blue);
        x += extra;
    }
    painter.setPen(blue);
    painter.drawText(QRectF(x, strip.top(), textWidth + 4, strip.height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

} // namespace oz
