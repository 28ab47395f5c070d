#pragma once
// The modal progress of the onboarding screens: a half-transparent black layer with a white
// circular spinner that fades in and takes every input beneath it, dialogs included. It lives
// in the overlay of the navigator its screen is shown in, which owns it.
//
//   QPointer<BusyOverlay> busy = BusyOverlay::show(this);
//   ...
//   if (busy) busy->dismiss();
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace oz {

class BusyOverlay final : public QWidget
{
    Q_OBJECT
public:
    // Over the navigator `context` is shown in; nothing when it is in none.
    static QPointer<BusyOverlay> show(const QWidget *context);
    // Takes the layer away; it is deleted on the next event-loop turn.
    void dismiss();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    BusyOverlay();

    qreal m_opacity = 0;
    qreal m_turn = 0;
    QVariantAnimation *m_fade;
    QVariantAnimation *m_spin;
};

} // namespace oz
