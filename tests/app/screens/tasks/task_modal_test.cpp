/*
 * Drives the task creation dialog with mouse clicks, key presses and combo box choices against
 * scripted server replies, then checks what it shows, what it posts and when it closes.
 * serveMembers scripts the member list and loads it into the provider, and showModal opens the
 * dialog and keeps both its widget and the future that ends with it. Tests that use the assignee
 * choice load the members before they open the dialog. The number of posts and the body of the
 * last one tell whether a press reached the server.
 */
#include "screens/tasks/task_modal.h"

#include "components/form_kit/dialog_close_button.h"
#include "components/form_kit/modal_input.h"
#include "components/form_kit/modal_shell.h"
#include "components/form_kit/modal_textarea.h"
#include "components/progress_ring.h"
#include "components/role_button.h"
#include "providers/member_provider.h"
#include "tests/app/screens/tasks/create_task_fixture.h"
#include "tests/app/screens/tasks/error_beside.h"
#include "tests/support/snapshot.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/wait_for.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace oz::test {
namespace {

// Keeps the dialog opened last. Each showModal overwrites both fields, so a test that opens a
// second dialog has to finish with the first one before that.
class TaskModalTest : public CreateTaskTest
{
protected:
    TaskModalTest()
    {
        // The page under the dialog: a navigator never pops its last page.
        fixture.navigator->push(new QWidget, QStringLiteral("/"));
    }

    // The route has to stand before the provider is asked, because the request is answered from
    // it. Waiting for the load means that a dialog opened afterwards has its members at once. The
    // result is dropped, so a failed load shows only in the later checks on the assignee choice.
    void serveMembers()
    {
        server().route("GET", QStringLiteral("/organizations/members"),
                       ScriptedReply::json(200, R"({"members":[{"id":"m1","name":"Ada Stone","role":"admin","color":"#7C3AED",)"
                                                R"("createdAt":"2024-03-01T08:00:00.000Z"},{"id":"m2","name":"Ben Ode","role":"design",)"
                                                R"("createdAt":"2024-03-01T08:00:00.000Z"}]})"));
        (void)waitForTask(fixture.container.notifier(memberNotifierProvider).members());
    }

    // The project list is read from the provider at the moment of the call, so a project a test
    // adds must be loaded before it. Returns null when no dialog is found, which is why callers
    // wrap the call in ASSERT_TRUE.
    TaskModal *showModal(std::optional<QString> projectId)
    {
        // A closed dialog is deleted later; it goes first so that the lookup below finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        closed = TaskModal::show(fixture.navigator->currentPage(), fixture.container.ref(),
                                 fixture.container.read(projectNotifierProvider).projects, std::move(projectId));
        modal = fixture.navigator->findChild<TaskModal *>();
        // Lets pending layout and show events run before a test reads visibility or clicks.
        QCoreApplication::processEvents();
        return modal;
    }

    // Waits on the future and not on the widget, which may outlive the closing until its deferred
    // delete runs. Without an earlier showModal the optional is empty, and the wait runs out and
    // gives false.
    [[nodiscard]] bool modalGone() const
    {
        return oz::test::waitUntil([this] { return closed && closed->isDone(); });
    }

    // Picks a row as a user would. QComboBox emits activated only for a choice made by the user,
    // so setCurrentIndex alone would not reach a handler on that signal; it is emitted by hand
    // after the index is set.
    static void choose(QComboBox *choice, int row)
    {
        choice->setCurrentIndex(row);
        emit choice->activated(row);
    }

    std::optional<tk::Future<std::any>> closed;
    // Found in the navigator's widget tree and not owned here. It dangles once the closed dialog
    // is deleted, so it may be used only until modalGone has returned true.
    TaskModal *modal = nullptr;
};

TEST_F(TaskModalTest, OpensWithTheGivenProjectAndWaitsForTheMembers)
{
    // The members are not served yet, so this dialog shows the spinner in place of the assignee
    // choice.
    ASSERT_TRUE(showModal(std::nullopt));
    EXPECT_EQ(modal->projectId(), std::nullopt);
    EXPECT_EQ(modal->projectChoice()->currentIndex(), -1) << "no project chosen";
    EXPECT_FALSE(modal->assigneeChoice()) << "nothing to choose without members";
    EXPECT_TRUE(modal->assigneeSpinner()->isVisible());
    EXPECT_EQ(modal->shell()->submitButton()->text(), "Create Task");
    fixture.navigator->pop();
    ASSERT_TRUE(modalGone());

    serveMembers();
    ASSERT_TRUE(showModal(QStringLiteral("p2")));
    EXPECT_EQ(modal->projectChoice()->currentText(), "Fleet wraps");
    ASSERT_TRUE(modal->assigneeChoice());
    EXPECT_EQ(modal->assigneeChoice()->count(), 2);
    EXPECT_EQ(modal->assigneeChoice()->itemText(1), "Ben Ode");
    EXPECT_FALSE(modal->assigneeSpinner()->isVisible());
}

