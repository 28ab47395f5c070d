#pragma once
// The journal: the latest entries with their totals, the lines of one entry, the counts the
// journals page shows, and the manual entries users post, amend and reverse. Every other entry
// is posted by the server; manual entries are the only ones composed here line by line.
#include "accounting/src/data/enums.h"
#include "accounting/src/data/schema/journal_entry.h"
#include "accounting/src/data/schema/journal_line.h"

#include <toolkit/json/json.h>

#include <QCoro/QCoroTask>
#include <QDate>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

class BooksApi;

// One line of a manual entry: a debit or a credit (the other side 0), with its tax if any.
struct JournalLineDraft {
    QString accountId;
    qint64 debit = 0;
    qint64 credit = 0;
    std::optional<QString> description; // empty is sent as none
    std::optional<QString> contactId;
    std::optional<QString> projectId;
    std::optional<QString> taxCodeId;
    qint64 tax = 0;
    std::optional<TaxDirection> taxDirection; // none when the line carries no tax

    [[nodiscard]] tk::Json toJson() const;

    friend bool operator==(const JournalLineDraft &, const JournalLineDraft &) = default;
};

struct EntryCounts {
    qint64 total = 0;
    qint64 thisMonth = 0; // entries dated in the month asked for
    qint64 manual = 0;
    qint64 reversed = 0;

    // Throws DecodeError unless all four counts are numbers.
    [[nodiscard]] static EntryCounts fromJson(const tk::Json &json);

    friend bool operator==(const EntryCounts &, const EntryCounts &) = default;
};

// An entry and its total in minor units.
using RecentEntry = std::pair<JournalEntry, qint64>;

class LedgerService final
{
public:
    // The journals page never shows more than this many entries.
    static constexpr int kRecentLimit = 1000;

    explicit LedgerService(BooksApi &api) : m_api(api) {}

    // In the server's order.
    [[nodiscard]] QCoro::Task<std::vector<RecentEntry>> recentEntries() const;
    [[nodiscard]] QCoro::Task<std::vector<JournalLine>> linesOf(QString entryId) const;
    // Counts with "this month" the month that begins on `monthStart`.
    [[nodiscard]] QCoro::Task<EntryCounts> entryCounts(QDate monthStart) const;
    // The posted entry.
    [[nodiscard]] QCoro::Task<JournalEntry> postManual(QDate date, std::vector<JournalLineDraft> lines, QString memo) const;
    [[nodiscard]] QCoro::Task<JournalEntry> amendManual(QString entryId, QDate date, std::vector<JournalLineDraft> lines,
                                                        QString memo) const;
    // The reversing entry.
    [[nodiscard]] QCoro::Task<JournalEntry> reverseManual(QString entryId) const;

private:
    BooksApi &m_api;
};

} // namespace oz::accounting
