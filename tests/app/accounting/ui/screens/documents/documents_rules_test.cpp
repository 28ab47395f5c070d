/*
 * Checks the rules behind the documents list by calling them directly, with no window and no
 * server. The figures, filter and CSV tests pass rows, contacts and a fixed day as arguments and
 * compare what comes back. The column tests go through a small fixture that finds a column by its
 * header, then reads its cell or orders rows by its sort key. Amounts go in as minor units, and
 * the expected texts show them with two decimals.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_table_sort.h"
#include "accounting/src/ui/screens/documents/document_columns.h"
#include "accounting/src/ui/screens/documents/documents_csv.h"
#include "accounting/src/ui/screens/documents/documents_rules.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using documents_test::document;

// The day and moment are handed to the rules as arguments, so the figures come out the same
// whenever the tests run.
const QDate kFiguresToday(2025, 6, 15);
const QDateTime kFiguresNow(kFiguresToday, QTime(12, 0));
const Money kFiguresMoney(QStringLiteral("AED"), 2);

// Takes the document by value, so the caller's row keeps its own due date. The invalid `QTime()`
// makes Qt use the start of the day.
TradeDocument dueOn(TradeDocument made, QDate due)
{
    made.dueDate = QDateTime(due, QTime());
    return made;
}

// Moves only the last change, which is the date the collected figure goes by.
TradeDocument updatedDaysAgo(TradeDocument made, int days)
{
    made.updatedAt = kFiguresNow.addDays(-days);
    return made;
}

TEST(DocumentFigures, TheOpenNoteCountsOpenDocumentsInTheSingularForOne)
{
    // 50'000 owed less 10'000 paid leaves 40'000 outstanding.
    const std::vector one{document("a", DocumentKind::invoice, DocumentStatus::awaitingPayment, 50'000, 10'000)};
    const DocumentFigures figures = documentFigures(one, kFiguresNow, kFiguresToday);
    EXPECT_EQ(figures.open, 1);
    EXPECT_EQ(figures.outstanding, 40'000);
    EXPECT_EQ(openDocumentsNote(figures.open), "1 open document");
    // An empty list must give a zero count, and zero takes the plural.
    EXPECT_EQ(openDocumentsNote(documentFigures({}, kFiguresNow, kFiguresToday).open), "0 open documents");
}

TEST(DocumentFigures, AnOverdueCreditIsListedUnderOverdueButCountsInNoFigure)
{
    // Due on 12 June with today at 15 June, so it is late by date and still awaiting payment.
    const TradeDocument credit =
        dueOn(document("cn", DocumentKind::creditNote, DocumentStatus::awaitingPayment), kFiguresToday.addDays(-3));
    const DocumentFigures figures = documentFigures({credit}, kFiguresNow, kFiguresToday);
    // Equality with a default value covers all the figures at once: the credit adds nothing to
    // open, outstanding or overdue.
    EXPECT_EQ(figures, DocumentFigures{});
    const DocumentsFilter overdue{.status = DocumentStatusTab::overdue};
    // The tab goes by status and date and still lists the credit, so the overdue list can hold
    // more rows than the overdue figure counts. The contacts may be empty because no query is set.
    EXPECT_EQ(filteredDocuments({credit}, overdue, {}, kFiguresToday).size(), 1u);
}

TEST(DocumentFigures, APaidInvoiceCountsAsCollectedForThirtyDaysAfterItsLastChange)
{
    const TradeDocument paid = document("p", DocumentKind::invoice, DocumentStatus::paid, 70'000, 70'000);
    // One day inside the window counts and one day outside does not; the pair leaves the exact
    // thirtieth day open.
    const DocumentFigures recent = documentFigures({updatedDaysAgo(paid, 29)}, kFiguresNow, kFiguresToday);
    EXPECT_EQ(recent.settled, 1);
    EXPECT_EQ(recent.settledTotal, 70'000);
    EXPECT_EQ(documentFigures({updatedDaysAgo(paid, 31)}, kFiguresNow, kFiguresToday).settled, 0);
}

TEST(DocumentFigures, DraftsCountWhateverTheirKindAndOverdueOnlyPastTheDueDay)
{
    // The draft is a credit note and still counts among the drafts with its 5'000. "late" was due
    // on 14 June and has 9'000 less 1'000, so 8'000, overdue. "today" is due on 15 June itself, so
    // it is open but not overdue, which gives two open and one overdue.
    const std::vector documents{document("d", DocumentKind::creditNote, DocumentStatus::draft, 5'000),
                                dueOn(document("late", DocumentKind::invoice, DocumentStatus::partiallyPaid, 9'000, 1'000),
                                      kFiguresToday.addDays(-1)),
                                dueOn(document("today", DocumentKind::invoice, DocumentStatus::awaitingPayment, 3'000),
                                      kFiguresToday)};
    const DocumentFigures figures = documentFigures(documents, kFiguresNow, kFiguresToday);
    EXPECT_EQ(figures.drafts, 1);
    EXPECT_EQ(figures.draftsTotal, 5'000);
    EXPECT_EQ(figures.open, 2);
    EXPECT_EQ(figures.overdue, 1);
    EXPECT_EQ(figures.overdueOutstanding, 8'000);
}

TEST(DocumentsFilter, KindStatusAndQueryMustAllHold)
{
    TradeDocument invoice = document("1", DocumentKind::invoice, DocumentStatus::awaitingPayment);
    invoice.reference = QStringLiteral("PO 77");
    TradeDocument draft = document("2", DocumentKind::invoice, DocumentStatus::draft);
    // Without a contact the draft cannot match by customer name, which is why "gulf" finds only 1
    // and 3.
    draft.contactId = std::nullopt;
    const TradeDocument receipt = document("3", DocumentKind::receipt, DocumentStatus::paid);
    const std::vector all{invoice, draft, receipt};
    const QHash<QString, Contact> contacts{{"c1", documents_test::contact("c1", "Gulf Print Co")}};
    struct Case {
        const char *name;
        DocumentsFilter filter;
        std::vector<QString> ids;
    };
    // Default fields filter nothing, so `{}` passes all three rows. Queries ignore case and match
    // part of a number, contact name or reference: "po 7" finds "PO 77". The query is used as
    // given, so the leading space in " gulf" finds nothing. Row 2 is a draft without a number, so
    // "n-2" finds nothing although its id is "2".
    const Case cases[] = {
        {"everything", {}, {"1", "2", "3"}},
        {"kind", {.kind = DocumentKind::receipt}, {"3"}},
        {"draft_tab", {.status = DocumentStatusTab::draft}, {"2"}},
        {"open_tab", {.status = DocumentStatusTab::open}, {"1"}},
        {"number", {.query = "n-3"}, {"3"}},
        {"contact_name", {.query = "gulf"}, {"1", "3"}},
        {"reference", {.query = "po 7"}, {"1"}},
        {"untrimmed_query", {.query = " gulf"}, {}},
        {"draft_has_no_number", {.query = "n-2"}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> ids;
        for (const TradeDocument &passed : filteredDocuments(all, c.filter, contacts, kFiguresToday))
            ids.push_back(passed.id);
        // Comparing the lists in order also checks that filtering keeps the rows in the order they
        // came.
        EXPECT_EQ(ids, c.ids);
    }
}

// Reads the columns as the table would, one cell or sort key at a time. Unlike the figures tests
// it uses the running day, so its due dates are set relative to `today()`.
class DocumentColumnsTest : public testing::Test
{
protected:
    // The columns already exist when this body runs, as members are initialized first. The day and
    // the contact still reach the cells because the columns read them through the shared pointer
    // when a cell is asked for.
    DocumentColumnsTest()
    {
        values->today = today();
        values->contacts.insert("c1", documents_test::contact("c1", "Gulf Print Co"));
    }

    [[nodiscard]] AcCell cell(const QString &header, const TradeDocument &row) const
    {
        for (const auto &column : columns)
            if (column.label == header)
                return column.cell(row);
        // A wrong header fails the test but returns an empty cell, so the remaining checks still
        // run.
        ADD_FAILURE() << "no column " << header.toStdString();
        return {};
    }

    // Takes one sort key per row, lets `acSortedOrder` give the row positions in ascending order,
    // and maps these back to ids. An unknown header gives an empty list, which then fails the
    // caller's comparison.
    [[nodiscard]] std::vector<QString> sortedIds(const QString &header, const std::vector<TradeDocument> &rows) const
    {
        for (const auto &column : columns)
            if (column.label == header) {
                std::vector<AcSortKey> keys;
                for (const TradeDocument &row : rows)
                    keys.push_back(column.sortKey(row));
                std::vector<QString> ids;
                for (const int place : acSortedOrder(keys, true))
                    ids.push_back(rows[std::size_t(place)].id);
                return ids;
            }
        return {};
    }

    // Must stay above `columns`, whose initializer passes this pointer on.
    std::shared_ptr<DocumentCellValues> values = std::make_shared<DocumentCellValues>();
    std::vector<AcColumn<TradeDocument>> columns = documentColumns(true, values);
};

TEST_F(DocumentColumnsTest, TheNineColumnsInTheirOrder)
{
    std::vector<QString> headers;
    for (const auto &column : columns)
        headers.push_back(column.label);
    EXPECT_EQ(headers, (std::vector<QString>{"Number", "Type", "Customer", "Reference", "Date", "Due", "Total",
                                             "Balance", "Status"}));
    // The side changes the third header from customer to supplier.
    EXPECT_EQ(documentColumns(false, values)[2].label, "Supplier");
}

TEST_F(DocumentColumnsTest, AnUnnumberedCreditNoteReadsDraftInGreyAndSortsFirst)
{
    const TradeDocument draft = document("d", DocumentKind::creditNote, DocumentStatus::draft);
    const AcCell number = cell("Number", draft);
    EXPECT_EQ(number.content, "Draft credit note");
    EXPECT_EQ(number.kind, AcCellKind::muted);
    EXPECT_EQ(cell("Number", document("n", DocumentKind::invoice, DocumentStatus::paid)).kind, AcCellKind::link);
    // The draft sits in the middle of the input, so its first place comes from the sort; the
    // others follow as N-a, then N-b.
    const std::vector rows{document("b", DocumentKind::invoice, DocumentStatus::paid), draft,
                           document("a", DocumentKind::invoice, DocumentStatus::paid)};
    EXPECT_EQ(sortedIds("Number", rows), (std::vector<QString>{"d", "a", "b"}));
}

TEST_F(DocumentColumnsTest, ACreditShowsItsTotalInParenthesesButSortsByTheStoredTotal)
{
    const TradeDocument credit = document("cn", DocumentKind::creditNote, DocumentStatus::paid, 10'000);
    EXPECT_EQ(cell("Total", credit).content, "(100.00)");
    EXPECT_TRUE(cell("Total", credit).negative);
    // By stored totals the order is 5'000, 10'000, 20'000. Sorting by the negative amount shown
    // would put the credit first instead.
    const std::vector rows{document("big", DocumentKind::invoice, DocumentStatus::paid, 20'000), credit,
                           document("small", DocumentKind::invoice, DocumentStatus::paid, 5'000)};
    EXPECT_EQ(sortedIds("Total", rows), (std::vector<QString>{"small", "cn", "big"}));
}

TEST_F(DocumentColumnsTest, OnlyAnOpenDocumentShowsABalanceAndOthersSortAsZero)
{
    const TradeDocument paid = document("paid", DocumentKind::invoice, DocumentStatus::paid, 50'000, 50'000);
    // 50'000 less 20'000 leaves 30'000, shown as 300.00.
    const TradeDocument part = document("part", DocumentKind::invoice, DocumentStatus::partiallyPaid, 50'000, 20'000);
    EXPECT_EQ(cell("Balance", paid).kind, AcCellKind::dash);
    EXPECT_EQ(cell("Balance", paid).content, "–");
    EXPECT_EQ(cell("Balance", part).content, "300.00");
    EXPECT_TRUE(cell("Balance", part).semibold);
    // Paid one unit more than its total, so its balance is -1. That places it before the paid
    // invoice, which shows a dash but sorts as 0, and both come before 30'000.
    TradeDocument credit = document("credit", DocumentKind::invoice, DocumentStatus::awaitingPayment, 100, 101);
    EXPECT_EQ(sortedIds("Balance", {part, paid, credit}), (std::vector<QString>{"credit", "paid", "part"}));
}

TEST_F(DocumentColumnsTest, ADueDayPastIsRedAndTodayIsNot)
{
    TradeDocument late = document("late", DocumentKind::invoice, DocumentStatus::awaitingPayment);
    late.dueDate = QDateTime(today().addDays(-1), QTime());
    // Copied from the late invoice so that only the due day differs; it needs its own id for the
    // sorting check below.
    TradeDocument due = late;
    due.id = QStringLiteral("due");
    due.dueDate = QDateTime(today(), QTime());
    EXPECT_TRUE(cell("Due", late).negative);
    EXPECT_EQ(cell("Due", late).content, formatDay(today().addDays(-1)));
    EXPECT_FALSE(cell("Due", due).negative);
    const TradeDocument undated = document("u", DocumentKind::invoice, DocumentStatus::awaitingPayment);
    EXPECT_EQ(cell("Due", undated).kind, AcCellKind::dash);
    // A document without a due date sorts after the dated ones in ascending order.
    EXPECT_EQ(sortedIds("Due", {undated, late, due}), (std::vector<QString>{"late", "due", "u"}));
}

TEST_F(DocumentColumnsTest, AnUnknownContactIsADash)
{
    TradeDocument stranger = document("s", DocumentKind::invoice, DocumentStatus::paid);
    // This id is not in the contact map, so there is no name to show.
    stranger.contactId = QStringLiteral("gone");
    EXPECT_EQ(cell("Customer", stranger).kind, AcCellKind::dash);
    EXPECT_EQ(cell("Customer", document("k", DocumentKind::invoice, DocumentStatus::paid)).content, "Gulf Print Co");
}

TEST(DocumentsCsv, TheHeaderThenOneRowPerListedDocument)
{
    TradeDocument draft = document("d", DocumentKind::invoice, DocumentStatus::draft, 10'550);
    // `document` sets the subtotal to the total, so a taxed row needs both parts set: 10'000 net
    // and 550 tax make 10'550.
    draft.taxMinor = 550;
    draft.subtotalMinor = 10'000;
    TradeDocument open = document("o", DocumentKind::creditNote, DocumentStatus::awaitingPayment, 200'000, 12'345);
    open.dueDate = QDateTime(QDate(2025, 7, 1), QTime());
    open.reference = QStringLiteral("REF-9");
    // Fixed for both rows because the helper's issue date moves with the running day.
    open.issueDate = QDateTime(QDate(2025, 6, 1), QTime());
    draft.issueDate = open.issueDate;
    const QHash<QString, Contact> contacts{{"c1", documents_test::contact("c1", "Gulf Print Co")}};
    const std::vector<AcCsvRow> rows = documentsCsvRows(true, {draft, open}, contacts, kFiguresMoney);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (AcCsvRow{"Number", "Type", "Customer", "Date", "Due", "Reference", "Net", "Tax", "Total", "Paid",
                                 "Status"}));
    // The number column says just "Draft" here, where the table names the kind as well. A missing
    // due date or reference is written as an empty field, which keeps the columns aligned.
    EXPECT_EQ(rows[1], (AcCsvRow{"Draft", "Invoice", "Gulf Print Co", formatDay(QDate(2025, 6, 1)), "", "", "100.00",
                                 "5.50", "105.50", "0.00", "Draft"}));
    // The credit note's total is written as plain 2000.00, without the parentheses the table uses,
    // and the 12'345 paid becomes 123.45.
    EXPECT_EQ(rows[2], (AcCsvRow{"N-o", "Credit note", "Gulf Print Co", formatDay(QDate(2025, 6, 1)),
                                 formatDay(QDate(2025, 7, 1)), "REF-9", "2000.00", "0.00", "2000.00", "123.45",
                                 "Awaiting payment"}));
}

} // namespace
} // namespace oz::accounting
