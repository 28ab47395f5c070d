/*
 * Drives the group editor, the list of groups and the usage dialog over scripted books, from the
 * rows on show to the bodies of the requests sent. The fixture supplies the inventory and the
 * groups; usage records are scripted here, before the page opens. The tests wait for loaded rows
 * before they click, since the dialogs come up before their data does. Confirmations are answered
 * first with Cancel and then with the real action, which shows that a cancel sends nothing and
 * leaves the dialog usable.
 */
#include "accounting/src/ui/kit/ac_async.h"
#include "accounting/src/ui/kit/ac_choice_list.h"
#include "accounting/src/ui/kit/ac_dialog.h"
#include "accounting/src/ui/kit/ac_text_field.h"
#include "accounting/src/ui/kit/material_group_editor.h"
#include "accounting/src/ui/kit/material_groups_dialog.h"
#include "accounting/src/ui/kit/material_usage_dialog.h"
#include "tests/app/accounting/ui/kit/materials_fixture.h"
#include "tests/app/screens/testing/shown_label.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::accounting {
namespace {

using kit_test::click;
using materials_test::inventoryItem;

// The three records cover the ways a task can be known: by id and name, by name only, and not at
// all. The second one also lacks a cost and a recorder.
constexpr const char *kUsage =
    R"([{"id":"u1","taskId":12,"taskName":"Banner print","productId":"v1","sku":"V1","name":"Vinyl","unit":"m","quantity":2.5,)"
    R"("costMinor":1250,"recordedBy":"Sara Lee","createdAt":"2025-03-04T10:00:00Z"},)"
    R"({"id":"u2","taskId":null,"taskName":"Banner print","productId":"v1","sku":"V1","name":"Vinyl","unit":"m","quantity":1,)"
    R"("costMinor":null,"recordedBy":null,"createdAt":"2025-03-03T10:00:00Z"},)"
    R"({"id":"u3","taskId":null,"taskName":null,"productId":"f1","sku":"F1","name":"Forex 5mm","unit":"sheet","quantity":3,)"
    R"("costMinor":900,"recordedBy":"Omar","createdAt":"2025-03-02T10:00:00Z"}])";

class MaterialGroupsTest : public materials_test::MaterialsFixture
{
protected:
    // Opens the editor for a group, or for a new one when none is given, and returns it once its
    // items have arrived. The result is null if no editor shows, so callers assert on it.
    GroupEditorDialog *openEditor(const std::optional<MaterialGroup> &group)
    {
        showGroupEditor(page, group);
        GroupEditorDialog *editor = waitForDialog<GroupEditorDialog>();
        if (editor) {
            EXPECT_TRUE(oz::test::waitUntil([editor] { return !editor->itemList()->rows().empty(); }, 5000));
        }
        return editor;
    }

    // Holds one active item and one archived one, "old", with the same ids as the group g1 that
    // the fixture serves.
    static MaterialGroup vinylGroup()
    {
        return MaterialGroup{.id = "g1", .name = "Vinyl", .productIds = {"v1", "old"}};
    }

    // The search over the items, as the editor's dialog shows it.
    static QLineEdit *searchOf(const GroupEditorDialog *editor)
    {
        return editor->dialog()->findChild<QLineEdit *>(QStringLiteral("acSearchInput"));
    }

    // The labels in the order shown, with a star after each ticked one, so one comparison covers
    // both order and ticks.
    static QStringList listed(const GroupEditorDialog *editor)
    {
        QStringList names;
        for (const AcChoiceRow &row : editor->itemList()->rows())
            names.append(row.label + (row.checked ? "*" : ""));
        return names;
    }

    // Clicks the entry as a user would, so the entry must be in the list under the current search;
    // a name that is not there fails the test.
    static void tick(GroupEditorDialog *editor, const QString &name)
    {
        AcChoiceList *list = editor->itemList();
        for (std::size_t row = 0; row < list->rows().size(); ++row)
            if (list->rows()[row].label == name) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->entryRect(int(row)).center());
                // Leaves at once, because the click can reorder the rows and the loop's index
                // would then point at another entry.
                return;
            }
        ADD_FAILURE() << "no entry " << name.toStdString();
    }
};

