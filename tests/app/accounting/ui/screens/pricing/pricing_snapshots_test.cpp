/*
 * Renders each part of the pricing screen to a picture: the price lists, the special prices, the
 * price checker and the dialogs opened from them. One test walks the whole screen at widths 1280
 * and 390, first light and then dark, reusing a single screen object within each pass. Every
 * picture waits for a sign that its data has arrived, since lists and dialogs fill asynchronously.
 * Picture names join the part, the width and the look, as in lists_1280_light, so no pass
 * overwrites another.
 */
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/screens/pricing/contact_price_dialog.h"
#include "accounting/src/ui/screens/pricing/list_item_dialog.h"
#include "accounting/src/ui/screens/pricing/price_checker.h"
#include "accounting/src/ui/screens/pricing/price_list_dialog.h"
#include "accounting/src/ui/screens/pricing/special_prices_pane.h"
#include "tests/app/accounting/ui/screens/pricing/pricing_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

using pricing_test::contactPrice;
using pricing_test::listItem;
using pricing_test::priceList;

class PricingSnapshotsTest : public pricing_test::PricingFixture
{
protected:
    // Settles the page before rendering. The only check is that a picture came out; its contents
    // are not compared here.
    void shoot(const QString &name, const QString &look)
    {
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/pricing/") + name + QLatin1Char('_') + look).isEmpty());
    }

    // Handles one dialog from appearing to gone. A failed ASSERT in here leaves this helper only,
    // and the test body carries on with its next step.
    template<class Dialog>
    void shootDialog(const QString &name, const QString &look)
    {
        Dialog *dialog = waitForDialog<Dialog>();
        ASSERT_TRUE(dialog);
        // The title is empty until the dialog has been set up, so a filled title is the signal
        // that it can be drawn.
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return !dialog->dialog()->title().isEmpty(); }, 5000));
        shoot(name, look);
        closeAcDialog(dialog->dialog());
        // Without this wait the next shootDialog could find the closing dialog instead of the one
        // just requested.
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
    }
};

TEST_F(PricingSnapshotsTest, TheTabsAndDialogsInBothLooksAndWidths)
{
    for (const bool dark : {false, true}) {
        oz::test::PlatformLookScope scope(dark);
        for (const int width : {1280, 390}) {
            SCOPED_TRACE(width);
            const QString look = QString::number(width) + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));
            PricingScreen *screen = openPricing(width);
            ASSERT_TRUE(waitForItems(screen, 5));
            shoot(QStringLiteral("lists"), look);

            (void)showPriceListDialog(screen, priceList("l1", "Trade", -10));
            shootDialog<PriceListDialog>(QStringLiteral("price_list_dialog"), look);
            showListItemDialog(screen, QStringLiteral("l1"), listItem("i2", "p1", 10, 10'500));
            shootDialog<ListItemDialog>(QStringLiteral("list_item_dialog"), look);

            screen->setTab(PricingTab::special);
            screen->selectCustomer(QStringLiteral("c1"));
            // The table can exist before its rows, and a row before its product is resolved, so
            // all three are checked in order.
            ASSERT_TRUE(oz::test::waitUntil([screen] {
                const ContactPricesTable *table = screen->specialPane()->pricesTable();
                return table && table->table()->rows().size() == 1 && table->table()->rows().front().product;
            }, 5000));
            shoot(QStringLiteral("special"), look);
            showContactPriceDialog(screen, QStringLiteral("c1"), contactPrice("cp1", "c1", "p1", 8'000));
            shootDialog<ContactPriceDialog>(QStringLiteral("contact_price_dialog"), look);

            screen->setTab(PricingTab::checker);
            PriceChecker *checker = screen->checker();
            // Both pickers must hold items before c1 and p1 can be chosen from them.
            ASSERT_TRUE(oz::test::waitUntil([checker] {
                return !checker->itemPicker()->items().empty() && !checker->customerPicker()->items().empty();
            }, 5000));
            checker->chooseCustomer(QStringLiteral("c1"));
            checker->chooseItem(QStringLiteral("p1"));
            checker->setQuantityText(QStringLiteral("12"));
            // The expected total for 12 units works out at AED 125.00 a unit; waiting for the text
            // keeps a half-computed result out of the picture.
            ASSERT_TRUE(oz::test::waitUntil([checker] { return checker->lineTotalText() == "AED 1,500.00"; }, 5000));
            shoot(QStringLiteral("simulation"), look);

            // Removes this pass's screen so that the next width or look starts from a fresh one.
            navigator.pop();
            oz::test::runUntilIdle();
        }
    }
}

} // namespace
} // namespace oz::accounting
