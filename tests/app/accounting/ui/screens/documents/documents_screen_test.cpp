/*
 * Drives the documents list and the document page as a user would, against the books peer, and
 * checks what they show, send and write. Each fixture's `open` registers the answers, shows the
 * page and waits until its data has arrived, so a test can act at once. Actions are then followed
 * through the toast, the confirmation dialog, the section's depth or the number of calls the peer
 * received. The last tests call the fact and settlement rules directly, with no page.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/screens/documents/document_fact_boxes.h"
#include "accounting/src/ui/screens/documents/document_view_screen.h"
#include "accounting/src/ui/screens/documents/documents_screen.h"
#include "accounting/src/ui/screens/documents/settlement_actions.h"
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "tests/app/accounting/ui/screens/documents/documents_fixture.h"
#include "tests/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

namespace oz::accounting {
namespace {

using documents_test::document;

// Builds the answer a document page loads in one call: the document, its contact and what has been
// settled against it. The lines stay empty, as no test here looks at them.
QByteArray viewBundleJson(const TradeDocument &row, const std::vector<AllocationView> &allocations = {})
{
    tk::Json bundle;
    bundle["document"] = row.toJson(wireSerializer());
    bundle["lines"] = tk::Json::array();
    bundle["contact"] = documents_test::contact("c1", "Gulf Print Co").toJson(wireSerializer());
    bundle["allocations"] = tk::Json::array();
    for (const AllocationView &allocation : allocations) {
        // The date is the same for each allocation, whatever the `AllocationView` holds, so a test
        // should not compare dates through this bundle.
        tk::Json item{{"id", allocation.id.toStdString()},
                      {"date", 20250610},
                      {"amountMinor", allocation.amountMinor},
                      {"label", allocation.label.toStdString()},
                      {"isCredit", allocation.isCredit}};
        // An allocation without a payment leaves the key out instead of sending a null.
        if (allocation.paymentId)
            item["paymentId"] = allocation.paymentId->toStdString();
        bundle["allocations"].push_back(item);
    }
    return QByteArray::fromStdString(bundle.dump());
}

class DocumentsScreenTest : public documents_test::DocumentsFixture
{
protected:
    // The documents must be registered before the screen is built and shown. The checks are
    // non-fatal because GoogleTest's fatal ones cannot be used in a function that returns a value.
    DocumentsScreen *open(const std::vector<TradeDocument> &documents, bool sales = true)
    {
        serve(documents);
        auto *screen = new DocumentsScreen(container.ref(), sales);
        show(screen);
        // Needed besides the row count below: for an empty list the table has zero rows from the
        // start, so the count alone would pass before the answer came.
        EXPECT_TRUE(oz::test::waitUntil([&] { return container.read(documentsProvider(sales)).value() != nullptr; }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([&] { return screen->table()->rows().size() == documents.size(); }, 5000));
        oz::test::runUntilIdle();
        return screen;
    }

    [[nodiscard]] static QString labelText(const QWidget *root, const char *name)
    {
        const auto *label = root->findChild<QLabel *>(name);
        return label ? label->text() : QString();
    }
};

TEST_F(DocumentsScreenTest, AnEmptySideInvitesTheFirstDocument)
{
    DocumentsScreen *empty = open({});
    EXPECT_EQ(empty->emptyTitle(), "No sales yet");
    const QList<QLabel *> texts = empty->findChildren<QLabel *>();
    // `isVisibleTo` asks whether the label would show along with the screen, so a label that
    // exists but is hidden for another state does not count.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [empty](const QLabel *label) {
        return label->isVisibleTo(empty) && label->text() == "Create your first invoice to start tracking what customers owe.";
    }));
}

TEST_F(DocumentsScreenTest, AFruitlessSearchSaysOnlyThatNothingMatches)
{
    DocumentsScreen *listed = open({document("1", DocumentKind::invoice, DocumentStatus::paid)});
    // One document exists, so the empty table comes from the search, and the invitation to create
    // a first document must stay hidden.
    listed->setQuery(QStringLiteral("nothing like it"));
    EXPECT_EQ(listed->emptyTitle(), "No documents match these filters");
    EXPECT_TRUE(listed->findChild<QWidget *>("noMatches")->isVisibleTo(listed));
    EXPECT_FALSE(listed->findChild<QWidget *>("noDocuments")->isVisibleTo(listed));
}

TEST_F(DocumentsScreenTest, TheFiguresCountTheWholeSideWhateverTheFilters)
{
    DocumentsScreen *screen = open({document("1", DocumentKind::invoice, DocumentStatus::awaitingPayment, 120'000),
                                    document("2", DocumentKind::invoice, DocumentStatus::draft, 5'000)});
    // Leaves one row in the table, while the figures below still count both documents.
    screen->setStatus(DocumentStatusTab::draft);
    const std::vector<AcKpiStrip::Cell *> &cells = screen->figures()->cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0]->kpi().value, "1");
    // The draft's 5'000 minor units.
    EXPECT_EQ(cells[0]->kpi().note, "AED 50.00 not posted");
    EXPECT_EQ(cells[1]->kpi().label, "Outstanding receivables");
    EXPECT_EQ(cells[1]->kpi().note, "1 open document");
    // The open invoice has no due date, so it cannot be overdue.
    EXPECT_EQ(cells[2]->kpi().note, "Nothing past due");
    EXPECT_EQ(cells[3]->kpi().label, "Collected, last 30 days");
    EXPECT_EQ(screen->table()->rows().size(), 1u);
    // The draft filter is still on, so for invoice 1 to appear the tap has to replace it.
    cells[1]->kpi().onTap();
    EXPECT_EQ(screen->table()->rows().front().id, "1") << "a figure's tap shows its documents";
}

TEST_F(DocumentsScreenTest, TheExportHoldsOnlyTheListedRows)
{
    DocumentsScreen *screen = open({document("1", DocumentKind::invoice, DocumentStatus::awaitingPayment),
                                    document("2", DocumentKind::invoice, DocumentStatus::draft)});
    // The export writes the customers' names as the list shows them: once the contacts are in.
    ASSERT_TRUE(oz::test::waitUntil([this] { return container.read(contactsProvider).value() != nullptr; }, 5000));
    ASSERT_TRUE(oz::test::runUntilIdle());
    // Matches the number N-1. The draft has no number and drops out, which leaves one row to
    // export.
    screen->search()->input()->setText(QStringLiteral("n-1"));
    const QString path = QDir(host.documentsPath()).filePath("sales.csv");
    // Set before the click, because the host answers the save dialog with this path.
    host.setSavePath(path);
    QTest::mouseClick(screen->findChild<RoleButton *>("exportDocuments"), Qt::LeftButton);
    // The toast marks the end of the export, so the file is read only after it.
    ASSERT_TRUE(oz::test::waitUntil([this] { return toastText().startsWith("Exported to "); }, 5000));
    EXPECT_EQ(host.fileDialogs().back().suggestedName, "sales.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header begins after the file's first three bytes. Rows are parted by a carriage return
    // and a line feed, with none after the last row: splitting gives exactly two pieces, and only
    // the first ends in a carriage return.
    const QList<QByteArray> lines = file.readAll().mid(3).split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "Number,Type,Customer,Date,Due,Reference,Net,Tax,Total,Paid,Status\r");
    // The row is checked from both ends because the issue date between them depends on the running
    // day.
    EXPECT_TRUE(lines[1].startsWith("N-1,Invoice,Gulf Print Co,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",1000.00,0.00,1000.00,0.00,Awaiting payment")) << lines[1].toStdString();
}

TEST_F(DocumentsScreenTest, OnlyThePurchasesSideScansAnInvoice)
{
    DocumentsScreen *sales = open({});
    EXPECT_EQ(sales->findChild<RoleButton *>("scanInvoice"), nullptr);
    EXPECT_EQ(sales->findChild<RoleButton *>("newPrimary")->text(), "New invoice");
    // A second module goes on top of the first, and `sales` stays untouched below it.
    DocumentsScreen *purchases = open({}, false);
    EXPECT_NE(purchases->findChild<RoleButton *>("scanInvoice"), nullptr);
    EXPECT_EQ(purchases->findChild<RoleButton *>("newPrimary")->text(), "New bill");
    EXPECT_EQ(purchases->findChild<RoleButton *>("contactPayment")->text(), "Supplier payment");
}

class DocumentViewTest : public documents_test::DocumentsFixture
{
protected:
    // Puts the document above a blank root page, so that the page has something to return to when
    // it closes. The answer is registered first, then the header and the fact boxes are awaited as
    // signs that the bundle was loaded and laid out.
    DocumentViewScreen *open(const TradeDocument &row, const std::vector<AllocationView> &allocations = {})
    {
        books.answer("documents.load", viewBundleJson(row, allocations));
        auto *page = new DocumentViewScreen(container.ref(), row.id);
        show(new QWidget);
        section->push(page, QStringLiteral("document"));
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->header() != nullptr; }, 5000));
        EXPECT_TRUE(oz::test::waitUntil([page] { return page->findChild<DocumentFactBoxes *>() != nullptr; }, 5000));
        oz::test::runUntilIdle();
        return page;
    }

    // The header's buttons from left to right, by their labels.
    [[nodiscard]] static std::vector<QString> headerLabels(const DocumentViewScreen &page)
    {
        std::vector<std::pair<int, QString>> placed;
        // `findChildren` follows the widget tree, not the screen, so the buttons are sorted by
        // their x position. Mapping to the header gives them one common origin even when their
        // parents differ.
        for (RoleButton *button : page.header()->actionsBox()->findChildren<RoleButton *>())
            placed.emplace_back(button->mapTo(page.header(), QPoint()).x(), button->text());
        std::sort(placed.begin(), placed.end());
        std::vector<QString> labels;
        for (const auto &[x, label] : placed)
            labels.push_back(label);
        return labels;
    }

    // Dialogs appear in the overlay of the outer navigator, not in the section, and this is null
    // while none is open. Callers wait for it before they click.
    [[nodiscard]] ModalShell *question() const { return navigator.overlay()->findChild<ModalShell *>(); }
};

TEST_F(DocumentViewTest, ADraftIsTitledByItsKindAndOffersExactlyItsFourActions)
{
    DocumentViewScreen *page = open(document("d", DocumentKind::invoice, DocumentStatus::draft));
    const auto *title = static_cast<const AcClampedLabel *>(page->header()->findChild<QWidget *>("acHeaderTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Draft invoice");
    EXPECT_EQ(headerLabels(*page), (std::vector<QString>{"Delete", "Print", "Edit", "Approve & post"}));
    // A draft has no overflow menu, whereas the posted documents in the next test show "More".
    EXPECT_EQ(page->findChild<QWidget *>("moreMenu"), nullptr);
}

TEST_F(DocumentViewTest, AnOpenCreditOffersCreditAndRefundAndAPaidInvoiceNeither)
{
    DocumentViewScreen *credit = open(document("c", DocumentKind::supplierCredit, DocumentStatus::awaitingPayment));
    EXPECT_EQ(headerLabels(*credit), (std::vector<QString>{"More", "Print", "Apply credit", "Record refund"}));
    // Takes the first module off the outer stack before `open` pushes a new one and points
    // `section` at it.
    navigator.pop();
    oz::test::runUntilIdle();
    DocumentViewScreen *paid = open(document("p", DocumentKind::invoice, DocumentStatus::paid, 500, 500));
    EXPECT_EQ(headerLabels(*paid), (std::vector<QString>{"More", "Print"}));
}

TEST_F(DocumentViewTest, DeletingTheDraftClosesItsPage)
{
    // Registered before the click, so that the delete request finds its answer.
    books.answer("documents.deleteDraft", "null");
    DocumentViewScreen *page = open(document("d", DocumentKind::invoice, DocumentStatus::draft));
    // Becomes null when the page is destroyed, which lets the test check deletion without touching
    // a dead object.
    QPointer<DocumentViewScreen> alive(page);
    QTest::mouseClick(page->findChild<RoleButton *>("deleteDraft"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }, 2000));
    QTest::mouseClick(question()->findChild<RoleButton *>("confirmButton"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&] { return toastText() == "Draft deleted"; }, 5000)) << toastText().toStdString();
    // Only the blank root is left once the document page has been popped.
    ASSERT_TRUE(oz::test::waitUntil([&] { return section->depth() == 1; }, 5000));
    // Qt holds back `deleteLater` until control returns to an event loop at the right level, so
    // the test delivers those events itself before it looks at the pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(books.sent("documents.deleteDraft"), 1);
}

TEST_F(DocumentViewTest, UnallocatingAPaymentAsksThenPutsItBackOnAccount)
{
    const AllocationView payment{.id = "al-1", .date = QDate(2025, 6, 10), .amountMinor = 20'000,
                                 .label = "Payment PAY-3", .paymentId = QStringLiteral("pay-3")};
    DocumentViewScreen *page =
        open(document("i", DocumentKind::invoice, DocumentStatus::partiallyPaid, 50'000, 20'000), {payment});
    books.answer("payments.removeAllocation", "null");
    // The entries are taken straight from the menu builder and chosen by calling `onChosen`, so no
    // popup has to be opened. A payment on an invoice has two ways to be undone, and unallocating
    // comes first.
    const std::vector<AcMenuItem> entries = settlementMenu(page, container.ref(), DocumentKind::invoice, payment);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].label, "Unallocate (keep on account)");
    entries[0].onChosen();
    ASSERT_TRUE(oz::test::waitUntil([this] { return question() != nullptr; }, 2000));
    EXPECT_EQ(question()->findChild<QLabel *>("message")->text(),
              "The invoice will be owed again and the amount goes back on account, ready to match to another one. "
              "The bank is not affected.");
    // Choosing the entry must only ask; the request goes out after the confirmation, and then
    // once.
    EXPECT_EQ(books.sent("payments.removeAllocation"), 0);
    QTest::mouseClick(question()->findChild<RoleButton *>("confirmButton"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return toastText() == "Payment unallocated and back on account"; }, 5000))
        << toastText().toStdString();
    EXPECT_EQ(books.sent("payments.removeAllocation"), 1);
}

TEST(DocumentFacts, TheDueRowCountsWholeDays)
{
    const QDate today(2025, 6, 15);
    TradeDocument open = document("o", DocumentKind::invoice, DocumentStatus::awaitingPayment);
    struct Case {
        int dueIn;
        const char *label;
        const char *value;
    };
    // Covers today, both singular cases and a plural. The sign picks the label and the value shows
    // the distance: -12 becomes "Overdue" with "12 days", and a document due today still reads
    // "Due in" with "0 days".
    for (const Case &c : {Case{0, "Due in", "0 days"}, Case{-1, "Overdue", "1 day"}, Case{1, "Due in", "1 day"},
                          Case{-12, "Overdue", "12 days"}}) {
        SCOPED_TRACE(c.dueIn);
        open.dueDate = QDateTime(today.addDays(c.dueIn), QTime());
        const std::optional<DueFact> due = dueFactOf(open, today);
        ASSERT_TRUE(due);
        EXPECT_EQ(due->label, c.label);
        EXPECT_EQ(due->value, c.value);
    }
    // The copy keeps the last case's due day, twelve days past, so the missing fact comes from the
    // paid status alone.
    TradeDocument paid = open;
    paid.status = DocumentStatus::paid;
    EXPECT_EQ(dueFactOf(paid, today), std::nullopt);
}

TEST(DocumentFacts, SettlementsAreCountedAndUndoneByTheirKind)
{
    EXPECT_EQ(settlementCountText(1), "1 payment or credit");
    EXPECT_EQ(settlementCountText(3), "3 payments or credits");
    // The same allocation is tried on two kinds of document. On a credit note it can only be
    // voided, while on a bill it can also be unallocated, with that choice first.
    const AllocationView refund{.id = "a", .isCredit = false, .paymentId = QStringLiteral("p")};
    // Has no payment behind it, so the one way to undo it is to remove the credit.
    const AllocationView credit{.id = "b", .isCredit = true};
    EXPECT_EQ(settlementUndos(DocumentKind::creditNote, refund), std::vector{SettlementUndo::voidPayment});
    EXPECT_EQ(settlementUndos(DocumentKind::invoice, credit), std::vector{SettlementUndo::removeCredit});
    EXPECT_EQ(settlementUndos(DocumentKind::bill, refund),
              (std::vector{SettlementUndo::unallocate, SettlementUndo::voidPayment}));
}

} // namespace
} // namespace oz::accounting
