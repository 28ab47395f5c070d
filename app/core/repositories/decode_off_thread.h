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
#include <type_traits>

namespace oz {

namespace detail {

// Held by pointer: the future keeps a copy of its result, and copying a pointer keeps the
// GUI thread from copying thousands of records.
template<class T>
struct DecodeOutcome {
    std::shared_ptr<T> value;
    std::exception_ptr error;
};

// Decoders take the parsed node, or (older ones) a tk::Json copy of it.
template<class Decode>
[[nodiscard]] auto decodeParsed(Decode &decode, const tk::JsonNode &root)
{
    if constexpr (std::is_invocable_v<Decode &, const tk::JsonNode &>)
        return decode(root);
    else
        return decode(root.toJson());
}

template<class Decode>
using DecodedType = decltype(decodeParsed(std::declval<Decode &>(), std::declval<const tk::JsonNode &>()));

} // namespace detail

template<class Decode, class T = detail::DecodedType<Decode>>
[[nodiscard]] QCoro::Task<T> decodeOffThread(HttpResponse response, Decode decode)
{
    // QFuture keeps only QException failures, so the worker hands every failure back by value.
    QFuture<detail::DecodeOutcome<T>> future = QtConcurrent::run([response = std::move(response), decode]() {
        detail::DecodeOutcome<T> outcome;
        try {
            const auto document = parseBody(response.body, "Reply");
            outcome.value = std::make_shared<T>(detail::decodeParsed(decode, document->root()));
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
