#pragma once
// Measures whether the event loop kept turning: a short timer ticks while a test waits, and
// the longest gap between two ticks shows how long the loop was blocked.
#include <QElapsedTimer>
#include <QObject>

#include <chrono>

class QTimer;

namespace oz::test {

class EventLoopProbe final : public QObject
{
    Q_OBJECT
public:
    explicit EventLoopProbe(QObject *parent = nullptr);

    // The longest time between two ticks since the probe was created.
    [[nodiscard]] std::chrono::milliseconds longestGap() const;

private:
    void onTick();

    QTimer *m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

} // namespace oz::test
