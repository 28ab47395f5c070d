#pragma once
// Parses a reply and decodes it on a worker thread, so that a reply of thousands of records
// never blocks the GUI thread: decodeReply of the response's body, a parse failure named
// "Reply". `decode` takes the parsed JSON and must touch nothing but its argument (it runs on
// another thread).
//
//   std::vector<TaskRow> rows = co_await decodeOffThread(response, &decodeTaskRows);
#include "core/api/http_response.h"
#include "core/api/reply_decoding.h"

#include <QCoro/QCoroTask>

namespace oz {

template<class Decode, class T = DecodedType<Decode>>
[[nodiscard]] QCoro::Task<T> decodeOffThread(HttpResponse response, Decode decode)
{
    return decodeReply(std::move(response.body), "Reply", std::move(decode));
}

} // namespace oz
