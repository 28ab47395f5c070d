/*
 * Checks the rules behind the contact pages on plain values: which contacts a filter lists, the
 * totals over them, the table columns with their sort order, payment terms, tax number hints and
 * the figures of one contact. Small builders make contacts, documents and quotes with ordinary
 * values, and each test changes the fields it is about. For the customer filters, documents and
 * quotes are first condensed into facts for a given day, and the listing then reads those facts
 * together with the balances. Dates are set relative to today, so tests on day limits take the day
 * once and use it throughout.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/domain/contact_rules.h"
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/screens/contacts/contact_columns.h"
#include "accounting/src/ui/screens/contacts/contact_detail_rules.h"
#include "accounting/src/ui/screens/contacts/contacts_rules.h"
#include "accounting/src/ui/kit/ac_table_sort.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace oz::accounting {
namespace {

// The name is built from the id, so an id that contains a search text would also match by name.
// Terms are 30 days and the contact is active unless asked otherwise.
Contact contactRulesContact(const QString &id, ContactKind kind, bool active = true)
{
    Contact made;
    made.id = id;
    made.name = QStringLiteral("Contact ") + id;
    made.kind = kind;
    made.paymentTermsDays = 30;
    made.isActive = active;
    return made;
}

// Builds a document of 10'000 minor units with nothing set as paid. Without a due date the field
// stays unset.
TradeDocument contactRulesInvoice(const QString &contactId, DocumentStatus status, QDate issued, std::optional<QDate> due = std::nullopt,
                        DocumentKind kind = DocumentKind::invoice)
{
    TradeDocument made;
    // The id joins contact, day, status and kind, so documents that differ in one of these get
    // different ids; two alike in all four would share one.
    made.id = contactId + QString::number(issued.toJulianDay()) + QString::number(int(status)) + QString::number(int(kind));
    made.kind = kind;
    made.status = status;
    made.contactId = contactId;
    made.issueDate = QDateTime(issued, QTime());
    if (due)
        made.dueDate = QDateTime(*due, QTime());
    made.totalMinor = 10'000;
    made.subtotalMinor = 10'000;
    return made;
}

// An open quote without expiry, successor or invoice. The quote's own id has the prefix q-, which
// keeps it apart from the contact's id in the checks.
Quote contactRulesQuote(const QString &contactId)
{
    Quote made;
    made.id = QStringLiteral("q-") + contactId;
    made.contactId = contactId;
    made.status = QuoteStatus::open;
    return made;
}

// The ids keep the order of the list, so comparing them checks the order as well as the selection.
QStringList contactRulesIds(const std::vector<Contact> &contacts)
{
    QStringList ids;
    for (const Contact &contact : contacts)
        ids << contact.id;
    return ids;
}

TEST(ContactsRules, FiguresCountABothContactTwiceButItsBalanceOnceAmongCustomers)
{
    const std::vector<Contact> contacts{contactRulesContact("c", ContactKind::customer), contactRulesContact("s", ContactKind::supplier),
                                        contactRulesContact("b", ContactKind::both), contactRulesContact("old", ContactKind::customer, false)};
    // Customers are c and b, suppliers s and b. The balance of b is counted on the customers' side
    // alone: 1'000 + 5'000 = 6'000, which leaves 700 owed to suppliers. The inactive contact adds
    // neither to the counts nor its 99 to the sum.
    const ContactFigures figures = contactFigures(contacts, {{"c", 1'000}, {"s", 700}, {"b", 5'000}, {"old", 99}});
    EXPECT_EQ(figures.customers, 2);
    EXPECT_EQ(figures.suppliers, 2);
    EXPECT_EQ(figures.owedByCustomers, 6'000);
    EXPECT_EQ(figures.owedToSuppliers, 700);
}

TEST(ContactsRules, LastInvoiceDaysDecideRecentDormantAndNever)
{
    const QDate now = today();
    const std::vector<Contact> contacts{contactRulesContact("recent", ContactKind::customer), contactRulesContact("dormant", ContactKind::customer),
                                        contactRulesContact("drafts", ContactKind::customer), contactRulesContact("credit", ContactKind::customer)};
    // The limit lies between the first two: an invoice 90 days old is still recent, one 91 days
    // old is dormant. Drafts, voided invoices and credit notes do not count as invoicing, so their
    // contacts fall under never in spite of recent dates.
    const std::vector<TradeDocument> sales{
        contactRulesInvoice("recent", DocumentStatus::paid, now.addDays(-90)),
        contactRulesInvoice("dormant", DocumentStatus::awaitingPayment, now.addDays(-91)),
        contactRulesInvoice("drafts", DocumentStatus::draft, now.addDays(-2)),
        contactRulesInvoice("drafts", DocumentStatus::voided, now.addDays(-3)),
        contactRulesInvoice("credit", DocumentStatus::awaitingPayment, now.addDays(-1), std::nullopt, DocumentKind::creditNote)};
    const CustomerFacts facts = customerFacts(sales, {}, now);
    const struct {
        ContactActivityFilter filter;
        QStringList listed;
    } cases[] = {{ContactActivityFilter::recent, {"recent"}},
                 {ContactActivityFilter::dormant, {"dormant"}},
                 {ContactActivityFilter::never, {"drafts", "credit"}}};
    for (const auto &each : cases) {
        // The kind is set as well because the activity filter belongs to customers.
        ContactsFilter filter{.kind = ContactKind::customer, .activity = each.filter};
        EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, facts, now)), each.listed) << activityFilterLabel(each.filter).toStdString();
    }
}

TEST(ContactsRules, BalanceFiltersReadTheBalanceAndTheOverdueInvoices)
{
    const QDate now = today();
    const std::vector<Contact> contacts{contactRulesContact("owes", ContactKind::customer), contactRulesContact("late", ContactKind::customer),
                                        contactRulesContact("credit", ContactKind::customer), contactRulesContact("none", ContactKind::customer),
                                        contactRulesContact("dueToday", ContactKind::customer)};
    // An invoice is overdue from the day after its due date and while it is unpaid: due yesterday
    // counts, due today doesn't, and a paid one doesn't however old its due date is.
    const std::vector<TradeDocument> sales{contactRulesInvoice("late", DocumentStatus::partiallyPaid, now.addDays(-40), now.addDays(-1)),
                                           contactRulesInvoice("dueToday", DocumentStatus::awaitingPayment, now.addDays(-30), now),
                                           contactRulesInvoice("owes", DocumentStatus::paid, now.addDays(-40), now.addDays(-10))};
    // The contact "none" has no entry here and is treated as having a balance of zero, so it is
    // listed as settled. A negative balance means credit, not debt.
    const QHash<QString, qint64> balances{{"owes", 500}, {"late", 300}, {"credit", -200}, {"dueToday", 100}};
    const CustomerFacts facts = customerFacts(sales, {}, now);
    const struct {
        ContactBalanceFilter filter;
        QStringList listed;
    } cases[] = {{ContactBalanceFilter::owes, {"owes", "late", "dueToday"}},
                 {ContactBalanceFilter::overdue, {"late"}},
                 {ContactBalanceFilter::inCredit, {"credit"}},
                 {ContactBalanceFilter::settled, {"none"}}};
    for (const auto &each : cases) {
        ContactsFilter filter{.kind = ContactKind::customer, .balance = each.filter};
        EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, balances, facts, now)), each.listed) << balanceFilterLabel(each.filter).toStdString();
    }
}

TEST(ContactsRules, OnlyCurrentUninvoicedUnexpiredQuotesCountAsOpen)
{
    const QDate now = today();
    Quote open = contactRulesQuote("open");
    // A quote is still open on its expiry day; the next one, which expired yesterday, is not.
    open.expiryDate = QDateTime(now, QTime());
    Quote expired = contactRulesQuote("expired");
    expired.expiryDate = QDateTime(now.addDays(-1), QTime());
    Quote superseded = contactRulesQuote("superseded");
    // This quote and the two after it each fail one condition: replaced by a newer quote, already
    // invoiced, or no longer in the open status.
    superseded.supersededById = QStringLiteral("q-new");
    Quote invoiced = contactRulesQuote("invoiced");
    invoiced.invoiceDocumentId = QStringLiteral("d-1");
    Quote accepted = contactRulesQuote("accepted");
    accepted.status = QuoteStatus::accepted;
    const CustomerFacts facts = customerFacts({}, {open, expired, superseded, invoiced, accepted}, now);
    // The set holds the ids of contacts, not of quotes: "open" and not "q-open".
    EXPECT_EQ(facts.openQuotes, QSet<QString>{QStringLiteral("open")});
}

TEST(ContactsRules, CustomerFiltersApplyOnlyUnderCustomersAndSurviveThePivot)
{
    const std::vector<Contact> contacts{contactRulesContact("c", ContactKind::customer), contactRulesContact("s", ContactKind::supplier),
                                        contactRulesContact("b", ContactKind::both)};
    // No kind is chosen, so the balance filter has no effect and all three are listed although
    // none has a balance.
    ContactsFilter filter{.balance = ContactBalanceFilter::owes};
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, {}, today())), QStringList({"c", "s", "b"}));
    filter.kind = ContactKind::customer;
    // Under customers the same filter applies, and with no balances given nobody owes anything.
    EXPECT_TRUE(listedContacts(contacts, filter, {}, {}, today()).empty());
    // Clearing resets the balance filter but keeps the kind, so the list still shows customers
    // only.
    filter.clearCustomerFilters();
    EXPECT_FALSE(hasCustomerFilters(filter));
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, {}, today())), QStringList({"c", "b"}));
    filter.kind = ContactKind::supplier;
    // A contact of kind both is listed under customers and under suppliers alike.
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, {}, today())), QStringList({"s", "b"}));
}

TEST(ContactsRules, PriceListFilterKeepsStandardContactsUnderTheEmptyText)
{
    Contact listed = contactRulesContact("listed", ContactKind::customer);
    listed.priceListId = QStringLiteral("pl-1");
    const std::vector<Contact> contacts{listed, contactRulesContact("standard", ContactKind::customer)};
    // The filter has three cases: unset lists everyone, set to empty text lists the contacts
    // without a price list, and set to an id lists the contacts on that list.
    ContactsFilter filter{.kind = ContactKind::customer, .priceList = QString()};
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, {}, today())), QStringList({"standard"}));
    filter.priceList = QStringLiteral("pl-1");
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, filter, {}, {}, today())), QStringList({"listed"}));
}

TEST(ContactsRules, SearchLooksInNameEmailAndTaxNumberAsTyped)
{
    Contact taxed = contactRulesContact("taxed", ContactKind::customer);
    taxed.taxNumber = QStringLiteral("GB123456789");
    Contact mailed = contactRulesContact("mailed", ContactKind::supplier);
    // The text is in the domain of the address, so the search covers the whole address.
    mailed.email = QStringLiteral("accounts@gbprint.example");
    Contact archived = contactRulesContact("archived", ContactKind::customer, false);
    archived.taxNumber = QStringLiteral("GB000");
    const std::vector<Contact> contacts{taxed, mailed, contactRulesContact("other", ContactKind::customer), archived};
    // Case does not matter: "gb" finds the tax number in capitals and the address in small
    // letters. The archived contact would match too but is left out.
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, {.query = "gb"}, {}, {}, today())), QStringList({"taxed", "mailed"}));
    // The archived flag swaps the list instead of extending it: the active matches are gone.
    EXPECT_EQ(contactRulesIds(listedContacts(contacts, {.archived = true, .query = "gb"}, {}, {}, today())), QStringList({"archived"}));
    // The query is not trimmed: a trailing space must be in the text.
    EXPECT_TRUE(listedContacts(contacts, {.query = "gb "}, {}, {}, today()).empty());
}

TEST(ContactColumns, DashesAndSortValuesOfBalanceAndPriceList)
{
    // The columns get their lookups through this shared object: price lists by id, balances and
    // last invoice days by contact id.
    auto values = std::make_shared<ContactCellValues>();
    PriceList trade;
    trade.id = QStringLiteral("pl-1");
    trade.name = QStringLiteral("Trade");
    values->priceLists.insert(trade.id, trade);
    values->balances = {{"debt", 5'000}, {"credit", -2'000}};
    Contact debt = contactRulesContact("debt", ContactKind::customer);
    debt.priceListId = QStringLiteral("pl-1");
    Contact credit = contactRulesContact("credit", ContactKind::customer);
    // This id is not among the known price lists, so the cell falls back to Standard just as for a
    // contact without a list.
    credit.priceListId = QStringLiteral("pl-deleted");
    const Contact settled = contactRulesContact("settled", ContactKind::customer);

    const std::vector<AcColumn<Contact>> columns = contactColumns(true, values);
    // Finds a column by its label and returns a copy. The label has to exist, because the result
    // of the search is dereferenced directly.
    const auto column = [&columns](const QString &label) {
        return *std::find_if(columns.begin(), columns.end(), [&label](const auto &each) { return each.label == label; });
    };
    const AcColumn<Contact> balance = column("Balance");
    EXPECT_EQ(balance.cell(settled).kind, AcCellKind::dash);
    // The keys stand in the order debt, settled, credit. Ascending gives credit (-2'000), settled,
    // debt (5'000), so a dash sorts as zero between the two and not at an end.
    const std::vector<AcSortKey> balanceKeys{balance.sortKey(debt), balance.sortKey(settled), balance.sortKey(credit)};
    EXPECT_EQ(acSortedOrder(balanceKeys, true), (std::vector<int>{2, 1, 0}));

    const AcColumn<Contact> priceList = column("Price list");
    EXPECT_EQ(priceList.cell(debt).content, "Trade");
    EXPECT_EQ(priceList.cell(credit).content, "Standard");
    EXPECT_EQ(priceList.cell(settled).content, "Standard");
    const std::vector<AcSortKey> listKeys{priceList.sortKey(debt), priceList.sortKey(settled)};
    // The result holds positions in the key list: 1, the contact without a list, comes before 0,
    // the one on Trade.
    EXPECT_EQ(acSortedOrder(listKeys, true), (std::vector<int>{1, 0}));
}

TEST(ContactColumns, LastInvoiceOnlyForCustomersWithANeverInvoicedCustomerLast)
{
    auto values = std::make_shared<ContactCellValues>();
    // The days are keyed by contact id. The contact "never" has no entry, which stands for a
    // customer without an invoice.
    values->lastInvoice = {{"old", QDate(2025, 1, 5)}, {"new", QDate(2025, 6, 1)}};
    const std::vector<AcColumn<Contact>> customers = contactColumns(true, values);
    const std::vector<AcColumn<Contact>> everyone = contactColumns(false, values);
    // The flag adds a single column, Last invoice, for the customers' table.
    EXPECT_EQ(customers.size(), 8u);
    EXPECT_EQ(everyone.size(), 7u);
    EXPECT_TRUE(std::none_of(everyone.begin(), everyone.end(), [](const auto &c) { return c.label == "Last invoice"; }));
    // The column sits at index 6, second to last. The label is asserted first, so that a changed
    // column order stops the test here and not in the sort checks.
    const AcColumn<Contact> &last = customers[6];
    ASSERT_EQ(last.label, "Last invoice");
    const Contact never = contactRulesContact("never", ContactKind::customer);
    EXPECT_EQ(last.cell(never).kind, AcCellKind::dash);
    const std::vector<AcSortKey> keys{last.sortKey(never), last.sortKey(contactRulesContact("new", ContactKind::customer)),
                                      last.sortKey(contactRulesContact("old", ContactKind::customer))};
    // Positions are never 0, new 1, old 2. Ascending gives old, new, never.
    EXPECT_EQ(acSortedOrder(keys, true), (std::vector<int>{2, 1, 0}));
    // Descending turns the two dates round but keeps the customer without an invoice last, unlike
    // the balance column, where a dash takes part as zero.
    EXPECT_EQ(acSortedOrder(keys, false), (std::vector<int>{1, 2, 0}));
}

TEST(ContactRules, PaymentTermsReadAsWholeDaysAndRefuseNegatives)
{
    const struct {
        const char *typed;
        // Text that does not read as a whole number gives the default of 30, and that includes an
        // empty field, decimals and a thousands comma. Outer spaces are ignored and 0 is a valid
        // term. A negative number is readable but refused, which is why the result is optional.
        std::optional<qint64> days;
    } cases[] = {{"", 30}, {"14.5", 30}, {"1,000", 30}, {"45", 45}, {" 45 ", 45}, {"0", 0}, {"-5", std::nullopt}};
    for (const auto &each : cases)
        EXPECT_EQ(paymentTermsFromText(QString::fromUtf8(each.typed)), each.days) << each.typed;
}

TEST(ContactRules, TaxNumberHintFollowsTheRegime)
{
    const struct {
        const char *regime;
        const char *number;
        // Hyphens and spaces are ignored, so the first number counts as 15 digits starting and
        // ending with 3. The second also starts and ends with 3 but has 14 digits, which brings up
        // the hint. The prefix "gb" is accepted in small letters.
        const char *hint;
    } cases[] = {{"sa", "3000-0000 0000 003", "Printed on tax invoices"},
                 {"sa", "30000000000003", "Expected a 15-digit VAT number that starts and ends with 3 – fine for foreign contacts"},
                 {"gb", "gb123456789", "Printed on tax invoices"},
                 {"bh", "anything at all", "Printed on tax invoices"}};
    for (const auto &each : cases)
        EXPECT_EQ(taxNumberHintLine(&regimeById(QString::fromUtf8(each.regime)), QString::fromUtf8(each.number)),
                  QString::fromUtf8(each.hint))
            << each.regime << " " << each.number;
    // Without a regime there is no format to check against, so even a short number gets the plain
    // line.
    EXPECT_EQ(taxNumberHintLine(nullptr, QStringLiteral("12")), "Printed on tax invoices");
}

TEST(ContactDetailRules, FiguresCountOpenAndOverdueAndNetThisYearsTurnover)
{
    const QDate now = today();
    // Of the total of 10'000, 2'500 is paid, so 7'500 is overdue since yesterday. The next invoice
    // is due today: it counts as open but not as overdue.
    TradeDocument late = contactRulesInvoice("c", DocumentStatus::awaitingPayment, now.addDays(-40), now.addDays(-1));
    late.paidMinor = 2'500;
    const TradeDocument dueToday = contactRulesInvoice("c", DocumentStatus::partiallyPaid, now.addDays(-30), now);
    TradeDocument credit = contactRulesInvoice("c", DocumentStatus::paid, QDate(now.year(), 1, 1), std::nullopt, DocumentKind::creditNote);
    // Only the subtotal is lowered and the total stays at 10'000, so the expected sum shows that
    // turnover is taken from subtotals. The note is dated 1 January, the first day that belongs to
    // this year.
    credit.subtotalMinor = 4'000;
    // 31 December of last year lies just outside the turnover. The draft and the voided invoice
    // after it are dated today and still count nowhere.
    const TradeDocument lastYear = contactRulesInvoice("c", DocumentStatus::paid, QDate(now.year() - 1, 12, 31));
    const TradeDocument draft = contactRulesInvoice("c", DocumentStatus::draft, now);
    const TradeDocument voided = contactRulesInvoice("c", DocumentStatus::voided, now);
    const ContactDocumentFigures figures = contactDocumentFigures({late, dueToday, credit, lastYear, draft, voided}, now);
    EXPECT_EQ(figures.open, 2);
    EXPECT_EQ(figures.overdue, 1);
    EXPECT_EQ(figures.overdueMinor, 7'500);
    // Two open invoices of this year count; the credit note lowers them. Early January the
    // invoices may fall in last year, so the expected sum follows their days.
    qint64 expected = -4'000;
    // For most of the year both invoices count: 10'000 + 10'000 - 4'000 = 16'000. On 10 January
    // both would have been issued last year, which leaves -4'000.
    for (const TradeDocument &each : {late, dueToday})
        if (each.issueDate.date().year() == now.year())
            expected += each.subtotalMinor;
    EXPECT_EQ(figures.turnoverMinor, expected);
}

TEST(ContactDetailRules, DocumentsOfBothSidesNewestFirstAndDraftsLabelled)
{
    const QDate now = today();
    const TradeDocument invoice = contactRulesInvoice("c", DocumentStatus::draft, now.addDays(-5));
    const TradeDocument bill = contactRulesInvoice("c", DocumentStatus::awaitingPayment, now.addDays(-1), std::nullopt, DocumentKind::bill);
    // Issued today, this would be the first in the list if documents of other contacts were not
    // left out.
    const TradeDocument someoneElse = contactRulesInvoice("x", DocumentStatus::paid, now);
    // Sales go in first, then purchases, then the contact's id. The result merges both sides,
    // newest first: the bill of yesterday before the draft of five days ago.
    const std::vector<TradeDocument> own = contactDocuments({invoice, someoneElse}, {bill}, QStringLiteral("c"));
    ASSERT_EQ(own.size(), 2u);
    EXPECT_EQ(own[0].id, bill.id);
    EXPECT_EQ(contactDocumentLabel(own[1]), "Invoice (draft)");
    // The copy differs from the bill by its number alone, and the label then joins the kind and
    // that number.
    TradeDocument numbered = bill;
    numbered.number = QStringLiteral("BILL-7");
    EXPECT_EQ(contactDocumentLabel(numbered), "Bill BILL-7");
}

} // namespace
} // namespace oz::accounting
