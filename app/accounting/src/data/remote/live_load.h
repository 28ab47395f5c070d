#pragma once
// The state of one stream made by BooksApi::watch: it loads when listened to and again after
// every change set that meets its tables, one load at a time, with one further load for any
// number of change sets that arrive during a load. By default an error reaches the stream only
// before its first value, and after that a failed reload keeps the last value and says
// nothing; with LiveErrors::always every failed load reaches it. It lives until its listener
// cancels (or its client is destroyed), and the client never ends it.
#include "accounting/src/data/remote/change_set.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/stream_controller.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <functional>

namespace oz::accounting {

// Which failed loads a live stream passes on.
enum class LiveErrors { untilFirstValue, always };

template<class T>
class LiveLoad final : public QObject
{
public:
    using Loader = std::function<QCoro::Task<T>()>;

    // `parent` (the client) owns it until its listener cancels.
    LiveLoad(tk::Stream<ChangeSet> changes, ChangeSet tables, Loader loader, LiveErrors errors, QObject *parent)
        : QObject(parent), m_changes(std::move(changes)), m_tables(std::move(tables)), m_loader(std::move(loader)),
          m_errors(errors)
    {
        m_values.setOnListen([this] { onListen(); });
        m_values.setOnCancel([this] { return onCancel(); });
    }

    // The stream may outlive this object (its client was destroyed first): its listener's
    // later cancel must not call back into freed memory.
    ~LiveLoad() override
    {
        m_values.setOnListen({});
        m_values.setOnCancel({});
    }

    [[nodiscard]] tk::Stream<T> stream() const { return m_values.stream(); }

private:
    void onListen()
    {
        // Subscribed before the first load starts, so that a change during it is not missed.
        m_changeSubscription = m_changes.listen(this, [this](const ChangeSet &changed) {
            if (meets(changed, m_tables))
                runStep();
        });
        runStep();
    }

    QCoro::Task<> onCancel()
    {
        m_cancelled = true;
        tk::Future<void> unsubscribed = m_changeSubscription.cancel();
        auto guardedUnsubscribe = tk::guarded(this, std::move(unsubscribed));
        co_await guardedUnsubscribe;
        deleteLater();
    }

    void runStep()
    {
        if (m_running) {
            m_dirty = true;
            return;
        }
        m_running = true;
        tk::launch(this, loadWhileDirty());
    }

    QCoro::Task<> loadWhileDirty()
    {
        do {
            m_dirty = false;
            try {
                auto load = m_loader();
                auto guardedLoad = tk::guarded(this, std::move(load));
                T value = co_await guardedLoad;
                if (m_cancelled)
                    break;
                m_emitted = true;
                m_values.add(std::move(value));
            } catch (const tk::ContextDestroyed &) {
                throw; // this object is gone: touch nothing
            } catch (...) {
                if (!m_cancelled && (!m_emitted || m_errors == LiveErrors::always))
                    m_values.addError(std::current_exception());
            }
        } while (m_dirty && !m_cancelled);
        m_running = false;
    }

    tk::Stream<ChangeSet> m_changes;
    ChangeSet m_tables;
    Loader m_loader;
    LiveErrors m_errors;
    tk::StreamController<T> m_values{tk::StreamKind::SingleSubscription};
    tk::StreamSubscription m_changeSubscription;
    bool m_running = false;
    bool m_dirty = false;
    bool m_cancelled = false;
    bool m_emitted = false;
};

} // namespace oz::accounting
