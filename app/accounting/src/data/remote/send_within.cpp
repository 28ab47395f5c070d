#include "accounting/src/data/remote/send_within.h"

#include "core/api/answer_within.h"
#include "core/api/http_abort.h"
#include "core/api/http_transport.h"

#include <memory>

namespace oz::accounting {

QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request, TransferLimits limits)
{
    // No limit runs while the request waits for one of the host's connections: its clock starts
    // when it is on its way.
    auto deadline = std::make_shared<AnswerDeadline>();
    // A request past its limit is stopped: its reply would otherwise hold one of the client's
    // connections for as long as the server keeps it going.
    auto abort = std::make_shared<HttpAbort>();
    request.abort = abort;
    auto sending = transport.send(std::move(request), [deadline, limits](HttpPhase phase) {
        switch (phase) {
        case HttpPhase::connecting:
            deadline->restart(limits.connect);
            return;
        case HttpPhase::sending:
            deadline->restart(limits.send);
            return;
        case HttpPhase::receiving:
            deadline->restart(limits.receive);
            return;
        }
    });
    return answerWithin(std::move(sending), std::move(deadline), std::move(abort));
}

} // namespace oz::accounting
