/*
 * Checks how records become command palette entries and how a typed query picks among them, with
 * no widgets or books involved. Each test fills a PaletteSources, turns it into one flat list with
 * paletteEntries() and searches that with paletteResults(). The results are positions in the list,
 * not entries, so they mean something only together with the very list they were searched in. The
 * expectations cover the order of kinds, the limit on documents, the text of titles and subtitles,
 * and the target an entry leads to.
 */
#include "accounting/src/ui/shell/palette_entry.h"

#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using documents_test::contact;
using documents_test::document;

// Amounts in the sources are in minor units and two decimals are shown, so 250 reads "AED 2.50".
const Money kPaletteMoney(QStringLiteral("AED"), 2);

// Turns result positions into titles and keeps their order, so a test can compare ranking and
// content at once.
std::vector<QString> titlesOf(const std::vector<PaletteEntry> &entries, const std::vector<int> &results)
{
    std::vector<QString> titles;
    for (const int at : results)
        titles.push_back(entries[std::size_t(at)].title);
    return titles;
}

std::vector<QString> kindsOf(const std::vector<PaletteEntry> &entries, const std::vector<int> &results)
{
    std::vector<QString> kinds;
    for (const int at : results)
        kinds.push_back(entries[std::size_t(at)].kind);
    return kinds;
}

// Neither the code nor the name contains "cash", so a search for that word cannot find the account
// through its title "1010 · Petty float". Its subtitle, "Assets · Cash", shows the subtype.
Account cashAccount()
{
    Account account;
    account.id = QStringLiteral("a-cash");
    account.code = QStringLiteral("1010");
    account.name = QStringLiteral("Petty float");
    account.type = AccountType::asset;
    account.subtype = AccountSubtype::cash;
    return account;
}

TEST(PaletteEntries, AnEmptyQueryListsTheSeventeenSectionsInOrder)
{
    PaletteSources sources;
    // The contact is there to be left out: an empty query lists sections and no records.
    sources.contacts = {contact(QStringLiteral("c1"), QStringLiteral("Gulf Print Co"))};
    const std::vector<PaletteEntry> entries = paletteEntries(sources, kPaletteMoney);
    // A query of nothing but spaces counts as empty.
    const std::vector<int> results = paletteResults(entries, QStringLiteral("   "));
    ASSERT_EQ(results.size(), 17u);
    EXPECT_EQ(entries[std::size_t(results.front())].title, "Overview");
    EXPECT_EQ(entries[std::size_t(results.front())].subtitle, "Home");
    // A section entry has no record in its target, so choosing it leads to the section alone.
    EXPECT_EQ(entries[std::size_t(results.front())].target, (PaletteTarget{AcSection::dashboard, std::nullopt}));
    EXPECT_EQ(entries[std::size_t(results.back())].title, "Settings");
    EXPECT_EQ(kindsOf(entries, results), std::vector<QString>(17, QStringLiteral("Go to")));
}

TEST(PaletteEntries, FortyMatchingInvoicesGiveSixDocumentsThenTheLaterKinds)
{
    PaletteSources sources;
    // All forty match, yet just six may appear. The contact is found by its name and still gets a
    // place, so the documents cannot crowd out a later kind. The cash account does not match,
    // which makes 6 + 1 = 7 results.
    for (int n = 0; n < 40; ++n)
        sources.salesDocuments.push_back(document(QStringLiteral("d%1").arg(n), DocumentKind::invoice, DocumentStatus::awaitingPayment));
    sources.contacts = {contact(QStringLiteral("c1"), QStringLiteral("Invoice Desk Ltd"))};
    sources.accounts = {cashAccount()};
    const std::vector<PaletteEntry> entries = paletteEntries(sources, kPaletteMoney);
    // The capitals show that case is ignored, since the titles read "Invoice".
    const std::vector<int> results = paletteResults(entries, QStringLiteral("INVOICE"));
    const std::vector<QString> kinds = kindsOf(entries, results);
    ASSERT_EQ(kinds.size(), 7u);
    EXPECT_EQ(std::vector<QString>(kinds.begin(), kinds.begin() + 6), std::vector<QString>(6, QStringLiteral("Documents")));
    EXPECT_EQ(kinds.back(), "Contacts");
    EXPECT_EQ(entries[std::size_t(results.front())].title, "Invoice N-d0") << "the first six in list order";
    EXPECT_EQ(entries[std::size_t(results[5])].title, "Invoice N-d5");
}

TEST(PaletteEntries, CashFindsTheCashAccountBySubtypeAndEveryOtherMatchInAnyCase)
{
    PaletteSources sources;
    sources.accounts = {cashAccount()};
    sources.contacts = {contact(QStringLiteral("c1"), QStringLiteral("CashPoint Trading")), contact(QStringLiteral("c2"), QStringLiteral("Gulf Print Co"))};
    TradeDocument receipt = document(QStringLiteral("r1"), DocumentKind::receipt, DocumentStatus::paid);
    // The receipt's title, "Money received N-r1", does not contain the word, so the match comes
    // from the reference.
    receipt.reference = QStringLiteral("Cash sale");
    sources.salesDocuments = {receipt};
    const std::vector<PaletteEntry> entries = paletteEntries(sources, kPaletteMoney);
    const std::vector<int> results = paletteResults(entries, QStringLiteral("cash"));
    // Results come by kind: section, document, contact, account. "CashPoint" shows that part of a
    // word is enough, and Gulf Print Co, which has no match, is absent.
    EXPECT_EQ(titlesOf(entries, results),
              (std::vector<QString>{"Cash & banking", "Money received N-r1", "CashPoint Trading", "1010 · Petty float"}));
    const PaletteEntry &account = entries[std::size_t(results.back())];
    EXPECT_EQ(account.subtitle, "Assets · Cash");
    EXPECT_EQ(account.target, (PaletteTarget{AcSection::accounts, PaletteRecord{PaletteRecordKind::account, QStringLiteral("a-cash")}}));
}