TEST_F(MaterialGroupsTest, TheEditorListsStockItemsTickedFirstAndSendsThemInTickingOrder)
{
    open();
    GroupEditorDialog *editor = openEditor(vinylGroup());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->dialog()->title(), "Vinyl");
    // The group holds v1 before old, yet the ticked rows come in alphabetical order, as the
    // unticked ones do below them.
    EXPECT_EQ(listed(editor), QStringList({"Old banner*", "Vinyl gloss*", "Forex 5mm", "Vinyl matt"}))
        << "services and non-stock items never show; the archived item shows while the group holds it";

    struct Step {
        const char *search;
        const char *toggled; // none: only the search changes
        QStringList shown;
        const char *caption;
    };
    // The steps build on each other. Unticking "Old banner" makes it vanish, as it is archived and
    // no longer in the group. The caption counts all ticked items whatever the search shows:
    // "forex" lists one unticked row and still reads 2 SELECTED. The last three toggles tick matt,
    // untick gloss and tick gloss again, so gloss is now the later tick although it is listed
    // first.
    const Step steps[] = {
        {"VINYL", nullptr, {"Vinyl gloss*", "Vinyl matt"}, "STOCK ITEMS · 2 SELECTED"},
        {"", "Old banner", {"Vinyl gloss*", "Forex 5mm", "Vinyl matt"}, "STOCK ITEMS · 1 SELECTED"},
        {"old", nullptr, {}, "STOCK ITEMS · 1 SELECTED"},
        {"", "Vinyl matt", {"Vinyl gloss*", "Vinyl matt*", "Forex 5mm"}, "STOCK ITEMS · 2 SELECTED"},
        {"forex", nullptr, {"Forex 5mm"}, "STOCK ITEMS · 2 SELECTED"},
        {"", "Vinyl gloss", {"Vinyl matt*", "Forex 5mm", "Vinyl gloss"}, "STOCK ITEMS · 1 SELECTED"},
        {"", "Vinyl gloss", {"Vinyl gloss*", "Vinyl matt*", "Forex 5mm"}, "STOCK ITEMS · 2 SELECTED"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.toggled ? step.toggled : step.search);
        // The search is set before the tick, because only a listed entry can be clicked.
        searchOf(editor)->setText(QString::fromUtf8(step.search));
        if (step.toggled)
            tick(editor, QString::fromUtf8(step.toggled));
        EXPECT_EQ(listed(editor), step.shown);
        EXPECT_EQ(oz::test::shownLabel(editor->dialog(), "groupItemsCaption"), step.caption);
    }
    searchOf(editor)->setText("old");
    EXPECT_TRUE(editor->itemList()->isHidden()) << "an unticked archived item cannot be ticked again";

    editor->nameField()->setText(" Vinyls ");
    click(editor->saveButton());
    ASSERT_TRUE(waitForToast("Group saved"));
    // The ids follow the order of ticking, v2 for matt and then v1 for gloss, and not the order on
    // screen. The name goes out with its outer spaces as typed.
    EXPECT_EQ(lastBody("materials.saveGroup").dump(), R"({"id":"g1","name":" Vinyls ","productIds":["v2","v1"]})");
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

