/*
 * Checks the building of journal reports from posted lines, and the spec that selects and lays
 * them out. Small helpers make entries (line, posting), gather them with opening balances (dataOf)
 * and adjust a spec for March 2025 (specOf). buildJournalReport turns data and spec into rows,
 * which are compared with rows from totalRow, subtotalRow, groupRow and dataRow. Cells stand in
 * the order of the shown columns, so expected rows must follow that order. Amounts are qint64, and
 * a sum that would pass the top of that range is held there.
 */
#include "accounting/src/domain/journal_report.h"

#include "accounting/src/domain/day_text.h"
#include "tests/app/accounting/domain/printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace oz::accounting {

// The last branch covers a cell that holds no day, text or number; it prints as null without
// quotes, unlike a text.
inline void PrintTo(const ReportCell &cell, std::ostream *out)
{
    if (const auto *day = std::get_if<QDate>(&cell))
        *out << day->toString(Qt::ISODate).toStdString();
    else if (const auto *text = std::get_if<QString>(&cell))
        *out << '"' << text->toStdString() << '"';
    else if (const auto *number = std::get_if<qint64>(&cell))
        *out << *number;
    else
        *out << "null";
}

// GoogleTest finds PrintTo through the namespace of the row type, which is why it stands outside
// journal_report_cases.
inline void PrintTo(const ReportRow &row, std::ostream *out)
{
    // Indexed by the value of row.kind, so the order must match ReportRowKind, and a new kind
    // needs its text here.
    constexpr const char *kKinds[] = {"data", "group", "subtotal", "total"};
    *out << kKinds[int(row.kind)] << (row.dimmed ? " dimmed" : "") << " [";
    for (const ReportCell &cell : row.cells) {
        PrintTo(cell, out);
        *out << ' ';
    }
    *out << ']';
    if (row.label)
        *out << " label \"" << row.label->toStdString() << '"';
    if (row.entryId)
        *out << " entry " << row.entryId->toStdString();
}

