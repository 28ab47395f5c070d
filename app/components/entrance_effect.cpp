/*
 * Animates a widget's appearance by passing its picture through a frame function while progress
 * runs from 0 to 1. The animation asks for a repaint at each value, and draw calls the frame with
 * the latest progress. When the run finishes the effect is taken off the widget, which deletes it.
 * The popup entrance is one such frame, fading in while it grows.
 */
#include "components/entrance_effect.h"

#include "components/motion_curves.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace oz {

void EntranceEffect::play(QWidget *widget, std::chrono::milliseconds duration, Frame frame)
{
    // Any effect already on the widget is deleted by this call.
    widget->setGraphicsEffect(new EntranceEffect(widget, duration, std::move(frame))); // the widget owns it
}

EntranceEffect::EntranceEffect(QWidget *widget, std::chrono::milliseconds duration, Frame frame)
    : m_frame(std::move(frame))
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(static_cast<int>(duration.count()));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = value.toDouble();
        update();
    });
    // Deletes this effect: the widget goes back to painting itself directly.
    connect(m_animation, &QVariantAnimation::finished, widget,
            [widget = QPointer<QWidget>(widget)] {
                // Reached through a queued connection, so the effect and its animation are not
                // deleted while the animation is still emitting.
                if (widget)
                    widget->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    m_animation->start();
}

void EntranceEffect::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (picture.isNull())
        return;
    // Keeps the frame's transform, opacity and hints from leaking into later painting.
    painter->save();
    m_frame(*painter, picture, QPointF(offset), m_progress);
    painter->restore();
}

void playPopupEntrance(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale)
{
    EntranceEffect::play(dialog, duration, [startScale](QPainter &painter, const QPixmap &picture, QPointF at, qreal progress) {
        const qreal grown = motion::easeOutCubic(progress);
        // Logical size, not pixels: a picture 400 pixels wide at ratio 2 counts as 200.
        const QSizeF size = picture.deviceIndependentSize();
        const QPointF centre = at + QPointF(size.width(), size.height()) / 2;
        // A start of 0.9 gives 0.95 when grown is 0.5.
        const qreal scale = startScale + (1 - startScale) * grown;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(painter.opacity() * grown);
        // Shifting the origin to the centre and back makes the picture grow about its middle, not
        // its top left corner.
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        painter.drawPixmap(at, picture);
    });
}

} // namespace oz
