#pragma once
// One reply of the books server read as the server means it: a failure unless the status is 200
// and the body a JSON object, the tables it touched, and its "result" (or the whole body, for the
// posts that hand that back). BooksApi reads and decodes it on a worker thread, so the body is
// parsed there once and the decoder reads the parsed document in place.
//
//   DecodedBooksReply decoded = decodeBooksReply(200, body, false, decode);   // value: a std::vector<Account>
#include "accounting/src/data/remote/change_set.h"

#include "core/wire/json_reader.h"
#include "core/wire/repeated_texts.h"

#include <toolkit/json/json_document.h>
#include <toolkit/json/json_node.h>

#include <QByteArray>

#include <exception>
#include <functional>
#include <memory>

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

// A reply read and its result decoded: the tables to publish, and the value (of the decoder's
// type, behind a pointer of no type so that the reading is compiled once for every decoder) or
// the decoder's failure, which the caller rethrows once the tables are published.
struct DecodedBooksReply {
    ChangeSet touched;
    std::shared_ptr<void> value;
    std::exception_ptr error;
};

// Reads the reply (its failures are thrown) and hands its result to `decode`, under one
// RepeatedTexts for the reply.
[[nodiscard]] DecodedBooksReply decodeBooksReplyWith(int status, const QByteArray &body, bool wholeBody,
                                                     const std::function<std::shared_ptr<void>(const tk::JsonNode &)> &decode);

// The same with the value of `decode(const tk::JsonNode &)`, built where the reply keeps it.
template<class Decode, class Result = DecodedType<Decode>>
[[nodiscard]] DecodedBooksReply decodeBooksReply(int status, const QByteArray &body, bool wholeBody, Decode &decode)
{
    return decodeBooksReplyWith(status, body, wholeBody, [&decode](const tk::JsonNode &result) -> std::shared_ptr<void> {
        return std::make_shared<Result>(DecodedInPlace<Decode>{decode, result});
    });
}

} // namespace oz::accounting
