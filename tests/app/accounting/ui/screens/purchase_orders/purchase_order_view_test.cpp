/*
 * Opens the page of a purchase order in its various states and uses its buttons, menu, dialogs and
 * links. Each test shapes an order spec and opens it with openOrder(), which serves the order
 * before making the page. Helpers then read what the page shows or wait for the receive dialog.
 * What the server was sent is compared as exact text, and calls that must not happen are counted.
 * Pages for bills and contacts are placeholders here, so arriving there is checked by their title.
 */
#include "accounting/src/domain/day_text.h"
#include "accounting/src/ui/kit/ac_badge.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_key_value.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_page_header.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/screens/purchase_orders/purchase_order_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>

namespace oz::accounting {
namespace {

using purchase_orders_test::inkOrder;
using purchase_orders_test::OrderSpec;

// Without a number this is a bill as it stands before it is issued, which the page labels as a
// draft.
TradeDocument orderBill(const std::optional<QString> &number, DocumentStatus status)
{
    TradeDocument bill = documents_test::document("b1", DocumentKind::bill, status);
    bill.number = number;
    return bill;
}

// Holds the page opened last. The helpers read that page, so a test that opens several must check
// each one before opening the next.
class PurchaseOrderViewTest : public purchase_orders_test::PurchaseOrderFixture
{
protected:
    // Each page after the first is of an order of its own id, so no page sees the bundle an earlier one left.
    PurchaseOrderViewScreen *openOrder(OrderSpec spec, int width = 1280)
    {
        // The first page keeps its id, because tests compare it in request bodies. The second call
        // finds the count at 1, raises it to 2 and opens "po12", the third opens "po13".
        if (m_opened++ > 0)
            spec.id += QString::number(m_opened);
        serveOrder(spec);
        show(new QWidget, width);
        page = new PurchaseOrderViewScreen(container.ref(), spec.id);
        section->push(page, QStringLiteral("order"));
        // ASSERT cannot be used in a function that returns a value, so a timeout is recorded and
        // the page returned all the same.
        EXPECT_TRUE(oz::test::waitUntil([this] { return page->header() != nullptr && listsLoaded(); }, 5000));
        settle();
        return page;
    }

    // The labels of the header's buttons, left to right, the More menu as "More".
    [[nodiscard]] QStringList controls() const
    {
        QStringList labels;
        // There is no box when the header has no buttons, as for a voided order, and the list is
        // then empty.
        const QWidget *box = page->header()->actionsBox();
        if (!box)
            return labels;
        for (const RoleButton *button : box->findChildren<RoleButton *>())
            labels << button->text();
        return labels;
    }

    // Opens the menu, reads its entries and closes it again, so the page is left ready for the
    // next click. The list is empty both when there is no More button and when it opens no
    // entries.
    [[nodiscard]] QStringList moreEntries()
    {
        auto *more = page->findChild<AcMenuButton *>("orderMore");
        if (!more)
            return {};
        QTest::mouseClick(more->trigger(), Qt::LeftButton);
        QStringList labels;
        if (AcMenu *menu = more->menu()) {
            for (const QWidget *entry : menu->findChildren<QWidget *>("acMenuEntry"))
                labels << entry->accessibleName();
            // Without this the menu would stay open over the page and could take the next click.
            menu->dismiss();
        }
        settle();
        return labels;
    }

    // The row holds its caption and its value as labels, and the value is the last of them. Empty
    // if the page has no such row.
    [[nodiscard]] QString receivedText() const
    {
        const auto *row = page->findChild<AcKeyValue *>("orderReceived");
        const QList<QLabel *> labels = row ? row->findChildren<QLabel *>() : QList<QLabel *>{};
        return labels.isEmpty() ? QString() : labels.last()->text();
    }

    // Null both when no dialog is open and when the open one is of another kind, such as a
    // question.
    [[nodiscard]] ReceiveDialog *receiveDialog() const
    {
        ModalShell *dialog = openDialog();
        return dialog ? dialog->findChild<ReceiveDialog *>() : nullptr;
    }

    void openReceive()
    {
        QTest::mouseClick(page->findChild<RoleButton *>("orderReceive"), Qt::LeftButton);
        // The dialog appears some time after the click, so callers may use receiveDialog() only
        // once this has returned.
        ASSERT_TRUE(oz::test::waitUntil([this] { return receiveDialog() != nullptr; }, 3000));
    }

    // Empty on any page that is not a placeholder, so a wait for a title cannot end while the
    // order's own page is still on top.
    [[nodiscard]] QString topTitle() const
    {
        const auto *placeholder = qobject_cast<const ScreenPlaceholder *>(section->currentPage());
        return placeholder ? placeholder->title() : QString();
    }

