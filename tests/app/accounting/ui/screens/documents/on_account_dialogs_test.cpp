/*
 * Drives the dialogs that record a contact's payment and allocate money held on account, and the
 * banner and panel that lead to them. The fixture serves invoices, contacts and payments on
 * account; the tests type amounts in major units, press the buttons, and compare messages, figures
 * and the request bodies, which are in minor units. Dialogs are used only after the documents and
 * the on-account payments have loaded, since the matching table is filled from them. Snapshots are
 * taken along the way, and tests that open several pages in turn pop the previous one first.
 */
#include "accounting/src/providers/directory_providers.h"
#include "accounting/src/providers/trade_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_date_field.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/screens/documents/allocate_dialog.h"
#include "accounting/src/ui/screens/documents/allocation_figure.h"
#include "accounting/src/ui/screens/documents/allocation_table.h"
#include "accounting/src/ui/screens/documents/contact_payment_dialog.h"
#include "accounting/src/ui/screens/documents/on_account_banner.h"
#include "accounting/src/ui/screens/documents/on_account_panel.h"
#include "accounting/src/ui/screens/documents/on_account_rules.h"
#include "tests/app/accounting/ui/screens/documents/settle_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QVBoxLayout>

namespace oz::accounting {
namespace {

using documents_test::document;
using kit_test::click;

// An unpaid invoice with its total in minor units, so 60'000 reads as 600.00 in the dialogs. A
// negative dueInDays makes it overdue.
TradeDocument openInvoice(const QString &id, qint64 total, int dueInDays, const QString &contactId = QStringLiteral("c1"))
{
    TradeDocument made = document(id, DocumentKind::invoice, DocumentStatus::awaitingPayment, total);
    made.number = QStringLiteral("INV-") + id;
    made.contactId = contactId;
    made.dueDate = QDateTime(today().addDays(dueInDays), QTime());
    return made;
}

// Builds the answer for payments.onAccount. Each tuple holds id, received or made, amount, amount
// still unallocated, and date, in that order. Every payment belongs to c1 and gets an RCT- number,
// also when it was paid out.
QByteArray onAccountJson(const std::vector<std::tuple<QString, bool, qint64, qint64, QDate>> &payments)
{
    tk::Json list = tk::Json::array();
    for (const auto &[id, received, amount, unallocated, date] : payments)
        list.push_back({{"id", id.toStdString()},
                        {"number", ("RCT-" + id).toStdString()},
                        {"direction", received ? "received" : "made"},
                        {"contactId", "c1"},
                        {"contactName", "Gulf Print Co"},
                        {"date", dayKey(QDateTime(date, QTime()))},
                        {"amountMinor", amount},
                        {"unallocatedMinor", unallocated},
                        {"reference", nullptr}});
    return QByteArray::fromStdString(list.dump());
}

// The payment is always 50'000, so unallocated should stay at or below that. The default date is
// worked out anew at each call, three days before today.
OnAccountPayment deposit(qint64 unallocated, QDate date = today().addDays(-3))
{
    return {.id = QStringLiteral("p1"), .number = QStringLiteral("RCT-p1"), .received = true,
            .contactId = QStringLiteral("c1"), .contactName = QStringLiteral("Gulf Print Co"), .date = date,
            .amountMinor = 50'000, .unallocatedMinor = unallocated};
}

class OnAccountDialogsTest : public documents_test::SettleFixture
{
protected:
    // Invoices 1 and 2 belong to c1 and invoice 9 to c3, so a table for c1 that shows 9 has mixed
    // up its contacts. Invoice 1 is 30 days overdue and 2 is due in 10 days; filling 700.00 is
    // expected to reach 1 before 2.
    void SetUp() override
    {
        SettleFixture::SetUp();
        Contact supplier = documents_test::contact("c2", "Vinyl Supply FZE");
        supplier.kind = ContactKind::supplier;
        books.answer(QStringLiteral("directory.contacts"),
                     documents_test::rowsJson(std::vector{documents_test::contact("c1", "Gulf Print Co"), supplier,
                                                          documents_test::contact("c3", "Alia Haddad")}));
        serve({openInvoice("1", 60'000, -30), openInvoice("2", 40'000, 10), openInvoice("9", 10'000, 5, "c3")});
    }

    // Waits until both providers hold a value, then gives the open dialog a few idle turns to
    // rebuild its table from them.
    void waitForBooks()
    {
        EXPECT_TRUE(oz::test::waitUntil([this] {
            return container.read(documentsProvider(true)).value() && container.read(onAccountProvider).value();
        }, 5000));
        for (int turn = 0; turn < 3; ++turn)
            oz::test::runUntilIdle();
    }

    // Opens the dialog for money received; std::nullopt leaves the contact unchosen. The dialog
    // can come back null if it never appears, so callers assert on it before use.
    ContactPaymentDialog *openContactPayment(std::optional<QString> contactId, int width = 1280)
    {
        open(width);
        showContactPayment(page, true, contactId);
        ContactPaymentDialog *dialog = waitForDialog<ContactPaymentDialog>();
        waitForBooks();
        return dialog;
    }

    // With a documentId the dialog opens with that document's amount filled in; with std::nullopt
    // every amount starts empty.
    AllocateDialog *openAllocate(const OnAccountPayment &payment, std::optional<QString> documentId)
    {
        open();
        showAllocatePayment(page, payment, documentId);
        AllocateDialog *dialog = waitForDialog<AllocateDialog>();
        waitForBooks();
        return dialog;
    }

    static void type(AllocationTable *table, const QString &documentId, const QString &text)
    {
        AcMoneyField *field = table->amountField(documentId);
        // A document that is not in the table has no field. The assertion leaves only this helper,
        // so the test itself runs on after the failure.
        ASSERT_TRUE(field);
        auto *editor = qobject_cast<QLineEdit *>(field->editor());
        // Selecting everything first makes the typed text replace a prefilled amount instead of
        // adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    // Does the same for a field outside the table; the field must not be null.
    static void typeAmount(AcMoneyField *field, const QString &text)
    {
        auto *editor = qobject_cast<QLineEdit *>(field->editor());
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
};

// Walks through the checks in the order the dialog makes them: contact, amount, then the matched
// sum against the amount. Each step corrects just the mistake named before it, so the next message
// can show.
TEST_F(OnAccountDialogsTest, AReceiptChecksTheContactFirstAndThenWhatWasMatched)
{
    ContactPaymentDialog *dialog = openContactPayment(std::nullopt);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->table()->isVisibleTo(dialog->dialog())) << "no matching without a contact";
    click(dialog->recordButton());
    EXPECT_EQ(dialog->errorBanner()->message(), "Choose the customer.");

    pick(dialog->contactField(), QStringLiteral("Gulf"));
    oz::test::runUntilIdle();
    ASSERT_TRUE(dialog->table()->amountField("1"));
    EXPECT_FALSE(dialog->table()->amountField("9")) << "another customer's invoice";
    click(dialog->recordButton());
    EXPECT_EQ(dialog->errorBanner()->message(), "Enter the amount.");

    typeAmount(dialog->amountField(), QStringLiteral("100"));
    // 120.00 matched against 100.00 received would leave -20.00; the figure stops at 0.00 and
    // turns red instead.
    type(dialog->table(), "1", QStringLiteral("120"));
    EXPECT_EQ(dialog->onAccountFigure()->value(), "0.00");
    EXPECT_EQ(dialog->onAccountFigure()->valueColor(), AcColors::red());
    click(dialog->recordButton());
    EXPECT_EQ(dialog->errorBanner()->message(), "You applied AED 120.00, more than the AED 100.00 received.");
    // Covers all three refused clicks above: none of them may reach the books.
    EXPECT_EQ(books.sent(QStringLiteral("payments.record")), 0);

    // Going to another contact and back shows that the 120 typed earlier is dropped, not kept for
    // when the contact returns.
    pick(dialog->contactField(), QStringLiteral("Alia"));
    pick(dialog->contactField(), QStringLiteral("Gulf"));
    EXPECT_EQ(dialog->table()->amountField("1")->text(), "") << "a new contact empties every amount";
}

// 1000.00 received less 600.00 matched leaves 400.00, which has to agree in the note, the figure,
// the toast and the request, where it is 40'000.
TEST_F(OnAccountDialogsTest, WhatIsNotMatchedIsHeldOnAccount)
{
    ContactPaymentDialog *dialog = openContactPayment(QStringLiteral("c1"));
    ASSERT_TRUE(dialog);
    typeAmount(dialog->amountField(), QStringLiteral("1000"));
    type(dialog->table(), "1", QStringLiteral("600"));
    EXPECT_TRUE(dialog->onAccountNote()->isVisibleTo(dialog->dialog()));
    EXPECT_TRUE(dialog->onAccountNote()->message().startsWith("AED 400.00 will be held on account for Gulf Print Co (a deposit"));
    EXPECT_EQ(dialog->onAccountFigure()->value(), "400.00");
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/contact_payment_1280_light").isEmpty());

    click(dialog->recordButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("AED 400.00 held on account")));
    const tk::Json body = lastBody(QStringLiteral("payments.record"));
    EXPECT_EQ(body["onAccountMinor"], 40'000);
    EXPECT_EQ(body["contactId"], "c1");
    EXPECT_EQ(body["direction"], "received");
    // Invoice 2 was left empty, so it is absent from the request rather than sent with a zero.
    EXPECT_EQ(body["allocations"], tk::Json::parse(R"([{"documentId":"1","amountMinor":60000}])"));
}

TEST_F(OnAccountDialogsTest, AFullyMatchedReceiptHoldsNothing)
{
    ContactPaymentDialog *dialog = openContactPayment(QStringLiteral("c1"));
    ASSERT_TRUE(dialog);
    typeAmount(dialog->amountField(), QStringLiteral("700"));
    click(dialog->table()->fillButton());
    EXPECT_EQ(dialog->table()->amountField("1")->text(), "600.00");
    EXPECT_EQ(dialog->table()->amountField("2")->text(), "100.00");
    EXPECT_FALSE(dialog->onAccountNote()->isVisibleTo(dialog->dialog()));
    // Clearing puts the whole 700.00 back on account. The second fill is needed before recording,
    // or the receipt would hold money and no longer be fully matched.
    click(dialog->table()->clearButton());
    EXPECT_EQ(dialog->table()->amountField("1")->text(), "");
    EXPECT_EQ(dialog->onAccountFigure()->value(), "700.00");
    click(dialog->table()->fillButton());
    click(dialog->recordButton());
    EXPECT_TRUE(waitForToast(QStringLiteral("Customer receipt recorded")));
}

TEST_F(OnAccountDialogsTest, TheContactPaymentDialogInEveryLook)
{
    // The light 1280 picture is missing here because WhatIsNotMatchedIsHeldOnAccount takes it.
    for (const auto &[width, dark] : {std::pair{1280, true}, std::pair{390, false}}) {
        oz::test::PlatformLookScope look(dark);
        ContactPaymentDialog *dialog = openContactPayment(QStringLiteral("c1"), width);
        ASSERT_TRUE(dialog);
        typeAmount(dialog->amountField(), QStringLiteral("1000"));
        type(dialog->table(), "1", QStringLiteral("600"));
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/contact_payment_%1_%2").arg(width).arg(dark ? "dark" : "light"))
                         .isEmpty());
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

// Invoice 2 is open for 400.00 but only 300.00 is on account, so the smaller sum is prefilled. The
// payment lies three days back, so the date offered is today.
TEST_F(OnAccountDialogsTest, AllocatingPrefillsTheDocumentItWasOpenedFor)
{
    AllocateDialog *dialog = openAllocate(deposit(30'000), QStringLiteral("2"));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Allocate RCT-p1");
    EXPECT_EQ(dialog->table()->amountField("2")->text(), "300.00");
    EXPECT_EQ(dialog->table()->amountField("1")->text(), "");
    EXPECT_EQ(dialog->dateField()->value(), today());
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/allocate_1280_light").isEmpty());

    // Adding 100.00 to the prefilled 300.00 asks for 400.00 and is refused. Lowering invoice 2 to
    // 100.00 brings the sum to 200.00, which fits.
    type(dialog->table(), "1", QStringLiteral("100"));
    click(dialog->allocateButton());
    EXPECT_EQ(dialog->errorBanner()->message(), "Only AED 300.00 is on account.");
    type(dialog->table(), "2", QStringLiteral("100"));
    click(dialog->allocateButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Allocated AED 200.00")));
    const tk::Json body = lastBody(QStringLiteral("payments.allocate"));
    EXPECT_EQ(body["paymentId"], "p1");
    EXPECT_EQ(body["allocations"], tk::Json::parse(R"([{"documentId":"1","amountMinor":10000},{"documentId":"2","amountMinor":10000}])"));
}

TEST_F(OnAccountDialogsTest, AllocatingNothingOrWithNothingOpen)
{
    // A payment dated a week ahead moves the offered date from today to the payment's own day.
    AllocateDialog *dialog = openAllocate(deposit(30'000, today().addDays(7)), std::nullopt);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dateField()->value(), today().addDays(7)) << "never before the payment";
    click(dialog->allocateButton());
    EXPECT_EQ(dialog->errorBanner()->message(), "Enter an amount against at least one invoice.");
    navigator.pop();
    oz::test::runUntilIdle();

    // Changing what is served does not by itself refresh loaded data; the change notice for
    // trade_documents makes the provider read again. The wait then needs a value that is both
    // present and empty, so the dialogs below do not open on the old invoices.
    serve({});
    ASSERT_TRUE(books.emitChanged({QStringLiteral("trade_documents")}));
    ASSERT_TRUE(oz::test::waitUntil([this] {
        const auto *documents = container.read(documentsProvider(true)).value();
        return documents && documents->empty();
    }, 5000));
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        AllocateDialog *empty = openAllocate(deposit(30'000), std::nullopt);
        ASSERT_TRUE(empty);
        // With nothing to match, the table shows its empty text, the fill button is hidden and
        // allocating is disabled, so no error message is needed.
        EXPECT_TRUE(empty->table()->emptyText()->isVisibleTo(empty->dialog()));
        EXPECT_FALSE(empty->table()->fillButton()->isVisibleTo(empty->dialog()));
        EXPECT_FALSE(empty->allocateButton()->isEnabled());
        EXPECT_FALSE(oz::test::snapshot(&navigator, dark ? "accounting/allocate_empty_1280_dark" : "accounting/allocate_empty_1280_light")
                         .isEmpty());
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

// Adds a page that holds the banner on top of the dialog tests' fixture, with the same contacts
// and invoices behind it.
class OnAccountBannerTest : public OnAccountDialogsTest
{
protected:
    // The banner of `document` on a page, as the document's page holds it.
    QWidget *bannerFor(const TradeDocument &document, const QByteArray &onAccount)
    {
        // Must be set before the page opens, because waitForBooks waits for the on-account
        // payments and the banner is built from them.
        books.answer(QStringLiteral("payments.onAccount"), onAccount);
        open();
        waitForBooks();
        // waitForBooks covers documents and payments only, so contacts are waited for separately.
        EXPECT_TRUE(oz::test::waitUntil([this] { return container.read(contactsProvider).value() != nullptr; }, 5000));
        // ThePanelListsTheContactsMoneyOnAccount relies on this layout being a QVBoxLayout.
        auto *column = new QVBoxLayout(page);
        QWidget *banner = onAccountBanner(container.ref(), document);
        // No banner is made when no payment can settle the document; the null is passed on for the
        // caller to check.
        if (banner)
            column->addWidget(banner);
        column->addStretch(1);
        oz::test::runUntilIdle();
        return banner;
    }
};

// The message must say 300.00: the 90.00 of m1 was paid out and cannot settle a sales invoice.
// With one payment left to choose from, the button goes straight to the allocate dialog.
TEST_F(OnAccountBannerTest, OneDepositOpensTheAllocateDialogForTheInvoice)
{
    QWidget *banner = bannerFor(openInvoice("2", 40'000, 10),
                                onAccountJson({{"p1", true, 50'000, 30'000, today().addDays(-2)}, {"m1", false, 9'000, 9'000, today()}}));
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->findChild<AcBanner *>()->message(),
              "Gulf Print Co has AED 300.00 on account (a deposit or advance) that can settle this invoice.");
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/on_account_banner_1280_light").isEmpty());
    click(banner->findChild<RoleButton *>("onAccountAllocate"));
    AllocateDialog *dialog = waitForDialog<AllocateDialog>();
    ASSERT_TRUE(dialog);
    oz::test::runUntilIdle();
    EXPECT_EQ(dialog->table()->amountField("2")->text(), "300.00");

    // For a bill the choice turns round: m1, the money paid out, is the one payment that counts,
    // and p1 drops out.
    TradeDocument bill = openInvoice("b", 40'000, 10);
    bill.kind = DocumentKind::bill;
    EXPECT_TRUE(settlingPayments(bill, *container.read(onAccountProvider).value()).size() == 1) << "the money paid out";
}

TEST_F(OnAccountBannerTest, TheBannerInTheDark)
{
    oz::test::PlatformLookScope look(true);
    ASSERT_TRUE(bannerFor(openInvoice("2", 40'000, 10), onAccountJson({{"p1", true, 50'000, 30'000, today()}})));
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/on_account_banner_1280_dark").isEmpty());
}

TEST_F(OnAccountBannerTest, TwoDepositsAskWhichFirstAndACustomersDepositShowsNothingOnABill)
{
    // Both payments were received and have money left, so either could settle the invoice and the
    // banner has to ask.
    const QByteArray deposits = onAccountJson({{"p1", true, 50'000, 30'000, today().addDays(-2)}, {"p2", true, 20'000, 20'000, today()}});
    // Dark first, built dark as the module builds it; then light, carried through.
    for (const bool dark : {true, false}) {
        oz::test::PlatformLookScope look(dark);
        QWidget *banner = bannerFor(openInvoice("2", 40'000, 10), deposits);
        ASSERT_TRUE(banner);
        click(banner->findChild<RoleButton *>("onAccountAllocate"));
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() && shownDialog()->title() == "Which payment?"; }, 5000));
        EXPECT_FALSE(oz::test::snapshot(&navigator, dark ? "accounting/which_payment_1280_dark" : "accounting/which_payment_1280_light")
                         .isEmpty());
        // Only the dark pass closes its dialog and page. The light one stays open because the
        // cards are read from it after the loop.
        if (dark) {
            closeAcDialog(shownDialog());
            oz::test::runUntilIdle();
            navigator.pop();
            oz::test::runUntilIdle();
        }
    }
    const QList<QWidget *> cards = shownDialog()->findChildren<QWidget *>(QStringLiteral("pickPaymentCard"));
    ASSERT_EQ(cards.size(), 2);
    // The cards follow the order in which the payments were served, so the second is p2.
    click(cards[1]);
    AllocateDialog *dialog = waitForDialog<AllocateDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Allocate RCT-p2");

    // Both deposits were received from the customer, so neither can settle a bill and no banner is
    // made.
    TradeDocument bill = openInvoice("b", 40'000, 10);
    bill.kind = DocumentKind::bill;
    EXPECT_EQ(onAccountBanner(container.ref(), bill), nullptr);
}

TEST_F(OnAccountBannerTest, ThePanelListsTheContactsMoneyOnAccount)
{
    (void)bannerFor(openInvoice("2", 40'000, 10), "[]");
    // The second entry is turned into money paid out, wholly unallocated and with a reference, so
    // the panel shows one row of each direction.
    std::vector<OnAccountPayment> payments{deposit(30'000), deposit(20'000)};
    payments[1].id = QStringLiteral("p2");
    payments[1].number = QStringLiteral("PAY-7");
    payments[1].received = false;
    payments[1].amountMinor = 20'000;
    payments[1].reference = QStringLiteral("TT 5521");
    std::vector<QString> allocated;
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope look(dark);
        auto *panel = new OnAccountPanel(payments, Money(QStringLiteral("AED"), 2),
                                         [&](const OnAccountPayment &payment) { allocated.push_back(payment.id); });
        // Index 0 puts the panel above the stretch that bannerFor added. The cast holds because
        // bannerFor gave the page its layout.
        static_cast<QVBoxLayout *>(page->layout())->insertWidget(0, panel);
        oz::test::runUntilIdle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, dark ? "accounting/on_account_panel_1280_dark" : "accounting/on_account_panel_1280_light")
                         .isEmpty());
        // The last button belongs to p2, so one click in each look yields p2 twice.
        click(panel->findChildren<RoleButton *>("onAccountRowAllocate").last());
        // Takes the panel out of the page, so the next look draws a single new one.
        delete panel;
    }
    EXPECT_EQ(allocated, (std::vector<QString>{"p2", "p2"}));
    OnAccountPanel none({}, Money(QStringLiteral("AED"), 2), {});
    EXPECT_TRUE(none.isHidden());
}

} // namespace
} // namespace oz::accounting
