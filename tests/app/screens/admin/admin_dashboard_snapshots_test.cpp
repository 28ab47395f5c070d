// Pictures of the administrator dashboard in both looks at 1280 × 720, for a developer to look
// at: the overview, the search hint, a search and the new-project sheet.
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/admin/admin_dashboard_fixture.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QLineEdit>

namespace oz::test {
namespace {

// The parameter picks the look: true is dark, false is light. The look scope is a member here, so
// it is built after the base fixture and undone before that fixture goes.
class AdminDashboardSnapshots : public AdminDashboardTest, public testing::WithParamInterface<bool>
{
protected:
    // The picture's name joins the page and the look: "overview" with true gives
    // admin_dashboard/overview_dark. A failed wait leaves only this helper, so the test goes on to
    // its next picture.
    void snap(const char *picture)
    {
        ASSERT_TRUE(oz::test::waitUntil([this] { return !page->isFading(); }, 2000));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("admin_dashboard/%1_%2").arg(QLatin1String(picture), GetParam() ? "dark" : "light"))
                         .isEmpty());
    }

    PlatformLookScope look{GetParam()};
};

TEST_P(AdminDashboardSnapshots, Pages)
{
    tasks = tk::Json::array({withFields(taskJson(1, "completed"), {{"name", "Shopfront fascia"}, {"dueDate", "2025-03-15T09:00:00"}}),
                             withFields(taskJson(2, "printing"), {{"name", "Window vinyl"}}), taskJson(3, "designing"), taskJson(4, "blocked"),
                             withFields(taskJson(5, "waitingApproval"), {{"name", "Window decals"}})});
    projects = tk::Json::array({projectJson({.id = "p1", .name = "Spring campaign", .dueDate = "2025-04-02T00:00:00Z",
                                             .description = "Window graphics for six stores", .tasks = {1, 2, 3}})});
    printers = tk::Json::array({printerJson("a"), printerJson("b", "active", 2), printerJson("c", "maintenance")});
    members = tk::Json::array({{{"id", "m1"}, {"name", "Ann Lee Ray"}, {"role", "admin"}, {"createdAt", "2024-01-01T00:00:00Z"}}});
    open();
    // The second figure reads 1/3 only once the lists have been answered, so the first picture
    // cannot catch an unfilled page.
    ASSERT_TRUE(oz::test::waitUntil([this] { return texts("adminKpiValue").value(1) == QStringLiteral("1/3"); }, 5000));
    snap("overview");
    page->searchBox()->setFocus();
    snap("hint");
    // "win" begins the names of tasks 2 and 5 and the description of the project.
    page->searchBox()->setText(QStringLiteral("win"));
    snap("search");
    // The search is emptied first so that its results do not stand behind the sheet.
    page->clearSearch();
    page->showNewProjectSheet();
    ASSERT_TRUE(oz::test::waitUntil([this] { return page->newProjectSheet() && page->newProjectSheet()->isVisible(); }, 2000));
    page->newProjectSheet()->nameField()->setText(QStringLiteral("Spring Campaign 2026"));
    snap("sheet");
}

// Each look gives four pictures, eight in all.
INSTANTIATE_TEST_SUITE_P(Looks, AdminDashboardSnapshots, testing::Bool());

} // namespace
} // namespace oz::test
