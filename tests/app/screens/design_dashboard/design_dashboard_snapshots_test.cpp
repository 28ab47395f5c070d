// Pictures of the design dashboard in both looks at 1280 × 720, for a developer to look at: the
// board with the detail panel open, list mode, and the empty board.
#include "screens/tasks/board_view.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/design_dashboard/design_dashboard_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

namespace oz::test {
namespace {

// The parameter is the look, true for dark and false for light. It sets the platform look through
// the member below and also ends the picture's name.
class DesignDashboardSnapshots : public DesignDashboardTest, public testing::WithParamInterface<bool>
{
protected:
    void snap(const char *picture)
    {
        // The chips and the panel ease on the fake clock; the rest on the real one.
        clock.advance(std::chrono::milliseconds(400));
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_TRUE(runUntilIdle());
        // The look is part of the name so that the two runs do not write over each other: "list"
        // with true gives design_dashboard/list_dark. An empty result from snapshot fails the
        // test.
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("design_dashboard/%1_%2").arg(QLatin1String(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    void serveBoard()
    {
        // The ids u1 and u2 are the ones the tasks below name as assignees, so the two lists must
        // change together.
        members = tk::Json::array({{{"id", "u1"}, {"name", "Ada Lovelace"}, {"role", "designer"}, {"createdAt", "2026-01-05T09:00:00Z"}, {"color", "#2563EB"}},
                                   {{"id", "u2"}, {"name", "Grace Hopper"}, {"role", "designer"}, {"createdAt", "2026-01-05T09:00:00Z"}, {"color", "#10B981"}}});
        serve(tk::Json::array({
            withFields(taskJson(11, "designing"), {{"name", "Shopfront fascia artwork"}, {"assignees", tk::Json::array({{{"id", "u1"}}})}, {"dueDate", "2026-03-04T17:00:00"}}),
            withFields(taskJson(12, "waitingApproval"), {{"name", "Window vinyl proofs"}, {"assignees", tk::Json::array({{{"id", "u2"}}})}}),
            withFields(taskJson(13, "pending", "p2"), {{"name", "Van wrap concept"}}),
            withFields(taskJson(14, "clientApproved", "p2"), {{"name", "Roller banners"}}),
        }));
    }

    PlatformLookScope look{GetParam()};
};

TEST_P(DesignDashboardSnapshots, BoardWithThePanelOpen)
{
    serveBoard();
    open();
    // Asserted first because the wait below dereferences the board on each poll.
    ASSERT_NE(shownBody<BoardView>(page), nullptr);
    // Four is the number of tasks serveBoard hands out; selecting before they are in could miss
    // task 11.
    ASSERT_TRUE(oz::test::waitUntil([this] { return shownBody<BoardView>(page)->total() == 4; }, 5000));
    page->selectTask(11);
    snap("board_panel");
}

TEST_P(DesignDashboardSnapshots, ListMode)
{
    serveBoard();
    open();
    page->selectProject(QStringLiteral("p1"));
    page->setViewMode(ViewMode::list);
    snap("list");
}

TEST_P(DesignDashboardSnapshots, EmptyBoard)
{
    // serveBoard is left out on purpose here, which is what leaves the board empty.
    open();
    page->selectProject(QStringLiteral("p1"));
    snap("empty");
}

// Bool() yields false and then true, so three tests give six pictures.
INSTANTIATE_TEST_SUITE_P(Looks, DesignDashboardSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
