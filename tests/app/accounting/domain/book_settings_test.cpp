/*
 * Checks the settings of a set of books: how they are decoded from JSON over defaults, written
 * back, changed by copy and used to derive the regime, the money format and the fiscal year.
 * Decoding is lenient about absent keys, nulls and unknown names, but a value of the wrong JSON
 * kind fails all of it. Prefixes are an ordered list of pairs, merged with the defaults when
 * decoded and replaced outright when copied.
 */
#include "accounting/src/domain/book_settings.h"

#include "accounting/src/data/dates.h"

#include "core/wire/decode_error.h"

#include <toolkit/async/fake_clock.h>

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

// The order counts: the tests below change entries by position, 0 for the invoice and 7 for the
// payment, and toJson writes the prefixes in this order.
const PrefixMap kDefaultPrefixes = {
    {"invoice", "INV-"}, {"creditNote", "CN-"}, {"bill", "BILL-"}, {"supplierCredit", "SC-"}, {"expense", "EXP-"},
    {"receipt", "RCV-"}, {"journal", "JE-"},    {"payment", "PAY-"}, {"saleProduct", "PRD-"},
};

BookSettings settingsOf(const char *json)
{
    return BookSettings::fromJson(tk::Json::parse(json));
}

// The defaults are spelled out one by one and then compared with BookSettings(), so decoding and
// default construction can't drift apart.
TEST(BookSettingsTest, AnEmptyMapGivesEveryDefault)
{
    const BookSettings settings = settingsOf("{}");

    EXPECT_FALSE(settings.setupComplete);
    EXPECT_EQ(settings.companyName, "");
    EXPECT_EQ(settings.address, "");
    EXPECT_EQ(settings.email, "");
    EXPECT_EQ(settings.phone, "");
    EXPECT_EQ(settings.taxNumber, "");
    EXPECT_EQ(settings.regimeId, "ae");
    EXPECT_EQ(settings.currencyCode, "AED");
    EXPECT_EQ(settings.currencyDecimals, 2);
    EXPECT_EQ(settings.fiscalYearStartMonth, 1);
    EXPECT_EQ(settings.filingFrequency, FilingFrequency::quarterly);
    EXPECT_EQ(settings.taxPeriodStartMonth, 1);
    EXPECT_EQ(settings.lockDate, std::nullopt);
    EXPECT_FALSE(settings.allowNegativeStock);
    EXPECT_EQ(settings.defaultPaymentTermsDays, 30);
    EXPECT_EQ(settings.invoiceTerms, "Payment is due within 30 days of the invoice date.");
    EXPECT_EQ(settings.invoiceFooter, "");
    EXPECT_EQ(settings.dateFormat, DayFormat::dmy);
    EXPECT_EQ(settings.prefixes, kDefaultPrefixes);
    EXPECT_EQ(settings, BookSettings());

    // Null is the same as missing.
    EXPECT_EQ(settingsOf(R"({"companyName":null,"currencyDecimals":null,"lockDate":null,"prefixes":null,)"
                         R"("setupComplete":null,"dateFormat":null,"filingFrequency":null})"),
              BookSettings());
}

// A received prefix replaces the value of its key in place and leaves the others alone. An unknown
// key is added at the end: "quote" comes first in the JSON but lands after "saleProduct".
TEST(BookSettingsTest, ReceivedPrefixesLieOverTheDefaults)
{
    PrefixMap invoiceOnly = kDefaultPrefixes;
    invoiceOnly[0].second = "SI-";
    EXPECT_EQ(settingsOf(R"({"prefixes":{"invoice":"SI-"}})").prefixes, invoiceOnly);

    PrefixMap extra = kDefaultPrefixes;
    // Entry 7 is the payment prefix.
    extra[7].second = "RC-";
    extra.emplace_back("quote", "QT-");
    const BookSettings settings = settingsOf(R"({"prefixes":{"quote":"QT-","payment":"RC-"}})");
    EXPECT_EQ(settings.prefixes, extra);
}

