/*
 * Describes the journal reports through constant tables and builds a report's settings as a
 * JournalReportSpec. The lookup functions cast an enum value to an index into a table, so a
 * table's order must follow its enum's declaration: moving an enumerator without its row gives it
 * another one's texts. A spec starts from its kind's default columns, copyWith makes changed
 * copies, and shownColumns brings the chosen set back into the report's column order.
 */
#include "accounting/src/domain/journal_report.h"

#include <array>

namespace oz::accounting {
namespace {

using enum JournalColumn;

// The label must stay within Latin-1, as it is read with fromLatin1; a column with isText false is
// aligned to the end.
struct ColumnTraits {
    const char *label;
    bool isText;
    int flex;
};

// In the order of JournalColumn.
constexpr std::array<ColumnTraits, 23> kColumns{{
    {"Date", true, 2},
    {"Entry", true, 2},
    {"Narration", true, 5},
    {"Source", true, 2},
    {"Status", true, 2},
    {"Account", true, 5},
    {"Code", true, 1},
    {"Account name", true, 5},
    {"Type", true, 2},
    {"Line description", true, 5},
    {"Contact", true, 3},
    {"Project", true, 3},
    {"Tax code", true, 1},
    {"Tax", false, 2},
    {"Debit", false, 2},
    {"Credit", false, 2},
    {"Posted by", true, 2},
    {"Lines", true, 1},
    {"Amount", false, 2},
    {"Balance", false, 2},
    {"Opening", false, 2},
    {"Net movement", false, 2},
    {"Closing", false, 2},
}};

// columns lists what the report offers, in display order; defaults is the part selected at the
// start, whose order doesn't matter since it becomes a set.
struct KindTraits {
    const char *title;
    const char *description;
    std::vector<JournalColumn> columns;
    std::vector<JournalColumn> defaults;
};

// Built once, at the first call, and kept until the program ends, which is why columns() can
// return a reference into it. The shared lists come first because traits copies them.
const std::array<KindTraits, 6> &kinds()
{
    static const std::vector<JournalColumn> summaryColumns{date, entry, narration, source, status, lineCount, amount, postedBy};
    static const std::vector<JournalColumn> auditDefaults{date, entry, narration, status, amount, postedBy};
    static const std::vector<JournalColumn> activityColumns{accountCode, accountName, accountType, opening,
                                                            debit,       credit,      net,         closing};
    static const std::array<KindTraits, 6> traits{{
        {"Journal detail", "Every line of every entry: accounts, amounts, contacts and projects.",
         {date, entry, narration, source, status, account, lineDescription, contact, project, taxCode, tax, debit, credit,
          postedBy},
         {date, entry, narration, account, lineDescription, debit, credit}},
        {"Journal summary", "One row per entry with its total, source, status and who posted it.", summaryColumns,
         {date, entry, narration, source, status, amount}},
        {"General ledger", "Lines grouped by account with opening, running and closing balances.",
         {date, entry, narration, lineDescription, contact, project, source, debit, credit, balance},
         {date, entry, narration, debit, credit, balance}},
        {"Account activity", "Opening balance, debits, credits and closing balance per account.", activityColumns,
         activityColumns},
        {"Manual journals audit", "Journals entered by hand, including reversed ones, with who posted them.",
         summaryColumns, auditDefaults},
        {"Reversals", "Entries that were reversed and the reversals that cancelled them.", summaryColumns, auditDefaults},
    }};
    return traits;
}

// A new report kind needs a row at its own position and a larger array size; the index isn't
// range-checked.
const KindTraits &traitsOf(JournalReportKind kind)
{
    return kinds()[std::size_t(kind)];
}

} // namespace

QString label(JournalColumn column)
{
    return QString::fromLatin1(kColumns[std::size_t(column)].label);
}

bool isText(JournalColumn column)
{
    return kColumns[std::size_t(column)].isText;
}

bool alignEnd(JournalColumn column)
{
    // lineCount is text in the table but holds a count, so it is aligned like the amounts.
    return !isText(column) || column == lineCount;
}

int flex(JournalColumn column)
{
    return kColumns[std::size_t(column)].flex;
}

QString title(JournalReportKind kind)
{
    return QString::fromLatin1(traitsOf(kind).title);
}

QString description(JournalReportKind kind)
{
    return QString::fromLatin1(traitsOf(kind).description);
}

const std::vector<JournalColumn> &columns(JournalReportKind kind)
{
    return traitsOf(kind).columns;
}

std::set<JournalColumn> defaultColumns(JournalReportKind kind)
{
    const std::vector<JournalColumn> &defaults = traitsOf(kind).defaults;
    return {defaults.begin(), defaults.end()};
}

QString label(DetailGrouping grouping)
{
    constexpr std::array<const char *, 4> kLabels{"No grouping", "By entry", "By account", "By month"};
    return QString::fromLatin1(kLabels[std::size_t(grouping)]);
}

QString label(JournalSort sort)
{
    constexpr std::array<const char *, 3> kLabels{"Oldest first", "Newest first", "Entry number"};
    return QString::fromLatin1(kLabels[std::size_t(sort)]);
}

QString label(JournalSource source)
{
    constexpr std::array<const char *, 13> kLabels{
        "Manual journal", "Invoice", "Credit note",      "Bill",         "Supplier credit", "Expense",  "Money received",
        "Payment",        "Transfer", "Stock adjustment", "Opening stock", "Tax settlement",  "Reversal",
    };
    return QString::fromLatin1(kLabels[std::size_t(source)]);
}

JournalReportSpec JournalReportSpec::initial(JournalReportKind kind, DateSpan span)
{
    JournalReportSpec spec{.kind = kind, .span = span, .columns = defaultColumns(kind)};
    // The audit covers entries made by hand, so it alone starts with a source filter; a later
    // copyWith can replace it.
    if (kind == JournalReportKind::manualAudit)
        spec.sources = {JournalSource::manual};
    return spec;
}

JournalReportSpec JournalReportSpec::copyWith(const Changes &changes) const
{
    // Starting from a full copy keeps the kind and whatever the changes don't mention.
    JournalReportSpec spec = *this;
    spec.span = changes.span.value_or(span);
    spec.sources = changes.sources.value_or(sources);
    spec.includeReversed = changes.includeReversed.value_or(includeReversed);
    spec.accountIds = changes.accountIds.value_or(accountIds);
    // contactId, projectId and postedBy are changed through something to call rather than a plain
    // value: absent keeps the current value, present stores whatever the call returns. That leaves
    // room for a change that clears the field, which value_or would take for no change.
    if (changes.contactId)
        spec.contactId = changes.contactId();
    if (changes.projectId)
        spec.projectId = changes.projectId();
    if (changes.postedBy)
        spec.postedBy = changes.postedBy();
    spec.search = changes.search.value_or(search);
    spec.columns = changes.columns.value_or(columns);
    spec.grouping = changes.grouping.value_or(grouping);
    spec.sort = changes.sort.value_or(sort);
    spec.hideZeroAccounts = changes.hideZeroAccounts.value_or(hideZeroAccounts);
    return spec;
}

std::vector<JournalColumn> JournalReportSpec::shownColumns() const
{
    std::vector<JournalColumn> shown;
    // The qualified name is needed because the member columns hides the function here. Walking the
    // kind's list gives its order and drops chosen columns it doesn't offer: for the manual
    // journals audit, a set of postedBy, date and debit gives date, postedBy.
    for (JournalColumn column : oz::accounting::columns(kind)) {
        if (columns.contains(column))
            shown.push_back(column);
    }
    return shown;
}

QString JournalReportLine::account() const
{
    return accountCode + QStringLiteral(" \u00b7 ") + accountName;
}

QString JournalReportLine::status() const
{
    // Being reversed wins over being a reversal, so a line with both flags set reads "Reversed".
    if (isReversed)
        return QStringLiteral("Reversed");
    return isReversal ? QStringLiteral("Reversal") : QStringLiteral("Posted");
}

} // namespace oz::accounting