    PurchaseOrderViewScreen *page = nullptr;

private:
    int m_opened = 0;
};

TEST_F(PurchaseOrderViewTest, TheControlsFollowTheOrdersState)
{
    OrderSpec open = inkOrder();
    openOrder(open);
    // Only an open order can be edited or deleted. Once goods have arrived it can still be voided,
    // received further and billed.
    EXPECT_EQ(controls(), (QStringList{"More", "Edit", "Receive goods", "Create bill"}));
    EXPECT_EQ(moreEntries(), (QStringList{"Delete order…", "Void order…"}));
    navigator.pop();

    OrderSpec part = inkOrder(4, 0);
    part.status = PurchaseOrderStatus::partiallyReceived;
    openOrder(part);
    EXPECT_EQ(controls(), (QStringList{"More", "Receive goods", "Create bill"}));
    EXPECT_EQ(moreEntries(), (QStringList{"Void order…"}));
    navigator.pop();

    // Both kinds of bill take the place of "Create bill", and only the label tells them apart.
    const struct {
        std::optional<QString> number;
        QString label;
    } bills[] = {{QString("BILL-0042"), "View bill BILL-0042"}, {std::nullopt, "View bill (draft)"}};
    for (const auto &bill : bills) {
        OrderSpec billed = inkOrder(10, 5);
        billed.status = PurchaseOrderStatus::received;
        billed.bill = orderBill(bill.number, bill.number ? DocumentStatus::awaitingPayment : DocumentStatus::draft);
        openOrder(billed);
        EXPECT_EQ(controls(), (QStringList{"More", "Receive goods", bill.label}));
        // The More button is still there on a billed order, but it offers neither deleting nor
        // voiding.
        EXPECT_EQ(moreEntries(), QStringList{});
        navigator.pop();
    }

    OrderSpec voided = inkOrder();
    voided.status = PurchaseOrderStatus::voided;
    openOrder(voided);
    // A voided order has no controls left, not even the More button.
    EXPECT_EQ(controls(), QStringList{});
}

TEST_F(PurchaseOrderViewTest, TheReceivedShareAndTheLateBannerFollowTheLines)
{
    // The share is taken over 15 ordered pieces: 4 rolls give 27%, and 10 rolls with 8 boxes stop
    // at 100%. The days count from today, so 0 is due today and not late. The received order is
    // three days past its date but awaits nothing, so it has no banner.
    const struct {
        const char *name;
        PurchaseOrderStatus status;
        double rolls, boxes;
        int requiredInDays;
        QString received;
        bool late;
    } cases[] = {
        {"part_received_and_late", PurchaseOrderStatus::partiallyReceived, 4, 0, -3, "27% of quantity", true},
        {"over_received_counts_as_ordered", PurchaseOrderStatus::received, 10, 8, -3, "100% of quantity", false},
        {"open_due_today", PurchaseOrderStatus::open, 0, 0, 0, "0% of quantity", false},
        {"open_and_late", PurchaseOrderStatus::open, 0, 0, -1, "0% of quantity", true},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        OrderSpec spec = inkOrder(row.rolls, row.boxes);
        spec.status = row.status;
        spec.requiredDate = today().addDays(row.requiredInDays);
        openOrder(spec);
        EXPECT_EQ(receivedText(), row.received);
        const auto *banner = page->findChild<AcBanner *>("orderLateBanner");
        // Checks both ways: the banner must be there for late orders and missing for the others.
        // Its text is read only if it exists.
        EXPECT_EQ(banner != nullptr, row.late);
        if (banner) {
            EXPECT_EQ(banner->message(), "These goods were needed by " + formatDay(*spec.requiredDate) + " and have not all arrived.");
        }
        navigator.pop();
    }
}

TEST_F(PurchaseOrderViewTest, AReloadedOrderRedrawsThePageWithItsNewTotals)
{
    openOrder(inkOrder());
    auto *totals = page->findChild<OrderTotalsPanel *>();
    ASSERT_TRUE(totals);
    // 120,000 + 22,500 minor units, before tax.
    EXPECT_EQ(totals->subtotalText(), "1,425.00");
    EXPECT_EQ(totals->taxLabelText(), "VAT");

    OrderSpec more = inkOrder(10, 0);
    more.status = PurchaseOrderStatus::partiallyReceived;
    more.lines[0].amountMinor = 240'000;
    // The new order must be in place before the change is announced, because the announcement
    // makes the page load it again.
    serveOrder(more);
    ASSERT_TRUE(books.emitChanged({"purchase_orders"}));
    // 10 of 15 pieces is 66.7%, shown as 67%. The old page showed 0%, so this text marks the
    // arrival of the new data.
    ASSERT_TRUE(oz::test::waitUntil([this] { return receivedText() == "67% of quantity"; }, 5000));
    // The panel is looked up again, as the redraw may have replaced the one found earlier. The
    // subtotal is now 240,000 + 22,500 minor units.
    EXPECT_EQ(page->findChild<OrderTotalsPanel *>()->subtotalText(), "2,625.00");
    EXPECT_EQ(controls(), (QStringList{"More", "Receive goods", "Create bill"})); // no longer editable
}

TEST_F(PurchaseOrderViewTest, ReceivingSendsTheNewTotalsOfTheChangedLinesOnly)
{
    openOrder(inkOrder(2, 0));
    // Receiving returns no value, so the scripted answer is a JSON null.
    books.answer("purchasing.receive", "null");
    openReceive();
    ReceiveDialog *dialog = receiveDialog();
    // Fields stand for item lines only: the first is "l1" and the second "l2".
    ASSERT_EQ(dialog->fields().size(), 2U); // the note is never received
    EXPECT_EQ(dialog->fields()[0]->text(), "2");

    // Nothing changed: the dialog closes without a call.
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return receiveDialog() == nullptr; }, 3000));
    EXPECT_EQ(books.sent("purchasing.receive"), 0);

    // A blank and a negative quantity are refused by the dialog itself. It stays open, so each
    // round closes it before the next one opens it anew.
    for (const QString bad : {"", "-1"}) {
        openReceive();
        dialog = receiveDialog();
        auto *input = qobject_cast<QLineEdit *>(dialog->fields()[1]->editor());
        retype(input, bad);
        dialog->save();
        EXPECT_EQ(toastText(), "Enter a received quantity of zero or more on every line.");
        EXPECT_NE(receiveDialog(), nullptr);
        closeAcDialog(dialog->dialog());
        ASSERT_TRUE(oz::test::waitUntil([this] { return receiveDialog() == nullptr; }, 3000));
    }
    // Still none, after one save without changes and two that were refused.
    EXPECT_EQ(books.sent("purchasing.receive"), 0);

    openReceive();
    dialog = receiveDialog();
    retype(qobject_cast<QLineEdit *>(dialog->fields()[1]->editor()), "1,250");
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return receiveDialog() == nullptr; }, 3000));
    // The first line stays at 2 and is left out. The quantity sent is the new total of the line,
    // and 1,250 is taken although only 5 were ordered.
    EXPECT_EQ(lastBody("purchasing.receive"), R"({"id":"po1","received":[{"lineId":"l2","quantity":1250.0}]})");
    EXPECT_EQ(toastText(), "Goods received recorded");

    openReceive();
    dialog = receiveDialog();
    // Fills in the ordered quantities without saving. The server still serves 2 and 0 as received,
    // so 10 and 5 are both changes and both lines are sent.
    QTest::mouseClick(dialog->dialog()->findChild<RoleButton *>("receiveEverything"), Qt::LeftButton);
    EXPECT_EQ(dialog->fields()[0]->text(), "10");
    EXPECT_EQ(dialog->fields()[1]->text(), "5");
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return receiveDialog() == nullptr; }, 3000));
    EXPECT_EQ(lastBody("purchasing.receive"),
              R"({"id":"po1","received":[{"lineId":"l1","quantity":10.0},{"lineId":"l2","quantity":5.0}]})");
}

