/*
 * Keeps at most one current toast and one waiting, and moves them on and off an overlay. show()
 * replaces the current toast, starts its timer and inserts a new ToastHost; the timer, a click or
 * a swipe ends in dismiss(), which announces the change and then shows the waiting toast, if any.
 * Otherwise the old host animates its exit and calls removeIfIdle().
 */
#include "components/toast/toast_manager.h"

#include "components/toast/toast_host.h"
#include "components/toast/toast_placement.h"

#include <toolkit/navigation/overlay.h>

#include <utility>

namespace oz {

namespace {

constexpr std::chrono::milliseconds kAfterHover{2000};

} // namespace

ToastManager &ToastManager::instance()
{
    static ToastManager *manager = new ToastManager; // process-wide, outlives every navigator
    return *manager;
}

void ToastManager::init(tk::NavigatorKey navigatorKey)
{
    m_navigatorKey = std::move(navigatorKey);
}

quint64 ToastManager::nextId()
{
    static quint64 lastId = 0;
    return ++lastId;
}

void ToastManager::show(ToastData toast, tk::Overlay *on)
{
    tk::Overlay *overlay = on ? on : m_navigatorKey ? m_navigatorKey->overlay() : nullptr;
    if (!overlay)
        return;
    // With nothing on show there is nothing to wait for, so such a toast appears at once.
    if (toast.afterShown && m_current) {
        m_waiting = std::move(toast);
        // An empty optional means no overlay was named; a QPointer that has become null means the
        // named one is gone. dismiss() relies on that difference.
        m_waitingOn = on ? std::optional(QPointer<tk::Overlay>(on)) : std::nullopt;
        return;
    }
    cancelTimer();
    // Read before the move below, as toast must not be relied on after it.
    const std::chrono::milliseconds duration = toast.duration;
    m_current = std::move(toast);
    // m_current already holds the new toast here, so the old host does not begin its exit; its
    // entry is removed straight after.
    emit currentChanged();
    removeEntry();
    // The timer runs before the entry goes in: a pointer already resting where the card appears
    // enters it during the insert, and that hold must not be undone afterwards.
    schedule(duration);
    auto *host = new ToastHost(*this);
    m_entry = host;
    overlay->insert(host, toastPlacement());
}

void ToastManager::schedule(std::chrono::milliseconds duration)
{
    cancelTimer();
    m_timer = std::make_unique<tk::Timer>();
    connect(m_timer.get(), &tk::Timer::timeout, this, &ToastManager::dismiss);
    m_timer->start(duration);
}

void ToastManager::dismiss()
{
    cancelTimer();
    if (!m_current)
        return;
    // Must come before the waiting toast is shown: with a toast still current, show() would only
    // put it back to wait.
    m_current.reset();
    emit currentChanged();
    if (std::optional<ToastData> next = std::exchange(m_waiting, std::nullopt)) {
        // A toast meant for an overlay that has gone since is dropped with it.
        const bool meantElsewhere = m_waitingOn.has_value();
        tk::Overlay *on = meantElsewhere ? m_waitingOn->data() : nullptr;
        m_waitingOn.reset();
        if (!meantElsewhere || on)
            show(std::move(*next), on);
    }
}

void ToastManager::clear()
{
    m_timer.reset();
    m_current.reset();
    m_waiting.reset();
    m_waitingOn.reset();
    emit currentChanged();
    delete m_entry.data();
    m_entry = nullptr;
}

void ToastManager::onHover(bool hovering)
{
    if (!m_current || !m_current->look.pointerHolds)
        return;
    // Leaving restarts the timer at 2 seconds whatever was left: an error hovered after 1 of its 6
    // seconds goes 2 seconds after the pointer leaves.
    if (hovering)
        cancelTimer();
    else
        schedule(kAfterHover);
}

void ToastManager::removeIfIdle()
{
    if (m_current)
        return;
    removeEntry();
}

void ToastManager::cancelTimer()
{
    if (m_timer)
        m_timer->stop();
}

void ToastManager::removeEntry()
{
    if (!m_entry)
        return;
    if (auto *overlay = dynamic_cast<tk::Overlay *>(m_entry->parentWidget()))
        overlay->remove(m_entry);
    m_entry = nullptr;
}

} // namespace oz
