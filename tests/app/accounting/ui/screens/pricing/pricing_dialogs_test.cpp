/*
 * Drives the price list, list price and special price dialogs through their own widgets and checks
 * the requests that reach the scripted books, the toast that follows and whether the dialog stays
 * open. A test opens a dialog over `page`, fills its fields, clicks, and waits for the toast or
 * the closing before it reads what the reply changes. The answers set in `books` hold until the
 * same operation is scripted again, which is how one dialog is first refused and then let through.
 * Toasts come from a single shared manager, so a test clears the last one before it depends on the
 * next.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/pricing/contact_price_dialog.h"
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "tests/app/accounting/ui/screens/pricing/pricing_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <toolkit/async/guarded.h>
#include <toolkit/async/launch.h>

namespace oz::accounting {
namespace {

using kit_test::click;
using pricing_test::contactPrice;
using pricing_test::listItem;
using pricing_test::priceList;

class PricingDialogsTest : public pricing_test::PricingFixture
{
protected:
    // The base SetUp has to run first: it scripts the answers that anything opened afterwards asks
    // for.
    void SetUp() override
    {
        PricingFixture::SetUp();
        open();
    }

    // Opens the dialog on list l1, to add a price when `item` is empty and to edit it otherwise.
    // The result may be null when no dialog shows up, so callers assert on it before use.
    ListItemDialog *openListItem(const std::optional<PriceListItem> &item)
    {
        showListItemDialog(page, QStringLiteral("l1"), item);
        ListItemDialog *dialog = waitForDialog<ListItemDialog>();
        if (dialog) {
            // The items come in a reply of their own, and a pick made before they arrive has
            // nothing to choose from. A timeout is recorded as a failure, yet the dialog is still
            // returned.
            EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->fields().picker()->items().empty(); }, 5000));
        }
        return dialog;
    }

    // The same for contact c1: the returned dialog may be null, and its picker normally has items
    // by then.
    ContactPriceDialog *openContactPrice(const std::optional<ContactPrice> &price)
    {
        showContactPriceDialog(page, QStringLiteral("c1"), price);
        ContactPriceDialog *dialog = waitForDialog<ContactPriceDialog>();
        if (dialog) {
            EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->fields().picker()->items().empty(); }, 5000));
        }
        return dialog;
    }

    // False after five seconds with a dialog still up. Tests that open several dialogs in a row
    // need this between them, so that the one going away is not taken for the next.
    [[nodiscard]] bool waitForClosed() const
    {
        return oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000);
    }

    // Presses `button` and waits until its call has ended, whatever the answer.
    void pressAndSettle(RoleButton *button)
    {
        // No toast may be left over when this is called, since any text at all ends the first
        // wait. The ASSERT macros return from this helper only; the calling test goes on after a
        // failure here.
        click(button);
        ASSERT_TRUE(oz::test::waitUntil([this] { return !toastText().isEmpty(); }, 5000));
        // The toast alone does not show that the button is free again, and a press on a busy
        // button sends nothing, so a test's next click would be lost.
        ASSERT_TRUE(oz::test::waitUntil([button] { return !button->isBusy(); }, 5000));
    }
};

TEST_F(PricingDialogsTest, ANewListSendsTheNameAsTypedAndBlanksAsNothing)
{
    // Stays empty until the launched coroutine has its result, which tells "not finished" apart
    // from any id.
    std::optional<QString> closedWith;
    // The page and the pointer are passed as parameters, not captured: a coroutine keeps its
    // parameters in its frame, while the captures would go with the temporary lambda at the end of
    // this statement. `closedWith` has to outlive the coroutine's last write.
    tk::launch(page, [](QWidget *page, std::optional<QString> *closedWith) -> QCoro::Task<> {
        *closedWith = co_await tk::guarded(page, showPriceListDialog(page, std::nullopt));
    }(page, &closedWith));
    PriceListDialog *dialog = waitForDialog<PriceListDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "New price list");
    EXPECT_EQ(dialog->adjustmentField()->text(), "");
    dialog->nameField()->setText(" Trade ");
    dialog->descriptionField()->setText("   ");
    // Not a number, though made of characters a number may have; it goes out as 0.0.
    dialog->adjustmentField()->setText("1-2");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Price list saved"));
    // The spaces around the name are kept, a description of spaces only becomes null, and a null
    // id asks for a new list.
    EXPECT_EQ(lastBody("pricing.savePriceList").dump(),
              R"({"id":null,"name":" Trade ","description":null,"adjustmentPercent":0.0,"isActive":true})");
    ASSERT_TRUE(waitForClosed());
    // The dialog can be gone before the coroutine has resumed, so the result needs its own wait.
    ASSERT_TRUE(oz::test::waitUntil([&closedWith] { return closedWith.has_value(); }, 5000));
    EXPECT_EQ(*closedWith, "l9") << "the dialog closes with the id the books gave";
}

TEST_F(PricingDialogsTest, AnEditedListKeepsItsStateAndDeletingAsksNothingButWaitsForTheBooks)
{
    PriceList trade = priceList("l1", "Trade", -10);
    trade.description = QStringLiteral("Sign shops");
    // The builder makes active lists without a description, so these two values show whether the
    // dialog carries over what it was given.
    trade.isActive = false;
    (void)showPriceListDialog(page, trade);
    PriceListDialog *dialog = waitForDialog<PriceListDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Edit Trade");
    EXPECT_EQ(dialog->adjustmentField()->text(), "-10");
    EXPECT_EQ(dialog->descriptionField()->text(), "Sign shops");
    dialog->adjustmentField()->setText("-12.5");
    // Only the adjustment was typed; the id, name, description and inactive state must come from
    // the edited list. Inactive has to survive, or saving a new percentage would switch the list
    // on again.
    EXPECT_EQ(dialog->input(), (PriceListInput{.id = QStringLiteral("l1"), .name = QStringLiteral("Trade"), .description = QStringLiteral("Sign shops"),
                                               .adjustmentPercent = -12.5,
                                               .isActive = false}));

    books.refuse("pricing.deletePriceList", "The list is in use");
    // The first press already sends the call, with no question in between.
    pressAndSettle(dialog->deleteButton());
    EXPECT_EQ(toastText(), "The list is in use");
    EXPECT_EQ(shownDialog(), dialog->dialog()) << "a refused delete keeps the dialog";
    EXPECT_EQ(lastBody("pricing.deletePriceList").dump(), R"({"id":"l1"})");

    ToastManager::instance().clear();
    // Replaces the refusal, so the second press in the same dialog goes through.
    books.answer("pricing.deletePriceList", "null");
    click(dialog->deleteButton());
    ASSERT_TRUE(waitForToast("Price list deleted"));
    EXPECT_TRUE(waitForClosed());
}

TEST_F(PricingDialogsTest, SavingAListPriceSetsTheNewPriceBeforeItTakesTheOldOneOff)
{
    // `calls` holds the expected writes in the order they are sent. `edited` is empty when the
    // dialog adds a price.
    struct Case {
        const char *name;
        std::optional<PriceListItem> edited;
        const char *minQuantity;
        const char *price;
        double sentQuantity;
        qint64 sentPrice;
        QStringList calls;
    };
    const PriceListItem base = listItem("i1", "p1", 1, 9'000);
    // An empty quantity goes out as 1 and "1,000" as 1000, while "95.00" becomes 9'500 minor
    // units. A price is replaced only when its quantity changes: from 1 to 10 the new one is set
    // and i1 removed afterwards, while an edit that stays at 1 needs the set alone.
    for (const Case &each : {Case{"a new price emptied of its quantity", std::nullopt, "", "95.00", 1, 9'500, {"pricing.setPriceListItem"}},
                             Case{"a price-only edit", base, "1", "85", 1, 8'500, {"pricing.setPriceListItem"}},
                             Case{"a price moved to 10", base, "10", "90.00", 10, 9'000,
                                  {"pricing.setPriceListItem", "pricing.removePriceListItem"}},
                             Case{"a grouped quantity", std::nullopt, "1,000", "80.00", 1000, 8'000, {"pricing.setPriceListItem"}}}) {
        SCOPED_TRACE(each.name);
        ListItemDialog *dialog = openListItem(each.edited);
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->dialog()->title(), each.edited ? "Edit price" : "Add price");
        // An edited price opens with p1 already chosen. VIN-1 is that same item, so each case
        // sends p1.
        if (!each.edited)
            pick(dialog->fields().picker(), "VIN-1");
        EXPECT_EQ(oz::test::shownLabel(dialog->minQuantityField(), "acNumberSuffix"), "m") << "the quantity is counted in the item's unit";
        dialog->minQuantityField()->setText(each.minQuantity);
        dialog->fields().priceField()->setText(each.price);
        // Taken right before the save, so the calls of earlier cases stay out of the comparison.
        const int before = books.server.requestCount();
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast("Price saved"));
        ASSERT_TRUE(waitForClosed());
        EXPECT_EQ(pricingCallsSince(before), each.calls);
        const tk::Json set = lastBody("pricing.setPriceListItem");
        EXPECT_EQ(set["priceListId"].get<std::string>(), "l1");
        EXPECT_EQ(set["productId"].get<std::string>(), "p1");
        EXPECT_EQ(set["minQuantity"].get<double>(), each.sentQuantity);
        EXPECT_EQ(set["priceMinor"].get<qint64>(), each.sentPrice);
        // A second call means the price has moved, and it must name the old entry.
        if (each.calls.size() == 2) {
            EXPECT_EQ(lastBody("pricing.removePriceListItem").dump(), R"({"id":"i1"})");
        }
        // Each case waits for the same words, so a toast left here could end the next wait too
        // early.
        ToastManager::instance().clear();
    }
}

TEST_F(PricingDialogsTest, ARefusedMoveKeepsTheOldPriceAndTheDialogAsTyped)
{
    books.refuse("pricing.setPriceListItem", "Price must be positive");
    ListItemDialog *dialog = openListItem(listItem("i1", "p1", 1, 9'000));
    ASSERT_TRUE(dialog);
    // FX-5 is p2, counted in sheets, so the suffix has to follow the pick.
    pick(dialog->fields().picker(), "FX-5");
    EXPECT_EQ(oz::test::shownLabel(dialog->minQuantityField(), "acNumberSuffix"), "sheet");
    dialog->minQuantityField()->setText("10");
    const int before = books.server.requestCount();
    pressAndSettle(dialog->saveButton());
    EXPECT_EQ(toastText(), "Price must be positive");
    // The set comes first for this case: were i1 removed before the set was refused, the list
    // would be left with neither price.
    EXPECT_EQ(pricingCallsSince(before), QStringList{"pricing.setPriceListItem"}) << "nothing is removed after a refused set";
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_EQ(dialog->minQuantityField()->text(), "10");
    EXPECT_EQ(dialog->fields().productId(), "p2");
}

TEST_F(PricingDialogsTest, APriceWithoutItemOrAmountIsNotSent)
{
    struct Case {
        const char *name;
        bool chooseItem;
        const char *price;
    };
    // Each case spoils one input and leaves the other usable; "1.2.3" is text that does not read
    // as an amount.
    for (const Case &each : {Case{"no item", false, "12.00"}, Case{"no price", true, ""}, Case{"no amount", true, "1.2.3"}}) {
        SCOPED_TRACE(each.name);
        for (const bool special : {false, true}) {
            // Both dialogs use the same item and price fields, so one body checks the two. The
            // pointers belong to the open dialog and are set anew on each pass.
            ItemPriceFields *fields = nullptr;
            RoleButton *save = nullptr;
            if (special) {
                ContactPriceDialog *dialog = openContactPrice(std::nullopt);
                ASSERT_TRUE(dialog);
                fields = &dialog->fields();
                save = dialog->saveButton();
            } else {
                ListItemDialog *dialog = openListItem(std::nullopt);
                ASSERT_TRUE(dialog);
                fields = &dialog->fields();
                save = dialog->saveButton();
            }
            if (each.chooseItem)
                pick(fields->picker(), "VIN-1");
            fields->priceField()->setText(each.price);
            const int before = books.server.requestCount();
            click(save);
            ASSERT_TRUE(waitForToast("Choose an item and enter a price."));
            EXPECT_TRUE(pricingCallsSince(before).isEmpty());
            EXPECT_NE(shownDialog(), nullptr);
            ToastManager::instance().clear();
            // Nothing was saved, so the dialog is still up and must be closed by hand before the
            // next one opens.
            closeAcDialog(shownDialog());
            ASSERT_TRUE(waitForClosed());
        }
    }
}

TEST_F(PricingDialogsTest, MovingASpecialPriceToAnotherItemReplacesTheEditedOne)
{
    ContactPriceDialog *dialog = openContactPrice(contactPrice("cp1", "c1", "p1", 8'000));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Edit special price");
    // The customer's name is filled in from loaded data and may come after the dialog is shown.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->dialog()->subtitle() == "Gulf Print Co"; }, 5000));
    EXPECT_EQ(dialog->fields().priceField()->text(), "80.00");
    QStringList offered;
    for (const Product &product : dialog->fields().picker()->items())
        offered.append(product.sku);
    EXPECT_EQ(offered, QStringList({"VIN-1", "FX-5"})) << "archived items are not offered";

    // The price stays at 80.00 while the item changes from p1 to p2, so saving has to set p2 and
    // then remove cp1.
    pick(dialog->fields().picker(), "FX-5");
    books.refuse("pricing.removeContactPrice", "Already gone");
    int before = books.server.requestCount();
    pressAndSettle(dialog->saveButton());
    EXPECT_EQ(toastText(), "Already gone");
    // The set is accepted and only the removal that follows is refused, so both calls appear.
    EXPECT_EQ(pricingCallsSince(before), QStringList({"pricing.setContactPrice", "pricing.removeContactPrice"}));
    EXPECT_EQ(lastBody("pricing.setContactPrice").dump(), R"({"contactId":"c1","productId":"p2","priceMinor":8000})");
    EXPECT_EQ(lastBody("pricing.removeContactPrice").dump(), R"({"id":"cp1"})");
    EXPECT_EQ(shownDialog(), dialog->dialog()) << "a refused removal keeps the dialog";

    ToastManager::instance().clear();
    books.answer("pricing.removeContactPrice", "null");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Special price saved"));
    EXPECT_TRUE(waitForClosed());
}

TEST_F(PricingDialogsTest, RemoveIsBusyWhileItRunsAndARefusalKeepsTheDialog)
{
    struct Case {
        const char *operation;
        bool special;
    };
    for (const Case &each : {Case{"pricing.removePriceListItem", false}, Case{"pricing.removeContactPrice", true}}) {
        SCOPED_TRACE(each.operation);
        RoleButton *remove = nullptr;
        RoleButton *save = nullptr;
        if (each.special) {
            ContactPriceDialog *dialog = openContactPrice(contactPrice("cp1", "c1", "p1", 8'000));
            ASSERT_TRUE(dialog);
            remove = dialog->removeButton();
            save = dialog->saveButton();
        } else {
            ListItemDialog *dialog = openListItem(listItem("i1", "p1", 1, 9'000));
            ASSERT_TRUE(dialog);
            remove = dialog->removeButton();
            save = dialog->saveButton();
        }
        ASSERT_TRUE(remove);
        // Keeps the answer back, so the removal stays under way while the buttons are pressed
        // again.
        books.hold(each.operation);
        click(remove);
        // The request must have arrived before the count below can show that later presses added
        // nothing.
        ASSERT_TRUE(oz::test::waitUntil([&] { return books.sent(each.operation) == 1; }, 5000));
        EXPECT_TRUE(remove->isBusy());
        click(save);
        click(remove);
        EXPECT_EQ(books.sent(each.operation), 1) << "a press while it runs sends nothing";
        // Closes the dialog while its call is still unanswered. The buttons belong to that dialog,
        // so `remove` is fetched again from the next one.
        closeAcDialog(shownDialog());
        ASSERT_TRUE(waitForClosed());

        books.refuse(each.operation, "Not allowed");
        // Compared after the refusal to show that the very same dialog is still up, not another
        // one.
        ModalShell *again = nullptr;
        if (each.special) {
            ContactPriceDialog *dialog = openContactPrice(contactPrice("cp1", "c1", "p1", 8'000));
            ASSERT_TRUE(dialog);
            remove = dialog->removeButton();
            again = dialog->dialog();
        } else {
            ListItemDialog *dialog = openListItem(listItem("i1", "p1", 1, 9'000));
            ASSERT_TRUE(dialog);
            remove = dialog->removeButton();
            again = dialog->dialog();
        }
        pressAndSettle(remove);
        EXPECT_EQ(toastText(), "Not allowed");
        EXPECT_EQ(shownDialog(), again);
        // The last check expects no toast at all, so the refusal's text has to go first.
        ToastManager::instance().clear();
        books.answer(each.operation, "null");
        click(remove);
        EXPECT_TRUE(waitForClosed()) << "a removal that goes through closes the dialog without a word";
        EXPECT_EQ(toastText(), "");
    }
}

} // namespace
} // namespace oz::accounting
