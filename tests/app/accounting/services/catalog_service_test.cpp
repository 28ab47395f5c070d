/*
 * Checks the catalog calls in both directions: how replies become products, option groups,
 * settings and import counts, and what the saves and the import send. waitFor gives a call's value
 * and failureOf its error text. calls() lists each request as the operation, a space and the JSON
 * body, so comparing the whole list also shows that nothing else was sent. Prices read from the
 * catalog are whole minor units, while a pricing save sends its rates as fractional numbers.
 */
#include "accounting/src/services/catalog_service.h"

#include "tests/app/accounting/services/books_rpc_fixture.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using test::BooksRpcFixture;

class CatalogServiceTest : public BooksRpcFixture
{
};

TEST_F(CatalogServiceTest, MissingFlagsAndListsTakeTheCatalogDefaults)
{
    // The first product has just an id, a name and a code, so the rest of it must come from
    // defaults. The second sets the optional keys to show that they are really read.
    answer("catalog.products",
           R"([{"id":"sp1","name":"Banner","code":"BAN"},)"
           R"({"id":"sp2","name":"Sign","code":"SGN","unit":"m","isActive":true,"category":"Rigid","pricingMethod":"per_sqm",)"
           R"("salePriceMinor":4500.7,"minChargeMinor":2000,"quoteText":"Sign board","applySmallAreaMultiplier":false,)"
           R"("sizeRequired":true,"needsReview":true,"params":[{"code":"w"},{"code":"h","label":"Height","type":"text","required":true}]}])");

    const std::vector<CatalogProduct> products = waitFor(books.catalog().products());

    // 4500.7 is cut to 4500, not rounded to 4501. The parameter that holds only the code "w" takes
    // that code as its label, gets the type "number" and is not required.
    EXPECT_EQ(products, (std::vector<CatalogProduct>{
                            {.id = "sp1", .name = "Banner", .pricingMethod = PricingMethod::perPiece},
                            {.id = "sp2",
                             .name = "Sign",
                             .category = "Rigid",
                             .pricingMethod = PricingMethod::perSqm,
                             .salePriceMinor = 4500,
                             .minChargeMinor = 2000,
                             .quoteText = "Sign board",
                             .applySmallAreaMultiplier = false,
                             .sizeRequired = true,
                             .needsReview = true,
                             .params = {{.code = "w", .label = "w", .type = "number"},
                                        {.code = "h", .label = "Height", .type = "text", .required = true}}}}));
    // The expected value above fills its gaps from the same struct defaults, so a changed default
    // would pass that comparison unnoticed. These lines pin the defaults down: the multiplier is
    // on, the price is 0 and the minimum charge is empty, which is not the same as 0.
    EXPECT_TRUE(products[0].applySmallAreaMultiplier);
    EXPECT_EQ(products[0].salePriceMinor, 0);
    EXPECT_EQ(products[0].minChargeMinor, std::nullopt);
}

TEST_F(CatalogServiceTest, AProductOfAnotherShapeFailsTheCall)
{
    // One fault each: no code, a unit that is a number, and an id that is a number. A unit may be
    // left out, as the test above shows, but not be of another type.
    for (const char *product : {R"({"id":"sp1","name":"Banner"})", R"({"id":"sp1","name":"Banner","code":"B","unit":3})",
                                R"({"id":7,"name":"Banner","code":"B"})"}) {
        SCOPED_TRACE(product);
        answer("catalog.products", QByteArray("[") + product + "]");
        // The error has to begin with the position of the bad product, and one bad product fails
        // the whole list instead of being skipped. The rest of the message is left open.
        EXPECT_TRUE(failureOf(books.catalog().products()).starts_with("DecodeError: products[0]"));
    }
}

TEST_F(CatalogServiceTest, OptionGroupsWithoutOptionsOrRatesHaveNone)
{
    // The second option has a null rate, and the second group has neither options nor a required
    // flag.
    answer("catalog.optionGroups",
           R"([{"id":"g1","saleProductId":"sp1","code":"mat","label":"Material","required":true,"options":[)"
           R"({"id":"o1","code":"pvc","label":"PVC","rateMinor":3000,"isDefault":true},{"id":"o2","code":"mesh","label":"Mesh",)"
           R"("rateMinor":null,"quoteText":"Mesh banner","quoteTextValue":"mesh","note":"Windy sites"}]},)"
           R"({"id":"g2","saleProductId":"sp1","code":"fin","label":"Finish"}])");

    // Fields left out here are expected at their defaults, so the null rate must read like one
    // that was never set, and the group "fin" must come out optional and empty.
    EXPECT_EQ(waitFor(books.catalog().optionGroups()),
              (std::vector<OptionGroup>{{.id = "g1",
                                         .saleProductId = "sp1",
                                         .code = "mat",
                                         .label = "Material",
                                         .required = true,
                                         .options = {{.id = "o1", .code = "pvc", .label = "PVC", .rateMinor = 3000, .isDefault = true},
                                                     {.id = "o2", .code = "mesh", .label = "Mesh", .quoteText = "Mesh banner",
                                                      .quoteTextValue = "mesh", .note = "Windy sites"}}},
                                        {.id = "g2", .saleProductId = "sp1", .code = "fin", .label = "Finish"}}));
}