// Named rather than anonymous: its using-directive must not reach the neighbours it is batched with.
namespace journal_report_cases {

using enum JournalColumn;
using Cells = std::vector<ReportCell>;

const DateSpan kMarch(QDate(2025, 3, 1), QDate(2025, 3, 31));
// A cell with nothing in it, expected where a column has no value or no meaningful sum. It isn't
// the same as qint64(0).
const ReportCell kNull;

struct TestAccount {
    QString id;
    QString code;
    QString name;
    AccountType type;
};

// The codes rise from bank to rent, which gives the expected order wherever rows are sorted by
// account. The type sets the sign of a balance: debit less credit for bank and rent, credit less
// debit for loan and sales.
const TestAccount kBank{"acc-bank", "1100", "Bank", AccountType::asset};
const TestAccount kLoan{"acc-loan", "2100", "Loan", AccountType::liability};
const TestAccount kSales{"acc-sales", "4000", "Sales", AccountType::income};
const TestAccount kRent{"acc-rent", "6100", "Rent", AccountType::expense};

// A line of entry `number` (its id is "id-" and the number) on `day` of March 2025.
JournalReportLine line(const QString &number, int day, const TestAccount &account, qint64 debit, qint64 credit,
                       const QString &memo = QStringLiteral("Memo"))
{
    // Keeps counting across tests, so line ids are unique in the process but their values depend
    // on what ran before.
    static int lineNumber = 0;
    return {.entryId = "id-" + number,
            .number = number,
            .date = QDate(2025, 3, day),
            .memo = memo,
            .source = JournalSource::manual,
            .lineId = QStringLiteral("line-%1").arg(++lineNumber),
            .accountId = account.id,
            .accountCode = account.code,
            .accountName = account.name,
            .accountType = account.type,
            .debit = debit,
            .credit = credit};
}

// The entry's two lines: `amount` from `from` to `to`.
std::vector<JournalReportLine> posting(const QString &number, int day, const TestAccount &to, const TestAccount &from,
                                     qint64 amount, const QString &memo = QStringLiteral("Memo"))
{
    // The debit goes to `to` and the credit to `from`, in that order, so the entry balances.
    return {line(number, day, to, amount, 0, memo), line(number, day, from, 0, amount, memo)};
}

JournalReportData dataOf(std::initializer_list<std::vector<JournalReportLine>> entries,
                         std::vector<std::pair<QString, DebitCredit>> openings = {})
{
    // Openings pair an account id with its debit and credit sums. Entries are appended in the
    // order given, which lets a test supply them out of date order.
    JournalReportData data{.openings = std::move(openings)};
    for (const auto &lines : entries)
        data.lines.insert(data.lines.end(), lines.begin(), lines.end());
    return data;
}

JournalReportSpec specOf(JournalReportKind kind, const JournalReportSpec::Changes &changes = {})
{
    // Changes left unset keep the initial values of the kind, such as the manual source of the
    // audit.
    return JournalReportSpec::initial(kind, kMarch).copyWith(changes);
}

ReportRow totalRow(Cells cells)
{
    return {.kind = ReportRowKind::total, .cells = std::move(cells), .label = QStringLiteral("Total")};
}

ReportRow subtotalRow(const char *label, Cells cells)
{
    return {.kind = ReportRowKind::subtotal, .cells = std::move(cells), .label = QString::fromUtf8(label)};
}

ReportRow groupRow(const QString &label)
{
    return {.kind = ReportRowKind::group, .label = label};
}

// entryId is the id of the entry, not its number. Leaving it out expects a row tied to no entry,
// as in account activity.
ReportRow dataRow(Cells cells, const char *entryId = nullptr, bool dimmed = false)
{
    return {.kind = ReportRowKind::data,
            .cells = std::move(cells),
            .dimmed = dimmed,
            .entryId = entryId ? std::optional<QString>(QString::fromUtf8(entryId)) : std::nullopt};
}

// The entry numbers of the data rows, in order.
QStringList entriesOf(const JournalReport &report)
{
    QStringList numbers;
    // The report must show the entry column. Otherwise the index would be one past the last cell,
    // and the read below would run out of bounds.
    const auto at = std::find(report.columns.begin(), report.columns.end(), entry) - report.columns.begin();
    for (const ReportRow &row : report.rows) {
        if (row.kind == ReportRowKind::data)
            numbers.append(std::get<QString>(row.cells[std::size_t(at)]));
    }
    return numbers;
}

TEST(JournalReportBuilder, EmptyDataGivesOnlyTheTotalRowForEveryKind)
{
    // Amount columns add up to zero and the rest stay null. Balances are null too, since adding
    // the balances of different accounts has no meaning. Zero is written as qint64(0) because the
    // cell is a variant and must hold that type to compare equal.
    const struct {
        JournalReportKind kind;
        Cells total;
    } cases[] = {
        {JournalReportKind::detail, {kNull, kNull, kNull, kNull, kNull, qint64(0), qint64(0)}},
        {JournalReportKind::summary, {kNull, kNull, kNull, kNull, kNull, qint64(0)}},
        {JournalReportKind::generalLedger, {kNull, kNull, kNull, qint64(0), qint64(0), kNull}},
        {JournalReportKind::accountActivity, {kNull, kNull, kNull, kNull, qint64(0), qint64(0), kNull, kNull}},
        {JournalReportKind::manualAudit, {kNull, kNull, kNull, kNull, qint64(0), kNull}},
        {JournalReportKind::reversals, {kNull, kNull, kNull, kNull, qint64(0), kNull}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(title(row.kind).toStdString());
        const JournalReport report = buildJournalReport({}, specOf(row.kind, {.columns = defaultColumns(row.kind)}));
        EXPECT_EQ(report.rows, std::vector<ReportRow>{totalRow(row.total)});
        EXPECT_EQ(report.entryCount, 0);
        EXPECT_EQ(report.lineCount, 0);
    }
    // Line count isn't a column of the detail report, so it is left out and one cell remains; the
    // summary below does show it.
    const JournalReport withTax = buildJournalReport({}, specOf(JournalReportKind::detail, {.columns = {{tax, lineCount}}}));
    EXPECT_EQ(withTax.rows, std::vector<ReportRow>{totalRow({qint64(0)})});
    const JournalReport counted = buildJournalReport({}, specOf(JournalReportKind::summary, {.columns = {{lineCount}}}));
    EXPECT_EQ(counted.rows, std::vector<ReportRow>{totalRow({qint64(0)})});
}

TEST(JournalReportBuilder, GeneralLedgerRunsFromTheOpeningBalance)
{
    // The loan opens with 50000 on the credit side. A liability grows with credits, so the debit
    // of 20000 leaves 30000, whereas the bank, an asset with no opening, goes from 0 to -20000.
    const JournalReportData data = dataOf({posting("JE-1", 5, kLoan, kBank, 20000)}, {{kLoan.id, {0, 50000}}});
    const JournalReport report = buildJournalReport(
        data, specOf(JournalReportKind::generalLedger, {.columns = {{entry, debit, credit, balance}}}));

    EXPECT_EQ(report.columns, (std::vector<JournalColumn>{entry, debit, credit, balance}));
    // An entry appears under each account it touches, which is why one entry gives two data rows
    // here. The closing row repeats the last running balance beside the account's debit and credit
    // sums.
    EXPECT_EQ(report.rows,
              (std::vector<ReportRow>{
                  groupRow("1100 \u00b7 Bank"),
                  subtotalRow("Opening balance", {kNull, kNull, kNull, qint64(0)}),
                  dataRow({"JE-1", qint64(0), qint64(20000), qint64(-20000)}, "id-JE-1"),
                  subtotalRow("Closing balance", {kNull, qint64(0), qint64(20000), qint64(-20000)}),
                  groupRow("2100 \u00b7 Loan"),
                  subtotalRow("Opening balance", {kNull, kNull, kNull, qint64(50000)}),
                  dataRow({"JE-1", qint64(20000), qint64(0), qint64(30000)}, "id-JE-1"),
                  subtotalRow("Closing balance", {kNull, qint64(20000), qint64(0), qint64(30000)}),
                  totalRow({kNull, qint64(20000), qint64(20000), kNull}),
              }));
    EXPECT_EQ(report.entryCount, 1);
    EXPECT_EQ(report.lineCount, 2);
}

TEST(JournalReportBuilder, GeneralLedgerNewestFirstStillAccumulatesFromTheOldestLine)
{
    // By date the balance runs 10000 + 1000 = 11000, + 500 = 11500, - 300 = 11200. The rows are
    // then shown newest first with those same balances, so the closing 11200 matches the top data
    // row and not the last one.
    const JournalReportData data = dataOf({posting("JE-1", 3, kBank, kSales, 1000), posting("JE-2", 9, kBank, kSales, 500),
                                           posting("JE-3", 20, kRent, kBank, 300)},
                                          {{kBank.id, {10000, 0}}});
    const JournalReport report = buildJournalReport(
        data, specOf(JournalReportKind::generalLedger,
                      {.accountIds = {{kBank.id}}, .columns = {{entry, balance}}, .sort = JournalSort::newest}));

    EXPECT_EQ(report.rows, (std::vector<ReportRow>{
                               groupRow("1100 \u00b7 Bank"),
                               subtotalRow("Opening balance", {kNull, qint64(10000)}),
                               dataRow({"JE-3", qint64(11200)}, "id-JE-3"),
                               dataRow({"JE-2", qint64(11500)}, "id-JE-2"),
                               dataRow({"JE-1", qint64(11000)}, "id-JE-1"),
                               subtotalRow("Closing balance", {kNull, qint64(11200)}),
                               totalRow({kNull, kNull}),
                           }));
}

TEST(JournalReportBuilder, GeneralLedgerOrdersAccountsByCodeAndDimsReversedEntries)
{
    std::vector<JournalReportLine> reversed = posting("JE-2", 4, kRent, kBank, 700);
    for (JournalReportLine &lineOfEntry : reversed)
        lineOfEntry.isReversed = true;
    const JournalReportData data = dataOf({posting("JE-1", 2, kSales, kRent, 100), reversed});
    const JournalReport report =
        buildJournalReport(data, specOf(JournalReportKind::generalLedger, {.columns = {{entry}}}));

    QStringList groups;
    std::vector<bool> dimmed;
    for (const ReportRow &row : report.rows) {
        if (row.kind == ReportRowKind::group)
            groups.append(*row.label);
        if (row.kind == ReportRowKind::data)
            dimmed.push_back(row.dimmed);
    }
    EXPECT_EQ(groups, (QStringList{"1100 \u00b7 Bank", "4000 \u00b7 Sales", "6100 \u00b7 Rent"}));
    // JE-1 touches sales and rent, the dimmed JE-2 touches bank and rent. In account order the
    // data rows read JE-2, JE-1, JE-1, JE-2.
    EXPECT_EQ(dimmed, (std::vector<bool>{true, false, false, true}));
}

TEST(JournalReportBuilder, DetailRowsCarryEveryCellOfTheLine)
{
    // One line has its optional fields filled and the other almost none, which covers both filled
    // and null cells in one report.
    JournalReportLine full = line("JE-7", 14, kRent, 1050, 0, "Office rent");
    full.description = "March rent";
    full.contactName = "Landlord Ltd";
    full.projectCode = "P-1";
    full.projectName = "Shopfront";
    full.taxCode = "S";
    full.tax = 50;
    full.createdBy = "dana";
    // Being a reversal is enough to dim the row, even though isReversed isn't set.
    full.isReversal = true;
    full.source = JournalSource::reversal;
    JournalReportLine bare = line("JE-7", 14, kBank, 0, 1050, "Office rent");
    bare.isReversal = true;
    bare.source = JournalSource::reversal;
    // A project name without a code gives a null project cell, not a half-filled label.
    bare.projectName = "No code";
    // begin and end come from two calls, so columns() must hand back the same container each time.
    // The set has its own order; the report shows columns in the order of the kind.
    const std::set<JournalColumn> all(columns(JournalReportKind::detail).begin(), columns(JournalReportKind::detail).end());

    const JournalReport report =
        buildJournalReport(dataOf({{full, bare}}), specOf(JournalReportKind::detail, {.columns = all}));

    // Tax is an amount, so the line without any shows 0, while its missing texts are null.
    EXPECT_EQ(report.rows, (std::vector<ReportRow>{
                               dataRow({QDate(2025, 3, 14), "JE-7", "Office rent", "Reversal", "Reversal",
                                        "6100 \u00b7 Rent", "March rent", "Landlord Ltd", "P-1 \u00b7 Shopfront", "S",
                                        qint64(50), qint64(1050), qint64(0), "dana"},
                                       "id-JE-7", true),
                               dataRow({QDate(2025, 3, 14), "JE-7", "Office rent", "Reversal", "Reversal",
                                        "1100 \u00b7 Bank", kNull, kNull, kNull, kNull, qint64(0), qint64(0),
                                        qint64(1050), kNull},
                                       "id-JE-7", true),
                               totalRow({kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull,
                                         qint64(50), qint64(1050), qint64(1050), kNull}),
                           }));
}

TEST(JournalReportBuilder, FiltersKeepOnlyTheMatchingLinesOfAnEntry)
{
    // JE-1 credits sales 2000 and rent 1000 against a bank debit of 3000. The filter removes the
    // bank line, and since the summary amount counts debits, the entry shows 2 lines and an amount
    // of 0.
    const JournalReportData data = dataOf({{line("JE-1", 1, kBank, 3000, 0), line("JE-1", 1, kSales, 0, 2000),
                                            line("JE-1", 1, kRent, 0, 1000)},
                                           posting("JE-2", 2, kRent, kLoan, 400)});
    const JournalReport report = buildJournalReport(
        data, specOf(JournalReportKind::summary,
                     {.accountIds = {{kSales.id, kRent.id}}, .columns = {{entry, lineCount, amount}}}));

    EXPECT_EQ(report.rows, (std::vector<ReportRow>{
                               dataRow({"JE-1", qint64(2), qint64(0)}, "id-JE-1"),
                               dataRow({"JE-2", qint64(1), qint64(400)}, "id-JE-2"),
                               totalRow({kNull, qint64(3), qint64(400)}),
                           }));

    const JournalReport none =
        buildJournalReport(data, specOf(JournalReportKind::summary, {.accountIds = {{"acc-nowhere"}}}));
    EXPECT_EQ(none.entryCount, 0);
    EXPECT_EQ(none.lineCount, 0);
}

TEST(JournalReportBuilder, EntryFiltersDecideOnTheEntry)
{
    std::vector<JournalReportLine> invoice = posting("INV-1", 1, kBank, kSales, 100, "Sale");
    std::vector<JournalReportLine> reversed = posting("JE-2", 2, kRent, kBank, 200, "Office rent");
    std::vector<JournalReportLine> reversal = posting("JE-3", 3, kBank, kRent, 200, "Reverses JE-2");
    std::vector<JournalReportLine> rentNumbered = posting("RENT-4", 4, kRent, kBank, 300, "March");
    std::vector<JournalReportLine> describedOnly = posting("JE-5", 5, kRent, kBank, 300, "Other");
    // Source and poster are set on both lines of the entry, because these filters keep or drop an
    // entry as a whole.
    for (JournalReportLine &l : invoice) {
        l.source = JournalSource::invoice;
        l.createdBy = "sam";
    }
    for (JournalReportLine &l : reversed)
        l.isReversed = true;
    for (JournalReportLine &l : reversal) {
        l.isReversal = true;
        l.createdBy = "dana";
    }
    // Here rent stands in the line description and the contact, not in the number or memo. The
    // search looks at number and memo, so JE-5 must not turn up.
    for (JournalReportLine &l : describedOnly) {
        l.description = "rent";
        l.contactName = "Rent Co";
    }
    const JournalReportData data = dataOf({invoice, reversed, reversal, rentNumbered, describedOnly});

    // Expected numbers are in date order. Excluding reversed entries removes both the reversed
    // JE-2 and its reversal JE-3, but the reversals report lists both even with that flag off. A
    // poster must match in case, whereas search ignores case and outer spaces.
    const struct {
        const char *name;
        JournalReportKind kind;
        // An unset field keeps the initial value, while an empty set is a value of its own: on the
        // audit, unset sources mean manual, and an empty set means no source filter.
        JournalReportSpec::Changes changes;
        QStringList expected;
    } cases[] = {
        {"everything", JournalReportKind::summary, {}, {"INV-1", "JE-2", "JE-3", "RENT-4", "JE-5"}},
        {"without_reversed", JournalReportKind::summary, {.includeReversed = false}, {"INV-1", "RENT-4", "JE-5"}},
        {"manual_audit_starts_with_manual", JournalReportKind::manualAudit, {}, {"JE-2", "JE-3", "RENT-4", "JE-5"}},
        {"manual_audit_without_sources", JournalReportKind::manualAudit, {.sources = std::set<JournalSource>{}},
         {"INV-1", "JE-2", "JE-3", "RENT-4", "JE-5"}},
        {"reversals_ignore_include_reversed", JournalReportKind::reversals, {.includeReversed = false}, {"JE-2", "JE-3"}},
        {"sources", JournalReportKind::summary, {.sources = {{JournalSource::invoice}}}, {"INV-1"}},
        {"posted_by", JournalReportKind::summary, {.postedBy = [] { return std::optional<QString>("dana"); }}, {"JE-3"}},
        {"posted_by_is_exact", JournalReportKind::summary, {.postedBy = [] { return std::optional<QString>("Dana"); }}, {}},
        {"search_trimmed_and_case_blind", JournalReportKind::summary, {.search = "  RENT "}, {"JE-2", "RENT-4"}},
        {"search_number", JournalReportKind::summary, {.search = "je-3"}, {"JE-3"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Columns are replaced last so that entriesOf finds the entry column in each case.
        const JournalReport report =
            buildJournalReport(data, specOf(row.kind, row.changes).copyWith({.columns = {{entry}}}));
        EXPECT_EQ(entriesOf(report), row.expected);
        // These kinds give one data row per entry, so the row list and the count must agree.
        EXPECT_EQ(report.entryCount, row.expected.size());
    }
}

TEST(JournalReportBuilder, SortsEntriesByDateOrNumberAsText)
{
    // Sorted as text, JE-0100 comes before JE-10 and JE-10 before JE-9, because characters are
    // compared one by one: 0 before 1, and 1 before 9. As numbers, 9 would lead.
    const JournalReportData data = dataOf({posting("JE-9", 10, kBank, kSales, 1), posting("JE-10", 2, kBank, kSales, 1),
                                           posting("JE-0100", 20, kBank, kSales, 1), posting("JE-0099", 15, kBank, kSales, 1)});
    const struct {
        JournalSort sort;
        QStringList expected;
    } cases[] = {
        {JournalSort::oldest, {"JE-10", "JE-9", "JE-0099", "JE-0100"}},
        {JournalSort::newest, {"JE-0100", "JE-0099", "JE-9", "JE-10"}},
        {JournalSort::number, {"JE-0099", "JE-0100", "JE-10", "JE-9"}},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(label(row.sort).toStdString());
        const JournalReport report =
            buildJournalReport(data, specOf(JournalReportKind::summary, {.columns = {{entry}}, .sort = row.sort}));
        EXPECT_EQ(entriesOf(report), row.expected);
    }
}

TEST(JournalReportBuilder, DetailGroupsByEntryAccountOrMonth)
{
    // Entry group titles write their day in the process-wide format, so it must be set before the
    // reports are built.
    setCurrentDayFormat(DayFormat::iso);
    JournalReportLine april = line("JE-3", 1, kRent, 50, 0, "April rent");
    // The spec's span ends on 31 March, yet this entry is expected in the report: the builder
    // doesn't filter lines by span.
    april.date = QDate(2025, 4, 2);
    JournalReportLine aprilBank = line("JE-3", 1, kBank, 0, 50, "April rent");
    aprilBank.date = april.date;
    // JE-2 is supplied after the April entry, so the builder has to gather March into one group
    // itself.
    const JournalReportData data = dataOf({posting("JE-1", 3, kSales, kBank, 100, "Refund"), {april, aprilBank},
                                           posting("JE-2", 9, kBank, kSales, 400, "Sale")});
    const auto groupsOf = [&](DetailGrouping grouping, JournalSort sort) {
        const JournalReport report = buildJournalReport(
            data, specOf(JournalReportKind::detail, {.columns = {{entry, debit}}, .grouping = grouping, .sort = sort}));
        QStringList titles;
        for (const ReportRow &row : report.rows) {
            if (row.kind != ReportRowKind::data)
                titles.append(*row.label);
        }
        return titles;
    };

    EXPECT_EQ(groupsOf(DetailGrouping::month, JournalSort::newest),
              (QStringList{"April 2025", "Subtotal", "March 2025", "Subtotal", "Total"}));
    // Account groups follow the account code even with newest first, whereas month groups follow
    // the sort.
    EXPECT_EQ(groupsOf(DetailGrouping::account, JournalSort::newest),
              (QStringList{"1100 \u00b7 Bank", "Subtotal", "4000 \u00b7 Sales", "Subtotal", "6100 \u00b7 Rent", "Subtotal",
                           "Total"}));
    EXPECT_EQ(groupsOf(DetailGrouping::entry, JournalSort::oldest),
              (QStringList{"JE-1 \u00b7 2025-03-03 \u00b7 Refund", "Subtotal", "JE-2 \u00b7 2025-03-09 \u00b7 Sale", "Subtotal",
                           "JE-3 \u00b7 2025-04-02 \u00b7 April rent", "Subtotal", "Total"}));

    const JournalReport byMonth = buildJournalReport(
        data, specOf(JournalReportKind::detail, {.columns = {{entry, debit}}, .grouping = DetailGrouping::month}));
    EXPECT_EQ(byMonth.rows.front(), groupRow("March 2025"));
    // Row 0 is the March title and rows 1 to 4 are the lines of JE-1 and JE-2. The subtotal is the
    // debits 100 + 400 = 500; April adds 50 for the total of 550.
    EXPECT_EQ(byMonth.rows[5], subtotalRow("Subtotal", {kNull, qint64(500)}));
    EXPECT_EQ(byMonth.rows.back(), totalRow({kNull, qint64(550)}));
    // Tests that expect dmy as the starting format would fail later in this process without this
    // reset.
    setCurrentDayFormat(DayFormat::dmy);
}

TEST(JournalReportBuilder, AccountActivityListsOpeningMovementAndClosing)
{
    // acc-absent has an opening but no line in the data. An opening carries just an id, with no
    // code or name to show, so the account gets no row.
    const JournalReportData data =
        dataOf({posting("JE-1", 1, kBank, kSales, 5000), posting("JE-2", 2, kRent, kBank, 2000)},
               {{kBank.id, {10000, 0}}, {kSales.id, {0, 0}}, {"acc-absent", {700, 0}}});
    const JournalReport report = buildJournalReport(data, specOf(JournalReportKind::accountActivity));

    // Net is in the account's own direction: bank 5000 - 2000 = 3000 and closing 10000 + 3000 =
    // 13000; sales, credited 5000, gains 5000. The total row sums debit and credit alone, and both
    // sides give 7000.
    EXPECT_EQ(report.rows, (std::vector<ReportRow>{
                               dataRow({"1100", "Bank", "Assets", qint64(10000), qint64(5000), qint64(2000),
                                        qint64(3000), qint64(13000)}),
                               dataRow({"4000", "Sales", "Income", qint64(0), qint64(0), qint64(5000), qint64(5000),
                                        qint64(5000)}),
                               dataRow({"6100", "Rent", "Expenses", qint64(0), qint64(2000), qint64(0), qint64(2000),
                                        qint64(2000)}),
                               totalRow({kNull, kNull, kNull, kNull, qint64(7000), qint64(7000), kNull, kNull}),
                           }));
}

TEST(JournalReportBuilder, AccountActivityHidesOnlyAccountsWithoutOpeningOrMovement)
{
    // Loan has an even opening and no line in the March entries the filter keeps; Rent's lines
    // are all filtered out and it has no opening.
    const JournalReportData data =
        dataOf({posting("JE-1", 1, kBank, kSales, 5000), posting("JE-2", 2, kLoan, kRent, 100, "Loan"),
                posting("JE-3", 3, kBank, kBank, 40, "Even")},
               {{kLoan.id, {300, 300}}, {"acc-absent", {700, 0}}});
    const auto accountsOf = [&](JournalReportSpec::Changes changes) {
        const JournalReport report =
            buildJournalReport(data, specOf(JournalReportKind::accountActivity, changes).copyWith({.columns = {{accountCode}}}));
        QStringList codes;
        for (const ReportRow &row : report.rows) {
            if (row.kind == ReportRowKind::data)
                codes.append(std::get<QString>(row.cells.front()));
        }
        return codes;
    };

    // Searching for memo keeps just JE-1, which leaves bank and sales with movement.
    EXPECT_EQ(accountsOf({.search = "memo"}), (QStringList{"1100", "4000"}));
    // With hiding off the loan appears, because it has an opening of 300 on each side, while rent
    // has neither an opening nor a kept line and stays out.
    EXPECT_EQ(accountsOf({.search = "memo", .hideZeroAccounts = false}), (QStringList{"1100", "2100", "4000"}));
    // The account filter names rent, so it is listed even without figures once hiding is off.
    EXPECT_EQ(accountsOf({.accountIds = {{kRent.id, kBank.id}}, .search = "memo", .hideZeroAccounts = false}),
              (QStringList{"1100", "6100"}));
    // Debits and credits that cancel still list the account.
    EXPECT_EQ(accountsOf({.search = "even"}), (QStringList{"1100"}));
}

TEST(JournalReportBuilder, AmountsBeyondTheIntegerRangeStopAtItsEnd)
{
    // Amounts come from the server: two entries of the largest amount, on an account that
    // opens at it, must not wrap round to a negative total.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    // The loan opens with kMin on the debit side. As a liability its balance is credit less debit,
    // 0 - kMin, which is one more than kMax and must stop at kMax.
    const JournalReportData data = dataOf({posting("JE-1", 1, kBank, kSales, kMax), posting("JE-2", 2, kBank, kSales, kMax),
                                           posting("JE-3", 3, kLoan, kRent, 1)},
                                          {{kBank.id, {kMax, 0}}, {kLoan.id, {kMin, 0}}});
    const auto rowsOf = [&](JournalReportKind kind, std::set<JournalColumn> columns) {
        return buildJournalReport(data, specOf(kind, {.columns = std::move(columns)})).rows;
    };

    EXPECT_EQ(rowsOf(JournalReportKind::detail, {debit, credit}).back(), totalRow({kMax, kMax}));
    EXPECT_EQ(rowsOf(JournalReportKind::summary, {amount}).back(), totalRow({kMax}));
    // The bank is already at kMax when it opens, so each further debit leaves the balance there,
    // and the debit sum of two entries stops at kMax as well.
    EXPECT_EQ(buildJournalReport(data, specOf(JournalReportKind::generalLedger,
                                              {.accountIds = {{kBank.id}}, .columns = {{debit, balance}}}))
                  .rows,
              (std::vector<ReportRow>{groupRow("1100 \u00b7 Bank"), subtotalRow("Opening balance", {kNull, kMax}),
                                      dataRow({kMax, kMax}, "id-JE-1"), dataRow({kMax, kMax}, "id-JE-2"),
                                      subtotalRow("Closing balance", {kMax, kMax}), totalRow({kMax, kNull})}));
    // The loan falls by its debit of 1 from the held opening, to kMax - 1. Rent, an expense
    // credited with 1, ends at -1. Sales takes in kMax twice and stays at kMax.
    EXPECT_EQ(rowsOf(JournalReportKind::accountActivity, {accountCode, opening, debit, credit, net, closing}),
              (std::vector<ReportRow>{dataRow({"1100", kMax, kMax, qint64(0), kMax, kMax}),
                                      dataRow({"2100", kMax, qint64(1), qint64(0), qint64(-1), kMax - 1}),
                                      dataRow({"4000", qint64(0), qint64(0), kMax, kMax, kMax}),
                                      dataRow({"6100", qint64(0), qint64(0), qint64(1), qint64(-1), qint64(-1)}),
                                      totalRow({kNull, kNull, kMax, kMax, kNull, kNull})}));
}

TEST(JournalReportSpecTest, InitialValuesAndCopies)
{
    const JournalReportSpec audit = JournalReportSpec::initial(JournalReportKind::manualAudit, kMarch);
    EXPECT_EQ(audit.sources, std::set<JournalSource>{JournalSource::manual});
    EXPECT_EQ(audit.shownColumns(), (std::vector<JournalColumn>{date, entry, narration, status, amount, postedBy}));
    EXPECT_TRUE(audit.includeReversed);
    EXPECT_TRUE(audit.hideZeroAccounts);
    EXPECT_EQ(audit.grouping, DetailGrouping::none);
    EXPECT_EQ(audit.sort, JournalSort::oldest);
    EXPECT_TRUE(JournalReportSpec::initial(JournalReportKind::detail, kMarch).sources.empty());
    EXPECT_EQ(JournalReportSpec::initial(JournalReportKind::accountActivity, kMarch).shownColumns(),
              columns(JournalReportKind::accountActivity));

    // Wrapping the optional in a callable separates two cases: no callable keeps the contact, and
    // a callable returning nothing clears it, which brings back the audit spec below.
    const JournalReportSpec filtered = audit.copyWith({.contactId = [] { return std::optional<QString>("c-1"); }});
    EXPECT_EQ(filtered.contactId, "c-1");
    EXPECT_EQ(filtered.copyWith(), filtered);
    EXPECT_EQ(filtered.copyWith({.contactId = [] { return std::optional<QString>(); }}), audit);

    // A column the kind cannot show is left out.
    const JournalReportSpec detail = specOf(JournalReportKind::detail, {.columns = {{balance, debit, date}}});
    // The order is that of the kind, not the one in which the columns were named.
    EXPECT_EQ(detail.shownColumns(), (std::vector<JournalColumn>{date, debit}));
}

TEST(JournalReportSpecTest, ColumnAttributesAgreeWithTheirCells)
{
    // For these columns isText and alignEnd must give opposite answers, as numbers align at the
    // end. A new amount column belongs in this list.
    for (JournalColumn amountColumn : {tax, debit, credit, amount, balance, opening, net, closing}) {
        EXPECT_FALSE(isText(amountColumn)) << label(amountColumn).toStdString();
        EXPECT_TRUE(alignEnd(amountColumn)) << label(amountColumn).toStdString();
    }
    EXPECT_TRUE(isText(date));
    EXPECT_FALSE(alignEnd(narration));
    EXPECT_EQ(label(lineDescription), "Line description");
    EXPECT_EQ(label(net), "Net movement");
    EXPECT_EQ((std::vector<int>{flex(narration), flex(contact), flex(lineCount), flex(debit)}),
              (std::vector<int>{5, 3, 1, 2}));
    EXPECT_EQ(label(JournalSource::receipt), "Money received");
    EXPECT_EQ(label(JournalSource::reversal), "Reversal");
    EXPECT_EQ(title(JournalReportKind::accountActivity), "Account activity");
}

} // namespace journal_report_cases
} // namespace oz::accounting
