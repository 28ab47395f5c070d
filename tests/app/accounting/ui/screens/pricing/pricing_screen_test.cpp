/*
 * Shows the whole pricing page over the scripted books and checks what its two tabs display and
 * how the selection behaves. A test opens the page, acts by clicks or by the screen's own setters,
 * and polls until the shown list or table has caught up, since each reply arrives on its own. The
 * panes exist only while their tab is shown, so they are fetched from the screen again after a
 * switch. To change the data, a test serves new lists first and then announces the change, which
 * makes the page load them.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "accounting/src/ui/screens/pricing/price_lists_pane.h"
#include "accounting/src/ui/screens/pricing/special_prices_pane.h"
#include "tests/app/accounting/ui/screens/pricing/pricing_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

using kit_test::click;
using pricing_test::priceList;

class PricingScreenTest : public pricing_test::PricingFixture
{
protected:
    // Every text of the labels under `widget`.
    [[nodiscard]] static QStringList textsIn(const QWidget *widget)
    {
        QStringList texts;
        // Searches all levels below `widget`. Visibility is judged relative to `widget`, so a
        // label hidden inside it is left out even if the window itself is not on screen.
        for (const QLabel *label : widget->findChildren<QLabel *>())
            if (label->isVisibleTo(widget))
                texts.append(label->text());
        return texts;
    }

    // Joins label and subtitle, so one comparison covers both texts and the order of the lists.
    [[nodiscard]] static QStringList entrySubtitles(const PriceListsPane *pane)
    {
        QStringList subtitles;
        for (const AcChoiceRow &row : pane->listEntries()->rows())
            subtitles.append(row.label + " · " + row.subtitle);
        return subtitles;
    }

    // Fetches the pane anew on each poll, because it is null while the other tab is shown and no
    // list may be in yet.
    [[nodiscard]] static bool waitForShown(const PricingScreen *screen, const QString &id)
    {
        return oz::test::waitUntil([screen, id] {
            return screen->listsPane() && screen->listsPane()->shownList() && screen->listsPane()->shownList()->id == id;
        }, 5000);
    }
};

TEST_F(PricingScreenTest, TheListsTabReadsEachAdjustmentAndNamesEveryoneWhoCarriesTheList)
{
    PricingScreen *screen = openPricing();
    const PriceListsPane *lists = screen->listsPane();
    ASSERT_TRUE(lists && lists->listsPanel());
    EXPECT_EQ(lists->listsPanel()->subtitle(), "3 defined");
    EXPECT_EQ(entrySubtitles(lists), QStringList({"Trade · -10% on standard", "Agency · +2.5% on standard", "Wholesale · Fixed prices"}));
    // Nothing has been selected yet, so the first list is shown and marked.
    EXPECT_EQ(lists->listEntries()->currentItem(), 0);
    EXPECT_EQ(lists->shownPanel()->subtitle(), "Unlisted items at -10% on the standard price");
    EXPECT_EQ(lists->assignedCustomers(), "Gulf Print Co, Vinyl Supplies") << "a supplier carrying the list is named too";
    ASSERT_TRUE(screen->newListButton());
    EXPECT_TRUE(screen->newListButton()->isVisible());
}

TEST_F(PricingScreenTest, EachExplicitPriceShowsItsItemQuantityAndDifferenceToTheStandard)
{
    PricingScreen *screen = openPricing();
    // `openPricing` waits for lists and contacts only; the list's prices and their items come in
    // later replies.
    ASSERT_TRUE(waitForItems(screen, 5));
    const AcTable<ListItemsTable::Row> *table = screen->listsPane()->itemsTable()->table();
    struct Case {
        int row;
        const char *item;
        const char *quantity;
        const char *standard;
        const char *price;
        const char *difference;
        bool positive;
    };
    // Row 0 is 9'000 against 10'000, hence -10.0%. Row 3 belongs to an item that is not served, so
    // it shows a question mark, no unit and a standard of 0.00. Row 4 has an item whose standard
    // is 0, and so also gets a dash.
    for (const Case &each : {Case{0, "VIN-1 · Vinyl gloss", "1 m", "100.00", "90.00", "-10.0%", true},
                             Case{1, "VIN-1 · Vinyl gloss", "10 m", "100.00", "105.00", "+5.0%", false},
                             Case{2, "VIN-1 · Vinyl gloss", "50 m", "100.00", "100.00", "0.0%", false},
                             Case{3, "?", "2.5 ", "0.00", "50.00", "–", false},
                             Case{4, "FX-5 · Forex 5mm", "1 sheet", "0.00", "12.00", "–", false}}) {
        SCOPED_TRACE(each.row);
        const std::vector<AcCell> cells = table->shownCells(each.row);
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_EQ(cells[0].content, each.item);
        EXPECT_EQ(cells[1].content, each.quantity);
        EXPECT_EQ(cells[2].content, each.standard);
        EXPECT_EQ(cells[3].content, each.price);
        EXPECT_TRUE(cells[3].semibold) << "the list price is bold";
        EXPECT_EQ(cells[4].content, each.difference);
        // Only a price below the standard gets the positive tone; a higher or equal one and the
        // dash are muted.
        EXPECT_EQ(cells[4].tone == AcTone::positive, each.positive);
        EXPECT_EQ(cells[4].kind == AcCellKind::muted, !each.positive);
    }
    EXPECT_EQ(table->countLine(), "5 records");
}

TEST_F(PricingScreenTest, AListWithoutPricesSaysHowItsItemsArePriced)
{
    PricingScreen *screen = openPricing();
    struct Case {
        const char *id;
        const char *message;
    };
    for (const Case &each : {Case{"l2", "Every product is priced at +2.5% on its standard price. Add explicit prices or quantity breaks to override."},
                             Case{"l3", "Products use their standard price until you add prices here."}}) {
        SCOPED_TRACE(each.id);
        // Both lists are served without prices of their own, so the message depends on the
        // adjustment alone.
        screen->selectList(each.id);
        ASSERT_TRUE(waitForShown(screen, each.id));
        const ListItemsTable *items = screen->listsPane()->itemsTable();
        // The new list is shown before its prices have arrived; the empty state counts only once
        // the table has finished loading.
        ASSERT_TRUE(oz::test::waitUntil([items] { return items->body()->shown() == AcAsync::Shown::content; }, 5000));
        const QWidget *empty = items->findChild<QWidget *>("acEmptyState");
        ASSERT_TRUE(empty);
        EXPECT_TRUE(textsIn(empty).contains("No explicit prices"));
        EXPECT_TRUE(textsIn(empty).contains(each.message));
    }
}

TEST_F(PricingScreenTest, ADeletedSelectedListFallsBackToTheFirstAndTheSelectionOutlivesTheTabs)
{
    PricingScreen *screen = openPricing();
    AcChoiceList *entries = screen->listsPane()->listEntries();
    // Qt delivers clicks in a scrolling view to its viewport, so the entry's rectangle is used
    // there. Entry 1 is Agency, l2.
    QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->entryRect(1).center());
    ASSERT_TRUE(waitForShown(screen, "l2"));
    EXPECT_EQ(screen->selectedListId(), "l2");

    // The lists pane goes away with its tab, so `entries` must not be used from here on.
    screen->setTab(PricingTab::special);
    EXPECT_EQ(screen->newListButton(), nullptr) << "only the lists tab offers a new list";
    EXPECT_EQ(screen->listsPane(), nullptr);
    screen->setTab(PricingTab::lists);
    EXPECT_NE(screen->newListButton(), nullptr);
    // The selected id is kept by the screen, not the pane, so the rebuilt pane shows l2 again.
    ASSERT_TRUE(waitForShown(screen, "l2"));

    // Served before the change is announced, because the announcement is what makes the page ask
    // again. The selected l2 is now missing, so the first list takes its place.
    serveLists({priceList("l1", "Trade", -10), priceList("l3", "Wholesale", 0)});
    ASSERT_TRUE(books.emitChanged({QStringLiteral("price_lists")}));
    ASSERT_TRUE(waitForShown(screen, "l1"));
    EXPECT_EQ(screen->listsPane()->listEntries()->currentItem(), 0);
}

TEST_F(PricingScreenTest, NewPriceListSelectsTheListTheBooksSaved)
{
    PricingScreen *screen = openPricing();
    click(screen->newListButton());
    PriceListDialog *dialog = waitForDialog<PriceListDialog>();
    ASSERT_TRUE(dialog);
    // A list that does not exist yet has nothing to delete.
    EXPECT_EQ(dialog->deleteButton(), nullptr);
    dialog->nameField()->setText("Retail");
    // The new list is served before the save, so any reload the save brings about already finds
    // l9, the id the fixture answers with.
    serveLists({priceList("l1", "Trade", -10), priceList("l9", "Retail", 5)});
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Price list saved"));
    // The selection takes the id from the books' answer; the list itself is shown once the lists
    // have been loaded again below.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->selectedListId() == "l9"; }, 5000));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("price_lists")}));
    ASSERT_TRUE(waitForShown(screen, "l9"));
}

TEST_F(PricingScreenTest, TheShownListsButtonsOpenItsDialogs)
{
    PricingScreen *screen = openPricing();
    click(screen->listsPane()->shownPanel()->findChild<RoleButton *>("priceListAddPrice"));
    ListItemDialog *add = waitForDialog<ListItemDialog>();
    ASSERT_TRUE(add);
    EXPECT_EQ(add->dialog()->title(), "Add price");
    // A new price starts as one that holds from a quantity of 1.
    EXPECT_EQ(add->minQuantityField()->text(), "1");
    // The first dialog has to be gone before the second button is pressed, so that the next wait
    // finds the edit dialog.
    closeAcDialog(add->dialog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));

    click(screen->listsPane()->shownPanel()->findChild<RoleButton *>("priceListEdit"));
    PriceListDialog *edit = waitForDialog<PriceListDialog>();
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->dialog()->title(), "Edit Trade");
    EXPECT_EQ(edit->adjustmentField()->text(), "-10");
}

TEST_F(PricingScreenTest, WithoutListsTheTabInvitesTheFirst)
{
    // Replaces the fixture's lists before the page is shown. `openPricing` is not used, because
    // its wait needs a contact that carries the shown list.
    serveLists({});
    auto *screen = new PricingScreen(container.ref());
    show(screen);
    ASSERT_TRUE(oz::test::waitUntil([screen] {
        const QWidget *empty = screen->listsPane()->findChild<QWidget *>("acEmptyState");
        return empty && textsIn(empty).contains("No price lists yet");
    }, 5000));
    // Without lists the panel that counts them is not built at all.
    EXPECT_EQ(screen->listsPane()->listsPanel(), nullptr);
    EXPECT_TRUE(textsIn(screen->listsPane()->findChild<QWidget *>("acEmptyState"))
                    .contains("Create lists such as \"Trade\" or \"Agency\" with their own prices or a % adjustment, then assign them to customers."));
}

TEST_F(PricingScreenTest, SpecialPricesAreOfferedForActiveCustomersOnly)
{
    PricingScreen *screen = openPricing();
    screen->setTab(PricingTab::special);
    SpecialPricesPane *special = screen->specialPane();
    ASSERT_TRUE(special);
    const QWidget *hint = special->findChild<QWidget *>("acEmptyState");
    ASSERT_TRUE(hint);
    EXPECT_TRUE(textsIn(hint).contains("Pick a customer"));
    // A special price belongs to a customer, so there is no add button until one is picked.
    EXPECT_EQ(special->addButton(), nullptr);

    // Read without a wait, because `openPricing` returned only after the contacts had come in.
    QStringList offered;
    for (const Contact &contact : special->customerPicker()->items())
        offered.append(contact.name);
    EXPECT_EQ(offered, QStringList({"Gulf Print Co", "Blue Cafe"})) << "inactive customers and suppliers are not offered";
    // Part of a name is enough to pick. Choosing Blue Cafe first makes the later choice of c1 a
    // real change of customer.
    pick(special->customerPicker(), "Blue");
    EXPECT_EQ(screen->selectedCustomerId(), "c2");
    pick(special->customerPicker(), "Gulf");
    ASSERT_EQ(screen->selectedCustomerId(), "c1");
    ASSERT_TRUE(special->addButton());
    // Both customers' prices are asked for and their answers may arrive in either order; the
    // table shows the chosen one's.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        // The scripted answer is the same row whoever is asked for, so the row alone does not
        // prove that c1's prices were requested; askedWith does. The row's item is awaited too,
        // since its label and standard price come from there.
        return askedWith("pricing.contactPrices", tk::Json{{"contactId", "c1"}}) && special->pricesTable() &&
               special->pricesTable()->table()->rows().size() == 1 && special->pricesTable()->table()->rows().front().product;
    }, 5000));
    const std::vector<AcCell> cells = special->pricesTable()->table()->shownCells(0);
    ASSERT_EQ(cells.size(), 3u);
    // cp1 gives p1 at 8'000 minor units against its standard of 10'000, hence 80.00 next to
    // 100.00.
    EXPECT_EQ(cells[0].content, "VIN-1 · Vinyl gloss");
    EXPECT_EQ(cells[1].content, "100.00");
    EXPECT_EQ(cells[2].content, "80.00");
    EXPECT_TRUE(cells[2].semibold);
}

} // namespace
} // namespace oz::accounting
