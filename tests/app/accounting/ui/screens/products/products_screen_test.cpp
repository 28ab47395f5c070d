/*
 * Drives the products page as a user would, through tabs, figures, search, column headers, buttons
 * and rows, against stubbed replies. Three lists feed the page: products, catalog pricing and
 * product groups. They arrive separately, so the tests wait for the lists they depend on before
 * reading cells. A failed product list replaces the table with an error, while a failed catalog
 * only leaves pricing blank. Tests that need other replies set them before the screen is opened.
 */
#include "accounting/src/providers/settings_providers.h"
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu_button.h"
#include "accounting/src/ui/kit/ac_search_field.h"
#include "accounting/src/ui/kit/sale_product_detail_screen.h"
#include "accounting/src/ui/screens/products/products_screen.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/kit/materials_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>
#include <QListView>

namespace oz::accounting {
namespace {

class ProductsScreenTest : public materials_test::MaterialsFixture
{
protected:
    void SetUp() override
    {
        MaterialsFixture::SetUp();
        // BAN: a live group and a gone one, estimated rates; DEC: only a gone group, no pricing,
        // no rate; OLD: archived with estimates; SIG: an empty group, confirmed rates.
        books.answer("saleProducts.list", R"([)"
                                          R"({"id":"sp1","code":"BAN","name":"Banner","unit":"sqm","salePriceMinor":4500,"isActive":true,"createdAt":"2025-01-02T10:00:00Z"},)"
                                          R"({"id":"sp2","code":"DEC","name":"Decal","unit":"pcs","salePriceMinor":0,"isActive":true,"createdAt":"2025-01-02T10:00:00Z"},)"
                                          R"({"id":"sp3","code":"OLD","name":"Old banner","unit":"sqm","salePriceMinor":900,"isActive":false,"createdAt":"2025-01-02T10:00:00Z"},)"
                                          R"({"id":"sp4","code":"SIG","name":"Sign board","unit":"pcs","salePriceMinor":1200,"isActive":true,"createdAt":"2025-01-02T10:00:00Z"}])");
        books.answer("catalog.products", R"([{"id":"sp1","code":"BAN","name":"Banner","pricingMethod":"per_sqm","salePriceMinor":4500,"needsReview":true},)"
                                         R"({"id":"sp3","code":"OLD","name":"Old banner","pricingMethod":"per_piece","salePriceMinor":900,"needsReview":true},)"
                                         R"({"id":"sp4","code":"SIG","name":"Sign board","pricingMethod":"fixed","salePriceMinor":1200}])");
        books.answer("materials.productGroups", R"({"sp1":["g1","g9"],"sp2":["g9"],"sp3":["g1"],"sp4":["g3"]})");
    }

    // Waits only until the spinner is gone, so it returns for a loaded table and for an error
    // alike. Pricing and group names may still be on their way; waitForLists covers those.
    ProductsScreen *openScreen(int width = 1280)
    {
        auto *screen = new ProductsScreen(container.ref());
        show(screen, width);
        EXPECT_TRUE(oz::test::waitUntil([screen] { return screen->tableFrame()->shown() != AcAsync::Shown::spinner; }, 5000));
        settle();
        return screen;
    }

    // Gives the ids in the order of the table's row data. Needs a loaded table, as table() is null
    // while the list has failed.
    static QStringList listedIds(const ProductsScreen *screen)
    {
        QStringList ids;
        for (const SaleProductRow &row : screen->table()->rows())
            ids << row.product.id;
        return ids;
    }

    // Looks a figure up by its label. Returns null when no cell has it, and the tests use the
    // result unchecked, so labels must match exactly.
    static const AcKpiStrip::Cell *kpiCell(const ProductsScreen *screen, const QString &label)
    {
        for (const AcKpiStrip::Cell *cell : screen->figures()->cells())
            if (cell->kpi().label == label)
                return cell;
        return nullptr;
    }

