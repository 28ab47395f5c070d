#pragma once
// Turns a reply body into records. The body stays bytes until it is parsed, and the parse and
// the decode run together on a worker thread, so the GUI thread only receives the finished
// value. Every failure to read or decode, a body nested too deep included, is a DecodeError
// naming `record`: a parser's or a library's own text never reaches a message for users.
//
//   const User user = co_await decodeReply(response.body, "User reply", [](const tk::JsonNode &root) {
//       return User::fromJson(JsonReader(root, "User reply").required<tk::JsonNode>("user"));
//   });
#include "core/wire/decode_error.h"
#include "core/wire/json_reader.h"
#include "core/wire/parse_body.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QtConcurrent/QtConcurrentRun>
#include <QByteArray>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace oz {

// The body as a tk::Json tree, for a small reply that is kept or read as a tree; throws
// DecodeError. A reply decoded into records goes through decodeReply instead: a tree parsed on
// the GUI thread and handed to decoders of nodes would be written out and parsed again.
[[nodiscard]] tk::Json replyJson(const QByteArray &body, const std::string &record = "Reply");

// Parses and decodes on the calling thread; throws DecodeError. Texts read as RepeatedText are
// shared across the records of this one body.
template<class Decode>
[[nodiscard]] auto decodeBody(const QByteArray &body, const std::string &record, Decode &&decode)
{
    const std::shared_ptr<const tk::JsonDocument> document = parseBody(body, record);
    const RepeatedTexts repeatedTexts;
    return invokeDecoder(decode, document->root());
}

// What a worker hands back: QFuture keeps only QException failures, so every failure comes back
// by value, and the value moves out of a shared outcome rather than being copied on the GUI thread.
template<class Result>
struct WorkerOutcome {
    std::optional<Result> value;
    std::exception_ptr error;
};

// Runs `work` on a worker thread (QtConcurrent); the awaiting coroutine resumes on its own thread
// with the value, or with the failure rethrown there. `work` touches nothing but what it holds.
template<class Work, class Result = std::invoke_result_t<Work &>>
[[nodiscard]] QCoro::Task<Result> onWorkerThread(Work work)
{
    auto run = [work = std::move(work)]() mutable {
        auto outcome = std::make_shared<WorkerOutcome<Result>>();
        try {
            outcome->value.emplace(work());
        } catch (...) {
            outcome->error = std::current_exception();
        }
        return outcome;
    };
    const std::shared_ptr<WorkerOutcome<Result>> outcome = co_await QtConcurrent::run(std::move(run));
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    co_return std::move(*outcome->value);
}

// Parses and decodes on a worker thread; throws DecodeError when awaited.
template<class Decode, class Result = DecodedType<Decode>>
[[nodiscard]] QCoro::Task<Result> decodeReply(QByteArray body, std::string record, Decode decode)
{
    return onWorkerThread([body = std::move(body), record = std::move(record), decode = std::move(decode)]() mutable {
        return decodeBody(body, record, decode);
    });
}

} // namespace oz
