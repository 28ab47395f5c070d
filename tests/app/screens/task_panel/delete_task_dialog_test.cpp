/*
 * Checks the question asked before a task is deleted: what it names, how it can be left, and what
 * happens while the request runs, succeeds or fails. Most tests go through ask(), which opens a
 * panel, shows the dialog over it and hands back the future answer; they then click and compare
 * that answer with the DELETE requests recorded and the callback count. The toolbar test reaches
 * the same dialog from the panel's bin button. A reply that is not the default has to be set
 * before the delete button is pressed.
 */
#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/dialog_ghost_button.h"
#include "components/role_button.h"
#include "screens/task_panel/delete_button.h"
#include "screens/task_panel/delete_task_dialog.h"
#include "screens/task_panel/panel_toolbar.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/task_panel/detail_panel_fixture.h"
#include "tests/app/screens/task_panel/toast_subtitle.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <toolkit/navigation/modal_barrier.h>

namespace oz::test {
namespace {

// Keeps two separate counts: requests that reached the server and calls of the deleted callback.
// They can differ, since a refused delete is sent but not reported.
class DeleteTaskDialogTest : public DetailPanelTest
{
protected:
    // Deleting succeeds by default; a test replaces this reply to delay, refuse or withhold it.
    DeleteTaskDialogTest() { routes.set("DELETE", QStringLiteral("/projects/tasks/7/"), ScriptedReply::json(200, "{}")); }

    // Asks about `task` from a panel of it; onDeleted counts its calls.
    tk::Future<std::optional<bool>> ask(const tk::Json &task = withFields(taskJson(7), {{"ref", "SHOP-12"}, {"priority", 3}}))
    {
        // The lists are loaded first because the project chip needs the task's project to be
        // loaded.
        loadLists();
        DetailPanel *shown = open(taskRowOf(task));
        tk::Future<std::optional<bool>> answer = showDeleteTaskDialog(fixture.container.ref(), shown, shown->task(), [this] { ++deleted; });
        // Returning after the dialog exists lets callers use dialog() at once. EXPECT is used
        // because ASSERT cannot leave a function that returns a value.
        EXPECT_TRUE(oz::test::waitUntil([this] { return dialog() != nullptr; }, 2000));
        return answer;
    }

