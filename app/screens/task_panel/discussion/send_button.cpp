#include "screens/task_panel/discussion/send_button.h"

#include "core/theme/theme_tokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace oz {
namespace {

// A paper plane pointing right, on a 24-point grid.
QPainterPath sendPlane()
{
    QPainterPath plane;
    plane.moveTo(3, 3.5);
    plane.lineTo(21, 12);
    plane.lineTo(3, 20.5);
    plane.lineTo(6, 12);
    plane.closeSubpath();
    return plane;
}

} // namespace

SendButton::SendButton(ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_theme(std::move(theme)), m_spin(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("sendButton"));
    setAccessibleName(QStringLiteral("Send"));
    setFixedSize(kSide, kSide);
    setFocusPolicy(Qt::TabFocus);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(1.0);
    m_spin->setDuration(1000);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_turn = value.toReal();
        update();
    });
    render(false, false);
}

void SendButton::render(bool hasText, bool sending)
{
    m_sending = sending;
    // A disabled widget still shows its cursor: the forbidden one says why nothing happens.
    setEnabled(hasText && !sending);
    setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
    if (sending)
        m_spin->start();
    else
        m_spin->stop();
    update();
}

void SendButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    m_hovered = true;
    update();
}

void SendButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void SendButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool live = isEnabled() || m_sending;
    QColor fill = m_theme(colours::kSurfaceMuted);
    if (live)
        fill = m_hovered && !m_sending ? m_theme(colours::kPrimaryHover) : m_theme(colours::kPrimary);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()), radius::k8, radius::k8);
    const QColor ink = live ? QColor::fromRgba(colours::kOnPrimary) : m_theme(colours::kInkFaint);
    if (m_sending) {
        QPen arc(ink, 2);
        arc.setCapStyle(Qt::RoundCap);
        painter.setPen(arc);
        painter.setBrush(Qt::NoBrush);
        const QRectF ring(rect().center().x() - 7.5, rect().center().y() - 7.5, 16, 16);
        painter.drawArc(ring, int(-m_turn * 360 * 16), 270 * 16);
        return;
    }
    painter.translate((width() - 18) / 2.0, (height() - 18) / 2.0);
    painter.scale(18 / 24.0, 18 / 24.0);
    painter.setBrush(ink);
    painter.drawPath(sendPlane());
}

} // namespace oz
