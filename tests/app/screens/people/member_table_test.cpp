// The members table: its columns by its own width and the window's, the edit button only where
// the signed-in user may change the role, fading in; taps, sorting, and the looks that follow
// their members through a new order.
#include "screens/people/member_row_delegate.h"
#include "screens/people/member_table.h"
#include "screens/people/table_heading.h"
#include "screens/people/people_format.h"
#include "tests/app/screens/people/people_fixtures.h"
#include "tests/app/screens/people/people_part_fixture.h"
#include "tests/support/wait_for.h"

#include <QMouseEvent>

namespace oz::test {
namespace {

using namespace people;

// Drives the members table through resizing, hovering, clicking, arrow keys and new renders, and
// checks what it shows and reports. Callbacks append to one record per test, so expected lists
// hold everything reported since the test began, in order. The table changes neither sort nor
// selection in these tests unless render is called again, because the callbacks only take notes.
// Hover and edit looks are animated values from 0 to 1, which is why most checks wait for the
// animations first.
struct TableRecord {
    QList<SortField> sorts;
    QStringList taps;
    QStringList edits;
};

// Each test works on one or more tables that all report into the same record.
class MemberTableTest : public PeoplePartTest
{
protected:
    MemberTable *showTable(int width, MemberTableInputs inputs)
    {
        auto *table = new MemberTable({.sort = [this](SortField field) { record.sorts << field; },
                                       .tap = [this](const Member &member) { record.taps << member.id; },
                                       .editRole = [this](const Member &member) { record.edits << member.id; }},
                                      ScreenTheme::current());
        // Rendered before it is shown and sized, so the table already has its rows when the width
        // decides the columns.
        table->render(std::move(inputs));
        return show(table, QSize(width, 600));
    }

    // The action column has no title and appears as an empty string, so its place in the list can
    // be checked too.
    static QStringList headingTexts(const MemberTable &table)
    {
        QStringList texts;
        for (const TableHeading::Heading &heading : table.heading()->headings())
            texts << heading.text;
        return texts;
    }

    static QPoint rowPoint(const MemberTable &table, int row, int x = 60)
    {
        // The height comes from the row's laid-out rectangle in viewport coordinates, so the table
        // must be shown before this is called.
        return QPoint(x, table.visualRect(table.memberModel()->index(row)).center().y());
    }

