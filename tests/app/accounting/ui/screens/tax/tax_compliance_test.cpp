/*
 * Checks the tax compliance list at two levels. The first tests call the rule functions directly
 * with handmade contacts, documents and settings, and compare wording, order and verdicts. The
 * later ones serve the same kind of data through the books, open the screen on its compliance tab
 * and wait until the loaded data has reached the checks. Both levels address a check by its
 * position, and the view's labels and buttons carry that same index in their object names, so
 * reordering the checks affects both.
 */
#include "accounting/src/providers/ac_section.h"
#include "accounting/src/providers/shell_providers.h"
#include "accounting/src/ui/screens/tax/tax_compliance_checks.h"
#include "accounting/src/ui/screens/tax/tax_compliance_view.h"
#include "accounting/src/ui/screens/tax/tax_screen_rules.h"
#include "tests/app/accounting/ui/screens/tax/tax_screen_fixture.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::tax_test {
namespace {

using documents_test::contact;
using documents_test::document;

TradeDocument salesDocument(const QString &id, const QString &contactId, DocumentKind kind, DocumentStatus status)
{
    TradeDocument made = document(id, kind, status);
    made.contactId = contactId;
    return made;
}

// Without a third argument the contact has no tax number, which is the state the customer check
// looks for.
Contact taxedContact(const QString &id, const QString &name, std::optional<QString> taxNumber = std::nullopt)
{
    Contact made = contact(id, name);
    made.taxNumber = std::move(taxNumber);
    return made;
}

// Each contact isolates one case. "Posted" has two invoices but is named once, and "Voided" counts
// because a voided invoice is past draft. A draft, a credit note or a bill alone does not make an
// invoiced customer. "Has one" is left out although its number is just "anything", so the format
// of a customer's number is not judged here.
TEST(TaxComplianceRules, OnlyInvoicesPastDraftMakeAnInvoicedCustomerAndEachCountsOnce)
{
    const std::vector<Contact> contacts{taxedContact("c-void", "Voided"), taxedContact("c-posted", "Posted"),
                                        taxedContact("c-draft", "Draft only"), taxedContact("c-credit", "Credit only"),
                                        taxedContact("c-bill", "Bill only"), taxedContact("c-number", "Has one", "anything")};
    const std::vector<TradeDocument> documents{
        salesDocument("d1", "c-posted", DocumentKind::invoice, DocumentStatus::awaitingPayment),
        salesDocument("d2", "c-posted", DocumentKind::invoice, DocumentStatus::paid),
        salesDocument("d3", "c-void", DocumentKind::invoice, DocumentStatus::voided),
        salesDocument("d4", "c-draft", DocumentKind::invoice, DocumentStatus::draft),
        salesDocument("d5", "c-credit", DocumentKind::creditNote, DocumentStatus::awaitingPayment),
        salesDocument("d6", "c-bill", DocumentKind::bill, DocumentStatus::awaitingPayment),
        salesDocument("d7", "c-number", DocumentKind::invoice, DocumentStatus::paid),
    };
    QStringList names;
    for (const Contact &lacking : invoicedCustomersWithoutTaxNumber(contacts, documents))
        names << lacking.name;
    // In the contacts' order, not the documents'.
    EXPECT_EQ(names, (QStringList{"Voided", "Posted"}));
}

// The ellipsis appears only when names were left out: five customers give "A, B, C…", exactly
// three give "A, B, C". One customer takes the singular, and an empty list gives the passing text.
TEST(TaxComplianceRules, TheCustomerDetailCountsAndNamesTheFirstThree)
{
    std::vector<Contact> five;
    for (const char *name : {"A", "B", "C", "D", "E"})
        five.push_back(taxedContact(name, name));
    EXPECT_EQ(customerTaxNumberDetail(five), "5 invoiced customers without one: A, B, C…");
    EXPECT_EQ(customerTaxNumberDetail({five.front()}), "1 invoiced customer without one: A");
    EXPECT_EQ(customerTaxNumberDetail({five[0], five[1], five[2]}), "3 invoiced customers without one: A, B, C");
    EXPECT_EQ(customerTaxNumberDetail({}), "Every invoiced customer has one on file (or none needed)");
}

// The format depends on the regime: "ae" wants 15 digits, so "12345" fails, while "bh" accepts
// "whatever-1". A missing number gets its own message instead of the format one.
TEST(TaxComplianceRules, TheOwnTaxNumberIsJudgedByTheRegimesFormat)
{
    struct Case {
        const char *regime;
        const char *number;
        TaxCheckVerdict verdict;
    };
    const std::vector<Case> cases{
        {"ae", "", {false, "Not set – it must appear on every tax invoice"}},
        {"ae", "100123456700003", {true, "100123456700003 · valid format"}},
        {"ae", "12345", {false, "Expected a 15-digit Tax Registration Number"}},
        {"bh", "whatever-1", {true, "whatever-1 · valid format"}},
    };
    for (const Case &c : cases) {
        BookSettings settings;
        settings.regimeId = QString::fromLatin1(c.regime);
        settings.taxNumber = QString::fromUtf8(c.number);
        // Compares the pass flag and the text together; the streamed regime and number tell which
        // case failed.
        EXPECT_EQ(ownTaxNumberCheck(settings), c.verdict) << c.regime << " " << c.number;
    }
}

TEST(TaxComplianceRules, TheChecksComeInTheirOrderWithTheirWaysToPutThemRight)
{
    BookSettings settings;
    settings.taxNumber = QStringLiteral("100123456700003");
    settings.lockDate = QDate(2026, 3, 31);
    // The second argument holds the customers lacking a number and the third is the count of
    // overdue returns. Here that means none and 2, with a lock date set, so checks 1 and 3 pass
    // and check 2 fails.
    std::vector<TaxComplianceCheck> checks = taxComplianceChecks(settings, {}, 2);
    ASSERT_EQ(checks.size(), 6u);
    QStringList titles;
    for (const TaxComplianceCheck &check : checks)
        titles << check.title;
    EXPECT_EQ(titles, (QStringList{"Your TRN", "Customer TRNs", "Returns filed on time", "Closed periods locked", "Audit trail",
                                   "Sequential numbering"}));
    EXPECT_EQ(checks[1].action, std::nullopt) << "nothing to put right";
    EXPECT_FALSE(checks[2].passes);
    EXPECT_EQ(checks[2].detail, "2 returns past the deadline");
    // Overdue returns fail the check but offer no button, unlike the customer and lock date
    // checks.
    EXPECT_EQ(checks[2].action, std::nullopt);
    EXPECT_TRUE(checks[3].passes);
    EXPECT_EQ(checks[3].detail, "Nothing can be posted on or before 31/03/2026");

    // Turns the other two checks round: without a lock date check 3 fails and leads to the
    // settings, and one customer without a number makes check 1 lead to the contacts. The single
    // overdue return also covers the singular wording.
    settings.lockDate.reset();
    checks = taxComplianceChecks(settings, {taxedContact("c1", "A")}, 1);
    EXPECT_EQ(checks[1].action, "Contacts");
    EXPECT_EQ(checks[1].target, AcSection::contacts);
    EXPECT_EQ(checks[2].detail, "1 return past the deadline");
    EXPECT_FALSE(checks[3].passes);
    EXPECT_EQ(checks[3].detail, "No lock date – filed periods can still be changed");
    EXPECT_EQ(checks[3].target, AcSection::settings);
}

class TaxComplianceViewTest : public TaxScreenFixture
{
};

TEST_F(TaxComplianceViewTest, TheCheckReadsTheBooksAndItsButtonsOpenTheirSections)
{
    books.answer(QStringLiteral("directory.contacts"),
                 rowsJson(std::vector{taxedContact("c1", "A"), taxedContact("c2", "B", "TRN-2"), taxedContact("c3", "C")}));
    // Only A should be reported: c1 has two paid invoices but counts once, c2 has a number, and c3
    // has nothing but a draft.
    serve({salesDocument("d1", "c1", DocumentKind::invoice, DocumentStatus::paid),
           salesDocument("d2", "c1", DocumentKind::invoice, DocumentStatus::paid),
           salesDocument("d3", "c2", DocumentKind::invoice, DocumentStatus::paid),
           salesDocument("d4", "c3", DocumentKind::invoice, DocumentStatus::draft)});
    openScreen();
    screen->setTab(TaxTab::compliance);
    TaxComplianceView *view = screen->compliance();
    ASSERT_NE(view, nullptr);
    // Contacts and documents load asynchronously, so the detail is polled until it settles. If it
    // never does, the last text seen is printed.
    ASSERT_TRUE(oz::test::waitUntil([view] { return view->checks().at(1).detail == "1 invoiced customer without one: A"; }, 5000))
        << view->checks().at(1).detail.toStdString();
    // Comes from the fixture's periods on its fixed day, 10 May 2026: the unfiled first quarter
    // was due on 28 April, while the running quarter is not due until 28 July.
    EXPECT_EQ(view->checks().at(2).detail, "1 return past the deadline");
    EXPECT_EQ(labelText(view, QStringLiteral("complianceDetail_1")), "1 invoiced customer without one: A");
    EXPECT_EQ(panelTitle(view->findChild<AcPanel *>(QStringLiteral("complianceRules"))), "United Arab Emirates – VAT rules");
    EXPECT_EQ(labelText(view, QStringLiteral("regimeFactValue_2")), "Quarterly, due 28 days after the end of the tax period");

    // The button's effect is read from `sectionProvider`, the shared state that holds the current
    // section, and not from a change on the screen.
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("complianceAction_1")));
    EXPECT_EQ(container.ref().read(sectionProvider), AcSection::contacts);
    // This button exists because the test sets no lock date, which makes check 3 fail and point to
    // the settings.
    kit_test::click(view->findChild<RoleButton *>(QStringLiteral("complianceAction_3")));
    EXPECT_EQ(container.ref().read(sectionProvider), AcSection::settings);
}

TEST_F(TaxComplianceViewTest, ContactsIsOfferedOnlyWhileSomeoneLacksANumber)
{
    // The one invoiced customer has a number, so the customer check passes and has nothing to
    // offer.
    books.answer(QStringLiteral("directory.contacts"), rowsJson(std::vector{taxedContact("c1", "A", "TRN-1")}));
    serve({salesDocument("d1", "c1", DocumentKind::invoice, DocumentStatus::paid)});
    openScreen();
    screen->setTab(TaxTab::compliance);
    TaxComplianceView *view = screen->compliance();
    // Waits for a text as well as a pass, so that a check still without its detail is not taken
    // for the loaded result.
    ASSERT_TRUE(oz::test::waitUntil([view] { return !view->checks().at(1).detail.isEmpty() && view->checks().at(1).passes; }, 5000));
    EXPECT_EQ(view->findChild<RoleButton *>(QStringLiteral("complianceAction_1")), nullptr);
    // No tax number of the company's own is set, so check 0 does have a button. That shows the
    // buttons are drawn, and that the missing one above is due to the passing check.
    EXPECT_NE(view->findChild<RoleButton *>(QStringLiteral("complianceAction_0")), nullptr);
}

} // namespace
} // namespace oz::accounting::tax_test
