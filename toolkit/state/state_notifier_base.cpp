/*
 * Runs the disposal hook at most once, with mounted() already false.
 */
#include "toolkit/state/state_notifier_base.h"

namespace tk {

void StateNotifierBase::dispose()
{
    if (!m_mounted)
        return;
    m_mounted = false;
    onDisposed();
}

} // namespace tk