TEST_F(MaterialGroupsTest, ANewGroupSendsNoIdAndADeleteAsksFirst)
{
    open();
    GroupEditorDialog *created = openEditor(std::nullopt);
    ASSERT_TRUE(created);
    EXPECT_EQ(created->dialog()->title(), "New material group");
    // A group that was never saved has nothing to delete, so the editor offers no button for it.
    EXPECT_EQ(created->deleteButton(), nullptr);
    tick(created, "Forex 5mm");
    click(created->saveButton());
    ASSERT_TRUE(waitForToast("Group saved"));
    // The empty name is sent as it is; the dialog does not hold back the save for it.
    EXPECT_EQ(lastBody("materials.saveGroup").dump(), R"({"id":null,"name":"","productIds":["f1"]})");
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));

    GroupEditorDialog *editor = openEditor(vinylGroup());
    ASSERT_TRUE(editor);
    // Both passes use the same editor, so the Cancel pass also shows that the editor survives the
    // confirmation and can ask again.
    for (const char *answer : {"Cancel", "Delete"}) {
        SCOPED_TRACE(answer);
        click(editor->deleteButton());
        ASSERT_TRUE(waitForDialogTitled("Delete Vinyl?"));
        EXPECT_TRUE(shownTexts().contains("Products stop suggesting its items. The stock items themselves, and materials already "
                                          "recorded on tasks, are not affected."));
        shownButton(answer)->click();
        // After Cancel the editor is the dialog on show again. After Delete the editor may close
        // as well, and then the wait, which needs a dialog on show, runs out; the second condition
        // accepts that no dialog is left.
        ASSERT_TRUE(oz::test::waitUntil([this] { return shownDialog() && shownDialog()->title() != "Delete Vinyl?"; }, 2000) ||
                    shownDialog() == nullptr);
        if (QString(answer) == "Cancel") {
            EXPECT_EQ(books.sent("materials.deleteGroup"), 0);
        }
    }
    ASSERT_TRUE(waitForToast("Vinyl deleted"));
    EXPECT_EQ(lastBody("materials.deleteGroup").dump(), R"({"id":"g1"})");
    EXPECT_TRUE(oz::test::waitUntil([this] { return shownDialog() == nullptr; }, 2000));
}

TEST_F(MaterialGroupsTest, TheGroupsListNamesEachGroupsItemsFromTheInventory)
{
    open();
    (void)showMaterialGroups(page);
    MaterialGroupsDialog *dialog = waitForDialog<MaterialGroupsDialog>();
    ASSERT_TRUE(dialog);
    // The groups and the inventory are separate loads, so three lines alone do not mean that the
    // names are in. Waiting for "Old" makes sure the inventory has arrived too.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->itemLines().size() == 3 && dialog->itemLines()[0].contains("Old"); }, 5000));
    // Within a line the names follow the group's own id order, v1 and then old, unlike the
    // editor's alphabetical list.
    EXPECT_EQ(dialog->itemLines(), QStringList({"Vinyl gloss, Old banner", "", "No items"}))
        << "ids of deleted items leave an empty line, a group without ids reads No items";
    EXPECT_EQ(dialog->dialog()->title(), "Material groups");

    // The new answer is in place before the change is announced, because the announcement makes
    // the open dialog load the groups again.
    books.answer("materials.groups", "[]");
    ASSERT_TRUE(books.emitChanged({"material_groups"}));
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->itemLines().isEmpty(); }, 5000));
    EXPECT_TRUE(shownTexts().contains("No material groups yet"));
}

