#include "notifiers/await_keeping_failure.h"

#include <toolkit/async/context_destroyed.h>
#include <toolkit/async/guarded.h>

#include <exception>

namespace oz {

QCoro::Task<> awaitKeepingFailure(QObject *holder, QCoro::Task<> load)
{
    try {
        auto loading = tk::guarded(holder, std::move(load));
        co_await loading;
    } catch (const tk::ContextDestroyed &) {
        throw;
    } catch (const std::exception &) {
        // The holder's state holds it: its phase says failed, with the text a page shows.
    }
}

} // namespace oz
