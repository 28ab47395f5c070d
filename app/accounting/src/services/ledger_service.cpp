/*
 * Reads the journal and sends the manual entries that users post, amend and reverse, all through
 * the shared BooksApi. Drafted lines pass through JournalLineDraft::toJson and lineList into the
 * request; replies become entries, lines or counts. Posting, amending and reversing each yield one
 * journal entry. The total of a recent entry comes from the reply and is not added up from lines.
 */
#include "accounting/src/services/ledger_service.h"

#include "accounting/src/data/dates.h"
#include "accounting/src/data/remote/books_api.h"
#include "accounting/src/data/reply_values.h"
#include "accounting/src/data/row_decoding.h"
#include "accounting/src/data/wire_args.h"

namespace oz::accounting {
namespace {

// Keeps the drafts in the order given. The explicit array makes an empty set of lines go out as an
// empty list, not null.
tk::Json lineList(const std::vector<JournalLineDraft> &lines)
{
    tk::Json list = tk::Json::array();
    for (const JournalLineDraft &line : lines)
        list.push_back(line.toJson());
    return list;
}

// Reads the same JSON object twice, once as the entry's row and once for the total that stands
// beside the row's fields. The total has a fallback of 0, so a 0 may also mean that none was sent.
RecentEntry recentEntryOf(const tk::JsonNode &json)
{
    JournalEntry entry = rowOf<JournalEntry>(json);
    const qint64 total = wholeNumberOr(JsonReader(json, "JournalEntry"), "totalMinor", 0);
    return {std::move(entry), total};
}

} // namespace

// Both sides are sent, the unused one as 0: a debit of 12000 goes out with credit 0. Amounts are
// whole minor units. The tax direction goes by name, or as null when there is none, while the tax
// amount is sent even when it is 0.
tk::Json JournalLineDraft::toJson() const
{
    return {
        {"accountId", accountId.toStdString()},
        {"debit", debit},
        {"credit", credit},
        // An emptied description field means no description.
        {"description", description && !description->isEmpty() ? optTextArg(description) : tk::Json(nullptr)},
        {"contactId", optTextArg(contactId)},
        {"projectId", optTextArg(projectId)},
        {"taxCodeId", optTextArg(taxCodeId)},
        {"tax", tax},
        {"taxDirection", taxDirection ? tk::Json(std::string(nameOf(*taxDirection))) : tk::Json(nullptr)},
    };
}

EntryCounts EntryCounts::fromJson(const tk::Json &json)
{
    const JsonReader reader(json, "EntryCounts");
    return {
        .total = wholeNumber(reader, "total"),
        .thisMonth = wholeNumber(reader, "thisMonth"),
        .manual = wholeNumber(reader, "manual"),
        .reversed = wholeNumber(reader, "reversed"),
    };
}

QCoro::Task<std::vector<RecentEntry>> LedgerService::recentEntries() const
{
    // recordsOf runs recentEntryOf on each element, which is how every entry comes paired with its
    // own total.
    return m_api.call(QStringLiteral("ledger.recentEntries"), {{"limit", kRecentLimit}},
                      [](const tk::JsonNode &result) { return recordsOf(result, "recent entries", &recentEntryOf); });
}

QCoro::Task<std::vector<JournalLine>> LedgerService::linesOf(QString entryId) const
{
    return m_api.call(QStringLiteral("ledger.linesOf"), {{"entryId", entryId.toStdString()}}, &rowsOf<JournalLine>);
}

// The month is named by its first day alone and no end is sent, so pass the 1st and not the
// current day.
QCoro::Task<EntryCounts> LedgerService::entryCounts(QDate monthStart) const
{
    return m_api.call(QStringLiteral("ledger.entryCounts"), {{"monthStart", dayKey(monthStart)}},
                      &EntryCounts::fromJson);
}

// The lines go out as drafted; debits and credits are not compared here. The reply is the posted
// entry without its lines, which linesOf reads by entry id.
QCoro::Task<JournalEntry> LedgerService::postManual(QDate date, std::vector<JournalLineDraft> lines, QString memo) const
{
    tk::Json parameters = {{"date", dayKey(date)}, {"memo", memo.toStdString()}, {"lines", lineList(lines)}};
    return m_api.call(QStringLiteral("ledger.postManual"), std::move(parameters), &rowOf<JournalEntry>);
}

// Carries the full date, memo and line list, with nothing to mark a line as added, changed or
// removed. Pass the complete set of lines, not just the edited ones.
QCoro::Task<JournalEntry> LedgerService::amendManual(QString entryId, QDate date, std::vector<JournalLineDraft> lines,
                                                     QString memo) const
{
    tk::Json parameters = {{"entryId", entryId.toStdString()},
                           {"date", dayKey(date)},
                           {"memo", memo.toStdString()},
                           {"lines", lineList(lines)}};
    return m_api.call(QStringLiteral("ledger.amendManual"), std::move(parameters), &rowOf<JournalEntry>);
}

// Sends just the id, as no opposite lines are built here. The entry that comes back is a different
// one from the entry named by `entryId`.
QCoro::Task<JournalEntry> LedgerService::reverseManual(QString entryId) const
{
    return m_api.call(QStringLiteral("ledger.reverseManual"), {{"entryId", entryId.toStdString()}},
                      &rowOf<JournalEntry>);
}

} // namespace oz::accounting
