#include "screens/shell/inbox/inbox_header_button.h"

#include "components/app_icon.h"
#include "components/form_kit/colour_transition.h"
#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

InboxHeaderButton::InboxHeaderButton(const char *icon, const QString &tooltip, QWidget *parent)
    : QAbstractButton(parent), m_icon(icon), m_fill(new ColourTransition(this, std::chrono::milliseconds(kHoverMs))),
      m_ink(new ColourTransition(this, std::chrono::milliseconds(kHoverMs)))
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(30, 30);
}

void InboxHeaderButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void InboxHeaderButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void InboxHeaderButton::paintEvent(QPaintEvent *)
{
    // The inbox keeps its colours in both looks.
    const QColor muted = QColor::fromRgba(colours::kSurfaceMuted);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(hasFocus() ? QPen(QColor::fromRgba(colours::kPrimary), 1.5) : Qt::NoPen);
    painter.setBrush(m_fill->follow(m_hovered ? muted : faded(muted, 0)));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 8, 8);
    paintLineDrawing(painter, m_icon, QRectF(7, 7, 16, 16),
                     m_ink->follow(QColor::fromRgba(m_hovered ? colours::kInkSoft : colours::kInkFaint)));
}

} // namespace oz
