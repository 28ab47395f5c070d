/*
 * play() hands the dialog a new effect, which replaces any effect it had. The animation drives
 * m_progress from 0 to 1 and asks for a repaint at each value, and draw() then paints a picture of
 * the dialog with that progress as opacity and scale. When the animation finishes, the effect is
 * taken off and deleted.
 */
#include "components/popup_entrance.h"

#include "components/motion_curves.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace oz {

void PopupEntrance::play(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale)
{
    dialog->setGraphicsEffect(new PopupEntrance(dialog, duration, startScale)); // the dialog owns it
}

PopupEntrance::PopupEntrance(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale)
    : m_startScale(startScale)
    , m_animation(new QVariantAnimation(this))
{
    m_animation->setDuration(static_cast<int>(duration.count()));
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_progress = motion::easeOutCubic(value.toDouble());
        update();
    });
    // Deletes this effect: the dialog goes back to painting itself directly.
    connect(m_animation, &QVariantAnimation::finished, dialog,
            [dialog = QPointer<QWidget>(dialog)] {
                if (dialog)
                    dialog->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    m_animation->start();
}

void PopupEntrance::draw(QPainter *painter)
{
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (picture.isNull())
        return;
    const QSizeF size = picture.deviceIndependentSize();
    const QPointF centre = QPointF(offset) + QPointF(size.width(), size.height()) / 2;
    // Starting from 0.9, a progress of 0.5 gives 0.95.
    const qreal scale = m_startScale + (1 - m_startScale) * m_progress;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplied, so an opacity already set on the painter is kept.
    painter->setOpacity(painter->opacity() * m_progress);
    // Moving the centre to the origin and back makes the scaling leave the centre in place.
    painter->translate(centre);
    painter->scale(scale, scale);
    painter->translate(-centre);
    painter->drawPixmap(offset, picture);
    painter->restore();
}

} // namespace oz
