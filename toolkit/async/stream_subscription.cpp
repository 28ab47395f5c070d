/*
 * Ends a listener through its handle.
 */
#include "toolkit/async/stream_subscription.h"

#include "toolkit/async/completer.h"
#include "toolkit/async/detail/listener_core.h"

namespace tk {

Future<void> StreamSubscription::cancel()
{
    if (!m_core || !m_core->active)
        return readyFuture();
    // Cleared before the cancel step, so a repeated call gets a ready future.
    m_core->active = false;
    return m_core->cancel ? m_core->cancel() : readyFuture();
}

} // namespace tk
