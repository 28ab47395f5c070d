#pragma once
// The journal report builder: the journal lines of one period (fetched once from the server)
// become the rows of a report table. Every setting of a JournalReportSpec other than its span
// (sources, reversed entries, accounts, contact, project, who posted, search text, columns,
// grouping, sort order, hidden accounts) is applied here by buildJournalReport, a pure
// function the accounting screens call to show, print and export a report.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/enums.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace oz::accounting {

enum class JournalColumn {
    date,
    entry,
    narration,
    source,
    status,
    account,
    accountCode,
    accountName,
    accountType,
    lineDescription,
    contact,
    project,
    taxCode,
    tax,
    debit,
    credit,
    postedBy,
    lineCount,
    amount,
    balance,
    opening,
    net,
    closing,
};

// The header text of a column.
[[nodiscard]] QString label(JournalColumn column);
// True: the cells are dates or texts (or a plain count); false: amounts in minor units.
[[nodiscard]] bool isText(JournalColumn column);
// Header and cells are right-aligned.
[[nodiscard]] bool alignEnd(JournalColumn column);
// The column's width weight.
[[nodiscard]] int flex(JournalColumn column);

// The kinds of report, in the order the builder offers them.
enum class JournalReportKind { detail, summary, generalLedger, accountActivity, manualAudit, reversals };

[[nodiscard]] QString title(JournalReportKind kind);
[[nodiscard]] QString description(JournalReportKind kind);
// The columns the kind can show, in display order.
[[nodiscard]] const std::vector<JournalColumn> &columns(JournalReportKind kind);
[[nodiscard]] std::set<JournalColumn> defaultColumns(JournalReportKind kind);

// How a detail report groups its lines.
enum class DetailGrouping { none, entry, account, month };
[[nodiscard]] QString label(DetailGrouping grouping);

// The order of entries.
enum class JournalSort { oldest, newest, number };
[[nodiscard]] QString label(JournalSort sort);

// "Manual journal", "Invoice", ... "Reversal": what a report and the source chips call a source.
[[nodiscard]] QString label(JournalSource source);

enum class ReportRowKind { data, group, subtotal, total };

// The settings of one report; an immutable value.
struct JournalReportSpec {
    // Leaves out (empty optional or function) keep the current value. The three nullable
    // filters take a function whose result replaces the value, null included.
    struct Changes {
        std::optional<DateSpan> span;
        std::optional<std::set<JournalSource>> sources;
        std::optional<bool> includeReversed;
        std::optional<std::set<QString>> accountIds;
        std::function<std::optional<QString>()> contactId;
        std::function<std::optional<QString>()> projectId;
        std::function<std::optional<QString>()> postedBy;
        std::optional<QString> search;
        std::optional<std::set<JournalColumn>> columns;
        std::optional<DetailGrouping> grouping;
        std::optional<JournalSort> sort;
        std::optional<bool> hideZeroAccounts;
    };

    JournalReportKind kind = JournalReportKind::detail;
    DateSpan span{QDate(), QDate()};
    // Empty means every source.
    std::set<JournalSource> sources;
    bool includeReversed = true;
    // Empty means every account.
    std::set<QString> accountIds;
    std::optional<QString> contactId;
    std::optional<QString> projectId;
    std::optional<QString> postedBy;
    // The entry number or the narration must contain it.
    QString search;
    std::set<JournalColumn> columns;
    DetailGrouping grouping = DetailGrouping::none;
    JournalSort sort = JournalSort::oldest;
    bool hideZeroAccounts = true;

    [[nodiscard]] static JournalReportSpec initial(JournalReportKind kind, DateSpan span);
    // The kind never changes.
    [[nodiscard]] JournalReportSpec copyWith(const Changes &changes = {}) const;
    // The kind's columns in their order, keeping those switched on.
    [[nodiscard]] std::vector<JournalColumn> shownColumns() const;

    friend bool operator==(const JournalReportSpec &, const JournalReportSpec &) = default;
};

// One journal line of the period together with its entry, account, contact, project and tax code.
struct JournalReportLine {
    QString entryId;
    QString number;
    QDate date;
    QString memo;
    JournalSource source{};
    // The entry was reversed.
    bool isReversed = false;
    // The entry reverses another.
    bool isReversal = false;
    std::optional<QString> createdBy;
    QString lineId;
    QString accountId;
    QString accountCode;
    QString accountName;
    AccountType accountType{};
    std::optional<QString> description;
    qint64 debit = 0;
    qint64 credit = 0;
    qint64 tax = 0;
    std::optional<QString> contactId;
    std::optional<QString> contactName;
    std::optional<QString> projectId;
    std::optional<QString> projectCode;
    std::optional<QString> projectName;
    std::optional<QString> taxCode;

    // "1100 · Bank".
    [[nodiscard]] QString account() const;
    // "Reversed", "Reversal" or "Posted".
    [[nodiscard]] QString status() const;

    friend bool operator==(const JournalReportLine &, const JournalReportLine &) = default;
};

// An account's position in minor units.
struct DebitCredit {
    qint64 debit = 0;
    qint64 credit = 0;

    friend bool operator==(const DebitCredit &, const DebitCredit &) = default;
};

// What the builder works on: the period's lines in the server's order, and the opening position
// of accounts at the start of the period by account id, in the server's order (an account that
// is missing counts as 0, 0).
struct JournalReportData {
    std::vector<JournalReportLine> lines;
    std::vector<std::pair<QString, DebitCredit>> openings;

    friend bool operator==(const JournalReportData &, const JournalReportData &) = default;
};

// A cell: no value, a date, a text or an integer (minor units, or a count).
using ReportCell = std::variant<std::monostate, QDate, QString, qint64>;

struct ReportRow {
    ReportRowKind kind = ReportRowKind::data;
    // One per shown column; a group row has none.
    std::vector<ReportCell> cells;
    // What a row other than a data row shows.
    std::optional<QString> label;
    // A line of a reversed entry or of a reversal, drawn faded.
    bool dimmed = false;
    // The entry a data row opens when clicked.
    std::optional<QString> entryId;

    friend bool operator==(const ReportRow &, const ReportRow &) = default;
};

struct JournalReport {
    JournalReportSpec spec;
    std::vector<JournalColumn> columns;
    std::vector<ReportRow> rows;
    // Entries and lines that passed the filters.
    int entryCount = 0;
    int lineCount = 0;
};

// Synchronous; never calls the server. Equal data and spec give the same report.
[[nodiscard]] JournalReport buildJournalReport(const JournalReportData &data, const JournalReportSpec &spec);

} // namespace oz::accounting
