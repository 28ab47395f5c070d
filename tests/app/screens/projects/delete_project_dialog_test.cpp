/*
 * Follows the deletion of a project from the row's menu through the confirmation dialog to the
 * server's answer, once accepted and once refused. Two states are watched side by side: the
 * dialog's own, which blocks its buttons, and the mark on the project in the list's model. Both
 * are set while the request runs, and a refusal clears both and leaves the dialog open.
 */
#include "screens/projects/delete_project_dialog.h"

#include "components/role_button.h"
#include "providers/project_provider.h"
#include "tests/app/screens/projects/projects_screen_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>

namespace oz::test {
namespace {

// The condition stores what it finds, so the dialog is at hand once the wait ends. A failed wait
// is recorded but does not stop the test, and null is returned; callers therefore assert on the
// result.
DeleteProjectDialog *shownDeleteDialog(tk::Navigator &navigator)
{
    DeleteProjectDialog *dialog = nullptr;
    EXPECT_TRUE(oz::test::waitUntil([&] { return (dialog = navigator.findChild<DeleteProjectDialog *>()) != nullptr; }));
    return dialog;
}

TEST_F(ProjectsScreenTest, DeletingAsksTheServerAndSaysSoInTheErrorTone)
{
    // The 150 ms leave time to see the blocked buttons and the marked row before the answer
    // arrives.
    server().route("DELETE", QStringLiteral("/projects/p1"), ScriptedReply{.status = 200, .body = "{}", .delay = std::chrono::milliseconds(150)});
    open({{.id = "p1", .name = "Shop & front"}});
    rightClick(rows(), QStringLiteral("p1"))->choose(QStringLiteral("delete_id"));
    DeleteProjectDialog *dialog = shownDeleteDialog(*fixture.navigator);
    ASSERT_TRUE(dialog);
    // The message is rich text, so the ampersand in the name has to arrive escaped, inside the
    // bold tags.
    EXPECT_TRUE(dialog->findChild<QLabel *>(QStringLiteral("message"))->text().contains("<b>Shop &amp; front</b>"));
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    // The dialog marks itself within the click, which is why this needs no wait, while the buttons
    // are disabled a little later. The second press falls into that gap and must be stopped by the
    // mark.
    EXPECT_TRUE(dialog->isDeleting());
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton); // pressed again before the buttons follow the mark
    EXPECT_TRUE(oz::test::waitUntil([dialog] { return !dialog->cancelButton()->isEnabled(); })) << "Cancel waits for the server";
    EXPECT_FALSE(dialog->deleteButton()->isEnabled());
    EXPECT_TRUE(oz::test::waitUntil([this] { return page->model()->projectItem(QStringLiteral("p1"))->deleting; })) << "marked while it runs";
    ASSERT_TRUE(oz::test::waitUntil([this] { return ScreenFlowFixture::toast() == "Project deleted"; }));
    EXPECT_TRUE(fixture.waitForRoutes({"/projects"}));
    const RecordedRequest &sent = server().requests().last();
    EXPECT_EQ(sent.method, "DELETE");
    EXPECT_EQ(sent.path, "/projects/p1");
    EXPECT_EQ(std::ranges::count_if(server().requests(), [](const RecordedRequest &request) { return request.method == "DELETE"; }), 1)
        << "the second press started nothing";
    EXPECT_TRUE(page->model()->projectItem(QStringLiteral("p1"))) << "it leaves with the realtime event";
}

TEST_F(ProjectsScreenTest, AFailedDeletionSaysSoKeepsTheDialogAndClearsTheMark)
{
    server().route("DELETE", QStringLiteral("/projects/p1"), ScriptedReply::json(500, R"({"message":"nope"})"));
    open({{.id = "p1", .name = "Shop front"}});
    rightClick(rows(), QStringLiteral("p1"))->choose(QStringLiteral("delete_id"));
    DeleteProjectDialog *dialog = shownDeleteDialog(*fixture.navigator);
    ASSERT_TRUE(dialog);
    QTest::mouseClick(dialog->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([] { return ScreenFlowFixture::toast() == "Failed to delete project. Try again."; }));
    // The dialog's route is still on top of the list, so the user can try again or give up from
    // the same place.
    EXPECT_EQ(fixture.navigator->routeNames(), (QStringList{"/projects", "deleteProjectDialog"}));
    EXPECT_FALSE(dialog->isDeleting());
    EXPECT_TRUE(oz::test::waitUntil([dialog] { return dialog->deleteButton()->isEnabled(); })) << "it can be pressed again";
    EXPECT_TRUE(oz::test::waitUntil([this] { return !page->model()->projectItem(QStringLiteral("p1"))->deleting; })) << "the mark is cleared";
    // Cancel was blocked during the request; that it closes the dialog now shows it works again.
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_TRUE(fixture.waitForRoutes({"/projects"}));
}

} // namespace
} // namespace oz::test