TEST_F(PurchaseOrderViewTest, AFailedReceiveKeepsTheDialogWithWhatWasTyped)
{
    openOrder(inkOrder());
    books.refuse("purchasing.receive", "Line l1 is closed");
    openReceive();
    ReceiveDialog *dialog = receiveDialog();
    retype(qobject_cast<QLineEdit *>(dialog->fields()[0]->editor()), "3");
    dialog->save();
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText() == "Line l1 is closed"; }, 3000));
    // The very same dialog must still be open, not a new one that has lost the typed 3.
    ASSERT_EQ(receiveDialog(), dialog);
    EXPECT_EQ(dialog->fields()[0]->text(), "3");
    // A button left busy would keep the user from trying again after the refusal.
    EXPECT_FALSE(dialog->saveButton()->isBusy());
}

TEST_F(PurchaseOrderViewTest, AnImportedOrderAsksBeforeItIsBilledAndABillOpensOnceMade)
{
    // Only the id and the number differ from the usual ink order, which is billed without a
    // question in the next test.
    OrderSpec imported = inkOrder();
    imported.id = "sage-77";
    imported.number = "PO-0077";
    openOrder(imported);
    books.answer("purchasing.createBill", R"("b9")");
    QTest::mouseClick(page->findChild<RoleButton *>("orderCreateBill"), Qt::LeftButton);
    // Declining must neither call the server nor leave the page. settle() gives a wrong call the
    // time to show up before the count.
    answerQuestion(false);
    settle();
    EXPECT_EQ(books.sent("purchasing.createBill"), 0);
    EXPECT_EQ(section->currentPage(), page);

    QTest::mouseClick(page->findChild<RoleButton *>("orderCreateBill"), Qt::LeftButton);
    // Waits here because the title is read before answerQuestion(), which would otherwise do the
    // waiting.
    ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() != nullptr; }, 3000));
    EXPECT_EQ(openDialog()->title(), "Bill an order imported from Sage?");
    answerQuestion(true);
    // The new bill's page opens by itself once the server has answered with its id.
    ASSERT_TRUE(oz::test::waitUntil([this] { return topTitle() == "Document"; }, 5000));
    EXPECT_EQ(lastBody("purchasing.createBill"), R"({"id":"sage-77"})");
    EXPECT_EQ(toastText(), "Draft bill created from PO-0077");
}

