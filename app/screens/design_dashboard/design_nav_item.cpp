/*
 * Paints one sidebar row from a Look value and reports a click or key through a callback. Its
 * state comes from two sides: the owner replaces the Look through setLook(), while hover is
 * tracked here by the enter and leave events, and a change of either asks for a repaint.
 * Activating the row does not alter its Look; the selected state waits for the owner's next
 * setLook().
 */
#include "screens/design_dashboard/design_nav_item.h"

#include "components/screen_theme.h"
#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {

namespace {

QColor designNavWhite(qreal opacity)
{
    return faded(QColor::fromRgba(colours::kOnSidebar), opacity);
}

} // namespace

DesignNavItem::DesignNavItem(Look look, std::function<void()> onTap, QWidget *parent)
    : QWidget(parent)
    , m_look(std::move(look))
    , m_onTap(std::move(onTap))
{
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(m_look.label);
}

void DesignNavItem::setLook(Look look)
{
    // The owner may hand over a fresh Look on every render; an equal one costs no repaint.
    if (look == m_look)
        return;
    m_look = std::move(look);
    update();
}

void DesignNavItem::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Selection wins over hover, and keyboard focus shares the hover tint.
    if (m_look.selected || m_hovered || hasFocus()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_look.selected ? faded(QColor::fromRgba(colours::kPrimary), 0.25) : designNavWhite(0.07));
        painter.drawRoundedRect(box, 7, 7);
    }
    const qreal strength = m_look.selected ? 1.0 : 0.5;
    paintAppIcon(painter, m_look.icon, QRectF(10, (height() - 16) / 2.0, 16, 16), designNavWhite(strength));
    int right = width() - 10;
    if (m_look.badge) {
        painter.setFont(AppFonts::ui(11, 700));
        const int textWidth = painter.fontMetrics().horizontalAdvance(*m_look.badge);
        // The badge is placed from the right and decides the label's room. In a row 220 wide with
        // badge text 12 wide, the pill starts at 210 - 12 - 14 = 184, `right` becomes 178 and the
        // label gets 178 - 36 = 142.
        const QRectF pill(right - textWidth - 14, (height() - 18) / 2.0, textWidth + 14, 18);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(colours::kPrimary));
        painter.drawRoundedRect(pill, 9, 9);
        painter.setPen(designNavWhite(1.0));
        painter.drawText(pill, Qt::AlignCenter, *m_look.badge);
        right = int(pill.left()) - 6;
    }
    painter.setFont(AppFonts::ui(13, m_look.selected ? 600 : 500));
    painter.setPen(designNavWhite(strength));
    // The label starts 10 after the icon, which ends at 26. Without a badge it may run to 10 short
    // of the row's edge.
    const QRect label(36, 0, right - 36, height());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, painter.fontMetrics().elidedText(m_look.label, Qt::ElideRight, label.width()));
}

void DesignNavItem::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void DesignNavItem::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void DesignNavItem::mousePressEvent(QMouseEvent *event)
{
    // Taken here, so that the page does not count it as a tap on its background.
    event->accept();
}

void DesignNavItem::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the row does not count, so dragging away calls the click off.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void DesignNavItem::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && m_onTap) {
        m_onTap();
        return;
    }
    // Other keys are ignored by the base class and so reach the parent.
    QWidget::keyPressEvent(event);
}

} // namespace oz
