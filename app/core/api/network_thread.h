#pragma once
// The thread the application's HTTP exchanges run on, so that the GUI thread never takes a
// reply's bytes: Qt's own HTTP thread hands each piece of a reply to the thread of its access
// manager, and reading a large body whole copies it once more. The GUI thread only hears how
// far an exchange got and takes its finished response.
//
// One for the process, a child of the application object: it stops, and deletes every access
// manager it holds, when the application object goes.
#include <QPointer>
#include <QThread>

#include <functional>

namespace oz {

class NetworkThread final : public QThread
{
public:
    // The process's, started on first use; none without an application object. GUI thread only.
    [[nodiscard]] static NetworkThread *instance();

    ~NetworkThread() override;
    NetworkThread(const NetworkThread &) = delete;
    NetworkThread &operator=(const NetworkThread &) = delete;

    // Runs `work` on the network thread, after what was posted before it. What it creates there
    // lives until the thread ends if it is given home() as parent.
    void post(std::function<void()> work);
    // Runs `work` on the thread that owns this object (the GUI thread). Safe from the network
    // thread; what is still queued when this object goes is dropped.
    void postBack(std::function<void()> work);
    // The network thread's object that what lives there hangs from. Used on that thread only.
    [[nodiscard]] QObject *home() const { return m_home; }

private:
    NetworkThread();
    void run() override;

    QObject *m_home;
};

} // namespace oz
