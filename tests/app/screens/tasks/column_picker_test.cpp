/*
 * Checks the button that opens the column picker, its panel, and the columns the task list builds
 * from the stored choice. The button sits in the list's toolbar, while the panel lies over the
 * whole window and is looked up there. Tests write stored values before opening the view, then
 * click through the widgets and wait for the store or the panel to follow. A change in the panel
 * runs on to the badge, the reset link and the store.
 */
#include "screens/tasks/column_picker_button.h"

#include "screens/tasks/column_picker_panel.h"
#include "screens/tasks/column_toolbar.h"
#include "screens/tasks/task_project_header.h"
#include "screens/tasks/task_view_toggle.h"
#include "tests/app/screens/tasks/task_list_fixture.h"
#include "tests/app/screens/testing/find_shown.h"
#include "core/theme/theme_tokens.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QAbstractButton>

namespace oz::test {
namespace {

// Adds lookups for the picker's panel and its rows to the list fixture. The panel is searched for
// anew on each call, because it comes and goes with the picker.
class ColumnPickerTest : public TaskListFixture
{
protected:
    // The picker's panel over the window, while there is one.
    static ColumnPickerPanel *openPanel(const ColumnPickerButton *picker) { return picker->window()->findChild<ColumnPickerPanel *>(); }
    static ColumnPickerPanel *shownPanel(const ColumnPickerButton *picker)
    {
        // A panel can still exist while it is not visible, so being shown is checked apart from
        // being there.
        ColumnPickerPanel *panel = openPanel(picker);
        return panel && panel->isVisible() ? panel : nullptr;
    }
    // The row that switches a column on or off.
    static QAbstractButton *toggleRow(const ColumnPickerPanel *panel, const QString &columnId)
    {
        // The rows share one object name and are told apart by their columnId property. The tests
        // use the result at once, so the id has to be one that has a row.
        for (QAbstractButton *row : panel->findChildren<QAbstractButton *>(QStringLiteral("toggleColumnRow")))
            if (row->property("columnId").toString() == columnId)
                return row;
        return nullptr;
    }

    ColumnPickerButton *openPicker(TaskListView *view)
    {
        ColumnPickerButton *picker = view->toolbar()->picker();
        // ASSERT_TRUE returns without a value and cannot be used in a function that returns a
        // pointer. The failure is recorded here, null is returned, and the callers assert on it.
        EXPECT_TRUE(picker);
        if (!picker)
            return nullptr;
        QTest::mouseClick(picker, Qt::LeftButton);
        EXPECT_TRUE(oz::test::waitUntil([picker] { return shownPanel(picker) != nullptr; }, 2000));
        // The panel has to come to rest first, or a snapshot could catch it halfway through
        // opening.
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        return picker;
    }
};

TEST_F(ColumnPickerTest, TheDefaultsShowThreeAndASwitchedColumnChangesThePanelWithoutClosingIt)
{
    TaskListView *view = open();
    ColumnPickerButton *picker = openPicker(view);
    ASSERT_TRUE(picker);
    ColumnPickerPanel *panel = shownPanel(picker);
    // The badge and the panel count differently: with the defaults the badge says 3 and the panel
    // 2 of 4. Switching one column on raises both by one, to 4 and 3 of 4.
    EXPECT_EQ(picker->badgeCount(), 3);
    EXPECT_FALSE(picker->customised());
    EXPECT_EQ(picker->badgeFill(), ScreenTheme::current()(colours::kSurfaceMuted));
    EXPECT_EQ(panel->optionalCount(), "2/4 optional");
    EXPECT_FALSE(panel->resetLink()->isEnabled());
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/picker_open_1280x720_light")).isEmpty());

    toggleRow(panel, QStringLiteral("size"))->click();
    ASSERT_TRUE(oz::test::waitUntil([panel] { return panel->optionalCount() == QStringLiteral("3/4 optional"); }, 2000));
    EXPECT_TRUE(toggleRow(panel, QStringLiteral("size"))->property("on").toBool());
    EXPECT_TRUE(panel->resetLink()->isEnabled());
    EXPECT_EQ(picker->badgeCount(), 4);
    EXPECT_EQ(picker->badgeFill(), ScreenTheme::current()(colours::kPrimary)) << "a blue badge";
    EXPECT_TRUE(picker->isOpen()) << "the panel stays open";
    // The new column goes to the end of the stored list, after the three defaults, and the stored
    // widths hold an entry for it as well.
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.visible_optional_cols") == R"(["project","ref","priority","size"])"; }, 2000));
    EXPECT_NE(stored("ozmira.task_list.col_widths").find(R"("size":120.0)"), std::string::npos);
    setDark(true);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("tasks/picker_open_1280x720_dark")).isEmpty());
    setDark(false);

