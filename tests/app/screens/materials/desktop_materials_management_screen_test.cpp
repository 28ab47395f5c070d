/*
 * Drives the materials page with clicks and keys against a scripted server, then checks its view
 * state, the rows it lists, its drawer and the requests it sent. Server replies are set before
 * open(), because the page loads its list then; a later change is seen only after a reload.
 * Helpers turn a material's id into a rectangle in the table and click there, so the tests go
 * through the same hit testing as a user. Changes of view state are read at once, while dialogs,
 * toasts and server replies are waited for. Most expected names and counts follow from the five
 * materials in kStore.
 */
#include "screens/materials/desktop_materials_management_screen.h"

#include "components/confirm_dialog.h"
#include "components/form_kit/ozmi_field.h"
#include "components/role_button.h"
#include "screens/materials/material_details_fields.h"
#include "screens/materials/material_edit_panel.h"
#include "screens/materials/material_form_footer.h"
#include "screens/materials/material_side_drawer.h"
#include "screens/materials/material_table_model.h"
#include "screens/materials/materials_message.h"
#include "screens/materials/materials_page_header.h"
#include "screens/materials/materials_table.h"
#include "screens/materials/materials_toolbar.h"
#include "screens/materials/stock_tabs.h"
#include "tests/app/screens/materials/materials_screen_fixture.h"
#include "tests/app/screens/materials/materials_table_reading.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include <algorithm>

namespace oz::test {
namespace {

using Face = DesktopMaterialsManagementScreen::Face;

// The numbers cover each stock status: "banner" has 0 and is out, "ink cyan" has 0.5 of a minimum
// of 1 and is low, the other three are in stock. "vinyl" occurs in one name and in another
// material's description, and "eyelets" is the only one of its type. Changing an entry shifts
// counts in several tests.
const std::vector<MaterialSpec> kStore{
    {.id = "m1", .name = "vinyl gloss", .stock = 12, .minimum = 2, .type = "running_meter"},
    {.id = "m2", .name = "banner", .stock = 0, .minimum = 3, .type = "square_meter", .description = "Frontlit PVC"},
    {.id = "m3", .name = "ink cyan", .stock = 0.5, .minimum = 1, .type = "liters", .description = "For the vinyl printer"},
    {.id = "m4", .name = "eyelets", .stock = 400, .type = "item_quantity"},
    {.id = "m5", .name = "magenta", .stock = 2, .minimum = 1, .type = "liters"},
};

// Follows visible(), so the names come filtered and in the current sort order. The model
// capitalises them: "vinyl gloss" is listed as "Vinyl gloss".
QStringList namesOf(const DesktopMaterialsManagementScreen &page)
{
    QStringList names;
    for (const MaterialModel &material : page.visible())
        names << material.name();
    return names;
}

// An empty rectangle means the row does not offer the action. The assertion then leaves only this
// helper and the calling test goes on, so its later expectations fail too.
void clickRowAction(DesktopMaterialsManagementScreen &page, const QString &id, RowAction action)
{
    QListView *rows = tableRows(page.table());
    const QRect target = actionRect(page.table(), id, action);
    ASSERT_FALSE(target.isEmpty());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, target.center());
}

// The message the page shows in place of its table, or none.
MaterialsMessage *messageShown(const DesktopMaterialsManagementScreen &page)
{
    // isVisibleTo() asks whether the message would show if the page did, so the answer does not
    // depend on the window itself being on screen.
    for (MaterialsMessage *message : page.findChildren<MaterialsMessage *>())
        if (message->isVisibleTo(&page))
            return message;
    return nullptr;
}

// Clicks 60 points in from the left edge instead of the middle, since a click that landed on one
// of the row's actions would run that action and not open the details.
void clickRow(DesktopMaterialsManagementScreen &page, const QString &id)
{
    QListView *rows = tableRows(page.table());
    const QRect row = rowRect(page.table(), id);
    ASSERT_FALSE(row.isEmpty());
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, QPoint(row.left() + 60, row.center().y()));
}

// Jumps to the end of the drawer's animation, then handles the pending events so that the widths
// read next are the final ones.
void finishDrawer(DesktopMaterialsManagementScreen &page)
{
    page.drawer()->finish();
    QCoreApplication::processEvents();
}

