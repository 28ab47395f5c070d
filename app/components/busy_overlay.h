#pragma once
// The modal progress of the onboarding screens: a half-transparent black layer with a white
// circular spinner that fades in and takes every input beneath it, dialogs included. It lives
// in the overlay of the navigator its screen is shown in, which owns it.
//
//   QPointer<BusyOverlay> busy = BusyOverlay::show(this);
//   ...
//   if (busy) busy->dismiss();
//
//   BusyOverlay::follow(m_busy, this, state.saving); // or in step with a holder's state
#include <QPointer>
#include <QString>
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
    // A page's layer that follows whether its work is under way: shown over `context` while
    // `busy`, taken away once not; `shown` holds the layer up, none while it is down.
    static void follow(QPointer<BusyOverlay> &shown, const QWidget *context, bool busy);
    // A line under the spinner that says how far the work is; empty shows none.
    void setMessage(const QString &message);
    [[nodiscard]] const QString &message() const { return m_message; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    BusyOverlay();

    QString m_message;
    qreal m_opacity = 0;
    qreal m_turn = 0;
    QVariantAnimation *m_fade;
    QVariantAnimation *m_spin;
};

} // namespace oz
