/*
 * Shows the read-only pricing panel of one product against scripted catalog answers and reads its
 * labels back as lines of text. The panel finds its product by id in the products provider and its
 * groups in the option groups provider, both living in the test's container. It stays hidden until
 * the catalog is in, and for good when the catalog has no such product. Its edit button opens the
 * pricing dialog, and a change event for the products brings new figures into the panel already
 * shown.
 */
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/product_pricing_dialog.h"
#include "accounting/src/ui/kit/product_pricing_panel.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::accounting {
namespace {

using kit_test::click;

// One product for each way of pricing. Only sp3 has a minimum charge, a quote text and the review
// flag; sp1 has a price of 0, which the panel words as a rate taken from the selected option.
constexpr const char *kPanelProducts =
    R"([{"id":"sp1","code":"FIX","name":"Installation","pricingMethod":"fixed","salePriceMinor":0},)"
    R"({"id":"sp2","code":"MAN","name":"Design","pricingMethod":"manual","salePriceMinor":9000,"category":"Studio"},)"
    R"({"id":"sp3","code":"PCE","name":"Window decal","pricingMethod":"per_piece","salePriceMinor":1250,"minChargeMinor":5000,)"
    R"("quoteText":"Printed window decal, {group}","needsReview":true},)"
    R"({"id":"sp4","code":"SQM","name":"Banner","pricingMethod":"per_sqm","salePriceMinor":4500,"applySmallAreaMultiplier":false}])";

// Both groups belong to sp3, so the other products show no group lines. "Clear film" has no rate
// and is shown with a dash, and the second group is not required and gets the word OPTIONAL in its
// heading.
constexpr const char *kPanelGroups =
    R"([{"id":"g1","saleProductId":"sp3","code":"mat","label":"Material","required":true,"options":[)"
    R"({"id":"o1","code":"vinyl","label":"Vinyl","rateMinor":1250,"isDefault":true},{"id":"o2","code":"clear","label":"Clear film"}]},)"
    R"({"id":"g2","saleProductId":"sp3","code":"finish","label":"Finish","options":[{"id":"o3","code":"matt","label":"Matt","rateMinor":300}]}])";

class ProductPricingPanelTest : public catalog_test::CatalogPricingFixture
{
protected:
    // The answers are in place before a panel is built, since showing one sets off the reads they
    // belong to.
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        books.answer(QStringLiteral("catalog.products"), kPanelProducts);
        books.answer(QStringLiteral("catalog.optionGroups"), kPanelGroups);
    }

    // Puts the panel on a page of its own and returns once both providers hold a value, so callers
    // can read the labels at once. The wait is an EXPECT: on a timeout the test goes on with a
    // panel that may still be empty.
    ProductPricingPanel *showPanel(const QString &id, int width = 1280)
    {
        panelPage = new QWidget;
        auto *column = new QVBoxLayout(panelPage);
        column->setContentsMargins(24, 24, 24, 24);
        auto *panel = new ProductPricingPanel(container.ref(), id);
        column->addWidget(panel);
        // Takes up the spare height, so the panel is not stretched down the page.
        column->addStretch(1);
        show(panelPage, width);
        EXPECT_TRUE(oz::test::waitUntil([this] {
            return container.read(catalogProductsProvider).value() && container.read(optionGroupsProvider).value();
        }, 5000));
        settle();
        return panel;
    }

    // Every text line of the panel, top to bottom: "key: value" for label-value lines.
    static QStringList linesOf(const ProductPricingPanel *panel)
    {
        // Sorts labels by object name. A key starts a line and a value is joined to the line
        // before it, so a value must come after its key among the children: "acKey" then "acValue"
        // gives "Category: Studio". An option's label and rate are joined the same way with " = ".
        // Labels with other names are left out.
        QStringList lines;
        for (const QLabel *label : panel->panel()->findChildren<QLabel *>()) {
            if (label->objectName() == "acKey")
                lines.append(label->text() + ": ");
            else if (label->objectName() == "acValue" || label->objectName() == "pricingPanelOptionRate")
                lines.last() += label->text();
            else if (label->objectName().startsWith("pricingPanel"))
                lines.append(label->text() + (label->objectName() == "pricingPanelOptionLabel" ? " = " : ""));
        }
        return lines;
    }

    QWidget *panelPage = nullptr;
};

