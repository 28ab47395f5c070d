#include "accounting/src/data/remote/send_within.h"

#include "core/api/answer_within.h"
#include "core/api/http_abort.h"
#include "core/api/http_transport.h"

#include <memory>

namespace oz::accounting {

QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request, TransferLimits limits)
{
    auto deadline = std::make_shared<AnswerDeadline>();
    deadline->restart(limits.connect);
    // A request past its limit is stopped: its reply would otherwise hold one of the client's
    // connections for as long as the server keeps it going.
    auto abort = std::make_shared<HttpAbort>();
    request.abort = abort;
    auto sending = transport.send(std::move(request), [deadline, limits](HttpPhase phase) {
        deadline->restart(phase == HttpPhase::sending ? limits.send : limits.receive);
    });
    return answerWithin(std::move(sending), std::move(deadline), std::move(abort));
}

} // namespace oz::accounting
