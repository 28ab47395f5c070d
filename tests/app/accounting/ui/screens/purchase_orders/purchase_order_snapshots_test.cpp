/*
 * Takes pictures of the purchase order pages in states that show most of their parts: a late
 * order, its receive dialog and a filled editor. Two helpers build the pages, and each waits for
 * loading to end before a picture is taken. The first test goes through all three in the light and
 * the dark look, closing each dialog and page before the next. The second shows the editor at
 * phone width. Besides the pictures, the tests check only that each is not empty and that the
 * narrow grid scrolls.
 */
#include "accounting/src/ui/kit/ac_page_layout.h"
#include "accounting/src/ui/kit/order_totals_panel.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_editor_screen.h"
#include "accounting/src/ui/screens/purchase_orders/purchase_order_view_screen.h"
#include "accounting/src/ui/screens/purchase_orders/receive_dialog.h"
#include "tests/app/accounting/ui/screens/purchase_orders/purchase_order_fixture.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QScrollArea>

namespace oz::accounting {
namespace {

using purchase_orders_test::inkOrder;
using purchase_orders_test::orderSupplier;

// Its helpers fill the pages with fixed texts and quantities, so that the pictures of different
// runs show the same content.
class PurchaseOrderSnapshotTest : public purchase_orders_test::PurchaseOrderFixture
{
protected:
    void TearDown() override
    {
        PurchaseOrderFixture::TearDown();
    }

    // Opens an order with 6 of 10 rolls and 2 of 5 boxes received, needed four days ago. Both the
    // status and the date are needed for the late banner: goods must still be awaited and the day
    // must have passed.
    PurchaseOrderViewScreen *openLateOrder()
    {
        purchase_orders_test::OrderSpec spec = inkOrder(6, 2);
        spec.status = PurchaseOrderStatus::partiallyReceived;
        spec.requiredDate = today().addDays(-4);
        spec.notes = "Split delivery agreed with Omar; the rest of the ink follows next week.";
        serveOrder(spec);
        show(new QWidget);
        auto *page = new PurchaseOrderViewScreen(container.ref(), spec.id);
        section->push(page, QStringLiteral("order"));
        // header() is null until the order has loaded, so a picture taken earlier would miss the
        // page's content.
        EXPECT_TRUE(oz::test::waitUntil([this, page] { return page->header() != nullptr && listsLoaded(); }, 5000));
        settle();
        return page;
    }

    // Fills one item row, 12 × 84.50 or 1,014.00 before tax, and one row with only a description,
    // so that the picture shows an item and a note together.
    PurchaseOrderEditorScreen *openFilledEditor(int width)
    {
        show(new QWidget, width);
        auto *editor = new PurchaseOrderEditorScreen(container.ref());
        section->push(editor, QStringLiteral("editor"));
        EXPECT_TRUE(oz::test::waitUntil([this, editor] { return !editor->loading() && listsLoaded(); }, 5000));
        // Chosen only after loading has ended, as the rows and fields filled below have to exist
        // by then.
        editor->chooseSupplier(orderSupplier());
        retype(editor->lines()[0]->descriptionInput(), "Eco-solvent ink, cyan 1 l");
        retype(editor->lines()[0]->quantityInput(), "12");
        retype(editor->lines()[0]->unitInput(), "bottle");
        retype(editor->lines()[0]->unitPriceInput(), "84.50");
        editor->addLine();
        retype(editor->lines()[1]->descriptionInput(), "Deliver to the back entrance");
        settle();
        return editor;
    }
};

TEST_F(PurchaseOrderSnapshotTest, ALatePartReceivedOrderItsReceiveDialogAndTheEditor)
{
    for (const bool dark : {false, true}) {
        const QString look = dark ? "_dark" : "_light";
        // Made before the pages, so that they are built in this look, and gone at the end of each
        // turn, before the next look is set.
        oz::test::PlatformLookScope scope(dark);
        PurchaseOrderViewScreen *page = openLateOrder();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchase_order_late" + look).isEmpty());

        QTest::mouseClick(page->findChild<RoleButton *>("orderReceive"), Qt::LeftButton);
        ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() != nullptr; }, 3000));
        // Lets the dialog come to rest first, so that the picture does not catch it while it is
        // still opening.
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchase_order_receive" + look).isEmpty());
        // The dialog has to be gone before the page is popped, or it could still lie over the
        // editor in the next picture.
        closeAcDialog(openDialog());
        ASSERT_TRUE(oz::test::waitUntil([this] { return openDialog() == nullptr; }, 3000));
        navigator.pop();
        settle();

        openFilledEditor(1280);
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchase_order_editor" + look).isEmpty());
        // Leaves the navigator as it was found, so that the dark round does not stack its pages on
        // the light ones.
        navigator.pop();
        settle();
    }
}

TEST_F(PurchaseOrderSnapshotTest, TheEditorOnAPhoneScrollsItsGridSideways)
{
    // At 390 wide the line grid no longer fits, which is what makes scrolls() true.
    PurchaseOrderEditorScreen *editor = openFilledEditor(390);
    AcWideGrid *wide = editor->lineGrid();
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->scrolls());
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchase_order_editor_390").isEmpty());
    // The totals lie further down the page, so they are scrolled into view for a second picture.
    // settle() then lets the new position be drawn.
    editor->findChild<QScrollArea *>("orderEditorScroll")->ensureWidgetVisible(editor->totalsPanel());
    settle();
    EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/purchase_order_editor_390_totals").isEmpty());
}

} // namespace
} // namespace oz::accounting