TEST_F(CatalogServiceTest, TheSmallAreaTableGoesBackInTheOrderItCame)
{
    // The areas 0.5, 0.25 and 1 are in neither rising nor falling order, so a sort on the way in
    // or out would change the request.
    answer("catalog.pricingSettings",
           R"({"smallAreaTable":[{"areaM2":0.5,"multiplier":1.4},{"areaM2":0.25,"multiplier":1.8},{"areaM2":1,"multiplier":1}],)"
           R"("mode":"step","roundToMinor":50.0})");

    const PricingSettings settings = waitFor(books.catalog().pricingSettings());
    EXPECT_EQ(settings.roundToMinor, 50);
    // The settings are saved exactly as they were read, which makes the request below a full round
    // trip. The rounding step comes in as 50.0 and leaves as 50, while a multiplier of 1 leaves as
    // 1.0.
    waitFor(books.catalog().savePricingSettings(settings));

    EXPECT_EQ(calls(), (QStringList{"catalog.pricingSettings {}",
                                    R"(catalog.savePricingSettings {"settings":{"smallAreaTable":[{"areaM2":0.5,"multiplier":1.4},)"
                                    R"({"areaM2":0.25,"multiplier":1.8},{"areaM2":1.0,"multiplier":1.0}],"mode":"step","roundToMinor":50}})"}));
}

TEST_F(CatalogServiceTest, SavePricingSendsMajorUnitRatesAndTrimmedTexts)
{
    // Mixes padded, blank and unset texts. Padding is trimmed, so "  Edge banding " becomes "Edge
    // banding", and optional texts that are blank become null. A blank label falls back to the
    // code instead: the group label " " is sent as "col" and the empty option label as "blue".
    const ProductPricing pricing{
        .pricingMethod = PricingMethod::perLinearM,
        .baseRate = 12.5,
        .quoteText = "  Edge banding ",
        .category = "   ",
        .applySmallAreaMultiplier = false,
        .params = {{.code = "len", .label = "Length", .type = "number", .required = true}},
        .optionGroups = {{.code = "col",
                          .label = " ",
                          .required = true,
                          .options = {{.code = "red", .label = " Red ", .rate = 14, .quoteText = "", .quoteTextValue = " red ",
                                       .isDefault = true},
                                      {.code = "blue", .label = "", .note = "On order"}}}}};

    waitFor(books.catalog().savePricing("sp1", pricing));

    // Fields the pricing leaves unset are still sent, as null or false, so the server gets every
    // key. The rate 14 goes out as 14.0, and the option without a rate sends null, not 0.
    EXPECT_EQ(calls(),
              QStringList{R"(catalog.savePricing {"id":"sp1","pricing":{"pricingMethod":"per_linear_m","baseRate":12.5,)"
                          R"("minCharge":null,"quoteText":"Edge banding","category":null,"applySmallAreaMultiplier":false,)"
                          R"("sizeRequired":false,"needsReview":false,"params":[{"code":"len","label":"Length","type":"number","required":true}],)"
                          R"("optionGroups":[{"code":"col","label":"col","required":true,"options":[{"code":"red","label":"Red",)"
                          R"("rate":14.0,"quoteText":null,"quoteTextValue":"red","note":null,"isDefault":true},{"code":"blue",)"
                          R"("label":"blue","rate":null,"quoteText":null,"quoteTextValue":null,"note":"On order","isDefault":false}]}]}})"});
}

TEST_F(CatalogServiceTest, ImportSendsTheFileWholeAndCountsWhatChanged)
{
    answer("catalog.import", R"({"created":3,"updated":0.0})");
    // The file has to pass through untouched: the "_meta" block stays, the keys keep their order
    // and the rate 12 does not turn into 12.0.
    const tk::Json catalog = tk::Json::parse(R"({"_meta":{"currency":"USD"},"products":[{"code":"BAN","rate":12}]})");

    // The second argument goes out as allowCurrencyMismatch, next to the catalog and not inside
    // it.
    EXPECT_EQ(waitFor(books.catalog().importCatalog(catalog, true)), (CatalogImportCounts{.created = 3, .updated = 0}));
    EXPECT_EQ(calls(), QStringList{R"(catalog.import {"catalog":{"_meta":{"currency":"USD"},"products":[{"code":"BAN","rate":12}]},)"
                                   R"("allowCurrencyMismatch":true})"});

    // A reply without one of the counts fails the call; it is not taken to mean that nothing was
    // updated.
    answer("catalog.import", R"({"created":3})");
    EXPECT_TRUE(failureOf(books.catalog().importCatalog(catalog, false)).starts_with("DecodeError"));
}

} // namespace
} // namespace oz::accounting
