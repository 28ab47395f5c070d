/*
 * Drives the dialog for new and existing sale products and checks the requests it sends. A save
 * takes two steps in a fixed order: saleProducts.save stores the product and returns its id and
 * code, then materials.setProductGroups links the groups to that id. If the second step is
 * refused, the dialog stays open and remembers the stored product, so a retry updates it. A new
 * product has its code numbered automatically unless one is typed; an existing one must have its
 * group links loaded before it can be saved.
 */
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_money_field.h"
#include "accounting/src/ui/kit/ac_switch_row.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/ac_text_link.h"
#include "accounting/src/ui/kit/material_group_picker.h"
#include "accounting/src/ui/kit/sale_product_dialog.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/kit/materials_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::accounting {
namespace {

using kit_test::click;

// The link shown under the code, "Type manually" or "Number automatically"; none for an existing
// product.
AcTextLink *codeModeLink(const SaleProductDialog *dialog)
{
    // Asks for visibility relative to the dialog, so a link hidden inside it is passed over even
    // if its text matches.
    for (AcTextLink *link : dialog->dialog()->findChildren<AcTextLink *>())
        if (link->isVisibleTo(dialog->dialog()) && (link->text() == "Type manually" || link->text() == "Number automatically"))
            return link;
    return nullptr;
}

// An existing product whose code does not follow the automatic numbering of the fixture. Its price
// of 4500 minor units shows as 45.00.
SaleProduct bannerProduct()
{
    return SaleProduct{.id = "sp1",
                       .code = "RU-0003",
                       .name = "Banner",
                       .description = "PVC banner",
                       .unit = "sqm",
                       .salePriceMinor = 4500,
                       .isActive = true};
}

class SaleProductDialogTest : public materials_test::MaterialsFixture
{
protected:
    // The next code is a preview for the dialog; the code in the save's answer is the one that
    // counts. Tests override either answer as needed.
    void SetUp() override
    {
        MaterialsFixture::SetUp();
        books.answer("saleProducts.nextCode", R"("RU-0007")");
        books.answer("saleProducts.save", R"({"code":"RU-0007","id":"sp9"})");
    }

    // Without a product the dialog opens for a new one. It is shown from page, so open() has to
    // come first.
    SaleProductDialog *openProduct(const std::optional<SaleProduct> &product = std::nullopt,
                                   const std::vector<SaleProductMaterial> &materials = {})
    {
        showSaleProductDialog(page, product, materials);
        return waitForDialog<SaleProductDialog>();
    }

    // The preview arrives by request. Tests that save wait for it, since the toast after a save
    // compares the stored code with the one shown.
    static bool waitForNextCode(const SaleProductDialog *dialog)
    {
        return oz::test::waitUntil([dialog] { return dialog->shownNextCode() == "RU-0007"; }, 5000);
    }
};

TEST_F(SaleProductDialogTest, AnAutomaticCodeIsSentAsNoneThenTheGroupsOfTheStoredProduct)
{
    struct Case {
        const char *saved;
        const char *toast;
    };
    // In the second case the answer has a different code from the previewed RU-0007, as when
    // someone else took it first, and the toast has to say so.
    for (const Case &each : {Case{"RU-0007", "Product RU-0007 saved"},
                             Case{"RU-0008", "Saved as RU-0008 (RU-0007 was taken in the meantime)"}}) {
        SCOPED_TRACE(each.saved);
        // Starts from a QByteArray because two plain C strings cannot be joined with +.
        books.answer("saleProducts.save", QByteArray(R"({"code":")") + each.saved + R"(","id":"sp9"})");
        open();
        SaleProductDialog *dialog = openProduct();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->dialog()->title(), "New product");
        ASSERT_TRUE(waitForNextCode(dialog));
        EXPECT_EQ(dialog->unitField()->text(), "pcs");
        EXPECT_EQ(codeModeLink(dialog)->text(), "Type manually");
        EXPECT_EQ(dialog->deleteButton(), nullptr);
        EXPECT_EQ(dialog->activeRow(), nullptr);
        dialog->nameField()->setText(" Sign ");
        // The groups come by a request of their own, so the chips are waited for before one is
        // picked by index.
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->groupPicker()->chips().size() == 3; }, 5000));
        // Third chip first, then the first one: the order of the clicks is kept, and the groups
        // are sent as g3, g1.
        click(dialog->groupPicker()->chips()[2]);
        click(dialog->groupPicker()->chips()[0]);
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast(each.toast));
        // The code goes out as null although RU-0007 is on show, which leaves the numbering to the
        // answering side. The name keeps its blanks, and an empty description is null.
        EXPECT_EQ(lastBody("saleProducts.save").dump(),
                  R"({"product":{"id":null,"code":null,"name":" Sign ","description":null,"unit":"pcs","salePriceMinor":0,)"
                  R"("salesAccountId":null,"salesTaxCodeId":null,"isActive":true,"materials":[]}})");
        // sp9 comes from the answer to the save, since a new product has no id before it.
        EXPECT_EQ(lastBody("materials.setProductGroups").dump(), R"({"saleProductId":"sp9","groupIds":["g3","g1"]})");
        EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
        // Takes down this pass's page before the next pass opens its own.
        navigator.popUntilFirst();
        delete page;
    }
}

