#pragma once
// The per-account and per-project reports and the period comparisons the books server
// computes, as the report service decodes them: account movements, the account ledger, the
// project ledger and financials, aged receivables and payables, the month-by-month and
// year-by-year comparisons, and the journal lines behind the journal report builder.
// Immutable values; money in minor units.
#include "accounting/src/data/date_span.h"
#include "accounting/src/data/schema/account.h"
#include "accounting/src/data/schema/project.h"
#include "accounting/src/domain/journal_report.h"

#include <toolkit/json/json_node.h>

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace oz::accounting {

// The totals of one account's debit and credit postings.
using Movement = DebitCredit;

// Values by key in the order of the reply's keys.
template<class Value>
using KeyedValues = std::vector<std::pair<QString, Value>>;

// One posting of the account ledger, in the server's order.
struct LedgerRow {
    QString entryId;
    QString lineId;
    QDate date;
    QString number;
    QString memo;
    std::optional<QString> description;
    JournalSource source{};
    // The document or payment that made the entry.
    std::optional<QString> sourceId;
    std::optional<QString> contactName;
    qint64 debit = 0;
    qint64 credit = 0;
    // The account's running balance after this line, as the server computed it.
    qint64 balance = 0;
    bool reconciled = false;
    // The line's entry was reversed.
    bool voided = false;

    [[nodiscard]] static LedgerRow fromJson(const tk::JsonNode &json);
    friend bool operator==(const LedgerRow &, const LedgerRow &) = default;
};

struct AccountLedger {
    Account account;
    // The balance before the span.
    qint64 opening = 0;
    std::vector<LedgerRow> rows;

    // The last row's balance, or the opening balance without rows.
    [[nodiscard]] qint64 closing() const { return rows.empty() ? opening : rows.back().balance; }

    [[nodiscard]] static AccountLedger fromJson(const tk::JsonNode &json);
    friend bool operator==(const AccountLedger &, const AccountLedger &) = default;
};

struct ProjectLedgerRow {
    QDate date;
    QString number;
    QString memo;
    Account account;
    qint64 amount = 0;

    [[nodiscard]] static ProjectLedgerRow fromJson(const tk::JsonNode &json);
    friend bool operator==(const ProjectLedgerRow &, const ProjectLedgerRow &) = default;
};

// One contact of the ageing report. The buckets are the amounts not yet due and those overdue
// by 1-30, 31-60, 61-90 and more than 90 days.
struct AgedRow {
    static constexpr std::size_t kBucketCount = 5;

    QString contactId;
    QString contactName;
    std::array<qint64, kBucketCount> buckets{};

    // The first five numbers of "buckets" are kept; fewer fail.
    [[nodiscard]] static AgedRow fromJson(const tk::JsonNode &json);
    friend bool operator==(const AgedRow &, const AgedRow &) = default;
};

struct PeriodTotals {
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;
    qint64 net = 0;

    [[nodiscard]] static PeriodTotals fromJson(const tk::JsonNode &json);
    friend bool operator==(const PeriodTotals &, const PeriodTotals &) = default;
};

struct MonthTotals : PeriodTotals {
    DateSpan span{QDate(), QDate()};
    // The figures run only to date.
    bool partial = false;
    qint64 projects = 0;
    // The same month a year earlier, when the server sent it.
    std::optional<PeriodTotals> yearEarlier;

    [[nodiscard]] static MonthTotals fromJson(const tk::JsonNode &json);
    friend bool operator==(const MonthTotals &, const MonthTotals &) = default;
};

// "2024" for fiscal years that start in January, else "2024/25" (2099 gives "2099/00").
[[nodiscard]] QString fiscalYearLabel(QDate firstDay, int fiscalYearStartMonth);

// One fiscal year month by month.
struct MonthlyComparison {
    int fiscalYearStartMonth = 1;
    DateSpan span{QDate(), QDate()};
    // The fiscal years that have figures, by their first day.
    std::vector<QDate> years;
    std::vector<MonthTotals> months;
    // The month before the first month.
    std::optional<PeriodTotals> monthBefore;

    [[nodiscard]] QString yearLabel(QDate firstDay) const { return fiscalYearLabel(firstDay, fiscalYearStartMonth); }

    [[nodiscard]] static MonthlyComparison fromJson(const tk::JsonNode &json);
    friend bool operator==(const MonthlyComparison &, const MonthlyComparison &) = default;
};

// One fiscal year of the yearly comparison: its totals under the keys of PeriodTotals.
struct YearTotals : PeriodTotals {
    DateSpan span{QDate(), QDate()};
    qint64 projects = 0;

    [[nodiscard]] static YearTotals fromJson(const tk::JsonNode &json);
    friend bool operator==(const YearTotals &, const YearTotals &) = default;
};

struct YearlyComparison {
    int fiscalYearStartMonth = 1;
    std::vector<YearTotals> years;

    [[nodiscard]] QString labelOf(const YearTotals &year) const
    {
        return fiscalYearLabel(year.span.start(), fiscalYearStartMonth);
    }

    [[nodiscard]] static YearlyComparison fromJson(const tk::JsonNode &json);
    friend bool operator==(const YearlyComparison &, const YearlyComparison &) = default;
};

// The figures of one accounting project.
struct ProjectFinancials {
    Project project;
    qint64 revenue = 0;
    qint64 costOfSales = 0;
    qint64 expenses = 0;

    [[nodiscard]] qint64 profit() const { return revenue - costOfSales - expenses; }
    // Profit as a percentage of revenue; none without revenue.
    [[nodiscard]] std::optional<double> margin() const;

    [[nodiscard]] static ProjectFinancials fromJson(const tk::JsonNode &json);
    friend bool operator==(const ProjectFinancials &, const ProjectFinancials &) = default;
};

// An object of {"debit", "credit"} objects by account id.
[[nodiscard]] KeyedValues<Movement> movementsOf(const tk::JsonNode &json);
// An object of ProjectFinancials objects by project id.
[[nodiscard]] KeyedValues<ProjectFinancials> projectFinancialsOf(const tk::JsonNode &json);
// One line of "reports.journalLines".
[[nodiscard]] JournalReportLine journalReportLineOf(const tk::JsonNode &json);
// The reply {"span", "lines", "openings"}; "span" must be a span and is not kept.
[[nodiscard]] JournalReportData journalReportDataOf(const tk::JsonNode &json);

} // namespace oz::accounting
