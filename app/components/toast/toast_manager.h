#pragma once
// The one toast on screen, process-wide: which navigator's overlay shows it, the overlay entry
// hosting it, and the pending dismissal. A new toast replaces the shown one at once, wherever that
// one is shown, but one marked `afterShown` waits for it to go (the latest such toast waits; an
// earlier waiting one is dropped); a toast asked for while no navigator with an overlay exists is
// dropped. GUI thread only.
#include "components/toast/toast_data.h"

#include <toolkit/async/timer.h>
#include <toolkit/navigation/navigator_key.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace tk {
class Overlay;
}

namespace oz {

class ToastManager final : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static ToastManager &instance();

    // Until this is called, and while that navigator does not stand, toasts are dropped.
    void init(tk::NavigatorKey navigatorKey);

    // On the overlay of the navigator given to init(), or on `overlay` (a module's own window).
    void show(ToastData toast, tk::Overlay *overlay = nullptr);
    // The toast goes at once, without leaving; its timers with it (a test ending on its clock).
    void clear();
    // A new toast's id.
    [[nodiscard]] static quint64 nextId();
    // The card leaves; its entry goes once the host has seen it leave (removeIfIdle).
    void dismiss();
    // The pointer on the card holds the toast; leaving it gives it two more seconds.
    void onHover(bool hovering);
    // Does nothing while a toast is current, so a late check of an earlier toast cannot
    // remove a newer toast's entry.
    void removeIfIdle();

    [[nodiscard]] const std::optional<ToastData> &current() const { return m_current; }
    [[nodiscard]] QWidget *entry() const { return m_entry; }

signals:
    void currentChanged();

private:
    ToastManager() = default;

    void schedule(std::chrono::milliseconds duration);
    void cancelTimer();
    void removeEntry();

    std::optional<tk::NavigatorKey> m_navigatorKey;
    QPointer<QWidget> m_entry;
    // Made anew for each dismissal, on the clock current at that moment.
    std::unique_ptr<tk::Timer> m_timer;
    std::optional<ToastData> m_current;
    std::optional<ToastData> m_waiting;
    // The overlay the waiting toast was asked for on, when it named one.
    std::optional<QPointer<tk::Overlay>> m_waitingOn;
};

} // namespace oz