TEST_F(SaleProductDialogTest, ATypedCodeIsTrimmedAndABlankOneSendsNothing)
{
    open();
    SaleProductDialog *dialog = openProduct(std::nullopt, {SaleProductMaterial{.id = "m1", .saleProductId = "", .productId = "v1", .quantity = 1.25},
                                                           SaleProductMaterial{.id = "m2", .saleProductId = "", .productId = "f1", .quantity = 2}});
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitForNextCode(dialog));
    // Changes from automatic numbering to a typed code; the link's text then offers the way back.
    click(codeModeLink(dialog));
    EXPECT_FALSE(dialog->isAutoCode());
    EXPECT_EQ(codeModeLink(dialog)->text(), "Number automatically");
    // Blanks count as no code. The dialog says so itself and sends no request.
    dialog->codeField()->setText("   ");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Type a code, or use automatic numbering."));
    EXPECT_EQ(books.sent("saleProducts.save"), 0);

    struct Case {
        QString rate;
        qint64 sent;
    };
    dialog->codeField()->setText(" RU-1 ");
    dialog->nameField()->setText(" Flag ");
    dialog->unitField()->setText(" set ");
    dialog->descriptionField()->setText("   ");
    // Text that is no number and an empty field both save a rate of 0, while -12.5 is kept as
    // -1250 minor units.
    for (const Case &each : {Case{"rate", 0}, Case{"", 0}, Case{"-12.5", -1250}}) {
        SCOPED_TRACE(each.rate.toStdString());
        books.answer("saleProducts.save", R"({"code":"RU-1","id":"sp9"})");
        // Refusing the groups stops each save half way, so the dialog stays open and can be saved
        // again in the next pass.
        books.refuse("materials.setProductGroups", "Stop here");
        dialog->rateField()->setText(each.rate);
        click(dialog->saveButton());
        ASSERT_TRUE(waitForToast("Stop here"));
        const tk::Json sent = lastBody("saleProducts.save")["product"];
        EXPECT_EQ(sent["salePriceMinor"].get<qint64>(), each.sent);
        // Only the code is trimmed; name and unit go out with their blanks, and a description of
        // blanks becomes null.
        EXPECT_EQ(sent["code"].dump(), R"("RU-1")");
        EXPECT_EQ(sent["name"].dump(), R"(" Flag ")");
        EXPECT_EQ(sent["unit"].dump(), R"(" set ")");
        EXPECT_TRUE(sent["description"].is_null());
        // Just the product and the quantity of a material are sent, not its own id. The quantity
        // is a floating-point number, so 2 is written as 2.0.
        EXPECT_EQ(sent["materials"].dump(), R"([{"productId":"v1","quantity":1.25},{"productId":"f1","quantity":2.0}])");
        // The next pass waits for the same text and would otherwise find this toast at once.
        ToastManager::instance().clear();
    }

    click(codeModeLink(dialog));
    EXPECT_TRUE(dialog->isAutoCode()) << "the typed text stays but is not sent";
    EXPECT_EQ(dialog->codeField()->text(), " RU-1 ");
}

TEST_F(SaleProductDialogTest, ARetryAfterTheGroupsWereRefusedSavesTheStoredProductAgain)
{
    books.refuse("materials.setProductGroups", "Group links are locked");
    open();
    SaleProductDialog *dialog = openProduct();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitForNextCode(dialog));
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Group links are locked"));
    // The first save is for a new product, so it has no id. It succeeded, and only the links after
    // it were refused.
    EXPECT_TRUE(lastBody("saleProducts.save")["product"]["id"].is_null());
    EXPECT_EQ(shownDialog(), dialog->dialog());

    books.answer("materials.setProductGroups", "null");
    // Cleared along with the new answer, so the wait below can only meet the toast of the second
    // try.
    ToastManager::instance().clear();
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Product RU-0007 saved"));
    EXPECT_EQ(books.sent("saleProducts.save"), 2);
    const tk::Json again = lastBody("saleProducts.save")["product"];
    // The retry carries the id from the first answer. With null again, a second product would be
    // stored.
    EXPECT_EQ(again["id"].dump(), R"("sp9")");
    EXPECT_EQ(again["code"].dump(), R"("RU-0007")") << "under the code it was stored with";
}

