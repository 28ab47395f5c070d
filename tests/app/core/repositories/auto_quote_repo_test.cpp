/*
 * Checks how AutoQuoteRepo turns server replies into a quotation catalog and a price preview, how
 * the catalog formats money, and how typed sizes are parsed. The repository tests use a scripted
 * server; the money and size tests are plain calls without one. Amounts are held as whole minor
 * units, and the catalog's currency code and decimals decide how they are shown.
 */
#include "core/repositories/auto_quote_repo.h"

#include "providers/auto_quote_provider.h"
#include "tests/app/core/testing/failure_of.h"
#include "tests/app/core/testing/transport_fixture.h"
#include "tests/support/wait_for.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(AutoQuoteRepo, LoadsTheCatalogWithThreeCallsAndSkipsInactiveProducts)
{
    TransportFixture fixture;
    fixture.storeToken(QStringLiteral("tok"));
    // Param "w" has no label or type, so its code serves as the label and it counts as numeric;
    // "note" is of type text and does not. A product without isActive is kept, so p3 stays while
    // p2 goes, and the option group of p2 goes with it.
    fixture.server.route("POST", "/accounting/rpc/catalog.products", ScriptedReply::json(200, R"({"result":[
        {"id":"p1","code":"BAN","name":"Banner","category":null,"params":[{"code":"w"},{"code":"note","type":"text","label":"Note"}]},
        {"id":"p2","code":"OLD","name":"Retired","isActive":false},
        {"id":"p3","code":"STK","name":"Sticker"}]})"));
    fixture.server.route("POST", "/accounting/rpc/catalog.optionGroups", ScriptedReply::json(200, R"({"result":[
        {"saleProductId":"p1","code":"fin","label":"Finish","options":[{"code":"m","label":"Matte","isDefault":true,"rateMinor":5}]},
        {"saleProductId":"p2","code":"x","label":"X"}]})"));
    // Empty settings leave the currency code blank and the decimals at 2.
    fixture.server.route("POST", "/accounting/rpc/settings.load", ScriptedReply::json(200, R"({"result":{}})"));

    const QuoteCatalog catalog = waitForTask(AutoQuoteRepo().catalog());
    const QuoteCatalog expected{
        .products = {{.id = "p1", .code = "BAN", .name = "Banner",
                      .params = {{.code = "w", .label = "w", .isNumeric = true}, {.code = "note", .label = "Note", .isNumeric = false}},
                      .optionGroups = {{.code = "fin", .label = "Finish", .options = {{.code = "m", .label = "Matte", .isDefault = true}}}}},
                     {.id = "p3", .code = "STK", .name = "Sticker"}},
        .currencyCode = "",
        .currencyDecimals = 2};
    EXPECT_EQ(catalog, expected);

    const QList<RecordedRequest> &requests = fixture.server.requests();
    ASSERT_EQ(requests.size(), 3);
    const QStringList order{"/accounting/rpc/catalog.products", "/accounting/rpc/catalog.optionGroups", "/accounting/rpc/settings.load"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(requests[i].path, order[i]);
        EXPECT_EQ(requests[i].body, "{}");
        EXPECT_EQ(requests[i].header("Authorization"), "Bearer tok");
        EXPECT_FALSE(requests[i].hasHeader("X-Local-Date"));
    }
}

TEST(AutoQuoteRepo, ARefusedCallFailsWithTheServersTextOrTheFallback)
{
    TransportFixture fixture;
    fixture.server.enqueue(ScriptedReply::json(500, "{}"));
    EXPECT_EQ(failureOf(AutoQuoteRepo().catalog()), "The quotation catalog could not be loaded.");
    fixture.server.enqueue(ScriptedReply::json(403, R"({"message":"No books"})"));
    EXPECT_EQ(failureOf(AutoQuoteRepo().catalog()), "No books");
}

TEST(AutoQuoteRepo, APreviewCutsFractionsOfMinorUnits)
{
    TransportFixture fixture;
    // A fractional amount is truncated, not rounded: 1234.9 becomes 1234, not 1235.
    fixture.server.enqueue(ScriptedReply::json(
        200, R"({"result":{"unitPriceMinor":1234.9,"amountMinor":2469,"description":"2 banners","breakdown":{"needsReview":true}}})"));
    const QuotePreview preview = waitForTask(AutoQuoteRepo().preview({.saleProductId = "p1", .quantity = 2}));
    EXPECT_EQ(preview, (QuotePreview{.unitPriceMinor = 1234, .amountMinor = 2469, .description = "2 banners", .needsReview = true}));
    // Fields the caller left unset are still sent, as null or as an empty object or list.
    EXPECT_EQ(tk::Json::parse(fixture.server.requests().constLast().body.toStdString()),
              tk::Json::parse(R"({"request":{"saleProductId":"p1","options":{},"params":{},"widthCm":null,"heightCm":null,)"
                              R"("areaM2Override":null,"quantity":2,"locationTags":[],"isReprint":null}})"));
}

TEST(QuoteCatalog, MoneyGroupsTheWholePart)
{
    // The decimals say how many digits fall after the point: 123456789 with 2 gives 1,234,567.89,
    // while 1500 with 0 has no point. For -5 the sign must survive although the whole part is
    // zero.
    EXPECT_EQ((QuoteCatalog{.currencyCode = "AED", .currencyDecimals = 2}).money(123456789), "AED 1,234,567.89");
    EXPECT_EQ((QuoteCatalog{.currencyCode = "AED", .currencyDecimals = 0}).money(1500), "AED 1,500");
    EXPECT_EQ((QuoteCatalog{.currencyCode = "AED", .currencyDecimals = 2}).money(-5), "AED -0.05");
}

// The name becomes part of the test's name, so it must be unique and hold just letters, digits and
// underscores. An empty expected means that the text is refused.
struct SizeCase {
    const char *name;
    const char *text;
    std::optional<SizeCm> expected;
};

class ParseSizeCm : public testing::TestWithParam<SizeCase> {};

TEST_P(ParseSizeCm, ReadsWidthAndHeightInCentimetres)
{
    EXPECT_EQ(parseSizeCm(QString::fromUtf8(GetParam().text)), GetParam().expected);
}

// Sides without a unit are centimetres; millimetres are divided by 10 and metres multiplied by
// 100, so 1.5X2m is 150 by 200. A zero side, a missing side or a unit such as "in" refuses the
// whole text.
INSTANTIATE_TEST_SUITE_P(AutoQuoteProvider, ParseSizeCm, testing::Values(
    SizeCase{"plain", "120 x 80", SizeCm{120, 80}},
    SizeCase{"millimetres_with_times_sign", "1200×800mm", SizeCm{120, 80}},
    SizeCase{"metres", "1.5X2m", SizeCm{150, 200}},
    SizeCase{"star_and_blanks", "  2*3 cm ", SizeCm{2, 3}},
    SizeCase{"zero_side", "0x80", std::nullopt},
    SizeCase{"no_height", "120 x", std::nullopt},
    SizeCase{"words", "120 by 80", std::nullopt},
    SizeCase{"inches", "120 x 80 in", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace oz::test