// Numbers are cut to integers, 14.7 days to 14. Unknown names fall back to the default, "yearly"
// to quarterly and "ymd" to dmy, where an enum in a table row would fail with a DecodeError.
TEST(BookSettingsTest, LenientValuesDecodeToTheirFields)
{
    struct Case {
        const char *json;
        // Looks only at the fields its JSON sets, so one list can cover fields of different types.
        std::function<bool(const BookSettings &)> holds;
    };
    const std::vector<Case> cases = {
        {R"({"currencyDecimals":3.0})", [](const BookSettings &s) { return s.currencyDecimals == 3; }},
        {R"({"defaultPaymentTermsDays":14.7})", [](const BookSettings &s) { return s.defaultPaymentTermsDays == 14; }},
        {R"({"fiscalYearStartMonth":4,"taxPeriodStartMonth":2})",
         [](const BookSettings &s) { return s.fiscalYearStartMonth == 4 && s.taxPeriodStartMonth == 2; }},
        {R"({"filingFrequency":"yearly"})",
         [](const BookSettings &s) { return s.filingFrequency == FilingFrequency::quarterly; }},
        {R"({"filingFrequency":"monthly"})",
         [](const BookSettings &s) { return s.filingFrequency == FilingFrequency::monthly; }},
        {R"({"dateFormat":"iso"})", [](const BookSettings &s) { return s.dateFormat == DayFormat::iso; }},
        {R"({"dateFormat":"ymd"})", [](const BookSettings &s) { return s.dateFormat == DayFormat::dmy; }},
        {R"({"lockDate":20241231})", [](const BookSettings &s) { return s.lockDate == QDate(2024, 12, 31); }},
        {R"({"setupComplete":true,"allowNegativeStock":true})",
         [](const BookSettings &s) { return s.setupComplete && s.allowNegativeStock; }},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(c.holds(settingsOf(c.json))) << c.json;
}

TEST(BookSettingsTest, AValueOfTheWrongKindFailsTheWholeDecoding)
{
    for (const char *json : {R"({"companyName":5})", R"({"setupComplete":"yes"})", R"({"currencyDecimals":"2"})",
                             R"({"lockDate":"2024-12-31"})", R"({"lockDate":20241231.0})", R"({"prefixes":[]})",
                             R"({"prefixes":{"invoice":1}})", R"({"dateFormat":1})", R"({"filingFrequency":true})",
                             R"([])", R"("settings")"}) {
        EXPECT_THROW(settingsOf(json), DecodeError) << json;
    }
}

// The whole text is compared, so adding, renaming or moving a key changes the expected string. The
// added "quote" prefix shows that keys outside the defaults are written too.
TEST(BookSettingsTest, ToJsonWritesEveryKeyInOrderAndReadsBack)
{
    const BookSettings settings = settingsOf(R"({"lockDate":20241231,"prefixes":{"quote":"QT-"}})");

    EXPECT_EQ(settings.toJson().dump(),
              R"({"setupComplete":false,"companyName":"","address":"","email":"","phone":"","taxNumber":"",)"
              R"("regimeId":"ae","currencyCode":"AED","currencyDecimals":2,"fiscalYearStartMonth":1,)"
              R"("filingFrequency":"quarterly","taxPeriodStartMonth":1,"lockDate":20241231,"allowNegativeStock":false,)"
              R"("defaultPaymentTermsDays":30,"invoiceTerms":"Payment is due within 30 days of the invoice date.",)"
              R"("invoiceFooter":"","dateFormat":"dmy","prefixes":{"invoice":"INV-","creditNote":"CN-","bill":"BILL-",)"
              R"("supplierCredit":"SC-","expense":"EXP-","receipt":"RCV-","journal":"JE-","payment":"PAY-",)"
              R"("saleProduct":"PRD-","quote":"QT-"}})");
    EXPECT_EQ(BookSettings::fromJson(settings.toJson()), settings);
    // An absent lock date is written as null instead of being left out, and null reads back as
    // none.
    EXPECT_EQ(BookSettings().toJson()["lockDate"], nullptr);
}

// In the argument of copyWith, none means "keep", so an empty lock date can't ask for its removal.
// That is what clearLockDate is for.
TEST(BookSettingsTest, CopyWithKeepsWhatIsNotGivenAndClearsTheLockDateOnlyOnRequest)
{
    const BookSettings locked = settingsOf(R"({"lockDate":20241231,"companyName":"Acme Signs","currencyCode":"SAR"})");

    EXPECT_EQ(locked.copyWith({}), locked);
    EXPECT_EQ(locked.copyWith({.companyName = "Acme"}).lockDate, QDate(2024, 12, 31));
    EXPECT_EQ(locked.copyWith({.lockDate = QDate(2025, 3, 31)}).lockDate, QDate(2025, 3, 31));
    EXPECT_EQ(locked.copyWith({.clearLockDate = true}).lockDate, std::nullopt);
    // With both given, clearing wins over the new date.
    EXPECT_EQ(locked.copyWith({.lockDate = QDate(2025, 3, 31), .clearLockDate = true}).lockDate, std::nullopt);

    // The prefixes given here replace the whole list: only the invoice entry is left, where
    // decoding the same map would have kept the other defaults. The currency and lock date are not
    // given and stay as they were.
    const BookSettings changed = locked.copyWith({.companyName = "Acme", .regimeId = "sa", .fiscalYearStartMonth = 7,
                                                  .filingFrequency = FilingFrequency::monthly,
                                                  .dateFormat = DayFormat::iso, .prefixes = PrefixMap{{"invoice", "A-"}}});
    EXPECT_EQ(changed.companyName, "Acme");
    EXPECT_EQ(changed.regimeId, "sa");
    EXPECT_EQ(changed.fiscalYearStartMonth, 7);
    EXPECT_EQ(changed.filingFrequency, FilingFrequency::monthly);
    EXPECT_EQ(changed.dateFormat, DayFormat::iso);
    EXPECT_EQ(changed.prefixes, (PrefixMap{{"invoice", "A-"}}));
    EXPECT_EQ(changed.currencyCode, "SAR");
    EXPECT_EQ(changed.lockDate, QDate(2024, 12, 31));
}

// An unknown regime id leads to the "generic" regime instead of an error.
TEST(BookSettingsTest, DerivedValuesFollowTheFields)
{
    // Fixes today at 7 March 2025. With a year that starts in April, that day still belongs to the
    // one begun on 1 April 2024, which ends on 31 March 2025. The clock is passed to no call, so
    // it has to stay in scope while the fiscal year is read.
    const tk::FakeClock clock(QDateTime(QDate(2025, 3, 7), QTime(12, 0)));
    const BookSettings settings = settingsOf(R"({"regimeId":"nowhere","currencyCode":"BHD","currencyDecimals":3,)"
                                             R"("fiscalYearStartMonth":4})");

    EXPECT_EQ(settings.regime().id, "generic");
    EXPECT_EQ(settings.money().code(), "BHD");
    EXPECT_EQ(settings.money().decimals(), 3);
    EXPECT_EQ(settings.currentFiscalYear().start(), QDate(2024, 4, 1));
    EXPECT_EQ(settings.currentFiscalYear().end(), QDate(2025, 3, 31));
    EXPECT_EQ(BookSettings().regime().id, "ae");
}

} // namespace
} // namespace oz::accounting