TEST_F(ProductPricingPanelTest, ShowsHowEachMethodIsPriced)
{
    struct Case {
        QString id;
        QStringList lines;
    };
    // Minor units become major ones, so 1250 reads AED 12.50, and the method adds its unit. sp2
    // has a price of 9000, yet a product priced by hand shows no general rate.
    for (const Case &each :
         {Case{"sp1", {"Priced: Fixed amount", "General rate: From the selected option"}},
          Case{"sp2", {"Priced: Priced by hand", "Category: Studio"}},
          Case{"sp4", {"Priced: Per m²", "General rate: AED 45.00 / m²", "Small pieces: Same rate"}},
          Case{"sp3",
               {"Priced: Per piece", "General rate: AED 12.50 / piece", "Minimum charge: AED 50.00", "Printed window decal, {group}",
                "MATERIAL", "Vinyl (default) = AED 12.50 / piece", "Clear film = –", "FINISH · OPTIONAL", "Matt = AED 3.00 / piece"}}}) {
        SCOPED_TRACE(each.id.toStdString());
        ProductPricingPanel *panel = showPanel(each.id);
        ASSERT_TRUE(panel->panel());
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(linesOf(panel), each.lines);
        // Removes this product's page before the next one is shown.
        navigator.popUntilFirst();
        settle();
    }
}

TEST_F(ProductPricingPanelTest, EstimatedRatesAreFlagged)
{
    ProductPricingPanel *panel = showPanel(QStringLiteral("sp3"));
    ASSERT_TRUE(panel->panel());
    QStringList banners;
    // Goes through all child widgets and keeps each banner, so the comparison also proves that
    // there is just one.
    for (QWidget *child : panel->findChildren<QWidget *>())
        if (const auto *banner = dynamic_cast<AcBanner *>(child))
            banners.append(banner->message());
    EXPECT_EQ(banners, QStringList({"Estimated rates: quote lines for this product are flagged for review."}));
}

TEST_F(ProductPricingPanelTest, TakesNoRoomWhileTheCatalogLoadsOrWithoutCatalogPricing)
{
    // Holding the answer keeps the catalog loading for as long as the test needs.
    books.hold(QStringLiteral("catalog.products"));
    page = new QWidget;
    auto *column = new QVBoxLayout(page);
    auto *priced = new ProductPricingPanel(container.ref(), QStringLiteral("sp1"));
    // No product has the id sp9, so this panel stays hidden even after the load.
    auto *unpriced = new ProductPricingPanel(container.ref(), QStringLiteral("sp9"));
    column->addWidget(priced);
    column->addWidget(unpriced);
    show(page);
    // Waits until the request is really out; before that, a hidden panel would prove nothing about
    // loading.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent(QStringLiteral("catalog.products")) > 0; }, 5000));
    oz::test::runUntilIdle();
    EXPECT_FALSE(priced->isVisible());

    books.answer(QStringLiteral("catalog.products"), kPanelProducts);
    // Makes the provider ask again, this time getting the answer set above.
    container.invalidate(catalogProductsProvider);
    ASSERT_TRUE(oz::test::waitUntil([priced] { return priced->isVisible(); }, 5000));
    EXPECT_FALSE(unpriced->isVisible());
    EXPECT_EQ(unpriced->panel(), nullptr);
}

TEST_F(ProductPricingPanelTest, EditOpensThePricingDialogAndASaveShowsOnceTheCatalogReloads)
{
    books.answer(QStringLiteral("catalog.savePricing"), "null");
    ProductPricingPanel *panel = showPanel(QStringLiteral("sp1"));
    click(panel->panel()->findChild<RoleButton *>(QStringLiteral("pricingPanelEdit")));
    ProductPricingDialog *dialog = waitForDialog<ProductPricingDialog>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Pricing · Installation");
    // Set before the event, as the event makes the panel's data be read again. 20000 minor units
    // then show as AED 200.00 in the same panel, without building a new one.
    books.answer(QStringLiteral("catalog.products"),
                 R"([{"id":"sp1","code":"FIX","name":"Installation","pricingMethod":"fixed","salePriceMinor":20000}])");
    ASSERT_TRUE(books.emitChanged({QStringLiteral("sale_products")}));
    EXPECT_TRUE(oz::test::waitUntil([panel] { return linesOf(panel).contains("General rate: AED 200.00"); }, 5000));
}

TEST_F(ProductPricingPanelTest, Pictures)
{
    inEveryLook([this](const QString &look) {
        // sp3 fills the most lines. The page takes the navigator's current width instead of the
        // default 1280.
        showPanel(QStringLiteral("sp3"), navigator.width());
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/product_pricing_panel_" + look).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
