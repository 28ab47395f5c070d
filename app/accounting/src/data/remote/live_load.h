#pragma once
// The state of one stream made by BooksApi::watch: it loads when listened to and again after
// every change set that meets its tables, one load at a time, with one further load for any
// number of change sets that arrive during a load. By default an error reaches the stream only
// before its first value, and after that a failed reload keeps the last value and says
// nothing; with LiveErrors::always every failed load reaches it. It lives until its listener
// cancels (or its client is destroyed), and the client never ends it.
//
// LiveLoadCore holds all of that, compiled once; LiveLoad<T> adds the one load of a T value and
// its stream, so that each kind of value the books watch costs only those few lines.
#include "accounting/src/data/remote/change_set.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>
#include <toolkit/async/stream_controller.h>

#include <QCoro/QCoroTask>
#include <QObject>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace oz::accounting {

// Which failed loads a live stream passes on.
enum class LiveErrors { untilFirstValue, always };

class LiveLoadCore : public QObject
{
protected:
    // `parent` (the client) owns it until its listener cancels.
    LiveLoadCore(tk::Stream<ChangeSet> changes, ChangeSet tables, LiveErrors errors, QObject *parent);

    // The stream's hooks: its listener arrived, or cancelled.
    void onListen();
    QCoro::Task<> onCancel();

    // One load, its value kept where addLoaded finds it; it touches nothing of this object once
    // started, so that it may end after this object has gone.
    virtual QCoro::Task<> loadOnce() = 0;
    // Adds the value of the load that has just ended to the stream.
    virtual void addLoaded() = 0;
    virtual void addError(std::exception_ptr error) = 0;

private:
    void runStep();
    QCoro::Task<> loadWhileDirty();

    tk::Stream<ChangeSet> m_changes;
    ChangeSet m_tables;
    LiveErrors m_errors;
    tk::StreamSubscription m_changeSubscription;
    bool m_running = false;
    bool m_dirty = false;
    bool m_cancelled = false;
    bool m_emitted = false;
};

template<class T>
class LiveLoad final : public LiveLoadCore
{
public:
    using Loader = std::function<QCoro::Task<T>()>;

    LiveLoad(tk::Stream<ChangeSet> changes, ChangeSet tables, Loader loader, LiveErrors errors, QObject *parent)
        : LiveLoadCore(std::move(changes), std::move(tables), errors, parent), m_loader(std::move(loader))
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
    QCoro::Task<> loadOnce() override { return loadInto(m_loader(), m_loaded); }

    static QCoro::Task<> loadInto(QCoro::Task<T> load, std::shared_ptr<std::optional<T>> slot)
    {
        slot->emplace(co_await load);
    }

    void addLoaded() override
    {
        m_values.add(std::move(**m_loaded));
        m_loaded->reset();
    }

    void addError(std::exception_ptr error) override { m_values.addError(error); }

    Loader m_loader;
    // Shared with the load in flight, which may end after this object.
    std::shared_ptr<std::optional<T>> m_loaded = std::make_shared<std::optional<T>>();
    tk::StreamController<T> m_values{tk::StreamKind::SingleSubscription};
};

} // namespace oz::accounting
