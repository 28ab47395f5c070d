/*
 * Drives the pricing dialog of one product through its inputs and compares what it would send to
 * catalog.savePricing. The product and its option groups come in as JSON with rates in minor
 * units, become editable drafts held by the dialog, and leave as one JSON body with rates in major
 * units. Saving goes through the scripted books, whose answer either closes the dialog or leaves
 * it open with a toast. Tests open the page first, then the dialog on top of it.
 */
#include "accounting/src/ui/kit/ac_button.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/product_pricing_dialog.h"
#include "tests/app/accounting/ui/kit/catalog_pricing_fixture.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QScrollArea>
#include <QScrollBar>

namespace oz::accounting {
namespace {

using catalog_test::catalogProduct;
using catalog_test::optionGroups;
using kit_test::click;

// The first param carries just a code, so the saved body shows what is filled in for it: the code
// as label, type number and not required. The price of 0 is what makes the general rate field open
// empty.
constexpr const char *kSignProduct =
    R"({"id":"sp1","code":"SGN","name":"Shop sign","pricingMethod":"per_sqm","salePriceMinor":0,"quoteText":"Shop sign {group}",)"
    R"("params":[{"code":"w"},{"code":"depth","label":"Depth","type":"text","required":true}]})";

// One option has a rate, a default mark and no texts, the next has texts and a null rate, so both
// sides of each optional key are covered. The second group leaves out "required", which is saved
// as false.
constexpr const char *kSignGroups =
    R"([{"id":"g1","saleProductId":"sp1","code":"mat","label":"Material","required":true,"options":[)"
    R"({"id":"o1","code":"option_1","label":"Acrylic","rateMinor":45000,"isDefault":true},)"
    R"({"id":"o2","code":"option_2","label":"Dibond","rateMinor":null,"quoteText":"Dibond panel","quoteTextValue":"dibond",)"
    R"("note":"Outdoor only"}]},)"
    R"({"id":"g2","saleProductId":"sp1","code":"finish","label":"Finish","options":[)"
    R"({"id":"o3","code":"gloss","label":"Gloss","rateMinor":1250,"isDefault":true}]}])";

class ProductPricingDialogTest : public catalog_test::CatalogPricingFixture
{
protected:
    void SetUp() override
    {
        CatalogPricingFixture::SetUp();
        books.answer(QStringLiteral("catalog.savePricing"), "null");
    }

    // Shows the dialog from page, so each test calls open() before this. Tests assert the result
    // before using it, as the dialog is waited for and might not come up.
    ProductPricingDialog *openPricing(const char *product = kSignProduct, const char *groups = kSignGroups)
    {
        showProductPricingDialog(page, catalogProduct(product), optionGroups(groups));
        return waitForDialog<ProductPricingDialog>();
    }

    // Gives the dialog's own draft, not a copy, so edits through it reach the next save. The
    // reference must not outlive the dialog, and at() throws on an index past the last group.
    static ProductPricingDialog::GroupDraft &group(ProductPricingDialog *dialog, std::size_t index)
    {
        return *dialog->groups().at(index);
    }