TEST_F(MaterialsScreenTest, SearchFiltersEveryKeystrokeAndBlanksOnlyShowTheClearButton)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    ASSERT_EQ(page->face(), Face::table);
    QLineEdit *search = page->toolbar()->search();
    // The outer blanks are ignored in matching. "vinyl" is found in the name of m1 and the
    // description of m3, and the result is in name order, so "Ink cyan" comes first.
    QTest::keyClicks(search, "  vinyl ");
    EXPECT_EQ(namesOf(*page), (QStringList{"Ink cyan", "Vinyl gloss"})) << "the name and the description match";
    EXPECT_EQ(shownLabel(page->table(), "footerCount"), "Showing 2 of 5");
    EXPECT_TRUE(page->table()->clearFiltersLink()->isVisible());

    // The clear button goes by the raw text and the filter by the trimmed text, so three blanks
    // show the button while all five materials stay listed.
    search->setText(QStringLiteral("   "));
    EXPECT_EQ(page->visible().size(), 5u);
    EXPECT_TRUE(page->toolbar()->clearButton()->isVisible());
    EXPECT_FALSE(page->table()->clearFiltersLink()->isVisible()) << "blanks are no filter";
    EXPECT_EQ(shownLabel(page->table(), "footerCount"), "5 materials");
    QTest::mouseClick(page->toolbar()->clearButton(), Qt::LeftButton);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(page->toolbar()->clearButton()->isVisible());
}

TEST_F(MaterialsScreenTest, HeaderLabelsSortAndTheActiveOneFlips)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    QWidget *header = tableHeader(page->table());
    EXPECT_EQ(namesOf(*page).first(), "Banner");
    // The page starts sorted by name ascending, so the first click on MATERIAL already reverses
    // it. STATUS was not active, so its first click starts ascending.
    QTest::mouseClick(header, Qt::LeftButton, {}, sortLabelPoint(page->table(), QStringLiteral("MATERIAL")));
    EXPECT_EQ(page->viewState().sort, (MaterialSort{MaterialSortKey::name, false}));
    EXPECT_EQ(namesOf(*page).first(), "Vinyl gloss");
    QTest::mouseClick(header, Qt::LeftButton, {}, sortLabelPoint(page->table(), QStringLiteral("STATUS")));
    EXPECT_EQ(page->viewState().sort, (MaterialSort{MaterialSortKey::status, true}));
    EXPECT_EQ(namesOf(*page).mid(0, 2), (QStringList{"Banner", "Ink cyan"})) << "out, then low, then in stock";
    // The table's own rows are checked as well, to show that the model follows the page's order.
    EXPECT_EQ(page->table()->model()->rows().front().id, QStringLiteral("m2"));
}

TEST_F(MaterialsScreenTest, TabCountsIgnoreTheSearchAndTheType)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    StockTabs *tabs = page->toolbar()->tabs();
    QTest::keyClicks(page->toolbar()->search(), "vinyl");
    QComboBox *picker = page->toolbar()->typePicker();
    picker->setCurrentIndex(picker->findText(QStringLiteral("Liters")));
    // QComboBox emits activated() only for a user's choice and not for setCurrentIndex(), so the
    // test emits it to make the page take the type.
    emit picker->activated(picker->currentIndex());
    EXPECT_EQ(page->viewState().filters.type, MeasureType::liters);
    EXPECT_EQ(namesOf(*page), QStringList{"Ink cyan"});
    // The tabs are all, in stock, low and out. The counts cover the whole store, 5 = 3 + 1 + 1,
    // although the search and the type leave only "Ink cyan" in the list.
    EXPECT_EQ((std::array{tabs->countAt(0), tabs->countAt(1), tabs->countAt(2), tabs->countAt(3)}), (std::array{5, 3, 1, 1}));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    EXPECT_EQ(page->viewState().filters.stock, Stock::out);
    // The only material that is out is "Banner", which is neither in liters nor a match for
    // "vinyl", so the three filters together leave nothing.
    EXPECT_EQ(page->face(), Face::noMatch);
    EXPECT_EQ(tabs->countAt(0), 5);
}

TEST_F(MaterialsScreenTest, FooterCountsWhatIsShown)
{
    setMaterials({kStore[0]});
    ASSERT_TRUE(open());
    EXPECT_EQ(shownLabel(page->table(), "footerCount"), "1 material");
    EXPECT_FALSE(page->table()->clearFiltersLink()->isVisible());
    // A filter that keeps every material: the plain count, and "Clear filters" too.
    QTest::keyClicks(page->toolbar()->search(), "vinyl");
    EXPECT_EQ(shownLabel(page->table(), "footerCount"), "1 material");
    EXPECT_TRUE(page->table()->clearFiltersLink()->isVisible());
    // The link resets the filters as a whole, and the search field has to be emptied with them or
    // it would show a text that no longer filters.
    QTest::mouseClick(page->table()->clearFiltersLink(), Qt::LeftButton);
    EXPECT_EQ(page->viewState().filters, MaterialFilters{});
    EXPECT_TRUE(page->toolbar()->search()->text().isEmpty()) << "the field follows the cleared filters";
}

