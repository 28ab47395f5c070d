#include "toolkit/async/detail/stream_state.h"

namespace tk::detail {

QCoro::Task<> runCancelStep(std::function<QCoro::Task<>()> step, Completer<void> done)
{
    try {
        co_await step();
        done.complete();
    } catch (...) {
        done.completeError(std::current_exception());
    }
}

} // namespace tk::detail