    // Reset must bring back exactly the default list, and with nothing left to reset the link
    // turns itself off again.
    panel->resetLink()->click();
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.visible_optional_cols") == R"(["project","ref","priority"])"; }, 2000));
    EXPECT_TRUE(oz::test::waitUntil([panel] { return !panel->resetLink()->isEnabled(); }, 2000));

    panel->closeButton()->click();
    EXPECT_TRUE(oz::test::waitUntil([picker] { return !picker->isOpen() && !openPanel(picker); }, 2000)) << "closed once it has faded out";
}

TEST_F(ColumnPickerTest, StoredSetsCountAsTheyAreStored)
{
    // The same three ids in another order still count as the defaults, so the comparison goes by
    // content and not by position.
    store("ozmira.task_list.visible_optional_cols", R"(["priority","project","ref"])");
    TaskListView *view = open();
    EXPECT_FALSE(view->toolbar()->picker()->customised()) << "the defaults in another order";

    store("ozmira.task_list.visible_optional_cols", R"(["project","ref","priority","stage"])");
    // A view opened after the last one is gone reads the store again.
    delete view;
    // The event loop runs until idle so that whatever the deleted view leaves to be cleaned up is
    // gone before the next one opens.
    EXPECT_TRUE(runUntilIdle());
    TaskListView *again = open();
    ColumnPickerButton *picker = again->toolbar()->picker();
    EXPECT_EQ(picker->badgeCount(), 4) << "an unknown id raises the badge";
    EXPECT_TRUE(picker->customised());
    const BuiltColumns columns = again->bodyInputs().columns;
    // The unknown "stage" counts for the badge and for being customised, yet the columns are built
    // from known ids, so neither a width nor a slot appears for it.
    EXPECT_EQ(columns.widths.size(), 13u) << "but adds no column";
    EXPECT_TRUE(std::none_of(columns.slotList.begin(), columns.slotList.end(), [](const ColumnSlot &slot) { return slot.columnId == "stage"; }));
}

TEST_F(ColumnPickerTest, CompactShowsTheCoreColumnsChipAndTakesAnOpenPanelAway)
{
    TaskListView *view = open();
    ColumnPickerButton *picker = openPicker(view);
    ASSERT_TRUE(picker);
    // A QPointer turns null when its object is deleted, so the wait below can watch for the
    // panel's end without touching a dead object.
    QPointer<ColumnPickerPanel> panel = shownPanel(picker);
    view->setInputs({.projects = projects(), .compact = true});
    EXPECT_TRUE(view->toolbar()->showsCoreColumnsChip());
    // The button is gone in compact mode, so the earlier picker pointer must not be used from here
    // on.
    EXPECT_EQ(view->toolbar()->picker(), nullptr);
    EXPECT_TRUE(oz::test::waitUntil([&panel] { return panel.isNull(); }, 2000)) << "the panel goes with its button";
    EXPECT_EQ(view->bodyInputs().columns.widths.size(), 8u) << "no resize gaps";
}

TEST_F(ColumnPickerTest, APressOutsideClosesThePanelAndStillReachesItsTarget)
{
    TaskListView *view = open();
    ColumnPickerButton *picker = openPicker(view);
    ASSERT_TRUE(picker);
    // The Board tab lies in the header, outside the panel. One click has to do two things: switch
    // the view mode and close the panel, without being used up by the closing.
    QAbstractButton *board = withText<QAbstractButton>(view->header()->toggle(), QStringLiteral("Board"));
    QTest::mouseClick(board, Qt::LeftButton);
    EXPECT_TRUE(oz::test::waitUntil([this] { return stored("ozmira.task_list.view_mode") == "board"; }, 2000)) << "the tab under the press";
    EXPECT_TRUE(oz::test::waitUntil([picker] { return !picker->isOpen(); }, 2000));
}

} // namespace
} // namespace oz::test