TEST_F(MaterialsScreenTest, RowActionsDoNotSelectTheRow)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    clickRowAction(*page, QStringLiteral("m1"), RowAction::receive);
    EXPECT_FALSE(page->viewState().selected) << "receiving selects nothing";
    // The receive action opens a dialog as a route of its own. It is popped and the route list
    // awaited before the next click, which would otherwise meet the dialog and not the table.
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("materials"), QStringLiteral("stockAdjustDialog")}));
    fixture.navigator->pop();
    ASSERT_TRUE(fixture.waitForRoutes({QStringLiteral("/"), QStringLiteral("materials")}));

    clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::edit) << "the edit form, not the details";
    // The panel's object name tells its mode: "edit_" and the id for the form, the bare id for the
    // details, "create" for a new material.
    EXPECT_EQ(page->panel()->objectName(), "edit_m1");

    clickRow(*page, QStringLiteral("m3"));
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::details);
    EXPECT_EQ(page->panel()->objectName(), "m3") << "another row switches the drawer to its details";
    clickRowAction(*page, QStringLiteral("m4"), RowAction::view);
    EXPECT_EQ(page->panel()->objectName(), "m4");
}

// At 1400 points the table has room for six columns. The drawer takes its fixed width from the
// table instead of covering it, and the narrower table drops a column until the drawer has shut
// again.
TEST_F(MaterialsScreenTest, TheOpenDrawerTakesItsWidthFromTheTable)
{
    setMaterials(kStore);
    ASSERT_TRUE(open({1400, 800}));
    ASSERT_EQ(page->table()->columns().size(), 6u);
    clickRow(*page, QStringLiteral("m1"));
    finishDrawer(*page);
    EXPECT_EQ(page->drawer()->shownWidth(), MaterialSideDrawer::kWidth);
    EXPECT_EQ(page->table()->width(), 1400 - MaterialSideDrawer::kWidth);
    EXPECT_EQ(page->table()->columns().size(), 5u) << "UPDATED goes";
    page->panel()->findChild<RoleButton *>(QStringLiteral("drawerClose"))->click();
    // The view state changes at once, while the panel is only removed when the closing animation
    // ends; hence the checks before and after finishDrawer().
    EXPECT_FALSE(page->viewState().drawerOpen());
    EXPECT_TRUE(page->drawer()->child()) << "the last panel stays while the drawer shuts";
    finishDrawer(*page);
    EXPECT_FALSE(page->drawer()->child());
    EXPECT_EQ(page->table()->columns().size(), 6u);
}

TEST_F(MaterialsScreenTest, CreatingClearsTheSelection)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    // Opens the details first, so that there is a selection for the add button to clear.
    clickRow(*page, QStringLiteral("m1"));
    page->header()->addButton()->click();
    EXPECT_FALSE(page->viewState().selected);
    EXPECT_EQ(page->panel()->objectName(), "create");
    page->header()->reportsButton()->click();
    EXPECT_EQ(reportsOpened, 1);
}

TEST_F(MaterialsScreenTest, DeletingAsksClosesTheDrawerReloadsAndSaysSo)
{
    setMaterials(kStore);
    // Left unset until the server gets the DELETE, so the comparison with false below also fails
    // if no request came.
    std::optional<bool> drawerOpenWhileDeleting;
    // Runs when the request arrives, which is the moment the drawer's state matters. It also takes
    // m1 out of the list, so that the reload returns four materials. page is read only then, so
    // registering the route before open() is fine.
    server().route("DELETE", QStringLiteral("/material/materials/m1"), [&](const RecordedRequest &) {
        drawerOpenWhileDeleting = page->viewState().drawerOpen();
        setMaterials({kStore.begin() + 1, kStore.end()});
        return ScriptedReply::json(204, "");
    });
    ASSERT_TRUE(open());
    clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    // showDeleteDialog() takes no id; it is about the material in the drawer, which is why the row
    // is opened for editing first.
    page->showDeleteDialog();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    EXPECT_EQ(confirmDialog()->findChild<QLabel *>(QStringLiteral("message"))->text(),
              "Are you sure you want to delete \"Vinyl gloss\"? This action cannot be undone.");
    confirmDialog()->findChild<RoleButton *>(QStringLiteral("confirmButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Material deleted successfully"; }, 5000));
    EXPECT_EQ(drawerOpenWhileDeleting, false) << "the drawer closes before the deletion is sent";
    // Two GETs are the first load and the reload after the deletion.
    ASSERT_TRUE(oz::test::waitUntil([this] { return requestsTo("GET", "/material/materials") == 2 && page->visible().size() == 4; }, 5000));
    EXPECT_FALSE(page->table()->model()->rowOf(QStringLiteral("m1")));
}

