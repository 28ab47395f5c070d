#include "notifiers/await_keeping_failure.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/guarded_call.h>

#include <exception>

namespace oz {

QCoro::Task<bool> awaitKeepingFailure(QObject *context, QCoro::Task<> load)
{
    // The holder's state holds the failure: its phase says failed, with the text a page shows.
    const tk::ErrorHandler heldByTheHolder = [](std::exception_ptr) {};
    auto loading = tk::guarded(context, std::move(load));
    co_return co_await tk::guardedCall(std::move(loading), heldByTheHolder);
}

} // namespace oz
