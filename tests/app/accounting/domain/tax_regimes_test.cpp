/*
 * Pins the built-in table of tax regimes: which ones exist, their fixed facts, the tax codes new
 * books start with, the wording of their rules and the check of a tax number. The tests reach a
 * regime through regimeById, which answers an unknown id with the generic regime instead of
 * failing. Expected values are written out in full, so a change to a rate, a name or a single
 * character in the compared texts has to be made here too. The lookup and the number check run as
 * parameterised suites, one named test for each row.
 */
#include "accounting/src/domain/tax_regimes.h"

#include "printers.h"

#include <gtest/gtest.h>

namespace oz::accounting {
namespace {

using enum TaxCategory;

// The order is part of the check, not only the set of ids: moving a regime in the list fails this
// test.
TEST(TaxRegimes, ListsSixRegimesGenericLast)
{
    QStringList ids;
    for (const TaxRegime &regime : taxRegimes())
        ids << regime.id;
    EXPECT_EQ(ids, (QStringList{"ae", "sa", "gb", "bh", "om", "generic"}));
    // Both calls must give the very same object, so a reference into the list stays good from one
    // call to the next.
    EXPECT_EQ(&taxRegimes(), &taxRegimes());
}

// One lookup: the id as passed in and the id of the regime that must come back.
struct LookupCase {
    const char *name;
    QString id;
    const char *expected;
};

class RegimeById : public testing::TestWithParam<LookupCase> {};

// The match is exact, with no trimming and no case folding: "SA" and " sa" both end at generic. A
// caller with untidy input has to clean it first, because the fallback gives no sign that the id
// was not found.
TEST_P(RegimeById, FindsExactIdElseGeneric)
{
    EXPECT_EQ(regimeById(GetParam().id).id, QString::fromLatin1(GetParam().expected));
}

// The last argument names each test after its row. Googletest takes only letters, digits and
// underscores there and needs the names to be unique, hence "upper_case" and not "upper case".
INSTANTIATE_TEST_SUITE_P(
    TaxRegimes, RegimeById,
    testing::Values(LookupCase{"saudi", QStringLiteral("sa"), "sa"}, LookupCase{"britain", QStringLiteral("gb"), "gb"},
                    LookupCase{"generic_itself", QStringLiteral("generic"), "generic"},
                    LookupCase{"upper_case", QStringLiteral("SA"), "generic"},
                    LookupCase{"padded", QStringLiteral(" sa"), "generic"},
                    LookupCase{"empty", QStringLiteral(""), "generic"}, LookupCase{"null", QString(), "generic"},
                    LookupCase{"unknown", QStringLiteral("fr"), "generic"}),
    [](const auto &info) { return std::string(info.param.name); });

// Rows fill this by position, so a field added or moved here has to be added or moved in each row
// below. Two neighbours of the same type, such as the two flags, could be swapped without a
// compile error.
struct FactsCase {
    const char *id;
    const char *country;
    const char *currency;
    // Digits after the decimal point in the regime's currency: three for BHD and OMR, so 1.234 is
    // a full amount there, and two for the others.
    int decimals;
    // Set only for ae and gb. The sa, bh and om regimes have a tax code for imports as well, so
    // the presence of that code does not tell what this flag says.
    bool importsReverseCharge;
    bool zatcaQr;
    // Regimes without a return layout of their own share summary: bh, om and generic.
    ReturnFormat returnFormat;
    const char *taxName;
    const char *taxNumberLabel;
    const char *invoiceTitle;
    const char *creditNoteTitle;
};

TEST(TaxRegimes, CarryEachJurisdictionsFacts)
{
    const std::vector<FactsCase> rows{
        {"ae", "United Arab Emirates", "AED", 2, true, false, ReturnFormat::uaeVat201, "VAT", "TRN", "Tax Invoice",
         "Tax Credit Note"},
        {"sa", "Saudi Arabia", "SAR", 2, false, true, ReturnFormat::ksaVat, "VAT", "VAT number", "Tax Invoice",
         "Credit Note"},
        {"gb", "United Kingdom", "GBP", 2, true, false, ReturnFormat::ukNineBox, "VAT", "VAT number", "VAT Invoice",
         "Credit Note"},
        {"bh", "Bahrain", "BHD", 3, false, false, ReturnFormat::summary, "VAT", "VAT account number", "Tax Invoice",
         "Tax Credit Note"},
        {"om", "Oman", "OMR", 3, false, false, ReturnFormat::summary, "VAT", "VATIN", "Tax Invoice", "Tax Credit Note"},
        {"generic", "Other", "USD", 2, false, false, ReturnFormat::summary, "Tax", "Tax number", "Invoice",
         "Credit Note"},
    };
    for (const FactsCase &row : rows) {
        SCOPED_TRACE(row.id);
        // An id missing from the list would silently give the generic regime, so the id is
        // compared first and makes that case plain before the other facts differ.
        const TaxRegime &regime = regimeById(QString::fromLatin1(row.id));
        EXPECT_EQ(regime.id, QString::fromLatin1(row.id));
        EXPECT_EQ(regime.country, QString::fromLatin1(row.country));
        EXPECT_EQ(regime.currency, QString::fromLatin1(row.currency));
        EXPECT_EQ(regime.currencyDecimals, row.decimals);
        EXPECT_EQ(regime.importsReverseCharge, row.importsReverseCharge);
        EXPECT_EQ(regime.zatcaQr, row.zatcaQr);
        EXPECT_EQ(regime.returnFormat, row.returnFormat);
        // Has no column in the table because the expected value is the same for all the rows; a
        // regime with another frequency would need one.
        EXPECT_EQ(regime.filingFrequency, FilingFrequency::quarterly);
        EXPECT_EQ(regime.taxName, QString::fromLatin1(row.taxName));
        EXPECT_EQ(regime.taxNumberLabel, QString::fromLatin1(row.taxNumberLabel));
        EXPECT_EQ(regime.invoiceTitle, QString::fromLatin1(row.invoiceTitle));
        EXPECT_EQ(regime.creditNoteTitle, QString::fromLatin1(row.creditNoteTitle));
    }
}

// Compares whole lists, so the order of the codes, their names, rates and categories all count.
TEST(TaxRegimes, StartBooksWithTheirTaxCodes)
{
    // The lambda returns a copy of the list, as its return type is deduced without a reference.
    const auto presets = [](const char *id) { return regimeById(QString::fromLatin1(id)).taxCodePresets; };
    // Each entry reads code, name, rate in percent, category. The category export_ ends in an
    // underscore because export is a C++ keyword.
    EXPECT_EQ(presets("ae"), (std::vector<TaxCodePreset>{{"SR", "Standard rated 5%", 5, standard},
                                                         {"ZR", "Zero rated", 0, zeroRated},
                                                         {"EXP", "Zero rated export", 0, export_},
                                                         {"EX", "Exempt", 0, exempt},
                                                         {"RC", "Reverse charge 5%", 5, reverseCharge},
                                                         {"IM", "Imports (reverse charge) 5%", 5, imports},
                                                         {"OS", "Out of scope", 0, outOfScope}}));
    // Codes are not shared between regimes: the standard rate is SR in ae, S here and STD in
    // generic. Code that must find the standard rate in any regime should go by the category, not
    // by the code.
    EXPECT_EQ(presets("sa"), (std::vector<TaxCodePreset>{{"S", "Standard rated 15%", 15, standard},
                                                         {"Z", "Zero rated", 0, zeroRated},
                                                         {"X", "Export", 0, export_},
                                                         {"E", "Exempt", 0, exempt},
                                                         {"RC", "Reverse charge 15%", 15, reverseCharge},
                                                         {"IM", QStringLiteral("Imports \u2013 VAT paid at customs 15%"), 15, imports},
                                                         {"O", "Out of scope", 0, outOfScope}}));
    // The only regime with a reduced rate, which makes eight entries. Imports go by PVA here, not
    // IM, but keep the same category.
    EXPECT_EQ(presets("gb"), (std::vector<TaxCodePreset>{{"S", "Standard 20%", 20, standard},
                                                         {"R", "Reduced 5%", 5, reduced},
                                                         {"Z", "Zero rated", 0, zeroRated},
                                                         {"EXP", "Zero rated export", 0, export_},
                                                         {"E", "Exempt", 0, exempt},
                                                         {"RC", "Domestic reverse charge 20%", 20, reverseCharge},
                                                         {"PVA", "Postponed import VAT 20%", 20, imports},
                                                         {"NV", "No VAT (outside scope)", 0, outOfScope}}));
    // The name of the imports code says nothing of a reverse charge, in line with the
    // importsReverseCharge flag being false for bh. The ae entry names it, and its flag is true.
    EXPECT_EQ(presets("bh"), (std::vector<TaxCodePreset>{{"SR", "Standard rated 10%", 10, standard},
                                                         {"ZR", "Zero rated", 0, zeroRated},
                                                         {"EXP", "Zero rated export", 0, export_},
                                                         {"EX", "Exempt", 0, exempt},
                                                         {"RC", "Reverse charge 10%", 10, reverseCharge},
                                                         {"IM", "Imports 10%", 10, imports},
                                                         {"OS", "Out of scope", 0, outOfScope}}));
    EXPECT_EQ(presets("om"), (std::vector<TaxCodePreset>{{"SR", "Standard rated 5%", 5, standard},
                                                         {"ZR", "Zero rated", 0, zeroRated},
                                                         {"EXP", "Zero rated export", 0, export_},
                                                         {"EX", "Exempt", 0, exempt},
                                                         {"RC", "Reverse charge 5%", 5, reverseCharge},
                                                         {"IM", "Imports 5%", 5, imports},
                                                         {"OS", "Out of scope", 0, outOfScope}}));
    // Four codes only, with no export, reverse charge or import entry, so code that looks for one
    // of those categories has to cope with finding none. The name "Standard rate" carries no
    // percentage although the rate is 10.
    EXPECT_EQ(presets("generic"), (std::vector<TaxCodePreset>{{"STD", "Standard rate", 10, standard},
                                                              {"ZERO", "Zero rated", 0, zeroRated},
                                                              {"EX", "Exempt", 0, exempt},
                                                              {"OS", "Out of scope", 0, outOfScope}}));
}

TEST(TaxRegimes, ExplainRulesWithTheirExactCharacters)
{
    const TaxRegime &emirates = regimeById(QStringLiteral("ae"));
    // Has to stop the test on failure, because first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(emirates.rules.size(), 8);
    EXPECT_EQ(emirates.rules.first(), QStringLiteral("Tax invoices must show the words \"Tax Invoice\", your name, "
                                                     "address and TRN, a sequential number and the date of issue."));
    // Only a part of the last rule is compared, the part with the dash in it.
    EXPECT_TRUE(emirates.rules.last().contains(QStringLiteral("service providers \u2013 confirm")));
    EXPECT_EQ(regimeById(QStringLiteral("sa")).rules.size(), 6);
    EXPECT_EQ(regimeById(QStringLiteral("gb")).rules.size(), 4);
    // Short lists are compared whole, while the longer ones above are held by their size.
    EXPECT_EQ(regimeById(QStringLiteral("bh")).rules,
              (QStringList{"Tax invoices must show \"Tax Invoice\", your VAT account number and the VAT amount in BHD.",
                           "File and pay by the last day of the month after each tax period."}));
    EXPECT_EQ(regimeById(QStringLiteral("om")).rules.size(), 2);
    EXPECT_EQ(regimeById(QStringLiteral("generic")).rules,
              QStringList{QStringLiteral("Rates and filing rules vary by jurisdiction \u2013 review the tax codes in "
                                         "Tax \u203a Tax codes before posting.")});
    EXPECT_EQ(regimeById(QStringLiteral("gb")).registrationRule,
              QStringLiteral("Registration is required when taxable turnover exceeds \u00a390,000 in a rolling 12 months."));
    EXPECT_EQ(regimeById(QStringLiteral("gb")).filingDeadline,
              QStringLiteral("1 calendar month and 7 days after the end of the VAT period"));
}

// One number checked against one regime.
struct NumberCase {
    const char *name;
    const char *regime;
    QString number;
    // None when the number is accepted, otherwise the exact message to show.
    std::optional<QString> expected;
};

class ValidateTaxNumber : public testing::TestWithParam<NumberCase> {};

// The result is the complaint, not a yes or no: an empty optional means accepted. Blank input is
// accepted in ae, sa and gb alike, so a caller that requires a number has to check for that
// itself.
TEST_P(ValidateTaxNumber, AcceptsOrSaysWhatIsExpected)
{
    const NumberCase &row = GetParam();
    EXPECT_EQ(regimeById(QString::fromLatin1(row.regime)).validateTaxNumber(row.number), row.expected);
}

// The accepted result under a short name, so that the rows below read as a table.
const std::optional<QString> kOk = std::nullopt;
// For ae: spaces, dashes and a trailing newline are dropped before counting, so "100 1234-5678
// 9003" becomes 100123456789003, which has 15 digits. Only the digits 0 to 9 count; fifteen
// Arabic-Indic threes are refused, though Unicode calls them digits too.
const QString kTrn = QStringLiteral("Expected a 15-digit Tax Registration Number");
// For sa the length and both ends count: 310122393500003 passes, while the same number ending in 2
// or starting with 2 is refused with this one message, as is one of 14 digits.
const QString kSaudi = QStringLiteral("Expected a 15-digit VAT number that starts and ends with 3");
// For gb the prefix may be in either case and may be left out, and spaces are dropped. Nine or
// twelve digits pass, eight or ten do not, and another prefix such as XI is refused.
const QString kBritish = QStringLiteral("Expected a 9-digit VAT number, optionally prefixed with GB");

INSTANTIATE_TEST_SUITE_P(
    TaxRegimes, ValidateTaxNumber,
    testing::Values(
        NumberCase{"ae_spaces_and_dash", "ae", QStringLiteral("100 1234-5678 9003"), kOk},
        NumberCase{"ae_fourteen_digits", "ae", QStringLiteral("10012345678900"), kTrn},
        NumberCase{"ae_sixteen_digits", "ae", QStringLiteral("1001234567890031"), kTrn},
        NumberCase{"ae_letter", "ae", QStringLiteral("10012345678900A"), kTrn},
        NumberCase{"ae_arabic_indic_digits", "ae", QString(15, QChar(0x0663)), kTrn},
        NumberCase{"ae_trailing_newline_removed", "ae", QStringLiteral("100123456789003\n"), kOk},
        NumberCase{"sa_starts_and_ends_with_three", "sa", QStringLiteral("310122393500003"), kOk},
        NumberCase{"sa_ends_with_two", "sa", QStringLiteral("310122393500002"), kSaudi},
        NumberCase{"sa_starts_with_two", "sa", QStringLiteral("210122393500003"), kSaudi},
        NumberCase{"sa_fourteen_digits", "sa", QStringLiteral("31012239350003"), kSaudi},
        NumberCase{"gb_lower_case_prefix", "gb", QStringLiteral("gb123456789"), kOk},
        NumberCase{"gb_grouped_with_prefix", "gb", QStringLiteral("GB 123 4567 89"), kOk},
        NumberCase{"gb_nine_digits", "gb", QStringLiteral("123456789"), kOk},
        NumberCase{"gb_twelve_digits", "gb", QStringLiteral("123456789012"), kOk},
        NumberCase{"gb_prefix_and_eight_digits", "gb", QStringLiteral("GB12345678"), kBritish},
        NumberCase{"gb_ten_digits", "gb", QStringLiteral("1234567890"), kBritish},
        NumberCase{"gb_other_prefix", "gb", QStringLiteral("XI123456789"), kBritish},
        NumberCase{"bh_anything", "bh", QStringLiteral("whatever 12"), kOk},
        NumberCase{"om_anything", "om", QStringLiteral("OM-1"), kOk},
        NumberCase{"generic_anything", "generic", QStringLiteral("??"), kOk},
        NumberCase{"ae_blank", "ae", QStringLiteral("   "), kOk}, NumberCase{"ae_null", "ae", QString(), kOk},
        NumberCase{"sa_blank", "sa", QStringLiteral(" \t "), kOk}, NumberCase{"gb_empty", "gb", QStringLiteral(""), kOk}),
    [](const auto &info) { return std::string(info.param.name); });

// The text is the type name, a dot and the value name, so renaming a value in the enum should not
// be done without looking at this form.
TEST(TaxRegimes, ReturnFormatsHaveTextForms)
{
    EXPECT_EQ(toString(ReturnFormat::uaeVat201), QStringLiteral("ReturnFormat.uaeVat201"));
    EXPECT_EQ(toString(ReturnFormat::ksaVat), QStringLiteral("ReturnFormat.ksaVat"));
    EXPECT_EQ(toString(ReturnFormat::ukNineBox), QStringLiteral("ReturnFormat.ukNineBox"));
    EXPECT_EQ(toString(ReturnFormat::summary), QStringLiteral("ReturnFormat.summary"));
}

} // namespace
} // namespace oz::accounting
