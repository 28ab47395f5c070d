#pragma once
// A small painted mark of the waiting page that follows the pulse animation: the welcome
// card's amber dot and an onboarding step's circle. The page hands it the pulse each frame;
// the mark repaints and lets the pointer through.
#include <QWidget>

class QPainter;

namespace oz {

class PulsedMark : public QWidget
{
public:
    // The pulse animation's value, 0 to 1.
    void setPulse(double pulse);
    [[nodiscard]] double pulse() const { return m_pulse; }

protected:
    PulsedMark(const QString &objectName, QSize size);
    // Paints the mark, antialiased, at the current pulse.
    virtual void paintMark(QPainter &painter) = 0;
    void paintEvent(QPaintEvent *event) final;

private:
    double m_pulse = 0;
};

} // namespace oz
