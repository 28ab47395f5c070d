#include "providers/task_cache_provider.h"

#include <toolkit/async/stream_controller.h>
#include <toolkit/async/timer.h>

#include <chrono>
#include <memory>

namespace oz {

tk::Stream<ConnectionStatus> defaultCacheConnectionStatus(tk::Ref ref)
{
    using namespace std::chrono_literals;
    TaskCacheNotifier *cache = &ref.notifier(taskCacheProvider(TaskFilter{}));
    auto status = std::make_shared<tk::StreamController<ConnectionStatus>>(tk::StreamKind::Broadcast);
    // Owned by the build's scope, so sampling stops when the provider is disposed; the
    // controller lives as long as the timer that feeds it.
    auto *sampler = new tk::Timer(ref.context());
    sampler->setSingleShot(false);
    QObject::connect(sampler, &tk::Timer::timeout, sampler, [status, cache] { status->add(cache->connectionStatus()); });
    sampler->start(500ms);
    return status->stream();
}

} // namespace oz
