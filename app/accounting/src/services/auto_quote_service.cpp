/*
 * Turns each request about generated quotes into the parameters of one autoQuotes operation, sends
 * it through the shared BooksApi and decodes the reply into the structs of the header. The service
 * keeps no state besides the reference to that client, so the result of a change such as
 * refreshLine() is seen only by asking again. The fromJson functions read a single record, and
 * recordsOf applies them to replies that are lists.
 */
#include "accounting/src/services/auto_quote_service.h"

#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/wire_args.h"
#include "accounting/src/services/books_call.h"

namespace oz::accounting {
namespace {

// Shared by markReviewed() and refreshLine(), which both address a line by its quote's id together
// with its own.
tk::Json quoteLineArgs(const QString &quoteId, const QString &lineId)
{
    return {{"quoteId", quoteId.toStdString()}, {"lineId", lineId.toStdString()}};
}

// The tasks behind each generated line of a quote, by line id.
QHash<QString, LineTasks> lineTasksOf(const tk::JsonNode &result)
{
    // Each entry becomes a pair, so the line id ends up as the hash key and LineTasks itself does
    // not carry it.
    const auto entries = recordsOf(result, "line tasks", [](const tk::JsonNode &entry) {
        // taskIds is read for its shape alone and the numbers are dropped; of the tasks only the
        // changed flag is kept.
        const JsonReader reader(entry, "LineTasks");
        (void)reader.values<double>("taskIds");
        return std::pair(reader.required<QString>("lineId"), LineTasks{.changed = reader.required<bool>("changed")});
    });
    // insert() replaces the value of a key already present, so filling in reply order lets the
    // last entry win: line A with false and then A with true leaves one entry, true.
    QHash<QString, LineTasks> byLine;
    for (const auto &[lineId, tasks] : entries)
        byLine.insert(lineId, tasks);
    return byLine;
}

} // namespace

TransportPreset TransportPreset::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "TransportPreset");
    // A missing amountMinor stays an empty optional and does not turn into 0, which would read as
    // a transport charge of nothing.
    return {
        .code = reader.required<QString>("code"),
        .label = reader.required<QString>("label"),
        .amountMinor = optionalWholeNumber(reader, "amountMinor"),
    };
}

QuotableProject QuotableProject::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "QuotableProject");
    // The client may be absent, but the two counts are read without a fallback value, so the zeros
    // in the struct do not stand in for a count the server left out.
    return {
        .id = reader.required<QString>("id"),
        .name = reader.required<QString>("name"),
        .clientId = reader.optional<QString>("clientId"),
        .clientName = reader.optional<QString>("clientName"),
        .uncovered = wholeNumber(reader, "uncovered"),
        .withoutProduct = wholeNumber(reader, "withoutProduct"),
    };
}

UncoveredTask UncoveredTask::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "UncoveredTask");
    // ready and reason are read independently, so code that shows the reason must cope with a task
    // that is not ready and has none.
    return {
        .taskId = wholeNumber(reader, "taskId"),
        .name = reader.required<QString>("name"),
        .ready = reader.required<bool>("ready"),
        .reason = reader.optional<QString>("reason"),
    };
}

SkippedTask SkippedTask::fromJson(const tk::Json &json)
{
    // taskId is read as a whole number and then dropped, since SkippedTask identifies a task to
    // the user by name.
    const JsonReader reader(json, "SkippedTask");
    (void)wholeNumber(reader, "taskId");
    return {.name = reader.required<QString>("name"), .reason = reader.required<QString>("reason")};
}

GenerateResult GenerateResult::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "GenerateResult");
    // quoteId decides whether a quote was made; kind is a separate optional and is not checked
    // against it.
    return {
        .quoteId = reader.optional<QString>("quoteId"),
        .kind = reader.optional<QString>("kind"),
        .skipped = reader.list("skipped", &SkippedTask::fromJson),
    };
}

tk::Json GenerateRequest::toJson() const
{
    // Every key is sent whatever the request holds: a preset that was not chosen or a blank
    // reference changes the value, not the set of keys. taskIds and discountPercent go out as
    // given.
    return {
        {"workspaceProjectId", workspaceProjectId.toStdString()},
        {"taskIds", taskIds},
        {"transportPreset", optTextArg(transportPreset)},
        {"reference", trimmedTextArg(reference)},
        {"discountPercent", discountPercent},
        // Generated quotes take the project's client; the key is part of the operation all the same.
        {"contactId", nullptr},
    };
}

QCoro::Task<std::vector<TransportPreset>> AutoQuoteService::transportPresets() const
{
    return m_api.call(
        QStringLiteral("autoQuotes.transportPresets"), tk::Json::object(),
        [](const tk::JsonNode &result) { return recordsOf(result, "transport presets", &TransportPreset::fromJson); });
}

QCoro::Task<std::vector<QuotableProject>> AutoQuoteService::projects() const
{
    return m_api.call(QStringLiteral("autoQuotes.projects"), tk::Json::object(), [](const tk::JsonNode &result) {
        return recordsOf(result, "quotable projects", &QuotableProject::fromJson);
    });
}

QCoro::Task<std::vector<UncoveredTask>> AutoQuoteService::uncovered(QString workspaceProjectId) const
{
    return m_api.call(
        QStringLiteral("autoQuotes.uncovered"), {{"workspaceProjectId", workspaceProjectId.toStdString()}},
        [](const tk::JsonNode &result) { return recordsOf(result, "uncovered tasks", &UncoveredTask::fromJson); });
}

QCoro::Task<GenerateResult> AutoQuoteService::generate(GenerateRequest request) const
{
    // Not a coroutine itself: the request becomes JSON before the task is returned, so the task
    // does not depend on this local copy.
    return m_api.call(QStringLiteral("autoQuotes.generate"), request.toJson(), &GenerateResult::fromJson);
}

QCoro::Task<QHash<QString, LineTasks>> AutoQuoteService::lineTasks(QString quoteId) const
{
    return m_api.call(QStringLiteral("autoQuotes.lineTasks"), {{"quoteId", quoteId.toStdString()}}, &lineTasksOf);
}

QCoro::Task<> AutoQuoteService::markReviewed(QString quoteId, QString lineId) const
{
    auto calling = m_api.call(QStringLiteral("autoQuotes.markReviewed"), quoteLineArgs(quoteId, lineId));
    // The reply is dropped; the caller learns that the call completed, or gets its exception.
    co_await calling;
}

QCoro::Task<> AutoQuoteService::refreshLine(QString quoteId, QString lineId) const
{
    auto calling = m_api.call(QStringLiteral("autoQuotes.refreshLine"), quoteLineArgs(quoteId, lineId));
    // The reply is dropped here too, so the new price is not part of what this method returns.
    co_await calling;
}

QCoro::Task<QString> AutoQuoteService::newRevision(QString quoteId) const
{
    return callForText(m_api, QStringLiteral("autoQuotes.newRevision"), {{"quoteId", quoteId.toStdString()}});
}

} // namespace oz::accounting