TEST(PaletteEntries, AnUnnumberedDraftIsFoundByTypingDraftInvoice)
{
    PaletteSources sources;
    // The paid invoice d2 is the counterexample: it is an invoice too, but the query must not find
    // it.
    sources.salesDocuments = {document(QStringLiteral("d1"), DocumentKind::invoice, DocumentStatus::draft),
                              document(QStringLiteral("d2"), DocumentKind::invoice, DocumentStatus::paid)};
    sources.purchaseDocuments = {document(QStringLiteral("b1"), DocumentKind::bill, DocumentStatus::draft)};
    const std::vector<PaletteEntry> entries = paletteEntries(sources, kPaletteMoney);
    const std::vector<int> results = paletteResults(entries, QStringLiteral("draft invoice"));
    ASSERT_EQ(results.size(), 1u);
    const PaletteEntry &draft = entries[std::size_t(results.front())];
    // The title is the kind followed by the number, and a draft shows "Draft invoice" where the
    // number would be. That puts the typed phrase in the title as it stands.
    EXPECT_EQ(draft.title, "Invoice Draft invoice");
    EXPECT_EQ(draft.icon, AcIcon::quoteRequest);
    EXPECT_EQ(draft.target, (PaletteTarget{AcSection::sales, PaletteRecord{PaletteRecordKind::document, QStringLiteral("d1")}}));
    // A draft bill is found the same way, but it leads to Purchases and has a different icon from
    // the draft invoice.
    const std::vector<int> bills = paletteResults(entries, QStringLiteral("draft bill"));
    ASSERT_EQ(bills.size(), 1u);
    EXPECT_EQ(entries[std::size_t(bills.front())].target.section, AcSection::purchases);
    EXPECT_EQ(entries[std::size_t(bills.front())].icon, AcIcon::receipt);
}

TEST(PaletteEntries, SubtitlesJoinThePartsPresentAndANegativeAmountLeadsWithTheMinus)
{
    PaletteSources sources;
    sources.contacts = {contact(QStringLiteral("c1"), QStringLiteral("Gulf Print Co"))};
    sources.contacts.front().taxNumber = QStringLiteral("100234");
    TradeDocument credit = document(QStringLiteral("n1"), DocumentKind::creditNote, DocumentStatus::paid, -100);
    credit.reference = QStringLiteral("PO-7");
    TradeDocument stranger = document(QStringLiteral("n2"), DocumentKind::invoice, DocumentStatus::paid, 250);
    // No contact in the sources has this id, so the subtitle must do without a name.
    stranger.contactId = QStringLiteral("gone");
    sources.salesDocuments = {credit, stranger};
    Project project;
    project.id = QStringLiteral("p1");
    project.code = QStringLiteral("PRJ-1");
    project.name = QStringLiteral("Mall wrap");
    project.status = ProjectStatus::onHold;
    sources.projects = {project};
    Product item;
    item.id = QStringLiteral("i1");
    item.sku = QStringLiteral("VIN-5");
    item.name = QStringLiteral("Vinyl roll");
    item.kind = ProductKind::stock;
    sources.items = {item};
    const std::vector<PaletteEntry> entries = paletteEntries(sources, kPaletteMoney);
    // Returns a copy of the first entry with that title. The title must be in the list, because
    // the iterator found is dereferenced directly.
    const auto entryTitled = [&](const QString &title) {
        return *std::find_if(entries.begin(), entries.end(), [&](const PaletteEntry &entry) { return entry.title == title; });
    };
    // The parts are contact, amount and reference, in that order. An amount of -100 becomes "-AED
    // 1.00", with the minus before the currency and not before the digits.
    EXPECT_EQ(entryTitled("Credit note N-n1").subtitle, "Gulf Print Co · -AED 1.00 · PO-7");
    EXPECT_EQ(entryTitled("Invoice N-n2").subtitle, "AED 2.50") << "an unknown contact leaves the name out";
    EXPECT_EQ(entryTitled("Gulf Print Co").subtitle, "Customer & supplier · 100234");
    EXPECT_EQ(entryTitled("PRJ-1 · Mall wrap").subtitle, "On hold");
    EXPECT_EQ(entryTitled("VIN-5 · Vinyl roll").subtitle, "Stock item");
    // A stock item leads to Inventory, whatever the other entries in the list are.
    EXPECT_EQ(entryTitled("VIN-5 · Vinyl roll").target.section, AcSection::inventory);
}

} // namespace
} // namespace oz::accounting
