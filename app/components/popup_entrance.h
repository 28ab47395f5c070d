#pragma once
// The way a dialog enters: over `duration` it fades in and grows from `startScale` of its size to
// its full size around its centre, both on an ease-out-cubic curve. Drawn as a graphics effect on
// the dialog while it runs (the dialog's own parts keep their effects inside it) and removed at
// the end, so the settled dialog paints directly.
#include <QGraphicsEffect>

#include <chrono>

class QVariantAnimation;

namespace oz {

class PopupEntrance final : public QGraphicsEffect
{
public:
    // Installs itself on `dialog` and starts at once.
    static void play(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale);

protected:
    void draw(QPainter *painter) override;

private:
    PopupEntrance(QWidget *dialog, std::chrono::milliseconds duration, qreal startScale);

    qreal m_startScale;
    qreal m_progress = 0;
    QVariantAnimation *m_animation;
};

} // namespace oz