TEST_F(MaterialsScreenTest, ARefusedDeletionKeepsTheMaterialAndSaysSo)
{
    setMaterials(kStore);
    server().route("DELETE", QStringLiteral("/material/materials/m1"), ScriptedReply::json(500, "boom"));
    ASSERT_TRUE(open());
    clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    page->showDeleteDialog();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    confirmDialog()->findChild<RoleButton *>(QStringLiteral("confirmButton"))->click();
    // Waits for any toast and compares the text afterwards, so a wrong message is printed in the
    // failure instead of ending in a timeout.
    ASSERT_TRUE(oz::test::waitUntil([] { return !ScreenFlowFixture::toast().isEmpty(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), "Couldn't delete Vinyl gloss. Please try again.");
    EXPECT_TRUE(page->table()->model()->rowOf(QStringLiteral("m1")));
    // The drawer was closed before the request was sent, and a refusal does not open it again.
    EXPECT_FALSE(page->viewState().drawerOpen());
}

TEST_F(MaterialsScreenTest, CancellingTheQuestionDeletesNothing)
{
    setMaterials(kStore);
    ASSERT_TRUE(open());
    clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    page->showDeleteDialog();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    confirmDialog()->findChild<RoleButton *>(QStringLiteral("cancelButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([] { return !confirmDialog(); }, 2000));
    // The question leaves the drawer alone until it is confirmed, so the edit form is still there.
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::edit);
    EXPECT_EQ(requestsTo("DELETE", "/material/materials/m1"), 0);
}

TEST_F(MaterialsScreenTest, DeletingTheLastOfTheChosenTypeKeepsTheFilterUnderAllTypes)
{
    setMaterials(kStore);
    server().route("DELETE", QStringLiteral("/material/materials/m4"), ScriptedReply::json(204, ""));
    ASSERT_TRUE(open());
    QComboBox *picker = page->toolbar()->typePicker();
    picker->setCurrentIndex(picker->findText(QStringLiteral("Item / qty")));
    emit picker->activated(picker->currentIndex());
    ASSERT_EQ(namesOf(*page), QStringList{"Eyelets"});
    clickRowAction(*page, QStringLiteral("m4"), RowAction::edit);
    page->showDeleteDialog();
    ASSERT_TRUE(oz::test::waitUntil([] { return confirmDialog(); }, 2000));
    confirmDialog()->findChild<RoleButton *>(QStringLiteral("confirmButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->face() == Face::noMatch; }, 5000));
    // With "Eyelets" gone no material has the chosen type, so the picker shows "All types". The
    // filter itself still holds item_quantity, which is why the page says that nothing matches and
    // offers to clear the filters.
    EXPECT_EQ(picker->currentText(), "All types");
    EXPECT_EQ(page->viewState().filters.type, MeasureType::item_quantity) << "the filter stays";
    EXPECT_EQ(messageShown(*page)->button()->text(), "Clear filters");
}

TEST_F(MaterialsScreenTest, AFailedFirstLoadOffersToTryAgain)
{
    listReply = ScriptedReply::json(500, "down");
    ASSERT_TRUE(open());
    EXPECT_EQ(page->face(), Face::loadError);
    // A failed first load is told in the page itself, with a button, and not by a toast. The count
    // pill is hidden because there is no count to show.
    EXPECT_TRUE(ScreenFlowFixture::toast().isEmpty());
    EXPECT_FALSE(page->header()->countPill()->isVisible());
    // The server must have its list back before the button is clicked, or the retry would fail as
    // well.
    setMaterials(kStore);
    messageShown(*page)->button()->click();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->face() == Face::table; }, 5000));
    EXPECT_EQ(page->header()->countPill()->text(), "5");
}

TEST_F(MaterialsScreenTest, AnEmptyStoreInvitesToAddAMaterial)
{
    // No list is set here, so the page opens on an empty store.
    ASSERT_TRUE(open());
    EXPECT_EQ(page->face(), Face::empty);
    messageShown(*page)->button()->click();
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::create);
}

// What was typed in the edit form is not dropped by the drawer's Cancel or close: the page asks,
// and a cancel keeps the form and sends nothing.
TEST_F(MaterialsScreenTest, LeavingAnEditedMaterialFormAsksFirst)
{
    setMaterials(kStore);
    ASSERT_TRUE(open({1280, 800}));
    clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    ASSERT_EQ(page->viewState().drawerMode(), DrawerMode::edit);
    auto *form = qobject_cast<MaterialEditPanel *>(page->panel());
    ASSERT_TRUE(form);
    QLineEdit *name = form->fields()->nameField()->input();
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(" (gloss)"));
    // Looked up on each call, because every answer removes the dialog and the next question is a
    // new one; a pointer kept from the first would dangle.
    const auto question = [this] { return fixture.window.findChild<ConfirmDialog *>(); };
    form->footer()->cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }));
    question()->findChild<QAbstractButton *>(QStringLiteral("cancelButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return question() == nullptr; }));
    // A form that closed late would slip past the checks, so the loop runs until idle before they
    // are made.
    oz::test::runUntilIdle();
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::edit);
    EXPECT_TRUE(name->text().endsWith(" (gloss)"));

    // The second round confirms, which drops the typed text and leaves the edit form.
    form->footer()->cancelButton()->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return question() != nullptr; }));
    question()->findChild<QAbstractButton *>(QStringLiteral("confirmButton"))->click();
    ASSERT_TRUE(oz::test::waitUntil([&] { return page->viewState().drawerMode() != DrawerMode::edit; }));
    // The server's log covers the whole test, and loading the page takes only GETs, so any other
    // method would mean that the edit was sent.
    EXPECT_TRUE(std::ranges::none_of(fixture.transport.server.requests(), [](const RecordedRequest &request) { return request.method != "GET"; }))
        << "nothing sent";
}

