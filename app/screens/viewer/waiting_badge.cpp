/*
 * Paints a filled shape of fixed size with one mark centred on it, either the button's text or a
 * line drawing. The mark set last wins: setLetter() clears m_drawing, and paintEvent() shows the
 * text only while m_drawing is null. Colours are looked up through m_theme at every paint.
 */
#include "screens/viewer/waiting_badge.h"

#include "components/app_icon.h"
#include "core/theme/theme_tokens.h"

#include <QPainter>

namespace oz {

WaitingBadge::WaitingBadge(const QString &objectName, Look look, ScreenTheme theme, QWidget *parent)
    : QAbstractButton(parent), m_look(look), m_theme(std::move(theme))
{
    setObjectName(objectName);
    setFixedSize(m_look.side, m_look.side);
    // A badge starts click-through, and its owner opts in to clicks.
    setClickable(false);
}

void WaitingBadge::setLetter(const QString &letter)
{
    m_drawing = nullptr;
    setText(letter);
    update();
}

void WaitingBadge::setDrawing(const char *lines)
{
    // Only the pointer is kept, so the characters must outlive the badge, as a string literal
    // does.
    m_drawing = lines;
    update();
}

void WaitingBadge::setClickable(bool clickable)
{
    // With this attribute set, mouse events go to the widget underneath as if the badge were not
    // there.
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
    setFocusPolicy(clickable ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void WaitingBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(rect());
    painter.setPen(hasFocus() ? QPen(m_theme(colours::kPrimary), 2) : Qt::NoPen);
    painter.setBrush(m_theme(m_look.fill));
    if (m_look.shape == Shape::circle) {
        // The inset of 1 leaves room for the outer half of the 2-wide focus ring.
        painter.drawEllipse(area.adjusted(1, 1, -1, -1));
    } else {
        const qreal corner = m_look.side >= 40 ? radius::k12 : radius::k8;
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), corner, corner);
    }
    const QColor ink = m_theme(m_look.ink);
    if (m_drawing) {
        const qreal side = m_look.letterSize;
        paintLineDrawing(painter, m_drawing, QRectF(area.center() - QPointF(side / 2, side / 2), QSizeF(side, side)), ink);
        return;
    }
    painter.setPen(ink);
    painter.setFont(AppFonts::ui(m_look.letterSize, 700));
    painter.drawText(area, Qt::AlignCenter, text());
}

} // namespace oz
