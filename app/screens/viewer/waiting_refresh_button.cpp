/*
 * Paints a button whose whole appearance follows one number, m_look, running from 0 when idle to 1
 * when checking. setChecking() switches text, enabled state and cursor at once, then lets m_change
 * move m_look, and each step repaints. Shadow, fill and ink are all blended from that number in
 * paintEvent(), so they change together. The icon's angle is separate: setTurn() has to be fed
 * from outside, as no timer here turns it.
 */
#include "screens/viewer/waiting_refresh_button.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/soft_shadow.h"
#include "core/theme/theme_tokens.h"
#include "screens/viewer/waiting_card.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QVariantAnimation>

namespace oz {
namespace {

constexpr qreal kButtonRadius = radius::k14;
constexpr qreal kRefreshIconSide = 18;

} // namespace

WaitingRefreshButton::WaitingRefreshButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(std::move(theme)), m_change(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("checkRoleButton"));
    setText(kIdleText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The shadow is painted inside the widget, so the height is 50 + 2 * 6 = 62 for a body of 50.
    setFixedHeight(kHeight + 2 * WaitingCard::kShadowRoom);
    m_change->setDuration(kChangeMs);
    connect(m_change, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_look = value.toReal();
        update();
    });
}

void WaitingRefreshButton::setChecking(bool checking)
{
    // Repeating the current state must not restart the transition.
    if (checking == m_checking)
        return;
    m_checking = checking;
    setText(checking ? kCheckingText : kIdleText);
    // A running check takes no taps; the grey look says so.
    setEnabled(!checking);
    setCursor(checking ? Qt::ArrowCursor : Qt::PointingHandCursor);
    m_change->stop();
    // Starting from the present look avoids a jump when the state flips midway: a check that ends
    // at 0.4 eases from 0.4 back to 0.
    m_change->setStartValue(m_look);
    m_change->setEndValue(checking ? 1.0 : 0.0);
    m_change->start();
}

void WaitingRefreshButton::setTurn(double turn)
{
    // An unchanged angle, as when no check runs, costs no repaint.
    if (turn == m_turn)
        return;
    m_turn = turn;
    update();
}

QSize WaitingRefreshButton::sizeHint() const
{
    return {320, kHeight + 2 * WaitingCard::kShadowRoom};
}

void WaitingRefreshButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal room = WaitingCard::kShadowRoom;
    const QRectF body = QRectF(rect()).adjusted(room, room, -room, -room);
    const QColor blue = m_theme(colours::kPrimary);
    // The shadow fades out with the change: halfway its opacity is 0.3 * (1 - 0.5) = 0.15, and at
    // 1 it is skipped.
    if (m_look < 1)
        paintSoftShadow(painter, body, kButtonRadius, {faded(blue, 0.3 * (1 - m_look)), {0, 3}, 10, 0});
    // The focus ring is held back while checking, even if the button still reports focus.
    painter.setPen(hasFocus() && !m_checking ? QPen(m_theme(colours::kPrimaryHover), 2) : Qt::NoPen);
    painter.setBrush(mixedColour(blue, m_theme(colours::kSurfaceMuted), m_look));
    painter.drawRoundedRect(body, kButtonRadius, kButtonRadius);

    // White on the blue in both looks, the muted grey once checking.
    const QColor ink = mixedColour(QColor::fromRgba(colours::kOnPrimary), m_theme(colours::kInkFaint), m_look);
    const QFont font = AppFonts::ui(14.5, 600);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(text());
    const qreal gap = space::k8;
    // Icon, gap and text are centred as one group. The width comes from the current text, so the
    // group shifts when the wording changes.
    const qreal left = body.center().x() - (kRefreshIconSide + gap + textWidth) / 2;
    const QPointF iconCentre(left + kRefreshIconSide / 2, body.center().y());
    painter.save();
    // With the origin moved to the icon's centre, the rotation turns the icon in place; its
    // rectangle is therefore laid out around 0, 0.
    painter.translate(iconCentre);
    painter.rotate(m_turn * 360);
    paintAppIcon(painter, AppIcon::Refresh, QRectF(-kRefreshIconSide / 2, -kRefreshIconSide / 2, kRefreshIconSide, kRefreshIconSide), ink);
    // Restoring drops the rotation, which would otherwise tilt the text too.
    painter.restore();
    painter.setPen(ink);
    painter.setFont(font);
    // The 2 extra points keep rounding in the text width from clipping the last letter.
    painter.drawText(QRectF(left + kRefreshIconSide + gap, body.top(), textWidth + 2, body.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
}

} // namespace oz