TEST_F(TaskModalTest, CancelAndTheCloseButtonSendNothing)
{
    for (const char *button : {"cancel", "close"}) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(showModal(QStringLiteral("p1")));
        // With a name typed and p1 given, the dialog has something it could send, so a count of
        // zero posts means more than it would for an empty form.
        QTest::keyClicks(modal->nameInput(), "Never sent");
        QWidget *pressed = std::string(button) == "cancel"
                               ? modal->shell()->findChild<QWidget *>(QStringLiteral("cancelButton"))
                               : static_cast<QWidget *>(modal->shell()->findChild<RoleButton *>(QStringLiteral("dialogCloseButton")));
        ASSERT_TRUE(pressed);
        QTest::mouseClick(pressed, Qt::LeftButton);
        ASSERT_TRUE(modalGone());
    }
    // The posts are counted only after a round trip, since a request still on its way might not be
    // in the count yet.
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(createPosts(), 0);
}

TEST_F(TaskModalTest, CreateTaskChecksTheFieldsThenCreatesAndCloses)
{
    serveMembers();
    // The counter lives in the lambda's own state, hence mutable: the first post gets 500 and each
    // later one 201, so the same dialog sees a failure and then a success.
    server().route("POST", kCreateP1Path, [tries = 0](const RecordedRequest &) mutable {
        return ++tries == 1 ? ScriptedReply::json(500, "down") : ScriptedReply::json(201, R"({"taskId":70})");
    });
    ASSERT_TRUE(showModal(std::nullopt));
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    EXPECT_EQ(errorBeside(modal->nameInput()), "Give the task a name");
    EXPECT_EQ(errorBeside(modal->projectChoice()), "Choose a project");
    // The outer spaces are deliberate. The field still holds them after the failed post, while the
    // body and the toast of the successful one carry "Hero banner".
    QTest::keyClicks(modal->nameInput(), "  Hero banner ");
    EXPECT_TRUE(errorBeside(modal->nameInput()).isEmpty()) << "the error follows the typing";
    // The name is now valid but the project is still missing, so one remaining error must be
    // enough to hold back the post.
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    EXPECT_EQ(errorBeside(modal->projectChoice()), "Choose a project");
    EXPECT_TRUE(fixture.transport.roundTrip());
    EXPECT_EQ(createPosts(), 0);

    // Row 0 is project p1, the one whose create path was scripted above.
    choose(modal->projectChoice(), 0);
    EXPECT_TRUE(errorBeside(modal->projectChoice()).isEmpty());
    choose(modal->assigneeChoice(), 0);
    EXPECT_EQ(modal->assigneeId(), QStringLiteral("m1"));
    QTest::keyClicks(modal->descriptionInput(), "Two sides, matte");
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(modal->isSaving());
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(oz::test::waitUntil([this] { return !modal->isSaving(); }));
    EXPECT_EQ(createPosts(), 1) << "a second press while it runs sends nothing";
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back().message, "Failed to create task");
    EXPECT_EQ(toasts.back().subtitle, "Please try again");
    EXPECT_FALSE(closed->isDone()) << "kept open";
    EXPECT_EQ(modal->nameInput()->text(), "  Hero banner ");
    EXPECT_EQ(modal->descriptionInput()->toPlainText(), "Two sides, matte");
    EXPECT_EQ(modal->projectId(), QStringLiteral("p1"));
    EXPECT_EQ(modal->assigneeId(), QStringLiteral("m1"));

    // Nothing is typed again: the retry works from the values kept after the failure, and this
    // second post gets the 201.
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(modalGone());
    EXPECT_EQ(toasts.back().message, "Task created");
    EXPECT_EQ(toasts.back().subtitle, "Hero banner");
    const tk::Json body = lastCreateBody();
    EXPECT_EQ(body["name"], "Hero banner");
    EXPECT_EQ(body["description"], "Two sides, matte");
    EXPECT_EQ(body["assignees"], tk::Json::parse(R"(["m1"])"));
    // Priority and stage are never touched in this test, so these are the values the dialog sends
    // by itself.
    EXPECT_EQ(body["priority"], 1);
    EXPECT_EQ(body["progressStage"], "design");
    EXPECT_EQ(body["project"], tk::Json::parse(R"({"id":"p1"})"));
}

