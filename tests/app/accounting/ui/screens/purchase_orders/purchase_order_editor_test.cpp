/*
 * Drives the purchase order editor as a user would, against a scripted server, and checks both
 * what it shows and what it sends. Tests open the page through openEditor(), which returns once
 * the editor and its lists have loaded, then type into rows and call save(). The requests the
 * server recorded show what was sent, while the section's current page shows whether the save led
 * on to the order's view. Answers and refusals have to be set before the step that asks for them.
 * The failed load test opens the page by itself, because openEditor() waits for a load that
 * succeeds.
 */
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_field_button.h"
#include "accounting/src/ui/kit/ac_number_field.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_picker_field.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "tests/app/accounting/ui/screens/purchase_orders/purchase_order_fixture.h"
#include "tests/support/wait_for.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace oz::accounting {
namespace {

using purchase_orders_test::inkOrder;
using purchase_orders_test::orderSupplier;

// Keeps the editor under test in a member, so line() and the waiting lambdas reach the page that
// openEditor() made last.
class PurchaseOrderEditorTest : public purchase_orders_test::PurchaseOrderFixture
{
protected:
    // Without an order id the editor starts a new order; with one it loads that order, so
    // serveOrder() must come first.
    PurchaseOrderEditorScreen *openEditor(std::optional<QString> orderId = std::nullopt, int width = 1280)
    {
        show(new QWidget, width);
        editor = new PurchaseOrderEditorScreen(container.ref(), std::move(orderId));
        section->push(editor, QStringLiteral("editor"));
        // EXPECT and not ASSERT, because ASSERT can only be used in functions that return void.
        // After a timeout the failure is recorded and the test still goes on with the page.
        EXPECT_TRUE(oz::test::waitUntil([this] { return !editor->loading() && listsLoaded(); }, 5000));
        settle();
        return editor;
    }

    // Asks the editor for its rows on every call, so an index is good for rows added by addLine()
    // since the last one.
    [[nodiscard]] PurchaseOrderLineRow *line(std::size_t index) const { return editor->lines().at(index); }

    // Gives the operations in the order the server received them, cut from the last part of the
    // path: "/accounting/rpc/settings.load" becomes "settings.load".
    [[nodiscard]] QStringList operationsSent() const
    {
        QStringList operations;
        for (const auto &request : books.server.requests())
            operations << request.path.section('/', -1);
        return operations;
    }