TEST_F(MaterialGroupsTest, AUsageRecordNamesItsTaskAndItsUndoAsksBeforeItPutsTheStockBack)
{
    books.answer("materials.usage", kUsage);
    open();
    (void)showMaterialUsage(page);
    MaterialUsageDialog *dialog = waitForDialog<MaterialUsageDialog>();
    ASSERT_TRUE(dialog);
    // The table is null until the records have loaded, so it is tested before its rows are read.
    ASSERT_TRUE(oz::test::waitUntil([dialog] { return dialog->table() && dialog->table()->rows().size() == 3; }, 5000));
    // No task id asks for the records of all tasks, up to 200 of them.
    EXPECT_EQ(lastBody("materials.usage").dump(), R"({"taskId":null,"limit":200})");
    EXPECT_EQ(dialog->table()->countLine(), "3 records");

    struct Row {
        QString task;
        QString item;
        QString quantity;
        QString cost;
        QString by;
    };
    // A task id gives "#12" before the name; without an id the name is marked as deleted, and
    // without a name "Deleted task" takes its place. Costs are in minor units, so 1250 reads 12.50
    // and 900 reads 9.00. Quantities drop needless decimals: 2.5 m, but 1 m.
    const Row expected[] = {{"#12 Banner print", "V1 · Vinyl", "2.5 m", "12.50", "Sara Lee"},
                            {"Banner print (deleted)", "V1 · Vinyl", "1 m", "", ""},
                            {"Deleted task (deleted)", "F1 · Forex 5mm", "3 sheet", "9.00", "Omar"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const std::vector<AcCell> cells = dialog->table()->shownCells(row);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[1].content, expected[row].task);
        EXPECT_EQ(cells[2].content, expected[row].item);
        EXPECT_EQ(cells[3].content, expected[row].quantity);
        EXPECT_EQ(cells[4].content, expected[row].cost) << "no cost leaves the cell empty";
        EXPECT_EQ(cells[5].kind, AcCellKind::person);
        EXPECT_EQ(cells[5].content, expected[row].by);
        EXPECT_EQ(cells[6].tip, "Remove and put the stock back");
    }

    QWidget *viewport = dialog->table()->body()->viewport();
    // Taken once for both passes, which works because a cancel leaves the rows where they are.
    const QRect first = dialog->table()->rowRect(0);
    for (const char *answer : {"Cancel", "Remove"}) {
        SCOPED_TRACE(answer);
        // Twenty pixels in from the right edge of the row lies in its last cell, the one that
        // removes the record.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(first.right() - 20, first.center().y()));
        ASSERT_TRUE(waitForDialogTitled("Remove this record?"));
        EXPECT_TRUE(shownTexts().contains("2.5 m of Vinyl goes back into stock."));
        shownButton(answer)->click();
        // The usage dialog must be back on top before the next pass clicks into its table, and
        // after a removal it has to return as well.
        ASSERT_TRUE(waitForDialogTitled("Materials used on tasks"));
        if (QString(answer) == "Cancel") {
            EXPECT_EQ(books.sent("materials.removeUsage"), 0) << "a cancel sends nothing";
        }
    }
    ASSERT_TRUE(waitForToast("Record removed; stock put back"));
    // The id is that of the first row, the one that was clicked.
    EXPECT_EQ(lastBody("materials.removeUsage").dump(), R"({"id":"u1"})");
    EXPECT_EQ(shownDialog(), dialog->dialog()) << "the dialog stays open";
}

TEST_F(MaterialGroupsTest, Pictures)
{
    books.answer("materials.usage", kUsage);
    open();
    // The body runs once for each look. An ASSERT inside the lambda leaves only the current run,
    // not the whole test.
    inEveryLook([this](const QString &look) {
        (void)showMaterialGroups(page);
        MaterialGroupsDialog *groups = waitForDialog<MaterialGroupsDialog>();
        ASSERT_TRUE(groups);
        ASSERT_TRUE(oz::test::waitUntil([groups] { return groups->itemLines().size() == 3; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/material_groups_dialog_" + look).isEmpty());
        // Closes the dialog before the next one opens, so that the next wait and picture cannot
        // meet the old one.
        navigator.popUntilFirst();
        settle();

        GroupEditorDialog *editor = openEditor(vinylGroup());
        ASSERT_TRUE(editor);
        // With the search filled in, the picture shows a filtered list: one ticked and one
        // unticked item.
        searchOf(editor)->setText("vinyl");
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/material_group_editor_" + look).isEmpty());
        navigator.popUntilFirst();
        settle();

        (void)showMaterialUsage(page);
        MaterialUsageDialog *usage = waitForDialog<MaterialUsageDialog>();
        ASSERT_TRUE(usage);
        ASSERT_TRUE(oz::test::waitUntil([usage] { return usage->table() && usage->table()->rows().size() == 3; }, 5000));
        settle();
        EXPECT_FALSE(oz::test::snapshot(&navigator, "accounting/material_usage_dialog_" + look).isEmpty());
    });
}

} // namespace
} // namespace oz::accounting
