#pragma once
// A widget's one-shot entrance, drawn as a graphics effect over the widget's picture while it runs
// (the widget's own parts keep their effects inside it) and removed at the end, so the settled
// widget paints directly. What the entrance does with the picture at each moment is its `Frame`:
//
//   EntranceEffect::play(menu, 180ms, [](QPainter &painter, const QPixmap &picture, QPointF at, qreal t) {
//       painter.setOpacity(painter.opacity() * t);
//       painter.drawPixmap(at, picture);
//   });
//
// `playPopupEntrance` is the dialogs' entrance on it.
#include <QGraphicsEffect>

#include <chrono>
#include <functional>

class QVariantAnimation;

namespace oz {

class EntranceEffect final : public QGraphicsEffect
{
public:
    // Paints `picture` (the widget as it is, whose top left belongs at `at`) at `progress`, from 0
    // to 1 over the entrance's time on a straight line. The painter is saved and restored around it.
    using Frame = std::function<void(QPainter &painter, const QPixmap &picture, QPointF at, qreal progress)>;

    // Installs itself on `widget` and starts at once.
    static void play(QWidget *widget, std::chrono::milliseconds duration, Frame frame);

protected:
    void draw(QPainter *painter) override;

private:
    EntranceEffect(QWidget *widget, std::chrono::milliseconds duration, Frame frame);

    Frame m_frame;
    qreal m_progress = 0;
    QVariantAnimation *m_animation;
};

// The way a dialog enters: over `duration` it fades in and grows from `startScale` of its size to
// its full size around its centre, both on an ease-out-cubic curve.
void playPopupEntrance(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale);

} // namespace oz
