/*
 * Checks the dialog that edits the small-area multipliers, the rounding and the mode of quotation
 * pricing. A plain test covers how typed row texts become points, and the fixture tests drive the
 * dialog against stubbed replies for load and save. Inputs are filled from the first successful
 * load, edited as text, and parsed again on save. The save requests are compared as dumped text,
 * which fixes their key order and number format. Replies are set before the action that triggers
 * the request.
 */
#include "accounting/src/providers/catalog_providers.h"
#include "accounting/src/ui/kit/ac_banner.h"
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/screens/products/pricing_settings_dialog.h"
#include "accounting/src/ui/screens/products/pricing_settings_rows.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

using kit_test::click;

// Loads as two rows, "0.25 × 2" and "1 × 1.25", with a rounding of 5 minor units shown as "0.05".
constexpr const char *kStepSettings =
    R"({"smallAreaTable":[{"areaM2":0.25,"multiplier":2.0},{"areaM2":1.0,"multiplier":1.25}],"mode":"step","roundToMinor":5})";

class PricingSettingsDialogTest : public catalog_test::CatalogPricingFixture
{
protected:
    // Tests that need another load reply replace this one before calling open().
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        books.answer(QStringLiteral("catalog.pricingSettings"), kStepSettings);
        books.answer(QStringLiteral("catalog.savePricingSettings"), "null");
    }

    // Waits past the dialog's appearance until its settings are in, since rows and fields are
    // empty before that. The EXPECT does not stop a failing test, so the returned pointer may be
    // null and callers assert on it.
    PricingSettingsDialog *openSettings()
    {
        showPricingSettingsDialog(page);
        PricingSettingsDialog *dialog = waitForDialog<PricingSettingsDialog>();
        EXPECT_TRUE(dialog && oz::test::waitUntil([dialog] { return dialog->isLoaded(); }, 5000));
        return dialog;
    }

    // Reads the text in the inputs and not the parsed values, so it shows what a user would see.
    static QStringList rowTexts(const PricingSettingsDialog *dialog)
    {
        QStringList texts;
        for (const PricingSettingsDialog::Row &row : dialog->rows())
            texts.append(row.area->text() + " × " + row.multiplier->text());
        return texts;
    }
};

TEST(PricingSettingsRowsTest, RowsAreReadAsTypedWithCommasIgnored)
{
    // Spaces around a number and thousands commas are dropped, so " 1,000 " reads as 1000. The row
    // with "" and " " counts as blank and is left out, which turns five rows into four points.
    // Negative areas and repeated areas pass through.
    const std::optional<std::vector<MultiplierPoint>> points =
        multiplierPointsOf({{" 1,000 ", "1.2"}, {"", " "}, {"-0.5", "0"}, {"0.5", "0.5"}, {"0.5", "3"}});
    ASSERT_TRUE(points);
    EXPECT_EQ(*points, (std::vector<MultiplierPoint>{{1000, 1.2}, {-0.5, 0}, {0.5, 0.5}, {0.5, 3}}))
        << "neither sorted, merged nor checked";
    EXPECT_EQ(multiplierPointsOf({{"", ""}}), std::vector<MultiplierPoint>{});
    // One unreadable cell refuses the whole list, so a save can't quietly drop a half-filled row.
    EXPECT_FALSE(multiplierPointsOf({{"0.5", "1.5"}, {"0.5", "twice"}}));
    EXPECT_FALSE(multiplierPointsOf({{"", "1.5"}}));
    // Whole numbers lose their decimals and get no thousands comma: 1000.0 becomes "1000".
    for (const auto &[value, text] : {std::pair{1.0, "1"}, std::pair{0.25, "0.25"}, std::pair{2.0, "2"}, std::pair{1.1, "1.1"},
                                      std::pair{1000.0, "1000"}})
        EXPECT_EQ(multiplierPointText(value), text);
}

