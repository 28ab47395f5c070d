// Pictures of the materials workspace in both looks, for a developer to look at: the table
// with the drawer shut and open, the skeleton, the empty and error views and the delete
// question at 1280 × 720, and the phone list and drawer at 390.
#include "screens/materials/material_side_drawer.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/materials/materials_screen_fixture.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "screens/materials/materials_table.h"
#include "screens/materials/materials_toolbar.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QListView>

namespace oz::test {
namespace {

// Covers the stock states in one picture: m2 is out, m3 (0.75 of 2) and m5 (38 of 40) are low, the
// rest are ok. Whole and fractional amounts are mixed, and m4 and m6 have no description.
const std::vector<MaterialSpec> kShowroom{
    {.id = "m1", .name = "vinyl gloss white", .stock = 124.5, .minimum = 20, .type = "running_meter",
     .description = "Monomeric, 1.37 m roll", .updated = "2024-03-05T10:00:00Z"},
    {.id = "m2", .name = "frontlit banner", .stock = 0, .minimum = 30, .type = "square_meter", .description = "510 g PVC",
     .updated = "2024-01-12T10:00:00Z"},
    {.id = "m3", .name = "ink cyan", .stock = 0.75, .minimum = 2, .type = "liters", .description = "Eco-solvent, 1 L bottle",
     .updated = "2024-02-01T10:00:00Z"},
    {.id = "m4", .name = "eyelets", .stock = 4000, .type = "item_quantity", .updated = "2024-04-21T10:00:00Z"},
    {.id = "m5", .name = "laminate matt", .stock = 38, .minimum = 40, .type = "running_meter", .description = "Cast, 1.37 m",
     .updated = "2024-04-02T10:00:00Z"},
    {.id = "m6", .name = "mounting adhesive", .stock = 12.25, .minimum = 5, .type = "kilograms", .updated = "2024-03-30T10:00:00Z"},
};

// The parameter is the look: true for dark, false for light. It also ends the picture's name, as
// in "materials/table_dark", so the two runs do not overwrite each other.
class MaterialsSnapshots : public MaterialsScreenTest, public testing::WithParamInterface<bool>
{
protected:
    [[nodiscard]] QString name(const char *picture) const
    {
        return QStringLiteral("materials/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    void snap(const char *picture)
    {
        // Waits for pending work to end before the picture is taken. A failed ASSERT returns from
        // this helper alone; the test body carries on with its next step.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(&fixture.window, name(picture)).isEmpty());
    }

    // Set up before the test body runs, so the page opened there is built under the chosen look,
    // and held until the test ends.
    PlatformLookScope look{GetParam()};
};

TEST_P(MaterialsSnapshots, Table)
{
    setMaterials(kShowroom);
    ASSERT_TRUE(open());
    snap("table");
    // Row positions are read afresh for each use, here for m3 and again for m5 once the drawer is
    // open, because the layout may have moved in between.
    const QRect row = rowRect(page->table(), QStringLiteral("m3"));
    QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
    page->drawer()->finish();
    // Rests the pointer on m5 while m3 is the clicked row, so one picture shows both.
    QTest::mouseMove(tableRows(page->table())->viewport(), rowRect(page->table(), QStringLiteral("m5")).center());
    snap("table_with_drawer");
    page->showDeleteDialog();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    snap("delete_dialog");
}

TEST_P(MaterialsSnapshots, Faces)
{
    // No materials are set, so the fixture's initial "[]" reply gives the empty view.
    ASSERT_TRUE(open());
    snap("empty");
    // The route reads listReply when a request arrives, so the new reply must be in place before
    // the next open(). Popping the old page first leaves the blank page below, which open() then
    // reuses.
    listReply = ScriptedReply::json(500, "down");
    fixture.navigator->pop();
    ASSERT_TRUE(open());
    snap("load_error");
    setMaterials(kShowroom);
    fixture.navigator->pop();
    ASSERT_TRUE(open());
    // Matches no name or description in the showroom list.
    QTest::keyClicks(page->toolbar()->search(), "plexiglass");
    snap("no_match");
}

TEST_P(MaterialsSnapshots, Skeleton)
{
    // The list request gets no answer, which keeps the page on its skeleton. open() cannot be used
    // here: it waits for the skeleton to go and would fail after five seconds, so its steps are
    // repeated by hand without the wait.
    listReply = ScriptedReply::silent();
    fixture.window.resize(1280, 720);
    (void)fixture.navigator->push(new QWidget, QStringLiteral("/"));
    page = new DesktopMaterialsManagementScreen(fixture.container.ref(), {});
    (void)fixture.navigator->push(page, QStringLiteral("materials"));
    snap("skeleton");
}

TEST_P(MaterialsSnapshots, Phone)
{
    setMaterials(kShowroom);
    ASSERT_TRUE(open({390, 844}));
    snap("phone_list");
    const QRect row = rowRect(page->table(), QStringLiteral("m1"));
    QTest::mouseClick(tableRows(page->table())->viewport(), Qt::LeftButton, {}, row.center());
    // The drawer is looked up again on each poll since it may not exist right after the click. x()
    // == 0 marks the end of the slide; an earlier picture would catch it halfway.
    ASSERT_TRUE(oz::test::waitUntil([this] { QWidget *drawer = page->findChild<QWidget *>(QStringLiteral("phoneDrawer")); return drawer && drawer->isVisible() && drawer->x() == 0; }, 2000)) << "the drawer slides in";
    snap("phone_drawer");
}

INSTANTIATE_TEST_SUITE_P(Looks, MaterialsSnapshots, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
