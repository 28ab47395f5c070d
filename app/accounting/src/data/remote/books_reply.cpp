#include "accounting/src/data/remote/books_reply.h"

#include "accounting/src/data/remote/accounting_exception.h"
#include "core/wire/decode_error.h"
#include "core/wire/parse_body.h"

#include <QDebug>
#include <QString>

#include <optional>
#include <string>

namespace oz::accounting {
namespace {

// The body parsed; none when it is not JSON at all.
std::shared_ptr<const tk::JsonDocument> parsedBody(const QByteArray &body)
{
    try {
        return parseBody(body, "BooksReply");
    } catch (const DecodeError &) {
        return nullptr;
    }
}

QString statusFailure(int status)
{
    return QStringLiteral("The server couldn't complete this (error %1).").arg(status);
}

// The server's own sentence for the user, when the failed reply is an object that carries one.
std::optional<QString> serverMessage(const tk::JsonDocument *document)
{
    if (!document)
        return std::nullopt;
    const std::optional<tk::JsonNode> message = document->root().find("message");
    if (!message || !message->isText() || message->textValue().empty())
        return std::nullopt;
    const std::string_view text = message->textValue();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Whether the books may have changed although the reply is a failure. Only the server's own
// refusal says they did not: a 200 that cannot be read was accepted, a gateway's 502 or 504
// comes whatever became of the request behind it, and a 500 without the server's sentence is a
// crash that may have come halfway through.
AccountingOutcome outcomeOfFailure(int status, bool serverSpoke)
{
    const bool unanswered = status == 200 || status == 502 || status == 504 || (status == 500 && !serverSpoke);
    return unanswered ? AccountingOutcome::unknown : AccountingOutcome::unchanged;
}

// The reply's "touched" tables; a reply without the key touched nothing. A "touched" of the
// wrong shape does not undo what the server did: the result stands, the names that can be read
// are published and the rest is logged.
ChangeSet touchedTables(const tk::JsonNode &body)
{
    const std::optional<tk::JsonNode> found = body.find("touched");
    if (!found || found->isNull())
        return {};
    if (!found->isList()) {
        qWarning().noquote() << "[BooksReply] \"touched\" is not a list of table names; no table is reloaded";
        return {};
    }
    ChangeSet tables;
    for (const tk::JsonNode table : *found) {
        if (!table.isText()) {
            qWarning().noquote() << "[BooksReply] \"touched\" holds an entry that is not a table name; it is left out";
            continue;
        }
        const std::string_view name = table.textValue();
        tables.insert(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    return tables;
}

} // namespace

BooksReply BooksReply::read(int status, const QByteArray &body, bool wholeBody)
{
    std::shared_ptr<const tk::JsonDocument> document = parsedBody(body);
    if (status != 200 || !document || !document->root().isObject()) {
        const std::optional<QString> message = serverMessage(document.get());
        throw AccountingException(message.value_or(statusFailure(status)), outcomeOfFailure(status, message.has_value()));
    }
    const tk::JsonNode root = document->root();
    ChangeSet touched = touchedTables(root);
    std::optional<tk::JsonNode> result = wholeBody ? root : root.find("result");
    return {.document = std::move(document),
            .result = result ? *result : tk::JsonNode(tk::Json()),
            .touched = std::move(touched)};
}

DecodedBooksReply decodeBooksReplyWith(int status, const QByteArray &body, bool wholeBody,
                                       const std::function<std::shared_ptr<void>(const tk::JsonNode &)> &decode)
{
    BooksReply reply = BooksReply::read(status, body, wholeBody);
    DecodedBooksReply decoded{.touched = std::move(reply.touched)};
    try {
        const RepeatedTexts repeatedTexts;
        decoded.value = decode(reply.result);
    } catch (...) {
        decoded.error = std::current_exception();
    }
    return decoded;
}

} // namespace oz::accounting