    static void hover(MemberTable &table, QPoint point)
    {
        // The event goes directly to the viewport and the real cursor stays put. The hover
        // therefore lasts until the next pointer event, including through a render.
        QMouseEvent move(QEvent::MouseMove, point, table.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(table.viewport(), &move);
    }

    TableRecord record;
};

TEST_F(MemberTableTest, TheColumnsFollowTheTablesWidthAndTheActionColumnTheWindows)
{
    struct Case {
        int tableWidth;
        int windowWidth;
        QStringList headings;
    };
    // Three limits, each tried on both sides: open tasks need a table wider than 760, the join
    // date one wider than 600, and the action column a window wider than 700. At 701 in 701 the
    // action column is there but open tasks are not.
    const std::vector<Case> cases{
        {761, 1280, {"MEMBER", "ROLE", "OPEN TASKS", "JOINED", ""}},
        {760, 1280, {"MEMBER", "ROLE", "JOINED", ""}},
        {601, 1280, {"MEMBER", "ROLE", "JOINED", ""}},
        {600, 1280, {"MEMBER", "ROLE", ""}},
        {701, 701, {"MEMBER", "ROLE", "JOINED", ""}},
        {700, 700, {"MEMBER", "ROLE", "JOINED"}},
        {390, 390, {"MEMBER", "ROLE"}},
    };
    for (const Case &c : cases) {
        // The window gets its width before the table is made, so the first layout already sees it.
        resizeWindow(std::max(c.windowWidth, 1), 720);
        MemberTable *table = showTable(c.tableWidth, {.members = smallTeam(), .signedIn = signedInAs("admin")});
        EXPECT_EQ(headingTexts(*table), c.headings) << c.tableWidth << " in " << c.windowWidth;
        // Qt treats a null string and an empty one as equal, so this finds the untitled action
        // heading.
        const bool action = c.headings.contains(QString());
        // The rectangle exists wherever the column does, whatever the user may change; permission
        // shows in the look instead. Later tests rely on this to click where a button would stand.
        EXPECT_EQ(table->editButtonRect(0).has_value(), action);
    }
}

TEST_F(MemberTableTest, TheColumnsChangeAsTheWindowNarrowsUnderTheTable)
{
    MemberTable *table = showTable(900, {.members = smallTeam(), .signedIn = signedInAs("admin")});
    EXPECT_TRUE(table->columns().action);
    // Nothing renders the table again, so it has to notice the window's new width by itself.
    resizeWindow(700, 720);
    EXPECT_FALSE(table->columns().action);
    EXPECT_TRUE(table->columns().openTasks) << "the other columns follow the table, not the window";
    resizeWindow(1280, 720);
    EXPECT_TRUE(table->columns().action);
}

TEST_F(MemberTableTest, TheEditButtonFadesInOnlyForMembersWhoseRoleTheUserMayChange)
{
    // Signed in as the fourth member, a manager: the first three may be changed, the own row not.
    MemberTable *table = showTable(1000, {.members = smallTeam(), .signedIn = signedInAs("manager")});
    hover(*table, rowPoint(*table, 1));
    // Read before any waiting, while the fade is still under way; a button that appeared at once
    // would already be at 1.0.
    EXPECT_LT(table->lookOf(table->memberModel()->rows()[1]).edit, 1.0) << "it fades in";
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
    EXPECT_DOUBLE_EQ(table->lookOf(table->memberModel()->rows()[1]).edit, 1.0);
    EXPECT_DOUBLE_EQ(table->lookOf(table->memberModel()->rows()[1]).hover, 1.0);

    hover(*table, rowPoint(*table, 3));
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
    const Member &own = table->memberModel()->rows()[3];
    EXPECT_DOUBLE_EQ(table->lookOf(own).hover, 1.0);
    EXPECT_DOUBLE_EQ(table->lookOf(own).edit, 0.0) << "never on the user's own row";
    EXPECT_TRUE(table->lookOf(own).own);
    EXPECT_DOUBLE_EQ(table->lookOf(table->memberModel()->rows()[1]).edit, 0.0) << "faded out as the pointer left";

    // A tap where the own row's edit button would stand is a tap on the row.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->editButtonRect(3)->center());
    EXPECT_EQ(record.edits, QStringList{});
    EXPECT_EQ(record.taps, QStringList{"m4"});

    // Selected but not hovered, a changeable row shows its button and takes its tap.
    table->render({.members = smallTeam(), .selected = smallTeam()[0], .signedIn = signedInAs("manager")});
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
    EXPECT_DOUBLE_EQ(table->lookOf(table->memberModel()->rows()[0]).edit, 1.0);
    // The pointer was last sent to row 3, so row 0 shows its button through selection alone.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->editButtonRect(0)->center());
    EXPECT_EQ(record.edits, QStringList{"m1"});
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rowPoint(*table, 2));
    // The "m4" is left from the earlier tap. The click on the edit button added nothing here, and
    // only the row click added "m3".
    EXPECT_EQ(record.taps, (QStringList{"m4", "m3"}));
}

TEST_F(MemberTableTest, AUserWhoMayChangeNoRoleNeverSeesTheEditButton)
{
    // The second row starts out selected, so neither selection nor hover may bring up the button
    // for this user.
    MemberTable *table = showTable(1000, {.members = smallTeam(), .selected = smallTeam()[1], .signedIn = signedInAs("design")});
    for (int row = 0; row < 4; ++row) {
        hover(*table, rowPoint(*table, row));
        ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));
        EXPECT_DOUBLE_EQ(table->lookOf(table->memberModel()->rows()[std::size_t(row)]).edit, 0.0) << row;
    }
    // Aimed at the selected row, where a permitted user's click would count as an edit.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->editButtonRect(1)->center());
    EXPECT_EQ(record.edits, QStringList{});
}

