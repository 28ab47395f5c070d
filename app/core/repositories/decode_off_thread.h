#pragma once
// Parses a reply and decodes it on a worker thread, so that a reply of thousands of records
// never blocks the GUI thread; the awaiting coroutine resumes on the GUI thread with the
// finished value, or with the parse or decode failure rethrown there. `decode` takes the
// parsed JSON and must touch nothing but its argument (it runs on another thread).
//
//   std::vector<TaskRow> rows = co_await decodeOffThread(response, &decodeTaskRows);
#include "core/api/http_response.h"
#include "core/api/reply_decoding.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <memory>

namespace oz {

namespace detail {

// Held by pointer: the future keeps a copy of its result, and copying a pointer keeps the
// GUI thread from copying thousands of records.
template<class T>
struct DecodeOutcome {
    std::shared_ptr<T> value;
    std::exception_ptr error;
};

} // namespace detail

template<class Decode, class T = DecodedType<Decode>>
[[nodiscard]] QCoro::Task<T> decodeOffThread(HttpResponse response, Decode decode)
{
    // QFuture keeps only QException failures, so the worker hands every failure back by value.
    QFuture<detail::DecodeOutcome<T>> future = QtConcurrent::run([response = std::move(response), decode]() {
        detail::DecodeOutcome<T> outcome;
        try {
            outcome.value = std::make_shared<T>(decodeBody(response.body, "Reply", decode));
        } catch (...) {
            outcome.error = std::current_exception();
        }
        return outcome;
    });
    detail::DecodeOutcome<T> outcome = co_await future;
    if (outcome.error)
        std::rethrow_exception(outcome.error);
    co_return std::move(*outcome.value);
}

} // namespace oz