TEST_F(TaskModalTest, ProjectAndAssigneeAreEqualHalvesAndTheMembersPopupShowsFiveAtLeast)
{
    fixture.window.resize(1280, 720);
    // Loaded before showModal, which reads the projects when it opens the dialog. The long name
    // would widen its half if the layout followed the content.
    fixture.container.notifier(projectNotifierProvider)
        .loadProjectToMemory(Project::fromJson(tk::JsonNode(createTaskProjectJson(
            "p3", "Northgate Retail Park – phase two shop fronts, fascias and totem signs", "#F59E0B"))));
    tk::Json members = tk::Json::array();
    // Eight members, m1 to m8, are more than the five rows the popup has to show, so the list is
    // long enough to test that minimum. The first has a long name to strain the width.
    for (int n = 1; n <= 8; ++n)
        members.push_back({{"id", "m" + std::to_string(n)},
                           {"name", n == 1 ? std::string("Maximilian Alexander Worthington-Smythe") : "Member " + std::to_string(n)},
                           {"role", "design"},
                           {"color", "#7C3AED"},
                           {"createdAt", "2024-03-01T08:00:00.000Z"}});
    server().route("GET", QStringLiteral("/organizations/members"), ScriptedReply::json(200, QByteArray::fromStdString(tk::Json{{"members", members}}.dump())));
    (void)waitForTask(fixture.container.notifier(memberNotifierProvider).members());
    ASSERT_TRUE(showModal(std::nullopt));
    ASSERT_TRUE(modal->assigneeChoice());
    choose(modal->projectChoice(), modal->projectChoice()->count() - 1);
    choose(modal->assigneeChoice(), 1);
    QCoreApplication::processEvents();
    const QWidget *project = modal->findChild<QWidget *>(QStringLiteral("taskModalProjectHalf"));
    const QWidget *assignee = modal->findChild<QWidget *>(QStringLiteral("taskModalAssigneeHalf"));
    ASSERT_TRUE(project && assignee);
    EXPECT_EQ(project->width(), assignee->width()) << "with a long project name and a long member name; "
                                                   << project->width() << " and " << assignee->width();
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_modal/long_names_light")).isEmpty());

    QComboBox *choice = modal->assigneeChoice();
    choice->showPopup();
    QAbstractItemView *popup = choice->view();
    ASSERT_TRUE(oz::test::waitUntil([popup] { return popup->isVisible(); }, 2000));
    // Counts the rows that lie wholly inside the viewport. QRect::bottom() is top plus height
    // minus one, so the strict comparison is exact: with rows 40 high in a viewport of 200, the
    // fifth ends at 199 and counts; in one of 199 it does not.
    const auto inFullView = [choice, popup] {
        int shown = 0;
        for (int row = 0; row < choice->count(); ++row)
        {
            const QRect item = popup->visualRect(choice->model()->index(row, 0));
            shown += item.top() >= 0 && item.bottom() < popup->viewport()->height();
        }
        return shown;
    };
    (void)oz::test::waitUntil([&] { return inFullView() >= 5; }, 1000);
    EXPECT_GE(inFullView(), 5) << "members in full view before the list scrolls; popup " << popup->viewport()->height() << " high, rows "
                               << popup->sizeHintForRow(0);
    EXPECT_FALSE(snapshot(&fixture.window, QStringLiteral("task_modal/members_popup_light")).isEmpty());
    choice->hidePopup();
}

TEST_F(TaskModalTest, Pictures)
{
    fixture.window.resize(1280, 720);
    // Takes the light picture first. The dark look lasts until the lambda returns, so the steps
    // between two calls run outside it, and events are processed after the switch so that the
    // widgets take on the new look.
    const auto shoot = [this](const QString &name) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "task_modal/" + name + "_light").isEmpty());
        const PlatformLookScope dark(true);
        QCoreApplication::processEvents();
        EXPECT_FALSE(snapshot(&fixture.window, "task_modal/" + name + "_dark").isEmpty());
    };
    ASSERT_TRUE(showModal(std::nullopt));
    shoot("waiting_for_members");
    fixture.navigator->pop();
    ASSERT_TRUE(modalGone());
    serveMembers();
    ASSERT_TRUE(showModal(std::nullopt));
    shoot("empty");
    // Pressing submit on the empty form brings up the field errors for the next picture; the input
    // after it clears them again.
    QTest::mouseClick(modal->shell()->submitButton(), Qt::LeftButton);
    shoot("errors");
    typeText(modal->nameInput(), QString::fromUtf8("Hero banner – Spring campaign"));
    typeText(modal->descriptionInput(), QString::fromUtf8("Two sides, matte, 3 × 1 m"));
    choose(modal->projectChoice(), 0);
    choose(modal->assigneeChoice(), 1);
    shoot("filled");
}

} // namespace
} // namespace oz::test