TEST_F(MemberTableTest, TheSelectedAndHoveredLooksFollowTheirMembersThroughANewSort)
{
    std::vector<Member> team = smallTeam();
    MemberTable *table = showTable(1000, {.members = team, .selected = team[1], .signedIn = signedInAs("admin")});
    hover(*table, rowPoint(*table, 0));
    ASSERT_TRUE(oz::test::waitForAnimationsToEnd(*table));

    // The order becomes m4, m3, m2, m1: the selected m2 goes from row 1 to row 2 and the hovered
    // m1 from row 0 to row 3.
    std::reverse(team.begin(), team.end());
    table->render({.members = team, .sortField = SortField::name, .ascending = false, .selected = team[2],
                   .signedIn = signedInAs("admin")});
    EXPECT_EQ(table->memberModel()->rows()[2].id, "m2");
    EXPECT_DOUBLE_EQ(table->lookOf(team[2]).selected, 1.0) << "the selected member keeps its look where it moved";
    EXPECT_DOUBLE_EQ(table->lookOf(team[3]).hover, 1.0) << "the hovered member too, until the pointer moves";
    // The two rows that were neither selected nor hovered must not inherit a look from whoever
    // stood there before.
    for (const Member &other : {team[0], team[1]})
        EXPECT_DOUBLE_EQ(table->lookOf(other).selected + table->lookOf(other).hover, 0.0) << other.id.toStdString();
}

TEST_F(MemberTableTest, TheHeadingsSortAndMarkOnlyTheCurrentField)
{
    MemberTable *table = showTable(1000, {.members = smallTeam(), .sortField = SortField::joined, .ascending = false,
                                          .signedIn = signedInAs("admin")});
    // The clicks below only record a field, so these cells stay valid for the whole loop.
    const std::vector<TableHeading::Heading> headings = table->heading()->headings();
    EXPECT_EQ(table->heading()->sortField(), SortField::joined);
    EXPECT_FALSE(table->heading()->ascending());
    for (const TableHeading::Heading &heading : headings)
        QTest::mouseClick(table->heading()->viewport(), Qt::LeftButton, {}, heading.cell.center());
    // Five headings are clicked and three report. The current field, joined, reports as well,
    // which leaves turning the direction round to the receiver.
    EXPECT_EQ(record.sorts, (QList<SortField>{SortField::name, SortField::role, SortField::joined}))
        << "OPEN TASKS and the action column do not sort";
}

TEST_F(MemberTableTest, TheArrowKeysMoveTheSelection)
{
    MemberTable *table = showTable(1000, {.members = smallTeam(), .selected = smallTeam()[1], .signedIn = signedInAs("admin")});
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Up);
    // Both keys start from m2. Down reports m3, but no render makes it the selection, so Up goes
    // from m2 to m1 and not from m3 back to m2.
    EXPECT_EQ(record.taps, (QStringList{"m3", "m1"}));
}

TEST(MemberRowTexts, AnEmptyOpenTaskListReadsAnEnDash)
{
    EXPECT_EQ(openTasksText(memberOf("m", "A", "a@b.co", "admin")), "\u2013");
    // The text is the number of ids, not the ids themselves. The table shows the bare number,
    // while the panel's line below adds "open" and says "None" for an empty list.
    EXPECT_EQ(openTasksText(memberOf("m", "A", "a@b.co", "admin", "2024-01-01T00:00:00Z", {1, 2, 3})), "3");
    EXPECT_EQ(assignedTasksLine(memberOf("m", "A", "a@b.co", "admin")), "None");
    EXPECT_EQ(assignedTasksLine(memberOf("m", "A", "a@b.co", "admin", "2024-01-01T00:00:00Z", {1, 2})), "2 open");
}

} // namespace
} // namespace oz::test
