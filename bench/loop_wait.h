#pragma once
// Runs the event loop until a condition holds, looked at whenever check() is called (by the
// code that makes it true, such as a listener after each event) and at the limit. The wait ends
// with the event that fulfils it: QTest::qWaitFor looks only every 10 ms and sleeps in between,
// which a latency or a rate measured across it would include.
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <utility>

class LoopWait final
{
public:
    bool until(std::function<bool()> done, std::chrono::milliseconds limit)
    {
        if (done())
            return true;
        m_done = std::move(done);
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timer.start(limit);
        m_loop.exec();
        const bool fulfilled = m_done();
        m_done = nullptr;
        return fulfilled;
    }
    void check()
    {
        if (m_done && m_done())
            m_loop.quit();
    }

private:
    QEventLoop m_loop;
    std::function<bool()> m_done;
};