TEST_F(PurchaseOrderViewTest, AnOrderOfOurOwnIsBilledWithoutAQuestion)
{
    openOrder(inkOrder());
    books.answer("purchasing.createBill", R"("b9")");
    QTest::mouseClick(page->findChild<RoleButton *>("orderCreateBill"), Qt::LeftButton);
    // Reaching the bill without answerQuestion() shows that no dialog stood in the way.
    ASSERT_TRUE(oz::test::waitUntil([this] { return topTitle() == "Document"; }, 5000));
    EXPECT_EQ(lastBody("purchasing.createBill"), R"({"id":"po1"})");
}

TEST_F(PurchaseOrderViewTest, DeletingAsksAndARefusalKeepsThePage)
{
    openOrder(inkOrder());
    books.answer("purchasing.delete", "null");
    auto *more = page->findChild<AcMenuButton *>("orderMore");
    // Takes the menu's first entry, which is "Delete order…" for an open order. It reads the
    // variable more by reference, so it uses whatever button that points to when it is called.
    const auto chooseDelete = [&] {
        QTest::mouseClick(more->trigger(), Qt::LeftButton);
        QWidget *entry = more->menu()->findChildren<QWidget *>("acMenuEntry").first();
        QTest::mouseClick(entry, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() != nullptr; }, 3000));
        EXPECT_EQ(openDialog()->title(), "Delete PO-0001?");
    };
    chooseDelete();
    answerQuestion(false);
    settle();
    // The order must survive a declined question: no call is sent and the page stays on top.
    EXPECT_EQ(books.sent("purchasing.delete"), 0);
    EXPECT_EQ(section->currentPage(), page);

    // Leaving the page may destroy it, and a plain pointer would then dangle. QPointer turns null
    // instead, so the wait below tests it before comparing it with the current page.
    QPointer<PurchaseOrderViewScreen> alive(page);
    // Looked up afresh for the second round instead of relying on the button found before the
    // question.
    more = page->findChild<AcMenuButton *>("orderMore");
    chooseDelete();
    answerQuestion(true);
    ASSERT_TRUE(oz::test::waitUntil([&alive, this] { return !alive || section->currentPage() != alive; }, 5000));
    EXPECT_EQ(lastBody("purchasing.delete"), R"({"id":"po1"})");
    EXPECT_EQ(toastText(), "PO-0001 deleted");
}

TEST_F(PurchaseOrderViewTest, TheBillAndTheSupplierOpenTheirOwnPages)
{
    OrderSpec billed = inkOrder(10, 5);
    billed.status = PurchaseOrderStatus::received;
    billed.bill = orderBill(QString("BILL-0042"), DocumentStatus::awaitingPayment);
    openOrder(billed);
    // The bill can be reached in two ways, by the header's button and by a link on the page, and
    // both must lead to the same kind of page.
    const struct {
        const char *control;
        QString title;
    } links[] = {{"orderViewBill", "Document"}, {"orderBillLink", "Document"}, {"openSupplier", "Contact"}};
    for (const auto &link : links) {
        SCOPED_TRACE(link.control);
        auto *control = page->findChild<QWidget *>(link.control);
        ASSERT_TRUE(control);
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([&] { return topTitle() == link.title; }, 3000));
        // Goes back within the section, so that the same order page is there for the next link.
        // The wait makes sure it is on top before it is clicked.
        section->pop();
        ASSERT_TRUE(oz::test::waitUntil([this] { return section->currentPage() == page; }, 3000));
    }
}

TEST_F(PurchaseOrderViewTest, EditReplacesThePageWithTheEditorOfTheOrder)
{
    openOrder(inkOrder());
    // Taken before the click: an editor pushed on top would make the section one deeper, while one
    // that replaces the page leaves the depth unchanged.
    const int depth = section->depth();
    QTest::mouseClick(page->findChild<RoleButton *>("orderEdit"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<PurchaseOrderEditorScreen *>(section->currentPage()); }, 3000));
    EXPECT_EQ(section->depth(), depth);
    // The editor must be opened for this order, since one without an id would start a new order.
    EXPECT_EQ(qobject_cast<PurchaseOrderEditorScreen *>(section->currentPage())->orderId(), "po1");
}

} // namespace
} // namespace oz::accounting