TEST_F(SaleProductDialogTest, AnEditWaitsForTheProductsGroupsAndKeepsGroupsItDoesNotKnow)
{
    // The links come a second late, as over a slow line.
    books.script("materials.productGroups", oz::test::ScriptedReply{.status = 200,
                                                                    .body = R"({"result":{"sp1":["g1","g9"]}})",
                                                                    .delay = std::chrono::milliseconds(1000)});
    open();
    SaleProductDialog *dialog = openProduct(bannerProduct());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->dialog()->title(), "Edit RU-0003");
    EXPECT_EQ(codeModeLink(dialog), nullptr);
    EXPECT_FALSE(dialog->isAutoCode());
    EXPECT_EQ(dialog->codeField()->text(), "RU-0003");
    EXPECT_EQ(dialog->rateField()->text(), "45.00");
    EXPECT_NE(dialog->deleteButton(), nullptr);
    EXPECT_NE(dialog->activeRow(), nullptr);
    // Once the request is out, its delayed answer leaves a second in which the save button can be
    // seen disabled.
    ASSERT_TRUE(oz::test::waitUntil([this] { return books.sent("materials.productGroups") > 0; }, 5000));
    EXPECT_FALSE(dialog->saveButton()->isEnabled()) << "the links are not in yet";
    // A click in this state must send nothing; saving now could replace the product's links with
    // an incomplete set.
    click(dialog->saveButton());
    EXPECT_EQ(books.sent("saleProducts.save"), 0);

    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->saveButton()->isEnabled(); }, 5000));
    // g9 is linked to the product but is none of the three chips, so the user can neither see nor
    // remove it here.
    EXPECT_EQ(dialog->groups(), QStringList({"g1", "g9"}));
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->groupPicker()->chips().size() == 3; }, 5000));
    // Adds g2 and then takes away g1, which was linked. From g1, g9 that leaves g9 and g2, in that
    // order.
    click(dialog->groupPicker()->chips()[1]);
    click(dialog->groupPicker()->chips()[0]);
    EXPECT_EQ(dialog->groups(), QStringList({"g9", "g2"})) << "an unknown group stays in every new set";
    // The product was active, so one click sends isActive as false.
    click(kit_test::switchOf(dialog->activeRow()));
    // Answers with the product's own code and id, since the default answer from SetUp belongs to a
    // new product.
    books.answer("saleProducts.save", R"({"code":"RU-0003","id":"sp1"})");
    click(dialog->saveButton());
    ASSERT_TRUE(waitForToast("Product RU-0003 saved"));
    const tk::Json sent = lastBody("saleProducts.save")["product"];
    EXPECT_EQ(sent["id"].dump(), R"("sp1")");
    EXPECT_EQ(sent["description"].dump(), R"("PVC banner")");
    EXPECT_FALSE(sent["isActive"].get<bool>());
    EXPECT_EQ(lastBody("materials.setProductGroups").dump(), R"({"saleProductId":"sp1","groupIds":["g9","g2"]})");
}

TEST_F(SaleProductDialogTest, DeleteAsksWithTheProductsCode)
{
    books.answer("saleProducts.delete", "null");
    open();
    SaleProductDialog *dialog = openProduct(bannerProduct());
    ASSERT_TRUE(dialog);
    click(dialog->deleteButton());
    // The confirmation is a second dialog over the first, and nothing is deleted before its own
    // button is pressed.
    ASSERT_TRUE(waitForDialogTitled("Delete RU-0003?"));
    EXPECT_TRUE(shownTexts().contains("The product is removed. Stock items, and materials already recorded on tasks, are not affected."));
    shownButton("Delete")->click();
    ASSERT_TRUE(waitForToast("Product deleted"));
    EXPECT_EQ(lastBody("saleProducts.delete").dump(), R"({"id":"sp1"})");
    // Both the question and the product dialog have to be gone.
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

TEST_F(SaleProductDialogTest, Pictures)
{
    open();
    inEveryLook([this](const QString &look) {
        SaleProductDialog *dialog = openProduct();
        ASSERT_TRUE(dialog);
        // The code and the chips arrive late; both are waited for so that each run pictures the
        // same state.
        ASSERT_TRUE(waitForNextCode(dialog));
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->groupPicker()->chips().size() == 3; }, 5000));
        click(dialog->groupPicker()->chips()[0]);
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sale_product_dialog_automatic_" + look).isEmpty());
        // Closes the first dialog before the second opens, so that waitForDialog cannot return the
        // old one.
        navigator.popUntilFirst();
        settle();
        dialog = openProduct(bannerProduct());
        ASSERT_TRUE(dialog);
        // An enabled save button means the product's group links are in, so the picture shows
        // them.
        ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->saveButton()->isEnabled(); }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/sale_product_dialog_typed_" + look).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
