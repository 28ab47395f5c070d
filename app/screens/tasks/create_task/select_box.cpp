/*
 * Draws a picker's closed box and turns clicks and keys into one call of the tap action. It does
 * not open a menu or change its own state: the owner reports the label, the error and the open
 * state through the setters, and the next paint reads them together with hover and focus. The
 * label is drawn by a function the owner supplies, clipped to the room before the arrow.
 */
#include "screens/tasks/create_task/select_box.h"

#include "components/form_kit/form_icon.h"
#include "core/theme/theme_tokens.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace oz {

SelectBox::SelectBox(std::function<void()> onTap, ScreenTheme theme, QWidget *parent)
    : QWidget(parent)
    , m_onTap(std::move(onTap))
    , m_theme(std::move(theme))
    , m_hover(this)
{
    setObjectName(QStringLiteral("selectBox"));
    setFixedHeight(kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SelectBox::setLabel(const QString &text, PaintLabel paint)
{
    m_text = text;
    m_paint = std::move(paint);
    setAccessibleName(text);
    update();
}

void SelectBox::setError(bool error)
{
    // Repaints only when the value really changes, so the owner may call this as often as it
    // likes.
    if (std::exchange(m_error, error) != error)
        update();
}

void SelectBox::setOpen(bool open)
{
    if (std::exchange(m_open, open) != open)
        update();
}

QSize SelectBox::sizeHint() const
{
    return {200, kHeight};
}

void SelectBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor frame = m_theme(m_hover.isOn() ? colours::kBorderStrong : colours::kBorder);
    QColor fill = m_theme(colours::kSurface);
    qreal frameWidth = 1.0;
    // The error look wins over open and focus, and both win over the hover frame chosen above.
    if (m_error) {
        frame = faded(m_theme(colours::kDanger), 0.6);
        fill = m_theme(colours::kDangerSoft);
    } else if (m_open || hasFocus()) {
        frame = m_theme(colours::kPrimary);
        frameWidth = 1.5;
    }
    // The pen is centred on the path, so the path moves in by half its width: 0.75 for a frame of
    // 1.5, which keeps the stroke inside the widget.
    const qreal inset = frameWidth / 2;
    painter.setPen(QPen(frame, frameWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius::k8, radius::k8);
    constexpr int kArrow = 16;
    const QRectF arrow(width() - space::k12 - kArrow, (height() - kArrow) / 2.0, kArrow, kArrow);
    paintFormIcon(painter, FormIcon::ChevronDown, arrow, m_theme(colours::kInkMuted));
    if (m_paint) {
        // The supplied painter may change pen, font or clip; save and restore keep that from
        // outliving the call.
        painter.save();
        const QRectF room(space::k12, 0, arrow.left() - space::k8 - space::k12, height());
        painter.setClipRect(room);
        m_paint(painter, room);
        painter.restore();
    }
}

void SelectBox::mouseReleaseEvent(QMouseEvent *event)
{
    // A press that is dragged off the box and released outside does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_onTap)
        m_onTap();
}

void SelectBox::keyPressEvent(QKeyEvent *event)
{
    // Down opens only together with Alt. With Ctrl or Meta held, all these keys go on to the base
    // class.
    const bool opens = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                    || (event->key() == Qt::Key_Down && event->modifiers().testFlag(Qt::AltModifier));
    if (opens && !event->modifiers().testFlag(Qt::ControlModifier) && !event->modifiers().testFlag(Qt::MetaModifier)) {
        if (m_onTap)
            m_onTap();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace oz
