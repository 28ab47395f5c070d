/*
 * Draws the sales list, the purchases list and the single document page into named snapshots, at
 * 1280 px light and dark and at 390 px light. Sample documents are built in memory and served by
 * the fixture before a screen opens, so the screens load them through their providers. Each
 * drawing waits for its data and then for the event loop to settle. The look loop pops the
 * navigator once after every pass, so a pass has to leave one opened page behind.
 */
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/screens/documents/document_fact_boxes.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QContextMenuEvent>
#include <QApplication>
#include <QListView>

namespace oz::accounting {
namespace {

using documents_test::contact;
using documents_test::document;

// Amounts are in minor units and dueInDays counts from today, so a negative value is a due date in
// the past. Statuses other than draft also get a number and a journal entry id; a draft keeps the
// number that document() gave it.
TradeDocument snapshotDocument(const QString &id, DocumentKind kind, DocumentStatus status, qint64 total, qint64 paid,
                     const QString &contactId, int dueInDays, const QString &reference = {})
{
    TradeDocument made = document(id, kind, status, total, paid);
    if (status != DocumentStatus::draft)
        made.number = (isPurchase(kind) ? QStringLiteral("BILL-") : QStringLiteral("INV-")) + id;
    made.contactId = contactId;
    made.dueDate = QDateTime(today().addDays(dueInDays), QTime());
    // Splits a total that includes 5% tax: 1'260'000 gives 1'200'000 plus 60'000. The division
    // drops fractions, so 842'000 gives 801'904, and taking the tax as the remainder, 40'096,
    // keeps the two parts adding up to the total.
    made.subtotalMinor = total * 100 / 105;
    made.taxMinor = total - made.subtotalMinor;
    if (!reference.isEmpty())
        made.reference = reference;
    made.journalEntryId = status == DocumentStatus::draft ? std::nullopt : std::optional(QStringLiteral("je-") + id);
    return made;
}

// Mixes part paid, awaiting, draft, paid and voided rows. Two of them belong to c1, whose name
// holds the "gulf" that the filter test looks for.
std::vector<TradeDocument> salesSamples()
{
    return {snapshotDocument("1042", DocumentKind::invoice, DocumentStatus::partiallyPaid, 1'260'000, 500'000, "c1", 12, "PO 7781"),
            snapshotDocument("1041", DocumentKind::invoice, DocumentStatus::awaitingPayment, 472'500, 0, "c2", -4),
            snapshotDocument("d1", DocumentKind::creditNote, DocumentStatus::draft, 31'500, 0, "c3", 0),
            snapshotDocument("1040", DocumentKind::invoice, DocumentStatus::paid, 892'500, 892'500, "c1", -20, "Shopfront"),
            snapshotDocument("1039", DocumentKind::receipt, DocumentStatus::paid, 210'000, 210'000, "c4", 0),
            snapshotDocument("1038", DocumentKind::invoice, DocumentStatus::voided, 105'000, 0, "c2", -40)};
}

std::vector<TradeDocument> purchaseSamples()
{
    return {snapshotDocument("311", DocumentKind::bill, DocumentStatus::awaitingPayment, 842'000, 0, "c5", 9, "INV-88812"),
            snapshotDocument("310", DocumentKind::bill, DocumentStatus::voided, 126'000, 0, "c5", -2),
            snapshotDocument("309", DocumentKind::expense, DocumentStatus::paid, 18'900, 18'900, "c6", 0)};
}

class DocumentsSnapshotTest : public documents_test::DocumentsFixture
{
protected:
    void SetUp() override
    {
        DocumentsFixture::SetUp();
        // The ids c1 to c6 are the ones the samples use as contactId; a sample with another id
        // would have no contact behind it.
        books.answer("directory.contacts",
                     documents_test::rowsJson(std::vector{contact("c1", "Gulf Print Co"), contact("c2", "Marina Signs LLC"),
                                                          contact("c3", "Desert Rose Events"), contact("c4", "Alia Haddad"),
                                                          contact("c5", "Vinyl Supply FZE"), contact("c6", "Metro Fuel")}));
    }

    // One idle pass can start work that only a later pass finishes, such as a reload followed by a
    // layout, so several turns run before a snapshot is taken.
    void settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            oz::test::runUntilIdle();
        QCoreApplication::processEvents();
    }

    // Every look: the wide window light and dark, the narrow one light.
    template <typename Shoot>
    void inEveryLook(Shoot shoot)
    {
        for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
            SCOPED_TRACE(width);
            // The scope lasts until the end of the turn, so the pop and the settling after it
            // still run in the same look.
            oz::test::PlatformLookScope look(dark);
            shoot(width, QStringLiteral("%1_%2").arg(width).arg(dark ? "dark" : "light"));
            navigator.pop();
            settle();
        }
    }

    DocumentsScreen *list(bool sales, int width)
    {
        auto *screen = new DocumentsScreen(container.ref(), sales);
        show(screen, width);
        // The provider's value is a pointer, so an empty list counts as loaded and the empty-list
        // test does not time out. EXPECT is used because gtest's ASSERT macros cannot stand in a
        // function that returns a value.
        EXPECT_TRUE(oz::test::waitUntil([&] { return container.read(documentsProvider(sales)).value() != nullptr; }, 5000));
        settle();
        return screen;
    }

    // The row must have a contactId, as it is dereferenced below. The answer to documents.load is
    // set before the view exists, so the view's load finds this document.
    void page(const TradeDocument &row, const std::vector<AllocationView> &allocations, int width, const QString &name)
    {
        tk::Json bundle;
        bundle["document"] = row.toJson(wireSerializer());
        // The one line comes to 4 × 120'000 = 480'000 plus 24'000 tax, which matches the 504'000
        // total of the documents passed in; change both together.
        bundle["lines"] = tk::Json::parse(
            R"([{"id":"l1","documentId":"x","description":"Printed vinyl banner 3 × 1 m","quantity":4,"unitPriceMinor":120000,)"
            R"("discountPercent":0,"accountId":"a1","netMinor":480000,"taxMinor":24000,"lineOrder":0}])");
        bundle["contact"] = contact(*row.contactId, "Gulf Print Co").toJson(wireSerializer());
        // Without allocations the bundle still carries an empty array rather than lacking the key.
        bundle["allocations"] = tk::Json::array();
        for (const AllocationView &allocation : allocations)
            bundle["allocations"].push_back({{"id", allocation.id.toStdString()},
                                             {"date", 20250610},
                                             {"amountMinor", allocation.amountMinor},
                                             {"label", allocation.label.toStdString()},
                                             {"isCredit", allocation.isCredit},
                                             {"paymentId", "pay-1"}});
        books.answer("documents.load", QByteArray::fromStdString(bundle.dump()));
        auto *view = new DocumentViewScreen(container.ref(), row.id);
        show(new QWidget, width);
        section->push(view, QStringLiteral("document"));
        // The fact boxes serve as the sign that the loaded document has been built into the page.
        EXPECT_TRUE(oz::test::waitUntil([view] { return view->findChild<DocumentFactBoxes *>() != nullptr; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/document_" + name).isEmpty());
    }
};

TEST_F(DocumentsSnapshotTest, TheListsWithDocumentsEmptyFilteredAndARowMenu)
{
    serve(salesSamples());
    inEveryLook([this](int width, const QString &look) {
        DocumentsScreen *screen = list(true, width);
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sales_" + look).isEmpty());
        const QPoint at = screen->table()->rowRect(1).center();
        // The event carries the same point twice, in viewport coordinates and in screen
        // coordinates.
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, screen->table()->body()->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(screen->table()->body()->viewport(), &menu);
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sales_menu_" + look).isEmpty());
        // Escape is meant to close the menu before the filtered snapshots; it goes to the screen
        // itself when no widget has the focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : screen, Qt::Key_Escape);
        screen->setQuery(QStringLiteral("gulf"));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sales_filtered_" + look).isEmpty());
        screen->setQuery(QStringLiteral("no such document"));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sales_no_match_" + look).isEmpty());
    });
}

TEST_F(DocumentsSnapshotTest, ThePurchasesListWithBillsAndEmpty)
{
    serve(purchaseSamples());
    inEveryLook([this](int width, const QString &look) {
        (void)list(false, width);
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchases_" + look).isEmpty());
    });
}

TEST_F(DocumentsSnapshotTest, TheEmptySalesList)
{
    serve({});
    inEveryLook([this](int width, const QString &look) {
        (void)list(true, width);
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sales_empty_" + look).isEmpty());
    });
}

// Pops between the three pages but not after the last, because inEveryLook does that one.
TEST_F(DocumentsSnapshotTest, TheDocumentPageOfADraftAPartPaidInvoiceAndAVoidBill)
{
    inEveryLook([this](int width, const QString &look) {
        page(snapshotDocument("d7", DocumentKind::invoice, DocumentStatus::draft, 504'000, 0, "c1", 30), {}, width, "draft_" + look);
        navigator.pop();
        settle();
        // The two allocations, 150'000 and 50'000, add up to the 200'000 paid.
        page(snapshotDocument("1042", DocumentKind::invoice, DocumentStatus::partiallyPaid, 504'000, 200'000, "c1", -3, "PO 7781"),
             {{.id = "al1", .date = QDate(2025, 6, 10), .amountMinor = 150'000, .label = "Payment PAY-0019"},
              {.id = "al2", .date = QDate(2025, 6, 12), .amountMinor = 50'000, .label = "Credit note CN-0004",
               .isCredit = true}},
             width, "part_paid_" + look);
        navigator.pop();
        settle();
        page(snapshotDocument("310", DocumentKind::bill, DocumentStatus::voided, 504'000, 0, "c1", -2), {}, width, "void_bill_" + look);
    });
}

} // namespace
} // namespace oz::accounting
