/*
 * Holds the built-in table of tax regimes, with one builder function for each row. taxRegimes()
 * runs the builders on its first call and keeps the rows in a fixed order; regimeById() searches
 * that table and falls back to its last row. The rows are constant afterwards, so callers share
 * them by reference. Rates are numbers in percent, while the figures in names, deadlines and rules
 * are separate text: a changed rate or deadline has to be edited in each place that states it.
 */
#include "accounting/src/domain/tax_regimes.h"

#include <algorithm>

namespace oz::accounting {

namespace {

using namespace Qt::StringLiterals;
using enum TaxCategory;

// The pattern takes exactly 15 digits. validateTaxNumber drops blanks and hyphens first, so
// "100-1234-5678-9012" passes as 3 + 4 + 4 + 4 digits. Imports are reverse-charged here, which the
// flag, the category of "IM" and that preset's name each state on their own. The 28 days stand
// both in the filing deadline and in the rules.
TaxRegime unitedArabEmirates()
{
    // Designated initializers have to follow the declaration order of TaxRegime, and a field left
    // out takes its default without an error, such as an empty text or no pattern. The presets are
    // positional instead: code, name, rate, category. The bare category names come from the using
    // enum declaration above.
    return {
        .id = u"ae"_s,
        .country = u"United Arab Emirates"_s,
        .authority = u"Federal Tax Authority (FTA)"_s,
        .taxName = u"VAT"_s,
        .taxNumberLabel = u"TRN"_s,
        .taxNumberHint = u"a 15-digit Tax Registration Number"_s,
        .taxNumberPattern = QRegularExpression(u"^\\d{15}$"_s),
        .currency = u"AED"_s,
        .currencyDecimals = 2,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"28 days after the end of the tax period"_s,
        .invoiceTitle = u"Tax Invoice"_s,
        .creditNoteTitle = u"Tax Credit Note"_s,
        .registrationRule = u"Mandatory above AED 375,000 of taxable supplies in 12 months; voluntary from AED 187,500."_s,
        .importsReverseCharge = true,
        .zatcaQr = false,
        .returnFormat = ReturnFormat::uaeVat201,
        .taxCodePresets = {{u"SR"_s, u"Standard rated 5%"_s, 5, standard},
                           {u"ZR"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"EXP"_s, u"Zero rated export"_s, 0, export_},
                           {u"EX"_s, u"Exempt"_s, 0, exempt},
                           {u"RC"_s, u"Reverse charge 5%"_s, 5, reverseCharge},
                           {u"IM"_s, u"Imports (reverse charge) 5%"_s, 5, imports},
                           {u"OS"_s, u"Out of scope"_s, 0, outOfScope}},
        .rules = {u"Tax invoices must show the words \"Tax Invoice\", your name, address and TRN, a sequential number and the date of issue."_s,
                  u"Show the recipient's name, address and TRN when the recipient is VAT registered."_s,
                  u"Show the tax rate and the VAT payable in AED for each supply."_s,
                  u"Issue tax invoices within 14 days of the date of supply."_s,
                  u"For reverse-charge supplies, state that the recipient is required to account for the tax."_s,
                  u"File the VAT 201 return and pay within 28 days of the end of each tax period."_s,
                  u"Keep tax invoices and accounting records for at least 5 years."_s,
                  u"The UAE is introducing mandatory e-invoicing through accredited service providers \u2013 confirm the go-live date that applies to your business."_s},
    };
}

// The number is a 3, thirteen digits and another 3, 15 in all: "300000000000003" passes, while 15
// digits ending in 4 are refused with the hint. This is the one row with the ZATCA QR code
// switched on. Import VAT is paid at customs, so importsReverseCharge is false although an "IM"
// preset exists: the preset's category and the regime's flag are set independently. Quarterly
// filing is the preset value; the monthly duty of large businesses appears only as a rule text.
TaxRegime saudiArabia()
{
    return {
        .id = u"sa"_s,
        .country = u"Saudi Arabia"_s,
        .authority = u"Zakat, Tax and Customs Authority (ZATCA)"_s,
        .taxName = u"VAT"_s,
        .taxNumberLabel = u"VAT number"_s,
        .taxNumberHint = u"a 15-digit VAT number that starts and ends with 3"_s,
        .taxNumberPattern = QRegularExpression(u"^3\\d{13}3$"_s),
        .currency = u"SAR"_s,
        .currencyDecimals = 2,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"the last day of the month after the tax period"_s,
        .invoiceTitle = u"Tax Invoice"_s,
        .creditNoteTitle = u"Credit Note"_s,
        .registrationRule = u"Mandatory above SAR 375,000 of taxable supplies in 12 months; voluntary from SAR 187,500."_s,
        .importsReverseCharge = false,
        .zatcaQr = true,
        .returnFormat = ReturnFormat::ksaVat,
        .taxCodePresets = {{u"S"_s, u"Standard rated 15%"_s, 15, standard},
                           {u"Z"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"X"_s, u"Export"_s, 0, export_},
                           {u"E"_s, u"Exempt"_s, 0, exempt},
                           {u"RC"_s, u"Reverse charge 15%"_s, 15, reverseCharge},
                           {u"IM"_s, u"Imports \u2013 VAT paid at customs 15%"_s, 15, imports},
                           {u"O"_s, u"Out of scope"_s, 0, outOfScope}},
        .rules = {u"E-invoicing (FATOORA) is mandatory: invoices must be generated electronically and simplified tax invoices must carry a QR code."_s,
                  u"This module generates the Phase 1 QR code. Phase 2 (integration) requires onboarding with ZATCA's FATOORA platform."_s,
                  u"Invoices must be issued in Arabic; other languages may appear alongside."_s,
                  u"Show your VAT number, and the buyer's VAT number on standard tax invoices."_s,
                  u"File and pay by the last day of the month after each tax period."_s,
                  u"Monthly filing is required when annual taxable supplies exceed SAR 40 million."_s},
    };
}

// The prefix is optional and the digits number nine or twelve, so "GB123456789" and "123456789012"
// pass and ten digits do not. The group around the two alternatives keeps ^ and $ binding both of
// them. "GB" may be typed in small letters, because the number is upper-cased before it is
// matched. Postponed import VAT is the "PVA" preset, in the same imports category that other
// regimes give their "IM" code, so code that needs the treatment should go by category and not by
// code.
TaxRegime unitedKingdom()
{
    return {
        .id = u"gb"_s,
        .country = u"United Kingdom"_s,
        .authority = u"HM Revenue & Customs (HMRC)"_s,
        .taxName = u"VAT"_s,
        .taxNumberLabel = u"VAT number"_s,
        .taxNumberHint = u"a 9-digit VAT number, optionally prefixed with GB"_s,
        .taxNumberPattern = QRegularExpression(u"^(GB)?(\\d{9}|\\d{12})$"_s),
        .currency = u"GBP"_s,
        .currencyDecimals = 2,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"1 calendar month and 7 days after the end of the VAT period"_s,
        .invoiceTitle = u"VAT Invoice"_s,
        .creditNoteTitle = u"Credit Note"_s,
        .registrationRule = u"Registration is required when taxable turnover exceeds \u00a390,000 in a rolling 12 months."_s,
        .importsReverseCharge = true,
        .zatcaQr = false,
        .returnFormat = ReturnFormat::ukNineBox,
        .taxCodePresets = {{u"S"_s, u"Standard 20%"_s, 20, standard},
                           {u"R"_s, u"Reduced 5%"_s, 5, reduced},
                           {u"Z"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"EXP"_s, u"Zero rated export"_s, 0, export_},
                           {u"E"_s, u"Exempt"_s, 0, exempt},
                           {u"RC"_s, u"Domestic reverse charge 20%"_s, 20, reverseCharge},
                           {u"PVA"_s, u"Postponed import VAT 20%"_s, 20, imports},
                           {u"NV"_s, u"No VAT (outside scope)"_s, 0, outOfScope}},
        .rules = {u"Making Tax Digital: keep digital records and submit returns through MTD-compatible software. This module prepares the 9-box figures; it does not submit to HMRC."_s,
                  u"VAT invoices must show a unique sequential number, your VAT number, the time of supply, and the VAT rate and amount for each line."_s,
                  u"Returns and payment are due 1 calendar month and 7 days after the end of the VAT period."_s,
                  u"Keep VAT records for at least 6 years."_s},
    };
}

// Without a pattern validateTaxNumber accepts any number, so the hint never reaches its message.
// The dinar has three decimals, 1,000 fils to one, so 1.234 BHD is a full amount that two decimals
// would cut. The return is the plain summary, as this regime has no layout of its own in
// ReturnFormat.
TaxRegime bahrain()
{
    return {
        .id = u"bh"_s,
        .country = u"Bahrain"_s,
        .authority = u"National Bureau for Revenue (NBR)"_s,
        .taxName = u"VAT"_s,
        .taxNumberLabel = u"VAT account number"_s,
        .taxNumberHint = u"your VAT account number"_s,
        .taxNumberPattern = std::nullopt,
        .currency = u"BHD"_s,
        .currencyDecimals = 3,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"the last day of the month after the tax period"_s,
        .invoiceTitle = u"Tax Invoice"_s,
        .creditNoteTitle = u"Tax Credit Note"_s,
        .registrationRule = u"Mandatory above BHD 37,500 of annual taxable supplies."_s,
        .importsReverseCharge = false,
        .zatcaQr = false,
        .returnFormat = ReturnFormat::summary,
        .taxCodePresets = {{u"SR"_s, u"Standard rated 10%"_s, 10, standard},
                           {u"ZR"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"EXP"_s, u"Zero rated export"_s, 0, export_},
                           {u"EX"_s, u"Exempt"_s, 0, exempt},
                           {u"RC"_s, u"Reverse charge 10%"_s, 10, reverseCharge},
                           {u"IM"_s, u"Imports 10%"_s, 10, imports},
                           {u"OS"_s, u"Out of scope"_s, 0, outOfScope}},
        .rules = {u"Tax invoices must show \"Tax Invoice\", your VAT account number and the VAT amount in BHD."_s,
                  u"File and pay by the last day of the month after each tax period."_s},
    };
}

// Like Bahrain, this row has no number pattern, three currency decimals (1,000 baisa to the rial)
// and the summary return. The preset codes are the same as Bahrain's too, but with 5 % for 10 %,
// so a code such as "SR" says nothing about the rate unless the regime is known. The 30 days are
// stated in both the deadline and the rules.
TaxRegime oman()
{
    return {
        .id = u"om"_s,
        .country = u"Oman"_s,
        .authority = u"Oman Tax Authority (OTA)"_s,
        .taxName = u"VAT"_s,
        .taxNumberLabel = u"VATIN"_s,
        .taxNumberHint = u"your VAT identification number"_s,
        .taxNumberPattern = std::nullopt,
        .currency = u"OMR"_s,
        .currencyDecimals = 3,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"30 days after the end of the tax period"_s,
        .invoiceTitle = u"Tax Invoice"_s,
        .creditNoteTitle = u"Tax Credit Note"_s,
        .registrationRule = u"Mandatory above OMR 38,500 of annual taxable supplies."_s,
        .importsReverseCharge = false,
        .zatcaQr = false,
        .returnFormat = ReturnFormat::summary,
        .taxCodePresets = {{u"SR"_s, u"Standard rated 5%"_s, 5, standard},
                           {u"ZR"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"EXP"_s, u"Zero rated export"_s, 0, export_},
                           {u"EX"_s, u"Exempt"_s, 0, exempt},
                           {u"RC"_s, u"Reverse charge 5%"_s, 5, reverseCharge},
                           {u"IM"_s, u"Imports 5%"_s, 5, imports},
                           {u"OS"_s, u"Out of scope"_s, 0, outOfScope}},
        .rules = {u"Tax invoices must show \"Tax Invoice\", your VATIN and the VAT amount in OMR."_s,
                  u"File and pay within 30 days of the end of each tax period."_s},
    };
}

// The row for any jurisdiction without one of its own, and the answer for an unknown id. Its 10 %
// is a starting value, so the preset's name leaves the percentage out and the rule asks the user
// to review the codes. It starts with four codes only: no export, reverse charge, import or
// reduced code.
TaxRegime generic()
{
    return {
        .id = u"generic"_s,
        .country = u"Other"_s,
        .authority = u"Your tax authority"_s,
        .taxName = u"Tax"_s,
        .taxNumberLabel = u"Tax number"_s,
        .taxNumberHint = u"your tax registration number"_s,
        .taxNumberPattern = std::nullopt,
        .currency = u"USD"_s,
        .currencyDecimals = 2,
        .filingFrequency = FilingFrequency::quarterly,
        .filingDeadline = u"the last day of the month after the tax period"_s,
        .invoiceTitle = u"Invoice"_s,
        .creditNoteTitle = u"Credit Note"_s,
        .registrationRule = u"Check your local registration threshold."_s,
        .importsReverseCharge = false,
        .zatcaQr = false,
        .returnFormat = ReturnFormat::summary,
        .taxCodePresets = {{u"STD"_s, u"Standard rate"_s, 10, standard},
                           {u"ZERO"_s, u"Zero rated"_s, 0, zeroRated},
                           {u"EX"_s, u"Exempt"_s, 0, exempt},
                           {u"OS"_s, u"Out of scope"_s, 0, outOfScope}},
        .rules = {u"Rates and filing rules vary by jurisdiction \u2013 review the tax codes in Tax \u203a Tax codes before posting."_s},
    };
}

} // namespace

// The table is the same object on every call, so references to its rows stay good while the
// program runs.
const std::vector<TaxRegime> &taxRegimes()
{
    // A local static is built once, on the first call, even when several threads make it together.
    // generic() has to stay last, because regimeById takes the last row as its fallback; a new
    // regime goes before it.
    static const std::vector<TaxRegime> regimes{unitedArabEmirates(), saudiArabia(), unitedKingdom(),
                                                bahrain(), oman(), generic()};
    return regimes;
}

// Never fails: regimeById("fr") gives the generic row, and so does an empty id. A caller that must
// tell a fallback from a match can compare the returned row's id with the one it asked for.
const TaxRegime &regimeById(const QString &id)
{
    const auto &regimes = taxRegimes();
    // The comparison is exact, so "ae" finds the Emirates but "AE" falls through to the generic
    // row.
    const auto found = std::find_if(regimes.begin(), regimes.end(), [&](const TaxRegime &r) { return r.id == id; });
    // back() needs a table with at least one row, which the fixed list above ensures.
    return found != regimes.end() ? *found : regimes.back();
}

} // namespace oz::accounting
