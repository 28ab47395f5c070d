// Pictures of the material forms in both looks, for a developer to look at: the new material's
// form with its errors, the edit form with the measure type's caution, its delete box offered
// and refused, at 1280 × 720, and both forms at 390.
#include "components/form_kit/ozmi_field.h"
#include "components/role_button.h"
#include "screens/materials/material_create_panel.h"
#include "screens/materials/material_details_fields.h"
#include "screens/materials/material_edit_panel.h"
#include "screens/materials/material_form_footer.h"
#include "screens/materials/measure_type_picker.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/material_detail_fixture.h"
#include "tests/support/snapshot.h"

#include <QScrollArea>

namespace oz::test {
namespace {

// Stock of 38 is just under the minimum of 40, so this material counts as low.
const MaterialSpec kLaminate{.id = "m1", .name = "laminate matt", .stock = 38, .minimum = 40, .type = "running_meter", .description = "Cast, 1.37 m"};

class MaterialFormSnapshots : public MaterialDetailPanelTest, public testing::WithParamInterface<bool>
{
protected:
    // The handler reads `transactionsReply` at each request and not once here, so a test can
    // change the transactions between two openings.
    MaterialFormSnapshots() { server().route("GET", kTransactionsPath, [this](const RecordedRequest &) { return transactionsReply; }); }

    void snap(const char *picture)
    {
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("materials/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    // Reaches the edit form the way a user does, through the details and their edit button. The
    // result is null if the page did not open or if another kind of panel is showing, so callers
    // assert on it.
    MaterialEditPanel *edit(QSize size)
    {
        MaterialDetailPanel *details = openDetails(kLaminate, size);
        if (!details)
            return nullptr;
        details->editButton()->click();
        EXPECT_TRUE(drawerSettled());
        return qobject_cast<MaterialEditPanel *>(page->panel());
    }

    MaterialCreatePanel *create(QSize size)
    {
        // The list is scripted before the page opens, because the page loads its materials on
        // opening.
        setMaterials({kLaminate});
        if (!open(size))
            return nullptr;
        page->header()->addButton()->click();
        EXPECT_TRUE(drawerSettled());
        return qobject_cast<MaterialCreatePanel *>(page->panel());
    }

    PlatformLookScope look{GetParam()};
};

TEST_P(MaterialFormSnapshots, CreateWithErrors)
{
    MaterialCreatePanel *form = create({1280, 720});
    ASSERT_TRUE(form);
    snap("form_create");
    // Saving the untouched form brings out its errors without sending for anything.
    form->footer()->saveButton()->click();
    snap("form_create_errors");
}

TEST_P(MaterialFormSnapshots, EditWithTheWarningAndTheDeleteBox)
{
    MaterialEditPanel *form = edit({1280, 720});
    ASSERT_TRUE(form);
    // The stored type is running metre, so picking square metre is a real change and raises the
    // caution.
    QTest::mouseClick(form->fields()->picker()->findChild<QWidget *>(QStringLiteral("typeChip_square_meter")), Qt::LeftButton);
    snap("form_edit_warning");
    // The delete box may lie below the visible part of the form, so it is scrolled into view for
    // the picture.
    auto *scroll = form->findChild<QScrollArea *>(QStringLiteral("formScroll"));
    scroll->ensureWidgetVisible(form->deleteButton());
    snap("form_edit_delete_offered");
    // Leaves the page before the transactions change, so that the next opening loads the new ones.
    // The batch is used up, 5 of 5, and deletion is refused all the same: it depends on batches
    // existing, not on stock being left.
    fixture.navigator->pop();
    setTransactions({{.id = "b1", .quantity = 5, .consumed = 5, .barcode = "B"}});
    // The earlier pointer belonged to the page just left, so the form is fetched again before use.
    form = edit({1280, 720});
    ASSERT_TRUE(form);
    form->findChild<QScrollArea *>(QStringLiteral("formScroll"))->ensureWidgetVisible(form->deleteButton());
    snap("form_edit_delete_refused");
}

TEST_P(MaterialFormSnapshots, Phone)
{
    MaterialEditPanel *form = edit({390, 844});
    ASSERT_TRUE(form);
    snap("form_edit_phone");
    // Closes the edit form's page first, as `create` opens the page anew.
    fixture.navigator->pop();
    ASSERT_TRUE(create({390, 844}));
    snap("form_create_phone");
}

INSTANTIATE_TEST_SUITE_P(Looks, MaterialFormSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
