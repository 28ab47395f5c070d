/*
 * Pictures of three project pages, taken through the fixture's loop over two window sizes and two
 * looks, so one name yields four images. Each test first gives the server and the holders the data
 * its page needs, then passes a callback that opens the page and brings it to the state to be
 * shown. The callback runs once per size on a fresh page, while data loaded before it serves both
 * sizes.
 */
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_textarea.h"
#include "components/role_button.h"
#include "screens/projects/add_project_screen.h"
#include "screens/projects/create_client_screen.h"
#include "screens/projects/project_screen.h"
#include "screens/projects/project_timeline_milestones_section.h"
#include "tests/app/screens/projects/older_pages_fixture.h"


#include <QScrollArea>
#include <QScrollBar>

namespace oz::test {
namespace {

class OlderPagesSnapshotTest : public OlderProjectPagesTest
{
protected:
    template<typename Open>
    void atEachSize(const QString &name, Open open)
    {
        // The name ends up inside the path, as in older_project_pages/project_1280_light.
        atEachSizeAndLook(QStringLiteral("older_project_pages"), name, open, [this](const QString &path) { shoot(path); });
    }
};

TEST_F(OlderPagesSnapshotTest, TheAddProjectForm)
{
    loadCompanies({{"c1", "Harbour Market"}, {"c2", "Zenith Outdoor"}});
    atEachSize("add_project_empty", [&] { ASSERT_TRUE(openRoute<AddProjectScreen>(routes::kProjectsAdd, {})); });
    atEachSize("add_project_errors", [&] {
        auto *form = openRoute<AddProjectScreen>(routes::kProjectsAdd, {});
        ASSERT_TRUE(form);
        // Only the start date is given before the press; name, client and deadline stay untouched.
        form->timelineSection()->pickStartDate(QDate(2026, 3, 7));
        QTest::mouseClick(form->createButton(), Qt::LeftButton);
    });
    atEachSize("add_project_filled", [&] {
        auto *form = openRoute<AddProjectScreen>(routes::kProjectsAdd, {});
        ASSERT_TRUE(form);
        QTest::keyClicks(form->nameField(), "Spring windows");
        // front() needs the companies loaded at the top of the test; on an empty list it would be
        // undefined.
        form->chooseClient(fixture.container.read(clientCompaniesProvider).companies.front());
        form->choosePriority(PriorityLevel::high);
        form->descriptionField()->setPlainText("Front and side windows of the harbour shop, printed on frosted vinyl.");
        form->timelineSection()->pickStartDate(QDate(2026, 3, 7));
        form->timelineSection()->pickDeadline(QDate(2026, 3, 21));
        // The last form's toast has had its time, and the dates below are in view.
        clock.advance(std::chrono::seconds(10));
        QCoreApplication::processEvents();
        // The maximum is read only after the events have run, because the scroll range follows the
        // laid-out form.
        QScrollBar *bar = form->findChild<QScrollArea *>(QStringLiteral("formScroll"))->verticalScrollBar();
        bar->setValue(bar->maximum());
    });
}

TEST_F(OlderPagesSnapshotTest, TheProjectPage)
{
    loadCompanies({{"c1", "Harbour Market"}});
    // Two clients are named here, but only c1 is among the loaded companies, and there under a
    // longer name.
    holdProject({.id = "p1",
                 .name = "Spring windows",
                 .priority = 1,
                 .clients = {{"c1", "Harbour"}, {"c2", "Zenith Outdoor"}},
                 .status = "production",
                 .dueDate = "2026-04-01T09:00:00.000",
                 .description = "Front and side windows of the harbour shop, printed on frosted vinyl and fitted on site."});
    // The project must be held before this point: the next statement dereferences what the
    // provider finds for p1. The logs are then loaded before any page opens.
    serveTimeline({{.id = "L1", .status = "design"}, {.id = "L2", .status = "finished"}, {.id = "L3", .status = "production"}});
    (void)waitForTask(fixture.container.notifier(progressLogNotifierProvider).getLogsByProject(*fixture.container.read(projectByIdProvider("p1"))));
    server().route("GET", QStringLiteral("/tasks"), ScriptedReply::json(200, bodyOf(tk::Json::array())));
    atEachSize("project", [&] { ASSERT_TRUE(openRoute<ProjectScreen>(routes::kProjectsView, ProjectArgs{"p1"})); });
}

TEST_F(OlderPagesSnapshotTest, TheCreateClientPage)
{
    atEachSize("create_client", [&] {
        auto *page = new CreateClientScreen(fixture.container.ref());
        (void)fixture.navigator->push(page, QStringLiteral("createClient"));
        // The page is pushed by hand rather than through openRoute, so the events that settle it
        // must be run here before the click.
        QCoreApplication::processEvents();
        QTest::mouseClick(page->createButton(), Qt::LeftButton);
        // Filled in after the press, so the press itself met an empty description.
        page->descriptionField()->setPlainText("Weekend market stalls");
    });
}

} // namespace
} // namespace oz::test