    // Waits until every list behind the page is in: the catalog and the group names with them.
    static bool waitForLists(const ProductsScreen *screen)
    {
        return oz::test::waitUntil(
            [screen] {
                // The three active products must be listed, and the first row's cells then show
                // that the other lists are in: "Per m²" comes from the catalog and "Vinyl" from
                // the group names. This fits only the replies from SetUp with the active tab open.
                return screen->table() && screen->table()->rows().size() == 3 && screen->table()->shownCells(0)[2].content == "Per m²" &&
                       screen->table()->shownCells(0)[3].content == "Vinyl";
            },
            5000);
    }
};

TEST_F(ProductsScreenTest, DeletedGroupsAndMissingPricingCountAsNone)
{
    ProductsScreen *screen = openScreen();
    ASSERT_TRUE(waitForLists(screen));
    // Row 1 is sp2, the Decal with no pricing, a deleted group and a rate of 0.
    const std::vector<AcCell> decal = screen->table()->shownCells(1);
    EXPECT_EQ(decal[2].kind, AcCellKind::dash) << "no catalog pricing";
    EXPECT_EQ(decal[3].kind, AcCellKind::dash) << "linked only to a group that is gone";
    EXPECT_EQ(decal[4].kind, AcCellKind::dash) << "a rate of 0";
    // sp4 is linked to g3, a group that exists; a group without materials still counts as one.
    EXPECT_EQ(screen->table()->shownCells(2)[3].content, "Empty");

    struct Figure {
        const char *label;
        const char *value;
        const char *note;
        AcTone tone;
    };
    // Three active products, of which sp1 and sp4 have an existing group and sp2 has none. Only
    // sp1 counts as estimated, since sp3 is archived.
    for (const Figure &f : {Figure{"Products", "3", "1 archived", AcTone::neutral},
                            Figure{"With material groups", "2", "1 without", AcTone::neutral},
                            Figure{"Estimated rates", "1", "Quotes flag these", AcTone::warning}}) {
        SCOPED_TRACE(f.label);
        EXPECT_EQ(kpiCell(screen, f.label)->kpi().value, f.value);
        EXPECT_EQ(kpiCell(screen, f.label)->kpi().note, f.note);
        EXPECT_EQ(kpiCell(screen, f.label)->kpi().tone, f.tone);
    }

    struct Tab {
        ProductsFilter filter;
        QStringList ids;
    };
    // The page opens on the active tab, so that one comes last; each click then really changes the
    // filter.
    for (const Tab &t : {Tab{ProductsFilter::noGroups, {"sp2"}}, Tab{ProductsFilter::review, {"sp1"}}, Tab{ProductsFilter::archived, {"sp3"}},
                         Tab{ProductsFilter::active, {"sp1", "sp2", "sp4"}}}) {
        SCOPED_TRACE(int(t.filter));
        // The tab's position is the numeric value of its filter, so tabs and enum must stay in the
        // same order.
        kit_test::click(kit_test::tabAt(screen->tabs(), int(t.filter)));
        EXPECT_EQ(screen->filter(), t.filter);
        EXPECT_EQ(listedIds(screen), t.ids);
    }
    // The figures act as shortcuts to the matching tab. The cast is needed because cells() hands
    // out const pointers and mouseClick takes a non-const widget.
    QTest::mouseClick(const_cast<AcKpiStrip::Cell *>(kpiCell(screen, "With material groups")), Qt::LeftButton);
    EXPECT_EQ(screen->filter(), ProductsFilter::noGroups);
    QTest::mouseClick(const_cast<AcKpiStrip::Cell *>(kpiCell(screen, "Estimated rates")), Qt::LeftButton);
    EXPECT_EQ(screen->filter(), ProductsFilter::review);

    // Typed while the review tab is open from the click above. The text is kept in lower case,
    // which makes the search ignore case.
    QTest::keyClicks(screen->search()->input(), "BAN");
    EXPECT_EQ(screen->searchText(), "ban");
    EXPECT_EQ(listedIds(screen), QStringList({"sp1"})) << "the search applies within the tab";
    EXPECT_EQ(kpiCell(screen, "Products")->kpi().value, "3") << "the figures ignore tab and search";
}

TEST_F(ProductsScreenTest, AGeneralRateOfZeroSortsFirst)
{
    ProductsScreen *screen = openScreen();
    ASSERT_TRUE(waitForLists(screen));
    AcTable<SaleProductRow> *table = screen->table();
    // Column 4 holds the general rate. Ascending gives 0, 1200 and 4500, that is sp2, sp4, sp1:
    // the rate shown as a dash still sorts as the number 0.
    QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(4).center());
    ASSERT_TRUE(table->sort().ascending);
    EXPECT_EQ(table->shownRow(0)->product.id, "sp2");
    EXPECT_EQ(table->shownRow(2)->product.id, "sp1");
    // Clicking a column that can't be sorted leaves the previous sort in place, so the column
    // stays 4.
    QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(3).center());
    EXPECT_EQ(table->sort().column, 4) << "Material groups cannot be sorted";
    // Sorting by pricing puts the missing method last, unlike the rate of 0, which comes first.
    QTest::mouseClick(table->header(), Qt::LeftButton, {}, table->headerCell(2).center());
    EXPECT_EQ(table->shownRow(0)->product.id, "sp1") << "per m² first";
    EXPECT_EQ(table->shownRow(2)->product.id, "sp2") << "no pricing last";
}

