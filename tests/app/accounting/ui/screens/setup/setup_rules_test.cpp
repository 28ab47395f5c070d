/*
 * Checks the rules behind the setup page on plain values, with no window or server: how typed
 * answers become the server's input, what picking a regime changes, which actions may start while
 * another runs, and how the banner and the summary are worded. Rules with several inputs are
 * tables of cases, each run under its own trace so that a failure names its case.
 */
#include "accounting/src/domain/tax_regimes.h"
#include "accounting/src/ui/screens/setup/regime_summary.h"
#include "accounting/src/ui/screens/setup/setup_activity.h"
#include "accounting/src/ui/screens/setup/setup_answers.h"

#include <gtest/gtest.h>

#include <functional>

namespace oz::accounting {
namespace {

TEST(SetupAnswers, MakeTheInputTheServerReads)
{
    struct Case {
        const char *name;
        std::function<void(SetupAnswers &)> typed;
        std::function<void(const SetupInput &)> expect;
    };
    // The rate cases work on the typed text: "1,5" loses its comma and reads as 15, not 1.5.
    // Untouched answers hold a rate of 10, and that 10 is sent under the listed regime "ae" as
    // well, though its summary speaks of 5%.
    const Case cases[] = {
        {"names and codes are trimmed, the code upper-cased",
         [](SetupAnswers &a) { a.companyName = "  Acme Print "; a.currency = " aed "; a.address = "  "; a.taxNumber = " 100 "; },
         [](const SetupInput &in) {
             EXPECT_EQ(in.companyName, "Acme Print");
             EXPECT_EQ(in.currencyCode, "AED");
             EXPECT_EQ(in.address, "");
             // Three digits pass here although the page asks for 15 under this regime: toInput()
             // tidies the text and leaves checking to the fields.
             EXPECT_EQ(in.taxNumber, "100");
         }},
        {"decimals read as a whole number", [](SetupAnswers &a) { a.decimals = "3"; },
         [](const SetupInput &in) { EXPECT_EQ(in.currencyDecimals, 3); }},
        {"unreadable decimals are 2", [](SetupAnswers &a) { a.decimals = "two"; },
         [](const SetupInput &in) { EXPECT_EQ(in.currencyDecimals, 2); }},
        {"a comma in the rate is dropped, never a decimal point", [](SetupAnswers &a) { a.regimeId = "generic"; a.standardRate = "1,5"; },
         [](const SetupInput &in) { EXPECT_EQ(in.standardRate, 15.0); }},
        {"a cleared rate is none", [](SetupAnswers &a) { a.standardRate = ""; },
         [](const SetupInput &in) { EXPECT_EQ(in.standardRate, std::nullopt); }},
        {"the rate goes for a listed regime too", [](SetupAnswers &) {},
         [](const SetupInput &in) { EXPECT_EQ(in.standardRate, 10.0); }},
        {"choices go as they are",
         [](SetupAnswers &a) { a.fiscalStartMonth = 4; a.taxStartMonth = 2; a.frequency = FilingFrequency::monthly; },
         [](const SetupInput &in) {
             EXPECT_EQ(in.fiscalYearStartMonth, 4);
             EXPECT_EQ(in.taxPeriodStartMonth, 2);
             EXPECT_EQ(in.filingFrequency, FilingFrequency::monthly);
             EXPECT_EQ(in.regimeId, "ae");
         }},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        // Fresh answers for each case, so that one case's edits can't reach the next.
        SetupAnswers answers;
        each.typed(answers);
        each.expect(answers.toInput());
    }
}

TEST(SetupAnswers, PickingAListedRegimeBringsItsCurrencyAndGenericKeepsTheOneBefore)
{
    SetupAnswers answers;
    // Monthly and July are set so that a reset shows: the pick takes the frequency back to
    // quarterly but leaves the month and the company name alone.
    answers.frequency = FilingFrequency::monthly;
    answers.fiscalStartMonth = 7;
    answers.companyName = "Acme";
    const SetupAnswers bahrain = answers.afterPicking("bh");
    EXPECT_EQ(bahrain.currency, "BHD");
    EXPECT_EQ(bahrain.decimals, "3");
    EXPECT_EQ(bahrain.frequency, FilingFrequency::quarterly);
    EXPECT_EQ(bahrain.fiscalStartMonth, 7) << "the year's month stays";
    EXPECT_EQ(bahrain.companyName, "Acme");

    // Generic brings no currency of its own, so BHD with 3 decimals stays as the starting point
    // for the fields it opens for editing.
    const SetupAnswers other = bahrain.afterPicking("generic");
    EXPECT_TRUE(other.isGeneric());
    EXPECT_EQ(other.currency, "BHD");
    EXPECT_EQ(other.decimals, "3");
    EXPECT_EQ(other.afterPicking("sa").currency, "SAR") << "a listed regime overwrites what generic kept";
}

TEST(SetupActivity, EachRunningActionHoldsTheOthersBack)
{
    struct Case {
        const char *name;
        SetupActivity activity;
        bool submit, sample, upload;
    };
    // The flags differ in how they treat their own action: canSubmit() stays true while the books
    // are being created, but a running sample or upload turns all three off. A set uploadProgress
    // alone counts as uploading.
    const Case cases[] = {
        {"idle", {}, true, true, true},
        {"creating the books", {.submitting = true}, true, false, false},
        {"creating a sample company", {.creatingSample = true}, false, false, false},
        {"uploading", {.uploadProgress = 0.4}, false, false, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(each.activity.canSubmit(), each.submit);
        EXPECT_EQ(each.activity.canCreateSample(), each.sample);
        EXPECT_EQ(each.activity.canUpload(), each.upload);
    }
}

TEST(SetupActivity, TheLocalBooksBannerCountsTheUploadInWholePercent)
{
    EXPECT_EQ(localBooksBannerText(std::nullopt),
              "Books from an earlier version of Ozmira are saved on this computer. Upload them instead of starting new books.");
    // Zero progress is a running upload and gets the percent text; only nullopt means that none
    // runs.
    EXPECT_EQ(localBooksBannerText(0.0), "Uploading books… 0%");
    // 2/3 is 66.67 percent and must round up to 67; cutting it off would give 66.
    EXPECT_EQ(localBooksBannerText(2.0 / 3), "Uploading books… 67%");
    EXPECT_EQ(localBooksBannerText(1.0), "Uploading books… 100%");
}

QStringList setupSummaryTexts(const QString &regimeId)
{
    QStringList texts;
    for (const RegimeSummaryLine &line : regimeSummaryLines(regimeById(regimeId)))
        texts.append(line.text);
    return texts;
}

TEST(RegimeSummary, SaysWhatTheServerCreatesForTheJurisdiction)
{
    // The order of the lines counts, because the checks below take the tax return line at index 2
    // and the invoice title at index 3.
    EXPECT_EQ(setupSummaryTexts("ae"), QStringList({"42 nominal accounts, including VAT control accounts",
                                               "Tax codes: SR 5% · ZR · EXP · EX · RC 5% · IM 5% · OS",
                                               "VAT returns to Federal Tax Authority (FTA), due 28 days after the end of the tax period",
                                               "Sales invoices titled \"Tax Invoice\"", "A main warehouse for stock"}));
    EXPECT_EQ(regimeSummaryTitle(regimeById("ae")), "What will be created – United Arab Emirates");
    EXPECT_EQ(setupSummaryTexts("generic").at(2), "Tax returns to Your tax authority, due the last day of the month after the tax period");
    for (const TaxRegime &regime : taxRegimes()) {
        SCOPED_TRACE(regime.id.toStdString());
        // Comparing two truth values checks both directions: "sa" must mention the QR code and
        // every other regime must not.
        EXPECT_EQ(setupSummaryTexts(regime.id).at(3).endsWith(" with a ZATCA QR code"), regime.id == "sa");
    }
}

TEST(RegimeSummary, TheJurisdictionChoiceNamesGenericAsNotListed)
{
    QStringList labels;
    for (const TaxRegime &regime : taxRegimes())
        labels.append(regimeChoiceLabel(regime));
    // The setup page's tests pick jurisdictions by these same labels, so a change of wording here
    // has to be made there too.
    EXPECT_EQ(labels, QStringList({"United Arab Emirates", "Saudi Arabia", "United Kingdom", "Bahrain", "Oman", "Other / not listed"}));
}

} // namespace
} // namespace oz::accounting
