// Clock::sleep apart from the rest of the clock: the records' "now" needs the clock without
// its coroutines (clang 14, which builds the fuzz targets, fails on them with debug info).
#include "toolkit/async/clock.h"

#include "toolkit/async/completer.h"

namespace tk {
namespace {

QCoro::Task<> awaitDelay(Future<void> delay)
{
    co_await delay;
}

} // namespace

QCoro::Task<> Clock::sleep(std::chrono::milliseconds delay)
{
    auto completer = std::make_shared<Completer<void>>();
    Future<void> done = completer->future();
    schedule(delay, [completer] { completer->complete(); });
    return awaitDelay(std::move(done));
}

} // namespace tk