    PurchaseOrderEditorScreen *editor = nullptr;
};

TEST_F(PurchaseOrderEditorTest, ANewOrderStartsTodayOnTheBooksTermsWithOneLineOfTheDefaultPurchaseTax)
{
    openEditor();
    const QStringList sent = operationsSent();
    // indexOf() gives -1 for an operation that was never sent, which would let the order check
    // below pass without a "settings.load". That is why its presence is asserted first.
    ASSERT_TRUE(sent.contains("settings.load") && sent.contains("chart.accounts"));
    EXPECT_LT(sent.indexOf("settings.load"), sent.indexOf("settings.accountIdFor"));
    EXPECT_EQ(lastSent("settings.accountIdFor"), (QJsonObject{{"role", "defaultPurchases"}}));
    EXPECT_EQ(editor->orderDate(), today());
    EXPECT_FALSE(editor->requiredDate());
    EXPECT_EQ(editor->termsField()->text(), "30");
    ASSERT_EQ(editor->lines().size(), 1U);
    EXPECT_EQ(line(0)->quantityInput()->text(), "1");
    // The tax code has to come with the default purchases account asked for above, as nothing was
    // chosen on the row.
    EXPECT_EQ(line(0)->texts().taxCodeId, "vat5");
    EXPECT_EQ(editor->linesPanel()->subtitle(), "1 line · prices exclusive of VAT · a line with no item or price is kept as a note");
}

TEST_F(PurchaseOrderEditorTest, TheItemPickerOfALineIsTitledItem)
{
    openEditor();
    AcPickerField<Product> *field = line(0)->productField();
    QTest::mouseClick(field->button(), Qt::LeftButton, {}, field->button()->rect().center());
    // dialog() is null until the picker has opened, so the title can only be looked up after this
    // wait.
    ASSERT_TRUE(oz::test::waitUntil([&] { return field->dialog() != nullptr; }, 2000));
    EXPECT_EQ(field->dialog()->findChild<QLabel *>(QStringLiteral("acPickerTitle"))->text(), "Item");
}

TEST_F(PurchaseOrderEditorTest, AnOrderWithoutSupplierOrLinesIsRefusedHere)
{
    openEditor();
    // The supplier is checked before the lines: both are lacking here, and only the supplier is
    // named.
    editor->save();
    EXPECT_EQ(toastText(), "Choose a supplier.");
    editor->chooseSupplier(orderSupplier());
    // The editor does have a row by now, the blank one it started with, but a blank row does not
    // count as a line.
    editor->save();
    EXPECT_EQ(toastText(), "Add at least one line.");
    settle();
    // A refusal made by the editor itself must leave the server without a save, not just show a
    // toast.
    EXPECT_EQ(books.sent("purchasing.save"), 0);
}

TEST_F(PurchaseOrderEditorTest, TheLinesGoAsNotesAndItemsWithTheirPricesInMinorUnits)
{
    openEditor();
    // Typed before the supplier is chosen, so that 90 is there to be replaced by the supplier's 21
    // days.
    retype(editor->termsField()->findChild<QLineEdit *>(), "90");
    editor->chooseSupplier(orderSupplier());
    EXPECT_EQ(editor->termsField()->text(), "21"); // the supplier's terms replace what was typed
    // This row gets only a description, which makes it a note. Its quantity field still holds the
    // starting 1, yet the note is sent with quantity 0.
    retype(line(0)->descriptionInput(), "Deliver before noon");
    editor->addLine();
    retype(line(1)->quantityInput(), "2");
    retype(line(1)->unitPriceInput(), "12.3456");
    editor->addLine();
    // No quantity is typed, so the starting 1 counts and the row adds 1,234.50. The comma is read
    // as a grouping mark.
    retype(line(2)->unitPriceInput(), "1,234.5");
    editor->addLine(); // stays blank and is dropped

    // 2 × 12.3456 is 24.6912, shown as 24.69. With 1,234.50 the subtotal is 1,259.19, and 5% tax
    // of 62.96 brings the total to 1,322.15.
    EXPECT_EQ(line(1)->amountLabel()->text(), "24.69");
    EXPECT_EQ(editor->totalsPanel()->subtotalText(), "1,259.19");
    EXPECT_EQ(editor->totalsPanel()->totalText(), "AED 1,322.15");

    // The answer to a save is the order's id as a JSON string, hence the quotes inside the raw
    // literal.
    books.answer("purchasing.save", R"("po9")");
    // The view page that follows the save loads its order at once, so this answer must be ready
    // before save(). The order served calls itself "po1", so the "po9" checked below can only come
    // from the save's answer.
    serveOrder(inkOrder());
    editor->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<PurchaseOrderViewScreen *>(section->currentPage()); }, 5000));
    EXPECT_EQ(qobject_cast<PurchaseOrderViewScreen *>(section->currentPage())->orderId(), "po9");
    EXPECT_EQ(toastText(), "Purchase order created");

    const QJsonObject order = lastSent("purchasing.save").value("order").toObject();
    EXPECT_EQ(order.value("contactId").toString(), "s1");
    EXPECT_EQ(order.value("paymentTermsDays").toInt(), 21);
    const QJsonArray lines = order.value("lines").toArray();
    // Four rows were on the page. The blank one is gone even though it had a quantity of 1 like
    // any new row.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toObject().value("description").toString(), "Deliver before noon");
    EXPECT_EQ(lines[0].toObject().value("quantityOrdered").toDouble(), 0);
    EXPECT_EQ(lines[0].toObject().value("unitPriceMinor").toDouble(), 0);
    EXPECT_EQ(lines[1].toObject().value("quantityOrdered").toDouble(), 2);
    // The price goes out unrounded: 12.3456 is 1234.56 minor units, although the row's amount was
    // rounded to 24.69.
    EXPECT_DOUBLE_EQ(lines[1].toObject().value("unitPriceMinor").toDouble(), 1234.56);
    EXPECT_DOUBLE_EQ(lines[2].toObject().value("unitPriceMinor").toDouble(), 123450);
    EXPECT_EQ(lines[2].toObject().value("taxCodeId").toString(), "vat5");
    // A key left out would read as undefined and not as null, so the account must be sent
    // explicitly as null when none was chosen.
    EXPECT_TRUE(lines[2].toObject().value("accountId").isNull());
}

TEST_F(PurchaseOrderEditorTest, ALoadedOrderKeepsItsAccountsAndARefusedSaveKeepsWhatWasTyped)
{
    purchase_orders_test::OrderSpec spec = inkOrder();
    // Set on the loaded line and not touched by the test, so finding it in the saved order shows
    // that the editor carries it through.
    spec.lines[0].accountId = QString("stock");
    serveOrder(spec);
    openEditor(QString("po1"));
    ASSERT_EQ(editor->lines().size(), 3U);
    EXPECT_EQ(line(0)->unitPriceInput()->text(), "120.00");
    EXPECT_EQ(line(2)->unitPriceInput()->text(), ""); // the note has no price
    EXPECT_EQ(editor->supplierField()->value()->name, "Blue Ink Supplies");

    // Set only after the page has loaded. The server records the refused request too, so its body
    // can be checked below.
    books.refuse("purchasing.save", "The order has been received in the meantime");
    retype(line(1)->quantityInput(), "7");
    editor->save();
    ASSERT_TRUE(oz::test::waitUntil([] { return toastText() == "The order has been received in the meantime"; }, 5000));
    EXPECT_EQ(section->currentPage(), editor);
    EXPECT_EQ(line(1)->quantityInput()->text(), "7");
    const QJsonObject order = lastSent("purchasing.save").value("order").toObject();
    // The id marks the save as a change to the loaded order and not as a new one.
    EXPECT_EQ(order.value("id").toString(), "po1");
    const QJsonArray lines = order.value("lines").toArray();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].toObject().value("accountId").toString(), "stock");
    EXPECT_EQ(lines[1].toObject().value("quantityOrdered").toDouble(), 7);

    // The same page saves again after the refusal, with nothing typed anew. The toast then differs
    // from the one for a new order.
    books.answer("purchasing.save", R"("po1")");
    editor->save();
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<PurchaseOrderViewScreen *>(section->currentPage()); }, 5000));
    EXPECT_EQ(toastText(), "Changes saved");
}