    // Searched afresh on each call and null when no dialog is in the overlay, so a result should
    // not be kept past closing.
    [[nodiscard]] DeleteTaskDialog *dialog() const { return fixture.navigator->overlay()->findChild<DeleteTaskDialog *>(); }
    [[nodiscard]] qsizetype deletes() const { return requestsTo("DELETE", QStringLiteral("/projects/tasks/7/")).size(); }
    void clickBesideTheCard() const
    {
        // A point near the barrier's top left corner, clear of the card, so the click lands on the
        // backdrop.
        QTest::mouseClick(fixture.navigator->overlay()->findChild<tk::ModalBarrier *>(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    int deleted = 0;
};

// Gives null for a chip that is absent as well as for one that exists but is hidden, so tests need
// not know which way the dialog leaves it out.
QWidget *shownChip(const QWidget *dialog, const QString &name)
{
    auto *chip = dialog->findChild<QWidget *>(name);
    return chip && chip->isVisibleTo(dialog) ? chip : nullptr;
}

TEST_F(DeleteTaskDialogTest, TheBodyNamesTheTaskItsProjectReferenceAndPriority)
{
    (void)ask();
    ASSERT_TRUE(shownChip(dialog(), QStringLiteral("deleteProjectChip")));
    EXPECT_EQ(shownChip(dialog(), QStringLiteral("deleteProjectChip"))->accessibleName(), QStringLiteral("Shop front"));
    ASSERT_TRUE(shownChip(dialog(), QStringLiteral("deleteRefChip")));
    EXPECT_EQ(shownChip(dialog(), QStringLiteral("deleteRefChip"))->accessibleName(), QStringLiteral("SHOP-12"));
    EXPECT_EQ(dialog()->findChild<QWidget *>(QStringLiteral("deletePriority"))->accessibleName(), QStringLiteral("Urgent"));
    EXPECT_LE(dialog()->width(), DeleteTaskDialog::kMaxWidth);
    // 0x59 is 89, and 89 of 255 is about 35 %.
    EXPECT_EQ(fixture.navigator->overlay()->findChild<tk::ModalBarrier *>()->options().color.alpha(), 0x59) << "a 35 % backdrop";
}

TEST_F(DeleteTaskDialogTest, ATaskWithoutReferenceOrLoadedProjectShowsFewerChips)
{
    (void)ask(taskJson(7));
    EXPECT_TRUE(shownChip(dialog(), QStringLiteral("deleteProjectChip")));
    EXPECT_FALSE(shownChip(dialog(), QStringLiteral("deleteRefChip")));
    // The first dialog goes before the second question, as dialog() takes whichever it finds in
    // the overlay.
    fixture.navigator->pop();
    close();
    (void)ask(taskJson(7, "pending", "elsewhere"));
    EXPECT_FALSE(shownChip(dialog(), QStringLiteral("deleteProjectChip"))) << "a project not loaded has no chip";
}

TEST_F(DeleteTaskDialogTest, LeavingWithoutDeletingAnswersAndSendsNothing)
{
    struct Case {
        const char *name;
        std::function<void()> leave;
        std::optional<bool> answer;
    };
    // Dismissing by the backdrop gives no answer at all, while cancel and the close button both
    // answer false.
    const std::vector<Case> cases{
        {"beside_the_card", [this] { clickBesideTheCard(); }, std::nullopt},
        {"cancel", [this] { QTest::mouseClick(dialog()->cancelButton(), Qt::LeftButton); }, false},
        {"close_button", [this] { QTest::mouseClick(dialog()->closeButton(), Qt::LeftButton); }, false}};
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const tk::Future<std::optional<bool>> answer = ask();
        row.leave();
        EXPECT_EQ(waitForFuture(answer), row.answer);
        close();
    }
    // Checked after the loop, so the zeros cover all three ways of leaving.
    EXPECT_EQ(deletes(), 0);
    EXPECT_EQ(deleted, 0);
}

TEST_F(DeleteTaskDialogTest, DeletingDisablesTheButtonsSendsOnceAndReportsOnce)
{
    // The 150 ms delay holds the request in flight long enough to see the busy dialog.
    routes.set("DELETE", QStringLiteral("/projects/tasks/7/"), {.status = 200, .body = "{}", .delay = std::chrono::milliseconds(150)});
    const tk::Future<std::optional<bool>> answer = ask();
    QTest::mouseClick(dialog()->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(dialog()->deleteButton()->text(), QStringLiteral("Deleting…"));
    for (QWidget *button : std::initializer_list<QWidget *>{dialog()->deleteButton(), dialog()->cancelButton(), dialog()->closeButton()})
        EXPECT_FALSE(button->isEnabled());
    // Calls the action directly, past the disabled button, to show that the dialog itself ignores
    // a second confirmation while deleting.
    dialog()->confirmDelete();
    EXPECT_EQ(waitForFuture(answer), true);
    EXPECT_EQ(deletes(), 1);
    EXPECT_EQ(deleted, 1);
}

TEST_F(DeleteTaskDialogTest, ADeleteThatSucceedsAfterTheDialogWasDismissedStillReports)
{
    routes.set("DELETE", QStringLiteral("/projects/tasks/7/"), {.status = 200, .body = "{}", .delay = std::chrono::milliseconds(150)});
    const tk::Future<std::optional<bool>> answer = ask();
    QTest::mouseClick(dialog()->deleteButton(), Qt::LeftButton);
    // The backdrop still works during the delete, so the answer is empty although the request goes
    // on.
    clickBesideTheCard();
    EXPECT_EQ(waitForFuture(answer), std::nullopt);
    // Waits for the first report, then for idle, so that a second report would be seen by the
    // exact count. The callback must not depend on the dialog still being there.
    ASSERT_TRUE(oz::test::waitUntil([this] { return deleted > 0; }, 5000));
    EXPECT_TRUE(runUntilIdle());
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(dialog());
}

TEST_F(DeleteTaskDialogTest, ARefusedDeleteReturnsToTheQuestionWithAToast)
{
    routes.set("DELETE", QStringLiteral("/projects/tasks/7/"), ScriptedReply::json(500, "{}"));
    (void)ask();
    QTest::mouseClick(dialog()->deleteButton(), Qt::LeftButton);
    // The dialog stays open after a refusal, and the end of its deleting state marks that the
    // reply has been handled.
    ASSERT_TRUE(oz::test::waitUntil([this] { return !dialog()->isDeleting(); }, 5000));
    EXPECT_EQ(ScreenFlowFixture::toast(), QStringLiteral("Failed to delete task"));
    EXPECT_EQ(toastSubtitle(), QStringLiteral("Please try again"));
    EXPECT_TRUE(dialog()->deleteButton()->isEnabled());
    EXPECT_EQ(dialog()->deleteButton()->text(), QStringLiteral("Delete Task"));
    EXPECT_EQ(deleted, 0);
}

TEST_F(DeleteTaskDialogTest, TheToolbarsBinDeletesTheTaskAndClosesThePanel)
{
    loadLists();
    // The panel's close callback is counted here in place of the fixture's deleted count, as this
    // path does not go through ask().
    int closed = 0;
    DetailPanel *shown = open(taskRowOf(taskJson(7)), 1280, 720, {.onClose = [&closed] { ++closed; }});
    QTest::mouseClick(shown->toolbar()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return dialog() != nullptr; }, 2000));
    QTest::mouseClick(dialog()->deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([&closed] { return closed == 1; }, 5000));
    EXPECT_EQ(deletes(), 1);
}

TEST_F(DeleteTaskDialogTest, Snapshots)
{
    // With no reply the dialog stays in its deleting state while the second picture is taken.
    routes.set("DELETE", QStringLiteral("/projects/tasks/7/"), ScriptedReply::silent());
    for (const bool dark : {false, true}) {
        const PlatformLookScope look(dark);
        const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
        (void)ask(withFields(taskJson(7), {{"ref", "SHOP-12"}, {"priority", 2}, {"name", "Window vinyl for the shop front, both doors"}}));
        // Opening animations must finish first, or the idle picture could catch the dialog half
        // shown.
        EXPECT_TRUE(waitForAnimationsToEnd(fixture.window));
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/delete/idle") + suffix).isEmpty());
        QTest::mouseClick(dialog()->deleteButton(), Qt::LeftButton);
        EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_panel/delete/deleting") + suffix).isEmpty());
        // The buttons are disabled while deleting, so the backdrop is the way out before the next
        // look.
        clickBesideTheCard();
        close();
    }
}

} // namespace
} // namespace oz::test
