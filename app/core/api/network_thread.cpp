/*
 * Runs queued functions on a thread's event loop by addressing them to an object moved there;
 * those going back are addressed to the QThread object itself, which stays with the thread that
 * created it.
 */
#include "core/api/network_thread.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

namespace oz {

NetworkThread *NetworkThread::instance()
{
    static QPointer<NetworkThread> thread;
    if (!thread && QCoreApplication::instance()) {
        thread = new NetworkThread;
        thread->setParent(QCoreApplication::instance());
        thread->start();
    }
    return thread.data();
}

NetworkThread::NetworkThread() : m_home(new QObject)
{
    setObjectName(QStringLiteral("network"));
    m_home->moveToThread(this);
}

NetworkThread::~NetworkThread()
{
    // The loop must end and run() must delete the home object before the members go.
    quit();
    wait();
}

void NetworkThread::run()
{
    exec();
    // On this thread: the access managers and their replies are deleted where they live.
    delete std::exchange(m_home, nullptr);
}

void NetworkThread::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(m_home, std::move(work), Qt::QueuedConnection);
}

void NetworkThread::postBack(std::function<void()> work)
{
    QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

} // namespace oz