TEST_F(PurchaseOrderEditorTest, OnlyTheQuoteForTheProductTheLineStillHasIsTaken)
{
    openEditor();
    editor->chooseSupplier(orderSupplier());
    // The answer for the vinyl comes last, and says the products changed, so the test sees it arrive.
    books.server.route("POST", "/accounting/rpc/pricing.quote", [](const oz::test::RecordedRequest &request) {
        // The reply depends on the product in the request body: p1 is answered after 200 ms and p2
        // at once, so the older question gets the later answer.
        const bool vinyl = QJsonDocument::fromJson(request.body).object().value("productId").toString() == "p1";
        auto reply = oz::test::ScriptedReply::json(
            200, vinyl ? R"({"result":{"unitPriceMinor":99900,"source":"standard","explanation":""},"touched":["products"]})"
                       : R"({"result":{"unitPriceMinor":15000,"source":"standard","explanation":""}})");
        reply.delay = std::chrono::milliseconds(vinyl ? 200 : 0);
        return reply;
    });
    const auto products = container.read(productsProvider).value();
    ASSERT_TRUE(products);
    // Counted before the picks, because the lists have been loaded already. Only a load beyond
    // this number shows that the vinyl's answer has been handled.
    const int productLoads = books.sent("inventory.products");
    editor->pickProduct(line(0), products->at(0));
    EXPECT_EQ(line(0)->descriptionInput()->text(), "Vinyl roll – 1.37 m gloss");
    EXPECT_EQ(line(0)->unitInput()->text(), "each");
    // This price cannot be from the quote, which says 999.00 for the vinyl. The row is filled from
    // the product first and the quote replaces its price later.
    EXPECT_EQ(line(0)->unitPriceInput()->text(), "120.00");
    editor->pickProduct(line(0), products->at(1));
    ASSERT_TRUE(oz::test::waitUntil([this] { return line(0)->unitPriceInput()->text() == "150.00"; }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent("inventory.products") > productLoads; }, 5000));
    settle();
    EXPECT_EQ(line(0)->texts().productId, "p2");
    // Checked a second time now that the vinyl's late answer is in: taking it would have turned
    // 150.00 into 999.00.
    EXPECT_EQ(line(0)->unitPriceInput()->text(), "150.00");
    EXPECT_EQ(lastSent("pricing.quote").value("contactId").toString(), "s1");
    EXPECT_TRUE(lastSent("pricing.quote").value("purchase").toBool());
}

TEST_F(PurchaseOrderEditorTest, AFailedLoadShowsTheFailureAndTryAgainLoads)
{
    // Must be set before the editor is made, since the page starts loading without being asked.
    books.refuse("chart.accounts", "The books are being restored");
    show(new QWidget);
    editor = new PurchaseOrderEditorScreen(container.ref());
    section->push(editor, QStringLiteral("editor"));
    ASSERT_TRUE(oz::test::waitUntil([this] { return editor->findChild<AcBanner *>("orderEditorLoadFailure") != nullptr; }, 5000));
    EXPECT_EQ(editor->findChild<AcBanner *>("orderEditorLoadFailure")->message(), "The books are being restored");
    // A failed load leaves the page loading, so code that waits for loading() to end does not go
    // on with an editor that has no data.
    EXPECT_TRUE(editor->loading());

    // The account now carries "vat15" where the usual chart leads to "vat5", so the new row's tax
    // code proves that the second answer was used.
    books.answer("chart.accounts", documents_test::rowsJson(std::vector{documents_test::editorAccount(
                                       "purchases", "5000", "Purchases", AccountSubtype::costOfSales,
                                       SystemAccountRole::defaultPurchases, "vat15")}));
    QTest::mouseClick(editor->findChild<RoleButton *>("orderEditorRetry"), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return !editor->loading(); }, 5000));
    ASSERT_EQ(editor->lines().size(), 1U);
    EXPECT_EQ(line(0)->texts().taxCodeId, "vat15");
}

} // namespace
} // namespace oz::accounting