// The parameter is the window's width in points.
class MaterialsPhoneBack : public MaterialsScreenTest, public testing::WithParamInterface<int>
{
};

TEST_P(MaterialsPhoneBack, BackStepsInsideTheDrawerOnlyAtPhoneWidth)
{
    // The limit itself still counts as phone width.
    const bool phone = GetParam() <= DesktopMaterialsManagementScreen::kPhoneWidth;
    setMaterials(kStore);
    ASSERT_TRUE(open({GetParam(), 800}));
    ASSERT_EQ(page->isCompact(), phone);
    if (!phone) {
        clickRowAction(*page, QStringLiteral("m1"), RowAction::edit);
    } else {
        // Phone rows have no actions: the details, then their edit action.
        EXPECT_TRUE(actionRect(page->table(), QStringLiteral("m1"), RowAction::edit).isEmpty());
        clickRow(*page, QStringLiteral("m1"));
        ASSERT_TRUE(isShown(page, "phoneDrawer"));
        page->panel()->findChild<RoleButton *>(QStringLiteral("editMaterial"))->click();
    }
    ASSERT_EQ(page->viewState().drawerMode(), DrawerMode::edit);
    // Focus goes to the page so that Escape is sent to it and not to a field of the form.
    page->setFocus();
    QTest::keyClick(page, Qt::Key_Escape);
    if (!phone) {
        EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::edit) << "back is not taken";
        // Leaving the page could happen after the key returns, so the routes are read only once
        // the loop is idle.
        oz::test::runUntilIdle();
        EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/", "materials"})) << "and no key leaves the page";
        return;
    }
    // At phone width each Escape goes back one step: from the form to the details, then to a
    // closed drawer, and after that it does nothing.
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::details);
    EXPECT_TRUE(page->panel()->findChild<RoleButton *>(QStringLiteral("drawerBack"))->isVisible());
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_EQ(page->viewState().drawerMode(), DrawerMode::closed);
    QTest::keyClick(page, Qt::Key_Escape);
    oz::test::runUntilIdle();
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/", "materials"})) << "with the drawer shut no key leaves the page";
}

// Both branches run only while kPhoneWidth is 700, so these two values have to move with it. The
// width goes into the test's name, as in "width_700".
INSTANTIATE_TEST_SUITE_P(Widths, MaterialsPhoneBack, testing::Values(700, 701),
                         [](const testing::TestParamInfo<int> &info) { return "width_" + std::to_string(info.param); });

} // namespace
} // namespace oz::test
