#pragma once
// One reply of the books server read as the server means it: a failure unless the status is 200
// and the body a JSON object, the tables it touched, and its "result" (or the whole body, for the
// posts that hand that back). BooksApi reads and decodes it on a worker thread, so the body is
// parsed there once and the decoder reads the parsed document in place.
//
//   DecodedBooksReply<std::vector<Account>> decoded = decodeBooksReply(200, body, false, decode);
#include "accounting/src/data/remote/change_set.h"

#include "core/wire/json_reader.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>
#include <toolkit/json/json_node.h>

#include <QByteArray>

#include <exception>
#include <memory>
#include <optional>

namespace oz::accounting {

struct BooksReply {
    // Throws AccountingException for a failed reply, with the server's own sentence when the body
    // carries one and the status otherwise. A "touched" that is not a list of names is logged
    // and leaves the result as it is.
    [[nodiscard]] static BooksReply read(int status, const QByteArray &body, bool wholeBody);

    std::shared_ptr<const tk::JsonDocument> document; // what `result` is a view of
    tk::JsonNode result;                              // null when the reply has none
    ChangeSet touched;
};

// A reply read and its result decoded: the tables to publish, and the value or the decoder's
// failure, which the caller rethrows once the tables are published.
template<class Result>
struct DecodedBooksReply {
    ChangeSet touched;
    std::optional<Result> value;
    std::exception_ptr error;
};

// Reads the reply (its failures are thrown) and decodes its result with `decode`, under one
// RepeatedTexts for the reply.
template<class Decode, class Result = DecodedType<Decode>>
[[nodiscard]] DecodedBooksReply<Result> decodeBooksReply(int status, const QByteArray &body, bool wholeBody,
                                                         Decode &decode)
{
    BooksReply reply = BooksReply::read(status, body, wholeBody);
    DecodedBooksReply<Result> decoded{.touched = std::move(reply.touched)};
    try {
        const RepeatedTexts repeatedTexts;
        decoded.value.emplace(invokeDecoder(decode, reply.result));
    } catch (...) {
        decoded.error = std::current_exception();
    }
    return decoded;
}

} // namespace oz::accounting
