/*
 * Drives a live stream's loads: listening and each matching change set call runStep, which starts
 * the loadWhileDirty loop or, if one is running, marks it dirty for another pass, until cancelling
 * stops the loop and deletes the object.
 */
#include "accounting/src/data/remote/live_load.h"

namespace oz::accounting {

LiveLoadCore::LiveLoadCore(tk::Stream<ChangeSet> changes, ChangeSet tables, LiveErrors errors, QObject *parent)
    : QObject(parent), m_changes(std::move(changes)), m_tables(std::move(tables)), m_errors(errors)
{
}

void LiveLoadCore::onListen()
{
    // Subscribed before the first load starts, so that a change during it is not missed.
    m_changeSubscription = m_changes.listen(this, [this](const ChangeSet &changed) {
        if (meets(changed, m_tables))
            runStep();
    });
    runStep();
}

QCoro::Task<> LiveLoadCore::onCancel()
{
    m_cancelled = true;
    tk::Future<void> unsubscribed = m_changeSubscription.cancel();
    auto guardedUnsubscribe = tk::guarded(this, std::move(unsubscribed));
    // If this object is destroyed during the wait, the guard throws and deleteLater is skipped.
    co_await guardedUnsubscribe;
    deleteLater();
}

void LiveLoadCore::runStep()
{
    if (m_running) {
        // Three change sets during one load leave one flag set, so one more load follows, not
        // three.
        m_dirty = true;
        return;
    }
    m_running = true;
    tk::launch(this, loadWhileDirty());
}

QCoro::Task<> LiveLoadCore::loadWhileDirty()
{
    do {
        // Cleared before loading, so a change arriving mid-load still causes another pass.
        m_dirty = false;
        try {
            auto load = loadOnce();
            auto guardedLoad = tk::guarded(this, std::move(load));
            co_await guardedLoad;
            if (m_cancelled)
                break;
            m_emitted = true;
            addLoaded();
        } catch (const tk::ContextDestroyed &) {
            throw; // this object is gone: touch nothing
        } catch (...) {
            if (!m_cancelled && (!m_emitted || m_errors == LiveErrors::always))
                addError(std::current_exception());
        }
    } while (m_dirty && !m_cancelled);
    m_running = false;
}

} // namespace oz::accounting