    static QStringList codesOf(const ProductPricingDialog::GroupDraft &group)
    {
        QStringList codes;
        for (const auto &option : group.options)
            codes.append(option->code);
        return codes;
    }
};

// Edits one input of each kind and then checks the whole body in one go. Inputs left alone, such
// as the option "Dibond", must come out as they went in.
TEST_F(ProductPricingDialogTest, SavesEveryKeyInOrderWithRatesInMajorUnits)
{
    open();
    ProductPricingDialog *dialog = openPricing();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Pricing · Shop sign");
    EXPECT_EQ(dialog->generalRateField()->text(), "") << "a rate of 0 opens empty";
    // 45000 minor units at two decimals.
    EXPECT_EQ(group(dialog, 0).options[0]->rate->text(), "450.00");

    dialog->minimumChargeField()->setText(QStringLiteral("12.345"));
    dialog->quoteTextField()->setText(QStringLiteral("  "));
    // Clicked while the row still shows: the next step changes the method to per piece, which
    // hides it.
    click(kit_test::switchOf(dialog->smallAreaRow()));
    dialog->chooseMethod(PricingMethod::perPiece);
    EXPECT_TRUE(dialog->smallAreaRow()->isHidden());
    // A blank label falls back to the code on saving, so the group is sent with the label "mat"
    // and its first option with "option_1".
    group(dialog, 0).label->setText(QStringLiteral(" "));
    group(dialog, 0).options[0]->label->setText(QString());
    // Text that is no number is sent as a null rate, not as 0; the option itself and its default
    // mark stay.
    group(dialog, 1).options[0]->rate->setText(QStringLiteral("gloss"));
    dialog->addOption(group(dialog, 0));

    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Pricing saved")));
    // Compared as one string, so a missing key, another key order or a 0 in place of null fails.
    // 12.345 was rounded to 12.35, the blank quote text became null, and the added option follows
    // as option_3 with its code for a label.
    EXPECT_EQ(lastBody(QStringLiteral("catalog.savePricing")).dump(),
              R"({"id":"sp1","pricing":{"pricingMethod":"per_piece","baseRate":null,"minCharge":12.35,"quoteText":null,)"
              R"("category":null,"applySmallAreaMultiplier":false,"sizeRequired":false,"needsReview":false,)"
              R"("params":[{"code":"w","label":"w","type":"number","required":false},)"
              R"({"code":"depth","label":"Depth","type":"text","required":true}],)"
              R"("optionGroups":[{"code":"mat","label":"mat","required":true,"options":[)"
              R"({"code":"option_1","label":"option_1","rate":450.0,"quoteText":null,"quoteTextValue":null,"note":null,"isDefault":true},)"
              R"({"code":"option_2","label":"Dibond","rate":null,"quoteText":"Dibond panel","quoteTextValue":"dibond",)"
              R"("note":"Outdoor only","isDefault":false},)"
              R"({"code":"option_3","label":"option_3","rate":null,"quoteText":null,"quoteTextValue":null,"note":null,"isDefault":false}]},)"
              R"({"code":"finish","label":"Finish","required":false,"options":[)"
              R"({"code":"gloss","label":"Gloss","rate":null,"quoteText":null,"quoteTextValue":null,"note":null,"isDefault":true}]}]}})");
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

TEST_F(ProductPricingDialogTest, ATypedRateIsRoundedToTheCurrencyAndAWordIsNone)
{
    open();
    ProductPricingDialog *dialog = openPricing();
    ASSERT_TRUE(dialog);
    struct Case {
        QString typed;
        std::optional<double> sent;
    };
    // pricing() reads the draft without sending it, so one dialog serves all cases. A thousands
    // comma is accepted, and both a word and an empty field give no rate rather than 0.
    for (const Case &each : {Case{"12.345", 12.35}, Case{"1,250.5", 1250.5}, Case{"rate", std::nullopt}, Case{"", std::nullopt}}) {
        dialog->generalRateField()->setText(each.typed);
        EXPECT_EQ(dialog->pricing().baseRate, each.sent) << each.typed.toStdString();
    }
}

TEST_F(ProductPricingDialogTest, OnlyThePressedOptionOfAGroupCanBeItsDefault)
{
    open();
    ProductPricingDialog *dialog = openPricing();
    ASSERT_TRUE(dialog);
    ProductPricingDialog::GroupDraft &material = group(dialog, 0);
    // Writes one mark per option, x for the default and a dot for the others, with a bar closing
    // each group. "x.|x|" is a group of two with its first as default, then a group of one with
    // its only option as default.
    const auto defaults = [dialog] {
        QString marks;
        for (const auto &each : dialog->groups()) {
            for (const auto &option : each->options)
                marks += option->isDefault ? QLatin1Char('x') : QLatin1Char('.');
            marks += QLatin1Char('|');
        }
        return marks;
    };
    EXPECT_EQ(defaults(), "x.|x|");
    EXPECT_EQ(material.options[0]->marker->toolTip(), "Default option");
    EXPECT_EQ(material.options[1]->marker->toolTip(), "Make default");

    // The default moves within its own group; the x of the second group must stay where it is.
    click(material.options[1]->marker);
    EXPECT_EQ(defaults(), ".x|x|") << "another option takes the default";
    EXPECT_EQ(material.options[1]->marker->kitIcon(), acKitIcon(AcIcon::radioOn));
    EXPECT_EQ(material.options[0]->marker->kitIcon(), acKitIcon(AcIcon::radioOff));
    click(material.options[1]->marker);
    EXPECT_EQ(defaults(), "..|x|") << "the default pressed again leaves none";
    EXPECT_EQ(material.options[1]->marker->toolTip(), "Make default");
}

TEST_F(ProductPricingDialogTest, AddedOptionsNeverRepeatACodeOfTheirGroup)
{
    open();
    ProductPricingDialog *dialog = openPricing(kSignProduct, R"([{"id":"g1","saleProductId":"sp1","code":"size","label":"Size"}])");
    ASSERT_TRUE(dialog);
    ProductPricingDialog::GroupDraft &size = group(dialog, 0);
    dialog->addOption(size);
    EXPECT_EQ(codesOf(size), QStringList({"option_1"})) << "an empty group's first option";
    dialog->addOption(size);
    dialog->addOption(size);
    // Held by QPointer because the line is deleted some time after the click; the pointer turns
    // null then, which is what the wait below looks for.
    const QPointer<QWidget> removed = size.options[0]->line;
    // The remove button is the last RoleButton in an option's line, so a button added after it
    // would break this lookup.
    click(removed->findChildren<RoleButton *>().last());
    EXPECT_EQ(codesOf(size), QStringList({"option_2", "option_3"}));
    // The number follows the count of options left. Two remain, so option_3 would be next, but
    // that code is taken and gets the suffix _2.
    dialog->addOption(size);
    EXPECT_EQ(codesOf(size), QStringList({"option_2", "option_3", "option_3_2"}));
    EXPECT_TRUE(oz::test::waitUntil([&removed] { return removed.isNull(); }, 2000)) << "the removed line goes with its inputs";
    EXPECT_EQ(size.optionLines->count(), 3);
}

TEST_F(ProductPricingDialogTest, ARefusedSaveKeepsTheDialogAsTyped)
{
    // Replaces the answer given in SetUp, and the refusal's text is what the toast must show.
    books.refuse(QStringLiteral("catalog.savePricing"), "Only one group may carry rates");
    open();
    ProductPricingDialog *dialog = openPricing();
    ASSERT_TRUE(dialog);
    dialog->generalRateField()->setText(QStringLiteral("80"));
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast(QStringLiteral("Only one group may carry rates")));
    // The busy state may end a little after the toast appears, so it is waited for. The dialog
    // must then be ready for another try with the typed 80 still in it.
    EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->saveButton()->isBusy(); }, 2000));
    EXPECT_EQ(shownDialog(), dialog->dialog());
    EXPECT_EQ(dialog->generalRateField()->text(), "80");
}

TEST_F(ProductPricingDialogTest, Pictures)
{
    open();
    // An ASSERT inside the lambda leaves only that look's call, not the whole test.
    inEveryLook([this](const QString &look) {
        ProductPricingDialog *dialog = openPricing();
        ASSERT_TRUE(dialog);
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/product_pricing_dialog_" + look).isEmpty());
        // The option groups lie further down the scrolled body, so a second picture is taken from
        // its lower end.
        QScrollBar *scroll = dialog->dialog()->bodyScroll()->verticalScrollBar();
        scroll->setValue(scroll->maximum());
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/product_pricing_dialog_groups_" + look).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