TEST_F(PricingSettingsDialogTest, FillsOnceAndSavesTheRowsAsTyped)
{
    open();
    PricingSettingsDialog *dialog = openSettings();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(rowTexts(dialog), QStringList({"0.25 × 2", "1 × 1.25"}));
    EXPECT_EQ(dialog->roundingField()->text(), "0.05");
    EXPECT_EQ(dialog->modeField()->shownText(), "Use the row at or above");

    // The new reply takes effect only when the books announce a settings change, which makes the
    // provider load again.
    books.answer(QStringLiteral("catalog.pricingSettings"), R"({"smallAreaTable":[],"mode":"interpolate","roundToMinor":0})");
    ASSERT_TRUE(books.emitChanged({QStringLiteral("settings")}));
    // Waiting on the provider proves that the new, empty table has arrived; otherwise unchanged
    // rows might only mean that nothing was reloaded yet.
    ASSERT_TRUE(oz::test::waitUntil([this] {
        const PricingSettings *now = container.read(pricingSettingsProvider).value();
        return now && now->smallAreaTable.empty();
    }, 5000));
    settle();
    EXPECT_EQ(rowTexts(dialog), QStringList({"0.25 × 2", "1 × 1.25"})) << "a change from elsewhere leaves the inputs";

    // The first button inside the row's line removes that row, so 0.25 × 2 is missing from the
    // saved table.
    click(dialog->rows()[0].line->findChild<RoleButton *>());
    // A blank row is allowed and is skipped on save.
    dialog->addRow();
    dialog->addRow(QStringLiteral("1,000"), QStringLiteral("1"));
    // An emptied rounding field is saved as 0.
    dialog->roundingField()->setText(QString());
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Pricing settings saved")));
    // Of the rows, 1 × 1.25 was loaded and 1,000 × 1 was typed. The mode was not touched and goes
    // back as "step", although the books meanwhile report "interpolate".
    EXPECT_EQ(lastBody(QStringLiteral("catalog.savePricingSettings")).dump(),
              R"({"settings":{"smallAreaTable":[{"areaM2":1.0,"multiplier":1.25},{"areaM2":1000.0,"multiplier":1.0}],)"
              R"("mode":"step","roundToMinor":0}})");
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

TEST_F(PricingSettingsDialogTest, ARowWithOneNumberSendsNothing)
{
    open();
    PricingSettingsDialog *dialog = openSettings();
    ASSERT_TRUE(dialog);
    dialog->addRow(QStringLiteral("0.5"), QStringLiteral("twice"));
    click(dialog->saveButton());
    // The message is there right after the click, with no wait, because the rows are checked
    // before any request is made.
    EXPECT_EQ(toastText(), "Fill in both columns of each row.");
    oz::test::runUntilIdle();
    EXPECT_EQ(books.sent(QStringLiteral("catalog.savePricingSettings")), 0);
    EXPECT_EQ(shownDialog(), dialog->dialog());
    // Two loaded rows and the refused one: a failed save keeps what was typed.
    EXPECT_EQ(dialog->rows().size(), 3u);
}

TEST_F(PricingSettingsDialogTest, ModesAreSentBackAsTheyCameUnlessOneIsChosen)
{
    // "curve" is a mode the dropdown has no entry for.
    books.answer(QStringLiteral("catalog.pricingSettings"), R"({"smallAreaTable":[],"mode":"curve","roundToMinor":50})");
    open();
    PricingSettingsDialog *dialog = openSettings();
    ASSERT_TRUE(dialog);
    // An unknown mode shows as no selection instead of falling back to a listed one. Saving must
    // then return the original text, or opening and saving the dialog would change the mode.
    EXPECT_FALSE(dialog->modeField()->selectedIndex().has_value());
    EXPECT_EQ(dialog->roundingField()->text(), "0.50");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Pricing settings saved")));
    EXPECT_EQ(lastBody(QStringLiteral("catalog.savePricingSettings")).dump(),
              R"({"settings":{"smallAreaTable":[],"mode":"curve","roundToMinor":50}})");
}

TEST_F(PricingSettingsDialogTest, AFailedLoadOffersToTryAgainWithSaveOff)
{
    books.refuse(QStringLiteral("catalog.pricingSettings"), "Books are offline");
    open();
    // Opened directly, because openSettings() waits for a load that can't succeed here.
    showPricingSettingsDialog(page);
    PricingSettingsDialog *dialog = waitForDialog<PricingSettingsDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->failureBanner()->isVisible(); }, 5000));
    EXPECT_EQ(dialog->failureBanner()->message(), "Books are offline");
    EXPECT_FALSE(dialog->saveButton()->isEnabled());

    // The reply must be in place before the retry click, which sends the load again.
    books.answer(QStringLiteral("catalog.pricingSettings"), kStepSettings);
    click(dialog->failureBanner()->findChild<RoleButton *>(QStringLiteral("pricingSettingsRetry")));
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->isLoaded(); }, 5000));
    // A successful retry has to undo both effects of the failure: the banner goes and saving
    // becomes possible.
    EXPECT_FALSE(dialog->failureBanner()->isVisible());
    EXPECT_TRUE(dialog->saveButton()->isEnabled());
    EXPECT_EQ(rowTexts(dialog), QStringList({"0.25 × 2", "1 × 1.25"}));
}

TEST_F(PricingSettingsDialogTest, Pictures)
{
    open();
    inEveryLook([this](const QString &look) {
        ASSERT_TRUE(openSettings());
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/pricing_settings_dialog_" + look).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
