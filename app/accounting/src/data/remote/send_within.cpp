#include "accounting/src/data/remote/send_within.h"

#include "core/api/answer_within.h"
#include "core/api/http_transport.h"

namespace oz::accounting {

QCoro::Task<std::optional<HttpResponse>> sendWithin(HttpTransport &transport, HttpRequest request,
                                                    std::chrono::milliseconds limit)
{
    return answerWithin(transport.send(std::move(request)), limit);
}

} // namespace oz::accounting