TEST_F(ProductsScreenTest, WithNoProductsTheFiguresAreZeroAndTheTableSaysSo)
{
    // Replaces the product list only; the catalog and the group links still name sp1 to sp4, and
    // none of them may reach the figures.
    books.answer("saleProducts.list", "[]");
    ProductsScreen *screen = openScreen();
    // An empty list is a success, so the frame shows its content and the table itself displays the
    // empty notice.
    ASSERT_EQ(screen->tableFrame()->shown(), AcAsync::Shown::content);
    EXPECT_TRUE(screen->table()->rows().empty());
    EXPECT_TRUE(screen->table()->findChild<QWidget *>("noProducts")->isVisible());
    EXPECT_EQ(kpiCell(screen, "Products")->kpi().value, "0");
    EXPECT_EQ(kpiCell(screen, "Products")->kpi().note, "0 archived");
    EXPECT_EQ(kpiCell(screen, "With material groups")->kpi().value, "0");
    EXPECT_EQ(kpiCell(screen, "With material groups")->kpi().note, "0 without");
    EXPECT_EQ(kpiCell(screen, "Estimated rates")->kpi().value, "0");
    // With nothing estimated the note changes and the tone turns from warning to positive.
    EXPECT_EQ(kpiCell(screen, "Estimated rates")->kpi().note, "All rates confirmed");
    EXPECT_EQ(kpiCell(screen, "Estimated rates")->kpi().tone, AcTone::positive);
}

TEST_F(ProductsScreenTest, AFailedProductListShowsTheBannerAndLeavesThePageUsable)
{
    books.refuse("saleProducts.list", "Products are locked");
    ProductsScreen *screen = openScreen();
    ASSERT_EQ(screen->tableFrame()->shown(), AcAsync::Shown::error);
    EXPECT_EQ(screen->tableFrame()->errorMessage(), "Products are locked");
    // No table exists after a failed load, so code that reaches for it has to check for null.
    EXPECT_EQ(screen->table(), nullptr);
    // The figures fall back to zero instead of staying blank or showing an error of their own.
    EXPECT_EQ(kpiCell(screen, "Products")->kpi().value, "0");
    // Tabs and the new product button don't depend on the list, so both must work while the error
    // is showing.
    kit_test::click(kit_test::tabAt(screen->tabs(), 3));
    EXPECT_EQ(screen->filter(), ProductsFilter::archived);
    kit_test::click(screen->newProductButton());
    EXPECT_TRUE(waitForDialogTitled("New product"));
}

TEST_F(ProductsScreenTest, AFailedCatalogLeavesEveryProductUnpriced)
{
    books.refuse("catalog.products", "Catalog unavailable");
    ProductsScreen *screen = openScreen();
    // waitForLists can't be used here: it waits for "Per m²", which never comes without the
    // catalog. The group name alone shows that the remaining lists are in.
    ASSERT_TRUE(oz::test::waitUntil([screen] { return screen->table() && screen->table()->shownCells(0)[3].content == "Vinyl"; }, 5000));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(screen->table()->shownCells(row)[2].kind, AcCellKind::dash) << row;
    // The review flag comes from the catalog too, so without it no product counts as estimated.
    EXPECT_EQ(kpiCell(screen, "Estimated rates")->kpi().value, "0");
    EXPECT_EQ(screen->tableFrame()->shown(), AcAsync::Shown::content) << "no banner of its own";
}

TEST_F(ProductsScreenTest, ActionsAndRowsOpenTheirDialogsAndPages)
{
    ProductsScreen *screen = openScreen();
    ASSERT_TRUE(waitForLists(screen));
    kit_test::click(screen->newProductButton());
    ASSERT_TRUE(waitForDialogTitled("New product"));
    closeAcDialog(shownDialog());
    // The dialog must be gone before the next is opened, otherwise a later check could look at the
    // old one.
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));
    const std::vector<AcMenuItem> &pricing = screen->pricingMenu()->items();
    ASSERT_EQ(pricing.size(), 2U);
    EXPECT_EQ(pricing[0].label, "Import starter catalog…");
    // Runs the entry's handler directly, without opening the menu, so this covers what the entry
    // does and not the popup.
    pricing[1].onChosen();
    ASSERT_TRUE(waitForDialogTitled("Quotation pricing"));
    closeAcDialog(shownDialog());
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 5000));

    // Row 2 is sp4, the third active product. The click goes to the viewport because Qt's
    // scrolling views receive their mouse events there.
    QTest::mouseClick(screen->table()->body()->viewport(), Qt::LeftButton, {}, screen->table()->rowRect(2).center());
    // The detail page opens inside the section and not as a dialog, so it is searched for among
    // the section's children.
    auto *page = section->findChild<SaleProductDetailScreen *>();
    ASSERT_NE(page, nullptr);
}

TEST_F(ProductsScreenTest, Pictures)
{
    // The narrow width is drawn in the light look only.
    for (const auto &[width, dark] : {std::pair{1280, false}, std::pair{1280, true}, std::pair{390, false}}) {
        SCOPED_TRACE(width);
        oz::test::PlatformLookScope look(dark);
        ProductsScreen *screen = openScreen(width);
        ASSERT_TRUE(waitForLists(screen));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, QStringLiteral("accounting/products_page_%1_%2").arg(width).arg(dark ? "dark" : "light")).isEmpty());
        // Returns to the first page, so the screens of earlier rounds don't pile up under the next
        // one.
        navigator.popUntilFirst();
    }
}

} // namespace
} // namespace oz::accounting
