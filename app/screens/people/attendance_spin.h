#pragma once
// The turn of the attendance spinners, one turn a second on the toolkit clock (so tests step it
// with a FakeClock); it ticks only while something spins and says `changed` each frame.
#include <toolkit/async/timer.h>

#include <QDateTime>
#include <QObject>

namespace oz::people {

class AttendanceSpin final : public QObject
{
    Q_OBJECT
public:
    explicit AttendanceSpin(QObject *parent = nullptr);

    void setRunning(bool running);
    [[nodiscard]] bool running() const { return m_ticker.isActive(); }
    // Degrees, 0 to 360.
    [[nodiscard]] qreal angle() const;

signals:
    void changed();

private:
    tk::Timer m_ticker;
    QDateTime m_startedAt;
};

} // namespace oz::people
