/*
 * Draws a strip that grows and fades in while a request runs, and goes back the same way.
 * setRevealed starts the animation, whose values pass through applyReveal; that sets the height,
 * the visibility and the value paintEvent uses for its opacity. The animation runs on the plain
 * value, and easing is applied where height and opacity are worked out.
 */
#include "screens/shell/inbox/inbox_banner.h"

#include "components/app_icon.h"
#include "components/dashboard/dash_icons.h"
#include "components/motion_curves.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QVariantAnimation>

namespace oz {

InboxBanner::InboxBanner(Kind kind, QWidget *parent) : QWidget(parent), m_kind(kind), m_animation(new QVariantAnimation(this))
{
    setObjectName(kind == Kind::checking ? QStringLiteral("inboxCheckingBanner") : QStringLiteral("inboxNewerBanner"));
    m_animation->setDuration(kRevealMs);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { applyReveal(value.toReal()); });
    // Begins with no height and hidden, in agreement with m_revealed being false.
    applyReveal(0);
}

int InboxBanner::fullHeight() const { return m_kind == Kind::checking ? 36 : 44; }

void InboxBanner::setRevealed(bool revealed)
{
    // Asking again for the state already under way does not restart the animation.
    if (revealed == m_revealed)
        return;
    m_revealed = revealed;
    // The time is shared out by the distance left: a banner sent away at reveal 0.25 needs 220 ×
    // 0.25 = 55 ms, and one called back there needs 165 ms. The minimum of 1 keeps the duration
    // above zero.
    m_animation->stop();
    // A banner called back half-way turns round from where it is.
    m_animation->setDuration(qMax(1, qRound(kRevealMs * (revealed ? 1 - m_reveal : m_reveal))));
    m_animation->setStartValue(m_reveal);
    m_animation->setEndValue(revealed ? 1.0 : 0.0);
    if (revealed)
        show();
    m_animation->start();
}

void InboxBanner::applyReveal(qreal reveal)
{
    m_reveal = reveal;
    setFixedHeight(qRound(fullHeight() * motion::easeOut(reveal)));
    setVisible(reveal > 0);
    update();
}

QString InboxBanner::text() const
{
    return m_kind == Kind::checking ? QStringLiteral("Checking for new activity…") : QStringLiteral("Loading newer activity…");
}

void InboxBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(motion::easeOut(m_reveal));
    // Grown from the top edge: the strip keeps its full size and shows as much as there is room.
    painter.setClipRect(rect());
    const QColor soft = QColor::fromRgba(colours::kPrimarySoft);
    const QColor blue = QColor::fromRgba(colours::kPrimary);
    QRectF strip(0, 0, width(), fullHeight());
    if (m_kind == Kind::checking) {
        painter.fillRect(strip, soft);
    } else {
        // The pill is 32 high with 6 above and 6 below, which makes up the 44 of fullHeight.
        strip = QRectF(16, 6, width() - 32, 32);
        painter.setPen(Qt::NoPen);
        painter.setBrush(soft);
        painter.drawRoundedRect(strip, 8, 8);
    }
    painter.setFont(type::label());
    const qreal textWidth = QFontMetrics(painter.font()).horizontalAdvance(text());
    const qreal extra = m_kind == Kind::loadingNewer ? 18 : 0;
    // Centres arc, arrow and text as one group: 20 is the arc of 12 and a gap of 8, and extra is
    // the arrow of 12 and a gap of 6.
    qreal x = strip.center().x() - (20 + extra + textWidth) / 2;
    painter.setPen(QPen(blue, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles in sixteenths of a degree, so this is three quarters of a circle.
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
