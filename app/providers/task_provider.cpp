#include "providers/task_provider.h"

#include "change_events/task_web_socket_client.h"
#include "core/api/api_client.h"
#include "core/api/local_http.h"

#include <toolkit/async/launch.h>

namespace oz {
namespace {

QCoro::Task<QString> sessionToken()
{
    (void)co_await LocalHttp::getHeaders(); // obtains the stores on first use
    const auto credentials = LocalHttp::credentials();
    co_return credentials ? credentials->read(LocalHttp::kTokenKey).value_or(QString()) : QString();
}

} // namespace

std::shared_ptr<TaskEventFeed> buildTaskEventFeed(tk::Ref ref)
{
    auto client = std::make_shared<TaskWebSocketClient>(ApiClient::http().baseUrl(), &sessionToken);
    // A failed connection is reported on the client's error stream, which the holders follow.
    tk::launch(client.get(), client->connect(), [](std::exception_ptr) {});
    ref.onDispose([client] { client->dispose(); });
    return std::make_shared<TaskEventFeed>(std::move(client));
}

TaskRow heldTaskById(tk::Ref ref, int taskId)
{
    return ref.watch(taskNotifierProvider).taskById(taskId);
}

QCoro::Task<TaskRow> fetchTaskById(tk::Ref ref, int taskId)
{
    auto lookup = ref.notifier(taskNotifierProvider).getTaskById(taskId);
    co_return co_await lookup;
}

} // namespace oz
